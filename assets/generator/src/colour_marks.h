// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace zipglow::art {

/// The mark of colour `colour` (1 to 5: blue, red, green, yellow, purple) that sits inside the star of a
/// cell when the player has chosen colour marks: a dot, a triangle, a square, a diamond and a cross, light
/// with a dark edge, on transparency, at `side` (the cell's side; designed at 32).
QImage drawColourMark(int colour, int side);

}  // namespace zipglow::art
