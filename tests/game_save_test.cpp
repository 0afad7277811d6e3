// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and shutdown over the save on disk: what a quit leaves there is what the next start shows.

#include "flow/game.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "fake_platform.h"
#include "program_runs.h"
#include "save/save_format.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

// Each restart() starts the program anew over the same temporary folders, so what one Game writes
// on quitting is what the next one reads.
class SaveAndRestoreTest : public testing::Test {
  protected:
    /// A new start of the program over the same folders.
    Game& restart() { return runs.restart(); }

    /// Back to the menu if need be, then a confirmed quit; true when the program may end.
    bool quit(Game& game) {
        // Two OK answers: one to leave the game screen when it is shown, one to confirm the quit.
        // On the menu only the quit question is asked, and it takes the first answer.
        platform.okAnswers = {true, true};
        if (game.screen().Pgame) {
            game.requestClose();
        }
        return game.requestClose();
    }

    TempFolder folder;
    FakePlatform platform = playablePlatformIn(folder);
    ProgramRuns runs{platform};
};

TEST_F(SaveAndRestoreTest, AQuitGameComesBackBehindContinue) {
    Game& first = restart();
    first.clickNewGame();
    first.board() = boardFrom({"1234512345", "2345123451", "3451234512", "4512345123", "5123451234",
                               "1234512345", "2345123451", "3451234512", "4512345123", "5123451233"});
    // Cells 89, 98 and 99 form a group of three 3s worth 45 points, so the save's first line gives
    // high score, score and stage as 1500,45,1.
    first.clickCell(99);
    first.state().highScore = 1500;
    ASSERT_TRUE(quit(first));
    const std::string text = readFile(folder / "program/save.dat");
    EXPECT_EQ(text, saveText(first.state(), first.board()));
    EXPECT_EQ(text.substr(0, 11), "1500,45,1\r\n");

    Game& second = restart();
    EXPECT_EQ(pictureOf(second.board()), pictureOf(first.board()));
    EXPECT_EQ(second.state().highScore, 1500);
    EXPECT_EQ(second.state().score, 45);
    EXPECT_EQ(second.state().stage, 1);
    EXPECT_EQ(second.state().stageTarget, 1000);
    EXPECT_TRUE(second.screen().btResume);
    // A fresh deal repaints once per dealing step (6602 in the unreadable-save test below), so no
    // repaint at all shows the board came from the save.
    EXPECT_EQ(platform.countOf(Kind::Repaint), 0) << "a restored game is not dealt";
}

TEST_F(SaveAndRestoreTest, ALostStageComesBackVisibleWithoutContinue) {
    Game& first = restart();
    // At stage 3, clearing the pair leaves 2, 3 and 4 alone and the stage is lost. The count hides
    // cells as it scores them, yet the restored board shows them again and offers no Continue.
    first.board() = boardFrom(withBottomRows("..........", "11234....."));
    first.state().stage = 3;
    first.clickResume();
    first.clickCell(90);
    ASSERT_FALSE(first.screen().btResume);
    ASSERT_TRUE(quit(first));

    Game& second = restart();
    EXPECT_EQ(pictureOf(second.board())[9], "234.......") << "cells hidden by the count are visible again";
    EXPECT_FALSE(second.screen().btResume);
}

TEST_F(SaveAndRestoreTest, StageBelowOneStartsAtStageOne) {
    // A header with stage 0 or -7, followed by 100 cells of colour 1, is read with the stage
    // raised to 1 and its target of 1000; the score is kept as written.
    for (const char* stage : {"0", "-7"}) {
        std::string text = std::string("300,200,") + stage + "\r\n";
        for (int i = 0; i < kCellCount; ++i) {
            text += "1\r\n";
        }
        writeFile(folder / "program/save.dat", text);
        Game& game = restart();
        EXPECT_EQ(game.state().stage, 1) << stage;
        EXPECT_EQ(game.state().stageTarget, 1000) << stage;
        EXPECT_EQ(game.state().score, 200) << stage;
    }
}

TEST_F(SaveAndRestoreTest, AnUnreadableSaveIsKeptAsideAndAFreshBoardDealt) {
    // A header and a single cell line are too short for a save. The file is moved aside unchanged
    // and a fresh board is dealt, and quitting writes a new save without touching the kept copy.
    writeFile(folder / "program/save.dat", "1500,1000,2\r\n3\r\n");
    Game& game = restart();
    EXPECT_EQ(game.state().highScore, 0);
    EXPECT_EQ(game.state().stage, 1);
    EXPECT_EQ(platform.countOf(Kind::Repaint), 6602);
    EXPECT_EQ(readFile(folder / "program/save.dat.unreadable"), "1500,1000,2\r\n3\r\n");
    ASSERT_TRUE(quit(game));
    EXPECT_EQ(readFile(folder / "program/save.dat.unreadable"), "1500,1000,2\r\n3\r\n");
}

TEST_F(SaveAndRestoreTest, AReadOnlyProgramFolderSavesForThePlayer) {
    // With the program folder missing, the save goes to the per-user folder, which lies under the
    // same temporary folder.
    platform.folder = folder / "no-such-folder";
    Game& game = restart();
    ASSERT_TRUE(quit(game));
    EXPECT_EQ(readFile(folder / "user/save.dat"), saveText(game.state(), game.board()));
}

TEST_F(SaveAndRestoreTest, ASaveThatCannotBeWrittenIsNeverLostInSilence) {
    platform.folder = folder / "no-such-folder";
    // A file named blocked stands where a folder is needed, so the per-user path cannot be made
    // and saving fails with the not-a-folder reason.
    writeFile(folder / "blocked", "a file where the per-user folder should go");
    platform.userFolder = folder / "blocked/zipglow";
    Game& game = restart();

    platform.okAnswers = {true, false};  // quit, then stay when saving fails
    // The first OK confirms the quit; the save then fails, and the second question carries the
    // path and the reason as its two placeholders. Cancel on it keeps the program open, so
    // requestClose returns false.
    EXPECT_FALSE(game.requestClose());
    const auto asked = platform.callsOf(Kind::AskOkCancel);
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_EQ(asked[1].arguments.size(), 2u) << "where and why, for the placeholders of " << asked[1].text;
    EXPECT_EQ(asked[1].arguments[0], joinProgramPath(folder / "blocked/zipglow", "save.dat"));
    EXPECT_EQ(asked[1].arguments[1], "路径中有一项不是文件夹") << "the reason in the player's language";
    EXPECT_TRUE(platform.callsOf(Kind::TellOk).empty()) << "no farewell to a player who stays";
    EXPECT_TRUE(game.screen().imgMenu);

    // The recorded calls are cleared so the second attempt is checked alone: the quit question,
    // the failure question, then the farewell.
    platform.clear();
    platform.okAnswers = {true, true};  // quit, then leave without saving
    EXPECT_TRUE(game.requestClose());
    std::vector<Kind> kinds;
    for (const auto& call : platform.calls) {
        kinds.push_back(call.kind);
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::AskOkCancel, Kind::AskOkCancel, Kind::TellOk}))
        << "the failure is told before the farewell";
}

}  // namespace
}  // namespace zipglow
