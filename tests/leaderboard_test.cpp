// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of best games and the settings: their rules and texts, their keepers over a slot in memory,
// and their files beside the save, hostile ones among them.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "memory_text_slot.h"
#include "save/leaderboard.h"
#include "save/leaderboard_keeper.h"
#include "save/save_store.h"
#include "save/settings.h"
#include "save/settings_keeper.h"
#include "save_fixture.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// Builds an entry with stage 1 and a fixed date unless told otherwise, so texts written from it
// are predictable: game(40) is written as "40,1,2026-12-14".
LeaderboardEntry game(int score, int stage = 1, const std::string& date = "2026-12-14") {
    return {score, stage, date};
}

// Gathers the scores in table order, best first, so a whole table can be checked in one
// comparison.
std::vector<int> scoresOf(const Leaderboard& table) {
    std::vector<int> scores;
    for (const LeaderboardEntry& entry : table.entries()) {
        scores.push_back(entry.score);
    }
    return scores;
}

TEST(LeaderboardTest, KeepsTheTenBestBestFirstAndEarlierGamesAheadOfEqualOnes) {
    Leaderboard table;
    // A zero score is refused outright and gives no place.
    EXPECT_EQ(table.enter(game(0)), std::nullopt) << "a game without points does not enter";
    for (int score = 100; score <= 1000; score += 100) {
        table.enter(game(score));
    }
    EXPECT_EQ(scoresOf(table), (std::vector<int>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    EXPECT_EQ(table.enter(game(100)), std::nullopt) << "no better than the tenth";
    // Places count from 1: 550 falls after 1000, 900, 800, 700 and 600, so it is sixth, and the
    // table stays at ten by dropping the 100.
    EXPECT_EQ(table.enter(game(550, 4, "2026-12-15")), 6);
    EXPECT_EQ(scoresOf(table), (std::vector<int>{1000, 900, 800, 700, 600, 550, 500, 400, 300, 200}));
    // An equal score goes behind the earlier game: the new 1000 is second, and the first entry
    // keeps the older date.
    EXPECT_EQ(table.enter(game(1000, 7, "2026-12-16")), 2) << "after the earlier game of the same score";
    EXPECT_EQ(table.entries()[0].date, "2026-12-14");
    EXPECT_EQ(table.entries()[1], game(1000, 7, "2026-12-16"));
    EXPECT_EQ(table.entries().size(), Leaderboard::kSize);
}

TEST(LeaderboardTest, ItsTextReadsBackAndAnythingElseIsRefused) {
    Leaderboard table;
    // Score and stage at the largest int show the text reads back at the edge; one past it,
    // 2147483648, is among the refused texts below.
    table.enter(game(2147483647, 2147483647, "2026-01-31"));
    table.enter(game(20, 1, "1999-12-01"));
    // One line per game in the form score,stage,date, each ending in a newline, best first.
    EXPECT_EQ(table.text(), "2147483647,2147483647,2026-01-31\n20,1,1999-12-01\n");
    ASSERT_TRUE(Leaderboard::parse(table.text()));
    EXPECT_EQ(Leaderboard::parse(table.text())->entries(), table.entries());
    EXPECT_TRUE(Leaderboard::parse("")->entries().empty());
    // Windows line ends and a last line without a newline still read as two games.
    EXPECT_EQ(Leaderboard::parse("30,2,2026-12-14\r\n20,1,2026-12-14")->entries().size(), 2u);

    // Each text must be refused as a whole, with no partial table. The cases cover order, sign, a
    // zero stage, overflow, a bad month, extra or missing fields, blank lines and a leading space.
    const char* const hostile[] = {
        "abc",
        "20,1,2026-12-14\n30,2,2026-12-14\n",  // out of order
        "-20,1,2026-12-14\n",
        "20,0,2026-12-14\n",
        "2147483648,1,2026-12-14\n",
        "20,1,2026-13-14\n",
        "20,1,2026-12-14,extra\n",
        "20,1,26-12-14\n",
        "20,1\n",
        "\n",
        "20,1,2026-12-14\n\n",
        "+20,1,2026-12-14\n",
        " 20,1,2026-12-14\n",
        "20,1,2026-12-1\x00\n",
    };
    for (const char* text : hostile) {
        EXPECT_FALSE(Leaderboard::parse(text)) << text;
    }
    // Eleven equal lines are in a valid order, so only their count can be the reason for refusal.
    std::string eleven;
    for (int line = 0; line < 11; ++line) {
        eleven += "100,1,2026-12-14\n";
    }
    EXPECT_FALSE(Leaderboard::parse(eleven)) << "more than ten games";
}

TEST(SettingsTest, ReadsWhatItWritesAndGivesDefaultsForAnythingDamaged) {
    // Writing the settings and reading them back gives equal settings, and empty text gives the
    // defaults.
    const Settings chosen{false, true, 660, 906, true, false};
    EXPECT_EQ(Settings::parse(chosen.text()), chosen);
    EXPECT_EQ(Settings::parse(""), Settings{});
    EXPECT_FALSE(Settings{}.colourMarks) << "the designed look first";
    EXPECT_TRUE(Settings{}.soundOn);

    // Every line here is bad in some way, so each field must stay at its default.
    const char* const damaged[] = {
        "sound=yes\ncolourMarks=2\nwindowWidth=-5\nwindowHeight=99999999999\nmaximised=\n",
        "\x00\xff\xfe garbage\n====\n=\nsound\n",
        "windowWidth=12x\nwindowHeight= 400\nfullScreen=1 \n",
    };
    for (const char* text : damaged) {
        EXPECT_EQ(Settings::parse(text), Settings{}) << text;
    }
    // An unknown key and a CRLF line end do not stop the next line from being read.
    EXPECT_EQ(Settings::parse("unknown=1\nsound=0\r\n").soundOn, false) << "each line on its own";
}

TEST(LeaderboardKeeperTest, WritesTheTableOnlyWhenAGameEntersAndStartsEmptyOverADamagedFile) {
    MemoryTextSlot slot;
    slot.text = "500,3,2026-12-01\n";
    LeaderboardKeeper keeper(slot);
    // A valid file loads with no trouble to report.
    EXPECT_FALSE(keeper.load());
    EXPECT_EQ(keeper.enter(game(700, 4)), 1);
    EXPECT_EQ(slot.text, "700,4,2026-12-14\n500,3,2026-12-01\n");
    // A game that does not enter leaves the file alone, so the write count stays at the one from
    // the 700.
    EXPECT_EQ(keeper.enter(game(0)), std::nullopt);
    EXPECT_EQ(slot.writes, 1);

    // The memory slot drops damaged text as the store keeps a file aside, so the table starts
    // empty.
    slot.text = "damaged";
    EXPECT_TRUE(keeper.load()) << "told to the player";
    EXPECT_TRUE(keeper.table().entries().empty());
}

TEST(SettingsKeeperTest, WritesOnlyARealChange) {
    MemoryTextSlot slot;
    slot.text = "sound=0\n";
    SettingsKeeper keeper(slot);
    EXPECT_FALSE(keeper.settings().soundOn);
    // Setting a value it already has is no change, so nothing is written.
    keeper.change([](Settings& settings) { settings.soundOn = false; });
    EXPECT_EQ(slot.writes, 0);
    keeper.change([](Settings& settings) { settings.colourMarks = true; });
    EXPECT_EQ(slot.writes, 1);
    EXPECT_TRUE(Settings::parse(*slot.text).colourMarks);
}

// The files beside the save are stores of their own: what stands at their names, however hostile, is kept
// aside or read as defaults, and the save beside them is neither read nor touched.
TEST(FilesBesideTheSaveTest, HostileFilesAreKeptAsideAndTheSaveIsLeftAlone) {
    // The save and the files beside it live in the program folder.
    TempFolder temp;
    const std::string program = temp / "program";
    const std::string user = temp / "home/.local/share/zipglow";
    fs::create_directory(program);
    const std::string save = (fs::path(program) / "save.dat").string();
    writeFile(save, "the save");
    const std::string table = (fs::path(program) / "leaderboard.dat").string();
    const std::string settings = (fs::path(program) / "settings.ini").string();

    // Each plant puts one hostile thing at both names: text that is not a table, a folder, 3 << 20
    // = 3145728 bytes, a named pipe, or a link to the save.
    const std::vector<std::function<void(const std::string&)>> plants = {
        [](const std::string& path) { writeFile(path, "not a table"); },
        [](const std::string& path) { fs::create_directory(path); },
        [](const std::string& path) { writeFile(path, std::string(3 << 20, '1')); },
#ifndef _WIN32
        // Windows has no named pipes in folders, and links there need rights a player lacks.
        [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [&save](const std::string& path) { fs::create_symlink(save, path); },
#endif
    };
    for (std::size_t plant = 0; plant < plants.size(); ++plant) {
        SCOPED_TRACE(plant);
        // Leftovers from the last round, kept-aside copies included, are cleared so that each
        // plant is met fresh.
        fs::remove_all(table);
        fs::remove_all(table + ".unreadable");
        fs::remove_all(settings);
        fs::remove_all(settings + ".unreadable");
        plants[plant](table);
        plants[plant](settings);
        SaveStore tableFile(program, user, {}, nullptr, "leaderboard.dat");
        SaveStore settingsFile(program, user, {}, nullptr, "settings.ini");
        LeaderboardKeeper keeper(tableFile);
        // Loading reports trouble, and each store names its kept-aside copy beside the file with
        // ".unreadable" added.
        EXPECT_TRUE(keeper.load());
        EXPECT_EQ(tableFile.unreadablePath(), table + ".unreadable");
        EXPECT_TRUE(keeper.table().entries().empty());
        SettingsKeeper chosen(settingsFile);
        EXPECT_EQ(chosen.settings(), Settings{});
        EXPECT_EQ(settingsFile.unreadablePath(), settings + ".unreadable");
        // After the hostile file is set aside, new writes land at the plain names. The table holds
        // only this game, and the save keeps its text even when the planted table was a link to
        // it.
        EXPECT_EQ(keeper.enter(game(40)), 1);
        chosen.change([](Settings& changed) { changed.soundOn = false; });
        EXPECT_EQ(readFile(table), "40,1,2026-12-14\n");
        EXPECT_FALSE(Settings::parse(readFile(settings)).soundOn);
        EXPECT_EQ(readFile(save), "the save");
    }
}

}  // namespace
}  // namespace zipglow
