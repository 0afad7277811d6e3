// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"

namespace zipglow {

/// The moves played in the stage so far, to take back one by one and to play again while nothing new has
/// been played. Each move is kept as the settled board and numbers on either side of it.
class MoveHistory {
  public:
    /// What a move changes: the board and the two numbers it raises.
    struct Position {
        Board board;
        std::int32_t score = 0;
        std::int32_t highScore = 0;

        bool operator==(const Position&) const = default;
    };

    /// A move was played from `before`: it can be taken back, and the moves taken back before it can no
    /// longer be played again.
    void played(Position before);
    /// Forgets every move: the stage has ended, or a new game begun.
    void clear();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    /// Takes back the last move, played from `now`, and returns the position before it; `now` can be played
    /// again. Only when canUndo().
    Position undo(Position now);
    /// Plays the last move taken back again from `now` and returns the position after it. Only when
    /// canRedo().
    Position redo(Position now);

  private:
    std::vector<Position> undo_;
    std::vector<Position> redo_;
};

}  // namespace zipglow
