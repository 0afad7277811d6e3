// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "searcher.h"
#include "scoring.h"

namespace zipglow {

StageScoring StageScoring::standard() {
    StageScoring scoring;
    // The inclusive bound fills every entry, from 0 cells to a whole board.
    for (int cells = 0; cells <= kCellCount; ++cells) {
        scoring.groupPoints[static_cast<std::size_t>(cells)] = zipglow::groupPoints(cells);
        scoring.bonus[static_cast<std::size_t>(cells)] = zipglow::getBonus(cells);
    }
    return scoring;
}

// The board is taken by value, so removing groups changes only this copy.
std::optional<std::int32_t> scoreLine(CompactBoard board, const StageScoring& scoring, const Line& line) {
    std::int32_t score = 0;
    for (int move = 0; move < line.length; ++move) {
        const int cell = line.moves[static_cast<std::size_t>(move)];
        if (cell < 0 || cell >= kCellCount || board.groupSize(cell) < 2) {
            return std::nullopt;
        }
        score += scoring.groupPoints[static_cast<std::size_t>(board.removeGroup(cell))];
    }
    GroupList groups;
    board.findGroups(groups);
    // A line that leaves any group does not end the stage and scores nothing, even when each of
    // its moves was valid.
    if (groups.count > 0) {
        return std::nullopt;
    }
    // The end bonus is looked up by the cells still on the board.
    return score + scoring.bonus[static_cast<std::size_t>(board.cellsLeft())];
}

}  // namespace zipglow
