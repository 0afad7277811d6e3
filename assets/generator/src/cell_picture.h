// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace zipglow::art {

/// The side the cell overlay is designed at: one board cell at screen scale 1.
inline constexpr int kCellDesignSide = 32;

/// The overlay the game draws over each cell's colour, at `side` pixels: dark rounded-off corners and a
/// thin light star outline. Everything else is transparent, so the cell colour fills the star.
QImage drawCell(int side);

}  // namespace zipglow::art
