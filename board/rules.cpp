// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include <vector>

#include "board/platform_services.h"
#include "board/pop_stagger.h"
#include "scoring.h"

namespace zipglow {
namespace {

// A sliding cell moves through tops 1, 4, 7, ..., 31 pixels below its row: eleven steps.
constexpr int kSlideFirstStep = 1;
constexpr int kSlideStride = 3;
constexpr int kSlideDistance = 32;

// Calls `visit` with each cell beside `index` on the board, in the order above, below, left, right: the
// order in which a clicked group's cells pop.
template <typename Visit>
void forEachNeighbour(int index, const Visit& visit) {
    // The column tests keep a row's first and last cells from taking the far end of the
    // neighbouring row as left or right neighbours; the index tests drop neighbours beyond the
    // first and last rows.
    const int column = columnOf(index);
    if (index - kColumns >= 0) {
        visit(index - kColumns);
    }
    if (index + kColumns < kCellCount) {
        visit(index + kColumns);
    }
    if (column > 0) {
        visit(index - 1);
    }
    if (column < kColumns - 1) {
        visit(index + 1);
    }
}

}  // namespace

Rules::Rules(Board& board, GameState& game, ScorePanel& panel, PlatformServices& platform)
    : board_(board), game_(game), panel_(panel), platform_(platform) {}

bool Rules::isAlone(int index) const {
    const Rgb colour = board_[index].colour;
    bool alone = true;
    forEachNeighbour(index, [&](int neighbour) { alone = alone && board_[neighbour].colour != colour; });
    return alone;
}

void Rules::resetBufBlock() {
    game_.count = 0;
    game_.bufBlock.fill(0);
    cleared_.clear();
}

void Rules::digBlock(int index) {
    if (index < 0 || index >= kCellCount) {
        return;
    }
    Cell& cell = board_[index];
    // The -1 test stops the recursion from going back and forth between two cells of the same
    // colour, which is why the mark is set before any neighbour is visited.
    if (!cell.visible || game_.bufBlock[static_cast<std::size_t>(index)] == -1) {
        return;
    }
    game_.bufBlock[static_cast<std::size_t>(index)] = -1;
    game_.count += 1;
    cleared_.push_back(index);
    cell.visible = false;
    platform_.repaintNow();
    // The count so far gives the pop's place: in a group of 3 the pops come at 0, 30 and 60 ms,
    // and in a group of 21 the step shrinks to 300 / 20 = 15 ms. Outside countScore clearingSize_
    // is 0, so each pop sounds at once.
    platform_.playPop(game_.popSound, popDelayMs(game_.count - 1, clearingSize_));

    // Each neighbour is compared with this cell's colour, so the cell turns black only after the visits.
    forEachNeighbour(index, [&](int neighbour) {
        if (board_[neighbour].colour == cell.colour && board_[neighbour].visible) {
            digBlock(neighbour);
        }
    });
    cell.colour = kBlack;
}

void Rules::countScore(int index) {
    resetBufBlock();
    // Measured before digging, because digBlock hides the very cells groupCells counts; both
    // follow the same visible, same-colour rule, so this size equals the final count.
    clearingSize_ = groupSize(index);
    digBlock(index);
    clearingSize_ = 0;
}

int Rules::groupSize(int index) const {
    return static_cast<int>(groupCells(index).size());
}

std::vector<int> Rules::groupCells(int index) const {
    if (index < 0 || index >= kCellCount || !board_[index].visible) {
        return {};
    }
    const Rgb colour = board_[index].colour;
    std::array<bool, kCellCount> seen{};
    std::vector<int> group{index};
    seen[static_cast<std::size_t>(index)] = true;
    // The group itself is the list of cells still to visit: each visit appends the neighbours it finds.
    for (std::size_t next = 0; next < group.size(); ++next) {
        // Cells are marked seen as they are appended, so each is added once; the order is
        // breadth-first, not the depth-first order in which digBlock pops them.
        forEachNeighbour(group[next], [&](int neighbour) {
            if (board_[neighbour].visible && board_[neighbour].colour == colour &&
                !seen[static_cast<std::size_t>(neighbour)]) {
                seen[static_cast<std::size_t>(neighbour)] = true;
                group.push_back(neighbour);
            }
        });
    }
    return group;
}

void Rules::dropBlock() {
    // Row 0 has nothing above it to fall. Going top to bottom, each gap pulls the column above it
    // down one row: with gaps at rows 3 and 4 under full rows 0 to 2, the first shift fills rows 1
    // to 3 and the second fills rows 2 to 4.
    for (int row = 1; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!board_[row * kColumns + column].visible) {
                shiftColumnDown(row, column);
            }
        }
    }
    collapseEmptyColumns();
}

