// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zipglow {

/// The word at the end of a stage, shown over the board until the player clicks or presses a key, or for
/// a few seconds: a won stage says which stage was cleared and its bonus; a lost one ends the game with
/// the final score, the stage reached, whether the score is a new high score and the place it took among the
/// best games.
struct StageEndNotice {
    bool won = false;
    /// The stage that ended.
    std::int32_t stage = 0;
    /// The bonus for the cells left over.
    std::int32_t bonus = 0;
    /// The score with the bonus counted in.
    std::int32_t score = 0;
    /// Whether this game's score is the high score, raised during the game.
    bool newHighScore = false;
    /// The lost game's place in the table of best games, from 1; 0 when it did not make the table.
    int bestGamesPlace = 0;

    bool operator==(const StageEndNotice&) const = default;
};

}  // namespace zipglow
