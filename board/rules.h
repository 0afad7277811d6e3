// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "board.h"
#include "game_state.h"
#include "score_panel.h"

namespace zipglow {

class PlatformServices;

/// The board rules: the lone-cell test, group clearing, gravity and column collapse, the stage-over test
/// and dealing. They work on the board, game state and score panel they are given and pace every
/// animation with `repaintNow`; the order of repaints and pops is what the player sees.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
class Rules {
  public:
    Rules(Board& board, GameState& game, ScorePanel& panel, PlatformServices& platform);

    /// True when no existing upper, lower, left or right neighbour has exactly this cell's colour.
    /// Visibility is not looked at: a hidden neighbour still carrying the colour counts.
    bool isAlone(int index) const;

    /// Clears the visit marks, `count` and the cells cleared.
    void resetBufBlock();
    /// One depth-first step of clearing: hides the cell (repaint, pop), visits up, down, left, right,
    /// then blackens it. Indices outside 0..99, hidden cells and visited cells are left alone.
    void digBlock(int index);
    /// Clears the group of `index`; afterwards `count` holds its size. Its pops are spread out as
    /// popDelayMs says, each asked for as its cell is hidden, so the clear itself takes no longer.
    void countScore(int index);
    /// The cells the last clearing hid, in the order they popped.
    const std::vector<int>& clearedCells() const { return cleared_; }
    /// The number of cells countScore(index) would clear, counted without touching anything: the visible
    /// cells of this colour joined to it through visible cells. 0 for a hidden cell or one outside 0..99.
    int groupSize(int index) const;
    /// The board positions of those cells, `index` first; empty for a hidden cell or one outside 0..99.
    std::vector<int> groupCells(int index) const;

    /// Lets cells fall into every hidden cell of rows 1 to 9, sliding each visible cell that moves,
    /// then closes empty columns to the left without repainting.
    void dropBlock();

    /// True when no coloured cell has a neighbour of its colour; reads colours only, visits all cells.
    bool isStageOver() const;

    /// Deals a fresh board for the current stage: ten rows of random cells fall in one after another.
    /// Score, high score and stage are untouched; the target is recomputed and the panel refreshed.
    void newGame();
    /// The colour of one dealt cell, drawn as newGame draws each of its cells.
    ColourIndex dealtColour();

  private:
    void shiftColumnDown(int gapRow, int column);
    void slideDown(int index);
    void collapseEmptyColumns();

    Board& board_;
    GameState& game_;
    ScorePanel& panel_;
    PlatformServices& platform_;
    std::vector<int> cleared_;
    /// The size of the group being cleared by countScore, for the spread of its pops; 0 otherwise.
    int clearingSize_ = 0;
};

}  // namespace zipglow