void Rules::shiftColumnDown(int gapRow, int column) {
    // Bottom-up, each cell is copied into the one below before that one is overwritten in turn;
    // hidden cells move without a slide.
    for (int row = gapRow - 1; row >= 0; --row) {
        const int from = row * kColumns + column;
        Cell& upper = board_[from];
        Cell& lower = board_[from + kColumns];
        if (upper.visible) {
            slideDown(from);
        }
        lower.colour = upper.colour;
        upper.colour = kBlack;
        lower.visible = upper.visible;
        upper.visible = false;
        upper.top = homeTop(from);
        platform_.repaintNow();
    }
    Cell& topCell = board_[column];
    topCell.visible = false;
    topCell.colour = kBlack;
}

void Rules::slideDown(int index) {
    Cell& cell = board_[index];
    const float home = homeTop(index);
    // Each step is one repaintNow frame, and cells slide one after another, so a drop costs eleven
    // frames for every visible cell it moves.
    for (int step = kSlideFirstStep; step <= kSlideDistance; step += kSlideStride) {
        cell.top = home + static_cast<float>(step);
        platform_.repaintNow();
    }
}

void Rules::collapseEmptyColumns() {
    // Right to left, so that a run of empty columns closes completely; column 9 is never tested.
    for (int column = kColumns - 2; column >= 0; --column) {
        // After dropBlock a column whose bottom cell is hidden holds nothing, so that cell alone
        // decides. With columns 3 and 4 empty, column 4 takes column 5's cells first, then column
        // 3 takes them from column 4.
        if (board_[(kRows - 1) * kColumns + column].visible) {
            continue;
        }
        for (int from = column + 1; from < kColumns; ++from) {
            for (int row = 0; row < kRows; ++row) {
                const Cell& source = board_[row * kColumns + from];
                Cell& target = board_[row * kColumns + from - 1];
                target.visible = source.visible;
                target.colour = source.colour;
            }
        }
        for (int row = 0; row < kRows; ++row) {
            Cell& cell = board_[row * kColumns + kColumns - 1];
            cell.visible = false;
            cell.colour = kBlack;
        }
    }
}

bool Rules::isStageOver() const {
    bool over = true;
    for (int index = 0; index < kCellCount; ++index) {
        // Black marks an empty cell, since digBlock and the shifts blacken each cell they hide; a
        // hidden cell still carrying a colour would count.
        if (board_[index].colour != kBlack && !isAlone(index)) {
            over = false;
        }
    }
    return over;
}

void Rules::newGame() {
    for (int index = 0; index < kCellCount; ++index) {
        board_[index].visible = false;
    }
    platform_.repaintNow();
    game_.stageTarget = getTargetScore(game_.stage);
    refreshScore(game_, panel_, platform_);
    platform_.repaintNow();
    platform_.reseedFromClock();
    // Each pass colours and shows row 0, and dropBlock lets that row fall onto the rows already
    // dealt, so after as many passes as rows the board is full; with every bottom cell shown, no
    // column collapses.
    for (int pass = 0; pass < kRows; ++pass) {
        for (int index = 0; index < kColumns; ++index) {
            board_.setBlockColor(index, dealtColour());
            board_[index].visible = true;
        }
        dropBlock();
    }
}

ColourIndex Rules::dealtColour() {
    // randomUnit lies in [0, 1), so the product lies in [0, 5) and truncates to 0 to 4, giving
    // indices 1 to 5: a draw of 0.73 gives 3.65, then 3, then 4.
    return static_cast<ColourIndex>(platform_.randomUnit() * kColourCount) + 1;
}

}  // namespace zipglow
