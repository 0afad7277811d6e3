// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace zipglow {

/// A colour as a 24-bit 0xRRGGBB value; compared exactly, never approximately.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int red, int green, int blue) {
    return (static_cast<Rgb>(red) << 16) | (static_cast<Rgb>(green) << 8) | static_cast<Rgb>(blue);
}

/// A colour index as the save file and the rules use it: 0 is the empty cell, 1 to 5 the cell colours
/// (blue, red, green, yellow, purple). A plain integer, because a save may hold any value and the board
/// has a rule for each.
using ColourIndex = std::int32_t;

inline constexpr int kColourCount = 5;

/// Palette entry of every colour index 0 to 5.
inline constexpr std::array<Rgb, kColourCount + 1> kPalette = {
    rgb(0, 0, 0), rgb(49, 116, 200), rgb(207, 25, 25), rgb(23, 169, 16), rgb(200, 190, 29), rgb(171, 19, 166),
};

inline constexpr Rgb kBlack = kPalette[0];

/// Every cell is created in this colour, before any colour index is set; it is not in the palette.
inline constexpr Rgb kTemplateColour = rgb(255, 0, 0);

}  // namespace zipglow
