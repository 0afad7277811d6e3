// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "board.h"

namespace zipglow {

/// The groups a player could clear on one board: each as one of its cells and its size, two cells or more.
struct GroupList {
    /// A group has at least two cells, so a board holds at most half as many groups as cells.
    static constexpr int kMax = kCellCount / 2;
    std::array<std::int8_t, kMax> cell{};
    std::array<std::int8_t, kMax> size{};
    int count = 0;
};

/// A board as the search sees it: one byte per cell, 0 for an empty cell, in the game's cell order.
/// It follows the game's rules exactly (groups of visible cells of one colour, cells fall, empty columns
/// close to the left) and is a plain value of about a hundred bytes, copied freely by the search.
class CompactBoard {
  public:
    /// An empty board.
    CompactBoard() = default;
    /// The visible cells of `board`, each colour given a number of its own; hidden cells are empty.
    static CompactBoard fromBoard(const Board& board);
    /// A board from bytes in the game's cell order: 0 empty, any other value a colour.
    static CompactBoard fromCells(const std::array<std::uint8_t, kCellCount>& cells);

    std::uint8_t at(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    /// The number of cells not empty.
    int cellsLeft() const;
    /// The number of cells of `colour`, which is not 0.
    int count(std::uint8_t colour) const;
    /// Every group of two or more cells, in the order of their first cell in the game's cell order.
    void findGroups(GroupList& groups) const;
    /// The number of cells in the group of `index`: 0 for an empty cell.
    int groupSize(int index) const;
    /// Clears the group of `index` whatever its size, lets the cells fall and closes empty columns, as a
    /// click does; returns the number of cells cleared.
    int removeGroup(int index);
    /// A 64-bit digest of the cells, for telling boards apart.
    std::uint64_t hash() const;
    /// The pairs of side-by-side cells (in a row or a column) of one colour.
    int sameColourNeighbours() const;

    /// Equal when every cell is, however either board was made.
    bool operator==(const CompactBoard& other) const { return cells_ == other.cells_; }

  private:
    /// Lets the cells of the columns in `columns` (one bit each) fall, then closes empty columns.
    void settle(unsigned columns);

    // Padded to whole 64-bit words for the digest; the padding stays 0.
    std::array<std::uint8_t, 104> cells_{};
    // A board read from the game may have cells over holes (a hand-edited save); the game's first move
    // then lets every column fall, and so does this board's.
    bool loose_ = false;
};

}  // namespace zipglow
