// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play flow and the table of best games: which ends of a game enter it, and what the player is told.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "memory_save_slot.h"
#include "memory_text_slot.h"
#include "save/leaderboard_keeper.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

// Each case ends a stage-3 game at 2500 points in a different way. The table starts empty, so any
// entry is its only line and takes place 1. A case that expects an empty table expects neither a
// game entered nor a place.
TEST(GameLeaderboardTest, AGameEntersWhenItIsLostOrGivenUpForNewGame) {
    struct Case {
        const char* name;
        bool lost;
        std::deque<bool> answers;
        std::string table;
    };
    // A stage-3 game at 2500 points, then one pair cleared (+20): lost, the bonus of 8 left (2000 - 20 * 64
    // = 720) counts too.
    const Case cases[] = {
        {"lost at the stage's end", true, {}, "3240,3,2026-12-14\n"},
        {"given up for New Game", false, {true}, "2520,3,2026-12-14\n"},
        {"New Game cancelled", false, {false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform platform;
        platform.randomSequence = kPlayableDeals;
        MemorySaveSlot store;
        MemoryTextSlot file;
        LeaderboardKeeper table(file);
        Game game(platform, store);
        game.keepBestGames(table, [] { return std::string("2026-12-14"); });
        game.startUp();
        // Clicking cell 90 clears the pair at 90 and 91 for 20 points. With "1123232323" the eight
        // cells left stand alone and the stage is lost; "1122......" leaves the second pair, so
        // play goes on.
        game.board() = boardFrom(withBottomRows("..........", c.lost ? "1123232323" : "1122......"));
        game.state().score = 2500;
        game.state().stage = 3;
        game.clickResume();
        game.clickCell(90);
        // A game still in play can enter the table only by being given up: the first OK takes it
        // back to the menu, then New Game asks whether to end it, answered from the case.
        if (!c.lost) {
            platform.okAnswers = {true};
            game.requestClose();
            // OK ends the game as it stands, 2500 + 20 = 2520, with no bonus because the stage
            // never ended; Cancel keeps it to continue and enters nothing.
            platform.okAnswers = c.answers;
            game.clickNewGame();
        }
        EXPECT_EQ(file.text.value_or(""), c.table);
        EXPECT_EQ(game.lastGameEntered(), !c.table.empty());
        EXPECT_EQ(game.latestPlace(), c.table.empty() ? 0 : 1);
    }
}

// The game-over notice says where a lost game entered the table, or nothing when it did not.
TEST(GameLeaderboardTest, TheGameOverNoticeSaysThePlaceTheGameTook) {
    struct Case {
        const char* name;
        std::int32_t score;
        std::string table;
        bool won;
        int place;
    };
    // The stage-3 game ends as above: 20 for the pair and 720 of bonus.
    const std::string tenBetter = [] {
        std::string table;
        for (int game = 0; game < 10; ++game) {
            table += "9000,5,2026-12-01\n";
        }
        return table;
    }();
    // The lost game ends at score + 20 + 720, so 3240 from 2500. That is first in an empty table,
    // third behind 5000 and 4000 but ahead of 300, and nowhere behind ten games of 9000. From 5500
    // the same end reaches stage 3's target, so the stage is won and nothing is entered.
    const Case cases[] = {
        {"first game", 2500, "", false, 1},
        {"behind two", 2500, "5000,4,2026-12-01\n4000,4,2026-12-02\n300,1,2026-12-03\n", false, 3},
        {"ten better games", 2500, tenBetter, false, 0},
        {"a won stage enters nothing", 5500, "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform platform;
        platform.randomSequence = kPlayableDeals;
        MemorySaveSlot store;
        MemoryTextSlot file;
        file.text = c.table;
        LeaderboardKeeper table(file);
        Game game(platform, store);
        game.keepBestGames(table, [] { return std::string("2026-12-14"); });
        game.startUp();
        game.board() = boardFrom(withBottomRows("..........", "1123232323"));
        game.state().score = c.score;
        game.state().stage = 3;
        game.clickResume();
        std::optional<StageEndNotice> notice;
        // The notice is read from a repaint while it is shown, because it is gone by the time
        // clickCell returns.
        platform.onRepaint = [&] {
            if (game.stageEndNotice()) {
                notice = game.stageEndNotice();
            }
        };
        game.clickCell(90);
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->won, c.won);
        EXPECT_EQ(notice->bestGamesPlace, c.place);
    }
}

TEST(GameLeaderboardTest, ASessionEndingWhileALostStageIsCountedEntersTheGameOnce) {
    FakePlatform platform;
    platform.randomSequence = kPlayableDeals;
    MemorySaveSlot store;
    MemoryTextSlot file;
    LeaderboardKeeper table(file);
    Game game(platform, store);
    game.keepBestGames(table, [] { return std::string("2026-12-14"); });
    game.startUp();
    game.board() = boardFrom(withBottomRows("..........", "1123232323"));
    game.state().score = 2500;
    game.state().stage = 3;
    game.clickResume();
    std::optional<std::string> tableAtSessionEnd;
    platform.onRepaint = [&] {
        // A '+' in the score caption means the bonus count is running; the session is ended at the
        // first such repaint, and only once.
        if (!tableAtSessionEnd && game.panel().LScore.find('+') != std::string::npos) {
            game.saveForSessionEnd();
            tableAtSessionEnd = file.text.value_or("");
        }
    };

    game.clickCell(90);

    // Ending the session mid-count already enters the game with its whole bonus, 3240, and the
    // stage end that follows adds no second line.
    EXPECT_EQ(tableAtSessionEnd, "3240,3,2026-12-14\n") << "the game as the stage end leaves it";
    EXPECT_EQ(file.text.value_or(""), "3240,3,2026-12-14\n") << "entered once";
}

// A table file that does not parse is kept aside under a new name and told once at start-up, with
// that path as the only argument. The table then starts empty, and the save is still read.
TEST(GameLeaderboardTest, AnUnreadableTableIsToldAtStartAndTheSaveIsStillRead) {
    FakePlatform platform;
    platform.randomSequence = kPlayableDeals;
    MemorySaveSlot store;
    MemoryTextSlot file;
    file.text = "not a table";
    LeaderboardKeeper table(file);
    Game game(platform, store);
    game.keepBestGames(table, {});
    game.startUp();
    const std::vector<FakePlatform::Call> told = platform.callsOf(Kind::TellOk);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "排行榜文件无法读取，已保留在：\n%1\n\n排行榜将重新开始。");
    EXPECT_EQ(told[0].arguments, std::vector<std::string>{"/opt/zipglow/leaderboard.dat.unreadable"});
    EXPECT_TRUE(table.table().entries().empty());
}

}  // namespace
}  // namespace zipglow
