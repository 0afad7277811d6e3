// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace zipglow::art {

/// Writes mono samples in [-1, 1] as a 16-bit PCM RIFF/WAVE file.
bool writeWav(const QString& path, const std::vector<double>& samples, int sampleRate);

}  // namespace zipglow::art
