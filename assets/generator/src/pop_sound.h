// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace zipglow::art {

inline constexpr int kPopSampleRate = 44100;

/// The pop heard when a group of cells clears: a short tone that drops quickly in pitch and dies away,
/// with a breath of filtered noise at the onset. Samples lie in [-1, 1], at kPopSampleRate, and both the
/// first and the last sample are exactly zero so that playback starts and stops without a click.
std::vector<double> synthesisePop();

}  // namespace zipglow::art
