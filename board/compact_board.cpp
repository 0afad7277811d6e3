// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compact_board.h"

#include <cstring>

namespace zipglow {
namespace {

// The most colours a board can carry: every cell a colour of its own.
constexpr int kMostColours = kCellCount;

}  // namespace

// Hidden cells stay 0. A colour outside entries 1 to kColourCount, kPalette[0] included, is
// numbered by first appearance: the first such colour gets kColourCount + 1, the next distinct one
// kColourCount + 2, and repeats reuse their number.
CompactBoard CompactBoard::fromBoard(const Board& board) {
    // The palette's colours keep their index; any other colour (a hand-edited save) gets one after them.
    std::array<Rgb, kMostColours> others{};
    int otherCount = 0;
    CompactBoard result;
    for (int index = 0; index < kCellCount; ++index) {
        if (!board[index].visible) {
            continue;
        }
        const Rgb colour = board[index].colour;
        int number = board.getBlockColor(index);
        if (number == 0) {
            int other = 0;
            while (other < otherCount && others[static_cast<std::size_t>(other)] != colour) {
                ++other;
            }
            if (other == otherCount) {
                others[static_cast<std::size_t>(otherCount++)] = colour;
            }
            number = kColourCount + 1 + other;
        }
        result.cells_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(number);
    }
    // Cells may hang over holes, so the first removeGroup lets every column fall.
    result.loose_ = true;
    return result;
}

// Nothing is known to be settled, so this board is loose like one from fromBoard.
CompactBoard CompactBoard::fromCells(const std::array<std::uint8_t, kCellCount>& cells) {
    CompactBoard result;
    std::memcpy(result.cells_.data(), cells.data(), kCellCount);
    result.loose_ = true;
    return result;
}

int CompactBoard::cellsLeft() const {
    int left = 0;
    for (int index = 0; index < kCellCount; ++index) {
        left += cells_[static_cast<std::size_t>(index)] != 0 ? 1 : 0;
    }
    return left;
}

int CompactBoard::count(std::uint8_t colour) const {
    // Eight cells at a time: a byte of `differs` is 0 where the cell has the colour; each such byte adds
    // one to its lane of `lanes` (at most 13 a lane, so lanes never carry into each other), and the lanes
    // are summed at the end. The padding is 0 and so never counts.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t pattern = kOnes * colour;
    std::uint64_t lanes = 0;
    for (std::size_t offset = 0; offset < cells_.size(); offset += 8) {
        std::uint64_t word;
        std::memcpy(&word, cells_.data() + offset, sizeof word);
        const std::uint64_t differs = word ^ pattern;
        // Adding 0x7F to a byte's low seven bits sets its top bit unless those bits are all zero.
        // Or-ing in differs also sets it when the top bit itself differs, so the top bit is clear
        // exactly where the cell matches.
        const std::uint64_t nonZero = ((differs & kLow7) + kLow7) | differs;
        lanes += (~nonZero >> 7) & kOnes;
    }
    // Multiplying by kOnes adds all eight lanes into the top byte; the total is at most 100, so it
    // fits.
    return static_cast<int>((lanes * kOnes) >> 56);
}

// Flood fill with an explicit stack. seen marks a cell when it is pushed, so each cell is pushed
// once and waiting never holds more than kCellCount. Scanning in order makes start each group's
// lowest cell; single cells are skipped.
void CompactBoard::findGroups(GroupList& groups) const {
    std::array<bool, kCellCount> seen{};
    std::array<std::int8_t, kCellCount> waiting;
    groups.count = 0;
    for (int start = 0; start < kCellCount; ++start) {
        const std::uint8_t colour = cells_[static_cast<std::size_t>(start)];
        if (colour == 0 || seen[static_cast<std::size_t>(start)]) {
            continue;
        }
        int size = 0;
        int top = 0;
        waiting[0] = static_cast<std::int8_t>(start);
        seen[static_cast<std::size_t>(start)] = true;
        // top is the stack's last index, and -1 when the stack is empty.
        while (top >= 0) {
            const int cell = waiting[static_cast<std::size_t>(top--)];
            ++size;
            const int column = columnOf(cell);
            const auto visit = [&](int neighbour) {
                if (cells_[static_cast<std::size_t>(neighbour)] == colour &&
                    !seen[static_cast<std::size_t>(neighbour)]) {
                    seen[static_cast<std::size_t>(neighbour)] = true;
                    waiting[static_cast<std::size_t>(++top)] = static_cast<std::int8_t>(neighbour);
                }
            };
            if (cell >= kColumns) {
                visit(cell - kColumns);
            }
            if (cell + kColumns < kCellCount) {
                visit(cell + kColumns);
            }
            // The column checks keep left and right inside the row instead of wrapping into the
            // next one.
            if (column > 0) {
                visit(cell - 1);
            }
            if (column < kColumns - 1) {
                visit(cell + 1);
            }
        }
        if (size >= 2) {
            groups.cell[static_cast<std::size_t>(groups.count)] = static_cast<std::int8_t>(start);
            // A group has at most 100 cells, which fits in int8_t.
            groups.size[static_cast<std::size_t>(groups.count)] = static_cast<std::int8_t>(size);
            ++groups.count;
        }
    }
}

// Removes the group from a copy, so this board is untouched; a lone cell gives 1.
int CompactBoard::groupSize(int index) const {
    CompactBoard copy = *this;
    return copy.removeGroup(index);
}

// A cell zeroed when pushed no longer matches colour, so emptying it doubles as the seen mark.
// Lone cells are cleared too, returning 1. columns gathers one bit per column touched, and only
// those columns need to fall.
int CompactBoard::removeGroup(int index) {
    const std::uint8_t colour = cells_[static_cast<std::size_t>(index)];
    if (colour == 0) {
        return 0;
    }
    std::array<std::int8_t, kCellCount> waiting;
    int top = 0;
    int removed = 0;
    unsigned columns = 0;
    waiting[0] = static_cast<std::int8_t>(index);
    cells_[static_cast<std::size_t>(index)] = 0;
    while (top >= 0) {
        const int cell = waiting[static_cast<std::size_t>(top--)];
        ++removed;
        const int column = columnOf(cell);
        columns |= 1U << column;
        const auto visit = [&](int neighbour) {
            if (cells_[static_cast<std::size_t>(neighbour)] == colour) {
                cells_[static_cast<std::size_t>(neighbour)] = 0;
                waiting[static_cast<std::size_t>(++top)] = static_cast<std::int8_t>(neighbour);
            }
        };
        if (cell >= kColumns) {
            visit(cell - kColumns);
        }
        if (cell + kColumns < kCellCount) {
            visit(cell + kColumns);
        }
        if (column > 0) {
            visit(cell - 1);
        }
        if (column < kColumns - 1) {
            visit(cell + 1);
        }
    }
    // A loose board settles all ten columns, mask (1 << 10) - 1. After that every column has
    // fallen, so loose_ is cleared.
    settle(loose_ ? (1U << kColumns) - 1 : columns);
    loose_ = false;
    return removed;
}

// For each chosen column, write trails read from the bottom up, packing colours down in order and
// zeroing the cells above. If write is still at the bottom, the column is empty.
void CompactBoard::settle(unsigned columns) {
    unsigned emptied = 0;
    for (int column = 0; column < kColumns; ++column) {
        if ((columns & (1U << column)) == 0) {
            continue;
        }
        int write = (kRows - 1) * kColumns + column;
        for (int read = write; read >= 0; read -= kColumns) {
            const std::uint8_t colour = cells_[static_cast<std::size_t>(read)];
            if (colour != 0) {
                cells_[static_cast<std::size_t>(write)] = colour;
                write -= kColumns;
            }
        }
        if (write == (kRows - 1) * kColumns + column) {
            emptied |= 1U << column;
        }
        for (; write >= 0; write -= kColumns) {
            cells_[static_cast<std::size_t>(write)] = 0;
        }
    }
    // Only a column that lost cells can have become empty; a board read loose may hold empty columns
    // anywhere, and then every column was looked at.
    if (emptied == 0) {
        return;
    }
    // Once settled, a column is empty exactly when its bottom cell is. Example: with columns 2 and
    // 5 empty, 3 and 4 move to 2 and 3, 6 to 9 move to 4 to 7, and columns 8 and 9 are zeroed.
    int target = 0;
    for (int column = 0; column < kColumns; ++column) {
        if (cells_[static_cast<std::size_t>((kRows - 1) * kColumns + column)] == 0) {
            continue;
        }
        if (target != column) {
            for (int row = 0; row < kRows; ++row) {
                cells_[static_cast<std::size_t>(row * kColumns + target)] =
                    cells_[static_cast<std::size_t>(row * kColumns + column)];
            }
        }
        ++target;
    }
    for (; target < kColumns; ++target) {
        for (int cell = target; cell < kCellCount; cell += kColumns) {
            cells_[static_cast<std::size_t>(cell)] = 0;
        }
    }
}

int CompactBoard::sameColourNeighbours() const {
    // Written without branches, in byte-wide sums (at most 90 pairs each way), so that the compiler
    // compares many cells at once.
    static constexpr std::array<std::uint8_t, kCellCount> kHasRight = [] {
        std::array<std::uint8_t, kCellCount> hasRight{};
        for (int index = 0; index < kCellCount; ++index) {
            hasRight[static_cast<std::size_t>(index)] = columnOf(index) < kColumns - 1 ? 1 : 0;
        }
        return hasRight;
    }();
    // below counts pairs of a cell and the cell under it, for indices 0 to 89.
    std::uint8_t below = 0;
    for (std::size_t index = 0; index + kColumns < static_cast<std::size_t>(kCellCount); ++index) {
        const std::uint8_t colour = cells_[index];
        below = static_cast<std::uint8_t>(
            below + ((colour != 0) & (colour == cells_[index + static_cast<std::size_t>(kColumns)])));
    }
    // kHasRight is 0 in column 9, so a row's last cell is never paired with the next row's first.
    std::uint8_t right = 0;
    for (std::size_t index = 0; index + 1 < static_cast<std::size_t>(kCellCount); ++index) {
        const std::uint8_t colour = cells_[index];
        right = static_cast<std::uint8_t>(right +
                                          (kHasRight[index] & (colour != 0) & (colour == cells_[index + 1])));
    }
    // Example: three cells of one colour in a row give 2 pairs.
    return below + right;
}

// Mixes the 13 eight-byte words in order, xor then multiply, folding the high bits down; the zero
// padding keeps equal boards' digests equal.
std::uint64_t CompactBoard::hash() const {
    std::uint64_t digest = 0x9E3779B97F4A7C15ULL;
    for (std::size_t offset = 0; offset < cells_.size(); offset += 8) {
        std::uint64_t word;
        std::memcpy(&word, cells_.data() + offset, sizeof word);
        digest = (digest ^ word) * 0xFF51AFD7ED558CCDULL;
        digest ^= digest >> 32;
    }
    return digest;
}

}  // namespace zipglow
