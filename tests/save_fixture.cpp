// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_fixture.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/game_state.h"
#include "save/save_format.h"

namespace zipglow {

// With high score 7, the score is 3, the stage is 3 and cell 0 has colour 1. Cell colours cycle
// through 0..5 by index, offset by the high score.
std::string saveScoring(std::int32_t highScore) {
    GameState game;
    game.highScore = highScore;
    game.score = highScore / 2;
    game.stage = 3;
    Board board;
    for (int index = 0; index < kCellCount; ++index) {
        board.setBlockColor(index, (index + highScore) % 6);
    }
    return saveText(game, board);
}

std::int32_t highScoreRead(SaveSlot& slot) {
    // The high score in the result is returned even when the read fails, after the failure is
    // recorded.
    const SaveReadResult read = slot.load();
    EXPECT_EQ(read.status, SaveReadStatus::Read);
    return read.game.highScore;
}

}  // namespace zipglow
