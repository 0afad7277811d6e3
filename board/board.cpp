// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"

namespace zipglow {

// Every cell starts visible in the template colour at its home position.
Board::Board() {
    for (int index = 0; index < kCellCount; ++index) {
        cells_[static_cast<std::size_t>(index)] =
            Cell{kTemplateColour, true, homeTop(index), homeLeft(index)};
    }
}

// Cells 1 to 99 are made visible whatever cell 0's visibility, and they get its colour and their
// own home place.
void Board::createCells() {
    // Cell 0 is the pattern the others are made from; it stays where it is.
    const Cell& pattern = cells_[0];
    for (int index = 1; index < kCellCount; ++index) {
        Cell& cell = (*this)[index];
        cell.visible = true;
        cell.colour = pattern.colour;
        cell.top = homeTop(index);
        cell.left = homeLeft(index);
    }
}

// A colour matching none of entries 1 to kColourCount reads 0, and that includes kPalette[0].
ColourIndex Board::getBlockColor(int index) const {
    const Rgb colour = (*this)[index].colour;
    for (ColourIndex colourIndex = 1; colourIndex <= kColourCount; ++colourIndex) {
        if (colour == kPalette[static_cast<std::size_t>(colourIndex)]) {
            return colourIndex;
        }
    }
    return 0;
}

// Visibility follows any value, but the colour changes only in range. Example: 9 keeps the old
// colour yet shows the cell, while 0 hides it.
void Board::setBlockColor(int index, ColourIndex blockColor) {
    Cell& cell = (*this)[index];
    if (blockColor >= 0 && blockColor <= kColourCount) {
        cell.colour = kPalette[static_cast<std::size_t>(blockColor)];
    }
    cell.visible = blockColor > 0;
}

}  // namespace zipglow
