// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "memory_save_slot.h"
#include "save/save_format.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

class GameUndoTest : public testing::Test {
  protected:
    void SetUp() override {
        platform.randomSequence = kPlayableDeals;
        game.startUp();
    }

    void play(const BoardPicture& picture, std::int32_t score, std::int32_t highScore) {
        game.board() = boardFrom(picture);
        game.state().score = score;
        game.state().stage = 1;
        game.state().highScore = highScore;
        game.clickResume();
        platform.clear();
    }

    /// What the save holds now, as the game that reads it would see it.
    std::string saved() const { return store.text.value_or(""); }
    std::string savedNow() const { return saveText(game.state(), game.board()); }

    FakePlatform platform;
    MemorySaveSlot store;
    Game game{platform, store};
};

// Three pairs side by side: every move leaves the next one to play, and the last ends the stage.
const BoardPicture kThreePairs = withBottomRows("..........", "112233....");

TEST_F(GameUndoTest, UndoTakesBackEachMoveOfTheStageAndRedoPlaysThemAgainWithEverySaveWritten) {
    play(withBottomRows("..........", "1122333..."), 100, 110);
    const Board start = game.board();
    EXPECT_FALSE(game.canUndo());
    game.clickCell(90);  // the 1s: 120, a new high score
    const Board afterFirst = game.board();
    game.clickCell(90);  // the 2s: 140
    ASSERT_TRUE(game.screen().Pgame) << "the three 3s are still a move";
    const int autosaves = store.autosaves;

    game.undoMove();
    EXPECT_EQ(game.board(), afterFirst);
    EXPECT_EQ(game.state().score, 120);
    EXPECT_EQ(game.panel().LScore, " 120");
    EXPECT_EQ(saved(), savedNow()) << "saved at once";
    game.undoMove();
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.state().score, 100);
    EXPECT_EQ(game.state().highScore, 110) << "the high score as it was before the move";
    EXPECT_EQ(game.panel().LHighScore, " 110");
    EXPECT_EQ(saved(), savedNow());
    EXPECT_FALSE(game.canUndo());
    game.undoMove();  // nothing left to take back
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(store.autosaves, autosaves + 2);

    game.redoMove();
    game.redoMove();
    EXPECT_EQ(game.state().score, 140);
    EXPECT_EQ(game.state().highScore, 140);
    EXPECT_FALSE(game.canRedo());
    EXPECT_EQ(saved(), savedNow());
    EXPECT_EQ(platform.countOf(Kind::Pop), 4) << "taking back and playing again pops nothing";
}

TEST_F(GameUndoTest, ANewMoveEndsRedoAndANewGameOrAStageEndEndsUndo) {
    play(kThreePairs, 0, 0);
    game.clickCell(90);
    game.undoMove();
    game.clickCell(92);  // the 2s instead
    EXPECT_FALSE(game.canRedo()) << "another move was played";
    EXPECT_TRUE(game.canUndo());

    game.clickCell(90);
    game.clickCell(90);  // the last pair: the board is empty, the stage won and the next one dealt
    ASSERT_EQ(game.state().stage, 2);
    EXPECT_FALSE(game.canUndo()) << "not across a stage end";

    play(kThreePairs, 0, 0);
    game.clickCell(90);
    game.clickNewGame();
    EXPECT_FALSE(game.canUndo()) << "not into the game New Game gave up";
}

TEST_F(GameUndoTest, MovesStayWithinReachAfterAVisitToTheMenuButNotFromIt) {
    play(kThreePairs, 0, 0);
    game.clickCell(90);
    ASSERT_FALSE(game.requestClose());  // back to the menu, OK
    EXPECT_FALSE(game.canUndo()) << "the menu has no board to change";
    game.undoMove();
    EXPECT_EQ(game.state().score, 20);
    game.clickResume();
    game.undoMove();
    EXPECT_EQ(game.state().score, 0);
    EXPECT_EQ(game.board(), boardFrom(kThreePairs));
}

}  // namespace
}  // namespace zipglow
