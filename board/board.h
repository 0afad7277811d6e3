// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "palette.h"

namespace zipglow {

inline constexpr int kColumns = 10;
inline constexpr int kRows = 10;
inline constexpr int kCellCount = kColumns * kRows;
/// A cell is 32 pixels square and cells repeat every 33 pixels, leaving a one-pixel gap.
inline constexpr int kCellSize = 32;
inline constexpr int kCellPitch = 33;
inline constexpr int kBoardPixels = kColumns * kCellPitch;

constexpr int rowOf(int index) {
    return index / kColumns;
}
constexpr int columnOf(int index) {
    return index % kColumns;
}
constexpr float homeTop(int index) {
    return static_cast<float>(rowOf(index) * kCellPitch);
}
constexpr float homeLeft(int index) {
    return static_cast<float>(columnOf(index) * kCellPitch);
}

/// One board cell: its colour and visibility are both what is drawn and the game state itself.
struct Cell {
    Rgb colour = kTemplateColour;
    bool visible = true;
    /// Position inside the board area in pixels; `top` moves only while a cell slides down.
    float top = 0;
    float left = 0;

    bool operator==(const Cell&) const = default;
};

/// The 100 cells in row-major order: index = row * 10 + column, row 0 at the top.
class Board {
  public:
    /// A board just after its cells were created: all visible, in the template colour, at home.
    Board();

    Cell& operator[](int index) { return cells_[static_cast<std::size_t>(index)]; }
    const Cell& operator[](int index) const { return cells_[static_cast<std::size_t>(index)]; }

    /// Gives cells 1 to 99 the visibility and colour of cell 0 and puts them at their home positions.
    void createCells();

    /// The palette index of the cell's colour, checking 1 to 5 and then 0; an unknown colour reads 0.
    ColourIndex getBlockColor(int index) const;
    /// Sets the colour for indices 0 to 5 and keeps it for any other value; visible exactly when > 0.
    void setBlockColor(int index, ColourIndex blockColor);

    bool operator==(const Board&) const = default;

  private:
    std::array<Cell, kCellCount> cells_;
};

}  // namespace zipglow
