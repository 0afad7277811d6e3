// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

namespace zipglow::art {

/// The title artwork: a warm halo, an arch of tiles, twinkles and the lettering, drawn in menu frame
/// units above kTitleBottom.
void paintTitleArt(QPainter& painter);

}  // namespace zipglow::art
