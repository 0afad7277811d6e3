// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <optional>
#include <thread>

#include "board/scoring.h"
#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/save_failure_reason.h"
#include "gated_slot.h"
#include "memory_save_slot.h"
#include "save/autosaver.h"
#include "save/durable_replace.h"
#include "save/save_format.h"

namespace zipglow {
namespace {

// The save layer words the system's own error codes: errno's on POSIX, Windows' (ERROR_DISK_FULL,
// ERROR_HANDLE_DISK_FULL, ERROR_WRITE_PROTECT, ERROR_ACCESS_DENIED, ERROR_DIRECTORY, ERROR_IO_DEVICE) there.
#ifdef _WIN32
constexpr int kNoSpace = 112, kQuotaFull = 39, kReadOnly = 19, kDenied = 5, kNotPermitted = 5,
              kNotAFolder = 267, kDeviceError = 1117;
#else
// On POSIX each reason has its own errno value; EACCES and EPERM differ here, but both are told in
// the same words below.
constexpr int kNoSpace = ENOSPC, kQuotaFull = EDQUOT, kReadOnly = EROFS, kDenied = EACCES,
              kNotPermitted = EPERM, kNotAFolder = ENOTDIR, kDeviceError = EIO;
#endif

using Kind = FakePlatform::Kind;

/// A platform whose deals give a playable board.
FakePlatform playablePlatform() {
    // kPlayableDeals feeds the random sequence, so every deal in these tests gives a board with
    // moves.
    FakePlatform platform;
    platform.randomSequence = kPlayableDeals;
    return platform;
}

// One platform, one memory store and one game per test; the store counts loads and saves, so the
// autosave tests can check them.
class GameTest : public testing::Test {
  protected:
    // startUp deals a fresh board with thousands of repaints; clearing the calls after it leaves
    // each test only its own calls.
    void SetUp() override {
        game.startUp();
        platform.clear();
    }

    /// Puts a particular game on the game screen, as Continue would show it.
    void play(const BoardPicture& picture, std::int32_t score, std::int32_t stage, std::int32_t highScore) {
        game.board() = boardFrom(picture);
        game.state().score = score;
        game.state().stage = stage;
        game.state().highScore = highScore;
        // Continue beeps when it raises the stage-clear indicator for a score already at the
        // target; platform.clear() drops that beep and the other calls, so tests count only their
        // own.
        game.clickResume();
        platform.clear();
    }

    // Pause lengths in milliseconds, in the order the game asked for them.
    std::vector<int> pauses() const {
        std::vector<int> result;
        for (const auto& call : platform.callsOf(Kind::Pause)) {
            result.push_back(call.milliseconds);
        }
        return result;
    }

    FakePlatform platform = playablePlatform();
    MemorySaveSlot store;
    Game game{platform, store};
};

TEST(GameStartTest, WithoutASaveDealsAtStageZeroThenStartsAtStageOne) {
    FakePlatform platform = playablePlatform();
    MemorySaveSlot store;
    Game game(platform, store);
    game.startUp();
    EXPECT_EQ(store.loads, 1);
    // The deal refreshes the panel before the stage is set, so the target shows 0; only after it
    // is the game at stage 1 with a target of 1000.
    EXPECT_EQ(game.panel().LStageTarget, " 0") << "the deal refreshed the panel while the stage was 0";
    EXPECT_EQ(game.state().stage, 1);
    EXPECT_EQ(game.state().stageTarget, 1000);
    EXPECT_EQ(game.state().score, 0);
    EXPECT_EQ(game.state().highScore, 0);
    // A deal repaints once per step, 6602 of them, and makes no sound.
    EXPECT_EQ(platform.countOf(Kind::Repaint), 6602);
    EXPECT_EQ(platform.countOf(Kind::Beep), 0);
    for (int index = 0; index < kCellCount; ++index) {
        EXPECT_TRUE(game.board()[index].visible);
    }
    // The third flag is the Continue button: shown here, and false on the lost-stage menu further
    // down.
    const Screen menu{true, true, true, true, false, false, false};
    EXPECT_EQ(game.screen(), menu);
    EXPECT_EQ(game.state().popSound, "/opt/zipglow/pop.wav") << "the platform finds the pop";
}

TEST_F(GameTest, LoneCellClickChangesNothing) {
    // Cell 90 (a 1) touches only the 2 at 91 and the empty row above, so it is alone, and cell 55
    // is hidden. Clicking either changes nothing and makes no call at all, not even a beep.
    play(withBottomRows("..........", "12........"), 0, 1, 0);
    const Board before = game.board();
    game.clickCell(90);
    game.clickCell(55);  // hidden
    EXPECT_EQ(game.board(), before);
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(GameTest, ClearingAPairScoresAndRaisesTheHighScore) {
    // Cells 90 and 91 make a pair worth 20. 100 + 20 = 120 passes the high score of 110, so both
    // panel numbers show " 120" with a leading space, and the three 2s slide to the start of the
    // row.
    play(withBottomRows("..........", "11222....."), 100, 1, 110);
    game.clickCell(91);
    EXPECT_EQ(game.state().lastGain, 20);
    EXPECT_EQ(game.state().score, 120);
    EXPECT_EQ(game.state().highScore, 120);
    EXPECT_EQ(game.panel().LHighScore, " 120");
    EXPECT_EQ(game.panel().LScore, " 120");
    EXPECT_EQ(pictureOf(game.board())[9], "222.......");
    EXPECT_TRUE(game.screen().Pgame) << "the three 2s still make a move";
}

TEST_F(GameTest, PreviewNamesTheGroupAClickWouldPopAndItsPointsAndChangesNothing) {
    // The groups are 80, 90, 91 (the 1s) and 86, 87, 96 (the 3s), three cells each and worth 45.
    // Cell 93 is a 3 between a 2 and a 4 with an empty cell above it, 85 is hidden, and -1 and
    // kCellCount lie outside the board, so each of these previews as empty.
    play(withBottomRows("1.....33..", "11234.3..."), 0, 1, 0);
    const Board before = game.board();
    struct Case {
        int index;
        std::vector<int> cells;
        std::int32_t points;
    };
    const Case cases[] = {
        {90, {90, 80, 91}, 45},
        {80, {80, 90, 91}, 45},
        {86, {86, 96, 87}, 45},
        {93, {}, 0},  // alone
        {85, {}, 0},  // hidden
        {-1, {}, 0},
        {kCellCount, {}, 0},
    };
    for (const Case& c : cases) {
        const GroupPreview preview = game.previewAt(c.index);
        // Only the clicked cell's place is fixed, so the remaining cells are compared after
        // sorting.
        std::vector<int> cells = preview.cells;
        std::vector<int> expected = c.cells;
        std::sort(cells.begin(), cells.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(cells, expected) << "cell " << c.index;
        if (!c.cells.empty()) {
            EXPECT_EQ(preview.cells.front(), c.index) << "the clicked cell comes first";
        }
        EXPECT_EQ(preview.points, c.points) << "cell " << c.index;
        // cellsClearedBy always agrees with the preview's size, including 0 for a cell that clears
        // nothing.
        EXPECT_EQ(static_cast<int>(preview.cells.size()), game.cellsClearedBy(c.index));
    }
    EXPECT_EQ(game.board(), before);
    EXPECT_TRUE(platform.calls.empty());
}

// countCaptions are the score captions expected during the bonus count, one per cell left;
// finalScore and finalHighScore are the numbers after the count.
struct StageEndCase {
    const char* name;
    BoardPicture board;
    std::int32_t stage, score, highScore;
    std::vector<std::string> countCaptions;
    std::int32_t finalScore, finalHighScore;
    bool won;
};

void PrintTo(const StageEndCase& c, std::ostream* out) {
    *out << c.name;
}

class StageEndTest : public GameTest, public testing::WithParamInterface<StageEndCase> {};

TEST_P(StageEndTest, CountsTheBonusFlashesAndMovesOn) {
    const StageEndCase& c = GetParam();
    play(c.board, c.score, c.stage, c.highScore);
    std::vector<std::string> captions;
    int flashes = 0;
    platform.onRepaint = [&] {
        const std::string& text = game.panel().LScore;
        // One caption per counted cell: each is drawn right after that cell's pop.
        const auto counted = static_cast<std::size_t>(platform.countOf(Kind::Pop) - 2);
        // A caption is taken only once its cell's pop has sounded, so each counted cell adds at
        // most one caption even across several repaints.
        if (text.find('+') != std::string::npos && counted > captions.size()) {
            captions.push_back(text);
        }
        // A won stage flashes yellow and a lost one red; while the flash shows, the panel already
        // holds the final numbers.
        const Rgb flash = c.won ? rgb(255, 255, 0) : rgb(255, 0, 0);
        if (game.panel().LScoreColour == flash) {
            EXPECT_EQ(text, formatNumber(c.finalScore));
            EXPECT_EQ(game.panel().LHighScore, formatNumber(c.finalHighScore)) << "never below the score";
            ++flashes;
        }
    };

    // The session ends in the middle of the count, or of the flashes when there is nothing to count.
    std::optional<SaveReadResult> savedAtSessionEnd;
    // The earlier handler is kept and called first, so captions and flashes are counted before the
    // session-end check reads them.
    const auto onRepaint = platform.onRepaint;
    platform.onRepaint = [&] {
        onRepaint();
        // The first repaint with a caption, or with a flash when there is nothing to count, ends
        // the session exactly once.
        if (!savedAtSessionEnd && (!captions.empty() || flashes > 0)) {
            const int autosaves = store.autosaves;
            game.saveForSessionEnd();
            EXPECT_EQ(store.autosaves, autosaves + 1) << "handed to the slot";
            savedAtSessionEnd = parseSave(store.lastAutosave);
        }
    };

    game.clickCell(90);

    ASSERT_TRUE(savedAtSessionEnd);
    ASSERT_EQ(savedAtSessionEnd->status, SaveReadStatus::Read);
    const SavedGame& saved = savedAtSessionEnd->game;
    // The save made mid-count already holds the score with the whole bonus, and holds the next
    // stage's number when the stage is won.
    EXPECT_EQ(saved.score, c.finalScore) << "the bonus counted";
    EXPECT_EQ(saved.highScore, c.finalHighScore);
    EXPECT_EQ(saved.stage, c.won ? c.stage + 1 : c.stage);
    if (c.won) {
        for (const ColourIndex cell : saved.cells) {
            EXPECT_GT(cell, 0) << "the next stage is dealt";
        }
    } else {
        // A lost stage saves the game exactly as it is left, with the counted cells visible again.
        EXPECT_EQ(store.lastAutosave, saveText(game.state(), game.board())) << "what the lost game leaves";
    }
    EXPECT_EQ(captions, c.countCaptions);
    EXPECT_EQ(flashes, c.won ? 7 : 3);
    std::vector<int> expectedPauses(c.countCaptions.size(), 200);
    // After the 200 ms count pauses come 14 flash pauses of 100 ms for a won stage, or 6 of 500 ms
    // for a lost one, then the notice.
    expectedPauses.insert(expectedPauses.end(), c.won ? 14 : 6, c.won ? 100 : 500);
    expectedPauses.push_back(c.won ? 2000 : 4000);  // the notice
    EXPECT_EQ(pauses(), expectedPauses);
    // Two pops for the cleared pair, then one for each counted cell.
    EXPECT_EQ(platform.countOf(Kind::Pop), 2 + static_cast<int>(c.countCaptions.size()));
    EXPECT_EQ(game.state().score, c.finalScore);
    EXPECT_EQ(game.state().highScore, c.finalHighScore) << "the bonus reaches the high score";
    EXPECT_EQ(game.panel().LScoreColour, rgb(255, 255, 255));
    if (c.won) {
        EXPECT_EQ(game.state().stage, c.stage + 1);
        EXPECT_TRUE(game.screen().Pgame);
        EXPECT_EQ(game.panel().LStage, formatNumber(c.stage + 1));
        for (int index = 0; index < kCellCount; ++index) {
            EXPECT_TRUE(game.board()[index].visible) << "a new board is dealt";
        }
    } else {
        EXPECT_EQ(game.state().stage, c.stage);
        const Screen menuWithoutContinue{true, true, false, true, false, false, false};
        EXPECT_EQ(game.screen(), menuWithoutContinue);
    }
}

// A pair, then three cells that are alone once it is gone.
const BoardPicture kPairThenThreeLeft = withBottomRows("..........", "11234.....");

// Three left at stage 1: 830 + 20 = 850, and the count shows 2000 − 20·n² for n = 1, 2, 3, giving
// 1980, 1920, 1820; 850 + 1820 = 2670 wins and lifts the high score from 900. An empty board earns
// the whole 2000, so 20 + 2000 = 2020. With twelve left the count reaches 0 at the tenth cell and
// stays there, so the score stays 120 and the stage is lost. At stage 3 the same three left give
// 120 + 1820 = 1940, which still loses.
INSTANTIATE_TEST_SUITE_P(Cases, StageEndTest,
                         testing::Values(StageEndCase{"three_left_reaches_the_target",
                                                      kPairThenThreeLeft,
                                                      1,
                                                      830,
                                                      900,
                                                      {" 850+ 1980", " 850+ 1920", " 850+ 1820"},
                                                      2670,
                                                      2670,
                                                      true},
                                         StageEndCase{"nothing_left_earns_2000",
                                                      withBottomRows("..........", "11........"),
                                                      1,
                                                      0,
                                                      0,
                                                      {},
                                                      2020,
                                                      2020,
                                                      true},
                                         StageEndCase{"twelve_left_is_lost",
                                                      withBottomRows("......4545", "1123232323"),
                                                      2,
                                                      100,
                                                      100,
                                                      {" 120+ 1980", " 120+ 1920", " 120+ 1820", " 120+ 1680",
                                                       " 120+ 1500", " 120+ 1280", " 120+ 1020", " 120+ 720",
                                                       " 120+ 380", " 120+ 0", " 120+ 0", " 120+ 0"},
                                                      120,
                                                      120,
                                                      false},
                                         StageEndCase{"lost_with_a_bonus",
                                                      kPairThenThreeLeft,
                                                      3,
                                                      100,
                                                      100,
                                                      {" 120+ 1980", " 120+ 1920", " 120+ 1820"},
                                                      1940,
                                                      1940,
                                                      false}),
                         [](const testing::TestParamInfo<StageEndCase>& info) { return info.param.name; });

TEST_F(GameTest, ContinueShowsTheSameGameAndRaisesTheIndicatorAgain) {
    // A score of 1200 at stage 1 meets the 1000 target, so the stage-clear indicator is up.
    play(withBottomRows("..........", "1122......"), 1200, 1, 1500);
    EXPECT_TRUE(game.panel().LstageClear);
    EXPECT_EQ(platform.countOf(Kind::Beep), 0) << "cleared by play(), which ran Continue";

    platform.okAnswers = {true};
    EXPECT_FALSE(game.requestClose());
    EXPECT_TRUE(game.screen().btResume);
    EXPECT_FALSE(game.screen().Pgame);
    const Board board = game.board();

    // Continue from the menu shows the same board and beeps once as the indicator is raised again.
    game.clickResume();
    EXPECT_EQ(game.board(), board);
    EXPECT_EQ(game.state().score, 1200);
    EXPECT_TRUE(game.panel().LstageClear);
    EXPECT_EQ(platform.countOf(Kind::Beep), 1);
}

TEST_F(GameTest, NewGameKeepsTheHighScoreOnly) {
    play(withBottomRows("..........", "1122......"), 2500, 4, 9000);
    game.requestClose();  // scripted OK: back to the menu
    // New Game deals a fresh stage 1 at score 0 and keeps only the high score of 9000; the
    // indicator is down because 0 is below the target.
    game.clickNewGame();
    EXPECT_EQ(game.state().highScore, 9000);
    EXPECT_EQ(game.state().score, 0);
    EXPECT_EQ(game.state().stage, 1);
    EXPECT_EQ(game.state().stageTarget, 1000);
    EXPECT_TRUE(game.screen().Pgame);
    EXPECT_FALSE(game.panel().LstageClear);
    for (int index = 0; index < kCellCount; ++index) {
        EXPECT_TRUE(game.board()[index].visible);
    }
}

// The game is saved after every move, so New Game would end a game for good: it asks first when there is
// one to continue.
TEST(NewGameTest, AsksBeforeEndingAGameThatCanBeContinued) {
    // played puts a stage-3 game with one pair cleared on the board; lost chooses the board whose
    // remaining cells are all alone, which ends the stage.
    struct Case {
        const char* name;
        bool played, lost;
        std::deque<bool> answers;
        bool asked, started;
    };
    // A lost game leaves no Continue, and a deal nobody played has nothing to lose, so neither
    // case asks before New Game.
    const Case cases[] = {
        {"a played game, OK", true, false, {true}, true, true},
        {"a played game, Cancel", true, false, {false}, true, false},
        {"a lost game: nothing to continue", true, true, {}, false, true},
        {"a deal nobody played", false, false, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform platform = playablePlatform();
        MemorySaveSlot store;
        Game game(platform, store);
        game.startUp();
        if (c.played) {
            game.board() = boardFrom(withBottomRows("..........", c.lost ? "1123232323" : "1122......"));
            game.state().score = 2500;
            game.state().stage = 3;
            game.clickResume();
            game.clickCell(90);
            if (!c.lost) {
                platform.okAnswers = {true};
                game.requestClose();  // back to the menu
            }
        }
        // Only a game still in play leaves Continue on the menu.
        ASSERT_EQ(game.screen().btResume, !c.lost);
        const Board board = game.board();
        const std::string saved = saveText(game.state(), game.board());
        const std::optional<std::string> savedFile = store.text;
        // The board, save text, stored file and save count are taken now so the Cancel case can
        // show that none of them changed.
        const int autosaves = store.saves;
        platform.clear();
        platform.okAnswers = c.answers;

        game.clickNewGame();

        const std::vector<FakePlatform::Call> asked = platform.callsOf(Kind::AskOkCancel);
        ASSERT_EQ(asked.size(), c.asked ? 1U : 0U);
        if (c.asked) {
            EXPECT_EQ(asked[0].text, "开始新游戏？当前游戏将会丢失");
            EXPECT_EQ(asked[0].title, "Zipglow");
        }
        EXPECT_EQ(game.screen().Pgame, c.started);
        if (c.started) {
            EXPECT_EQ(game.state().score, 0);
            EXPECT_EQ(game.state().stage, 1);
        } else {
            // Cancel makes no call beyond the question and writes no save.
            EXPECT_EQ(platform.calls.size(), 1U) << "nothing but the question";
            EXPECT_TRUE(game.screen().btResume);
            EXPECT_EQ(game.board(), board);
            EXPECT_EQ(saveText(game.state(), game.board()), saved);
            EXPECT_EQ(store.text, savedFile) << "the save is kept";
            EXPECT_EQ(store.saves, autosaves);
        }
    }
}

TEST_F(GameTest, ClosingAsksFirst) {
    play(withBottomRows("..........", "1122......"), 0, 1, 0);
    const Board board = game.board();

    // Cancel on the game screen's question keeps the game exactly as it is.
    platform.okAnswers = {false};
    EXPECT_FALSE(game.requestClose());
    EXPECT_TRUE(game.screen().Pgame) << "Cancel keeps the game screen";
    EXPECT_EQ(game.board(), board);

    // The first OK leaves for the menu and requestClose returns false. The menu's quit question on
    // the next call then takes the queued Cancel.
    platform.okAnswers = {true, false};
    EXPECT_FALSE(game.requestClose());
    EXPECT_TRUE(game.screen().imgMenu);
    EXPECT_FALSE(game.requestClose()) << "Cancel on the menu keeps the program running";

    // From the credits screen a confirmed quit ends the program: requestClose returns true, the
    // help page is closed, and a farewell follows.
    game.clickCredits();
    platform.okAnswers = {true};
    EXPECT_TRUE(game.requestClose());
    EXPECT_FALSE(game.screen().FHelp);

    const auto dialogs = platform.calls;
    std::vector<std::pair<Kind, std::string>> seen;
    for (const auto& call : dialogs) {
        EXPECT_EQ(call.title, "Zipglow");
        seen.emplace_back(call.kind, call.text);
    }
    const std::vector<std::pair<Kind, std::string>> expected = {{Kind::AskOkCancel, "返回菜单？游戏将被保存"},
                                                                {Kind::AskOkCancel, "返回菜单？游戏将被保存"},
                                                                {Kind::AskOkCancel, "确定退出？"},
                                                                {Kind::AskOkCancel, "确定退出？"},
                                                                {Kind::TellOk, "感谢使用！by Mossfen"}};
    // Every dialog carries the program's title, in this order: two back-to-menu questions, two
    // quit questions, then the farewell.
    EXPECT_EQ(seen, expected);
}

using GameEvent = std::function<void(Game&, FakePlatform&)>;

// saves is how many settled states reach the store; stageAfter and menuAfter say where the event
// leaves the game.
struct AutosaveCase {
    const char* name;
    BoardPicture board;
    GameEvent event;
    int saves;
    std::int32_t stageAfter;
    bool menuAfter;
};

void PrintTo(const AutosaveCase& c, std::ostream* out) {
    *out << c.name;
}

class AutosaveTest : public GameTest, public testing::WithParamInterface<AutosaveCase> {};

TEST_P(AutosaveTest, EveryChangeIsSavedOnceItHasSettled) {
    const AutosaveCase& c = GetParam();
    // play() has already run Continue, so the store counts only the saves made by the event
    // itself.
    play(c.board, 0, 1, 5000);
    c.event(game, platform);
    EXPECT_EQ(game.state().stage, c.stageAfter);
    EXPECT_EQ(game.screen().imgMenu, c.menuAfter);
    EXPECT_EQ(store.saves, c.saves);
    if (c.saves > 0) {
        EXPECT_EQ(store.lastSaved, saveText(game.state(), game.board())) << "the settled game, not a step";
    }
}

// Wraps a click on one cell as an event for the table below.
GameEvent clickCell(int index) {
    return [index](Game& game, FakePlatform&) { game.clickCell(index); };
}

/// Answers the close requests' questions in turn, then runs `then`.
GameEvent closeAnswering(
    std::deque<bool> answers, GameEvent then = [](Game&, FakePlatform&) {}) {
    // The answers are copied into the returned function, so the event queues the same answers
    // every time it runs.
    return [answers, then](Game& game, FakePlatform& platform) {
        platform.okAnswers = answers;
        game.requestClose();
        then(game, platform);
    };
}

// kTwoPairs holds two pairs side by side, kOnePairLeft one pair and three lone cells, and
// kTwelveLeft a pair whose clearing leaves twelve lone cells.
const BoardPicture kTwoPairs = withBottomRows("..........", "1122......");
const BoardPicture kOnePairLeft = withBottomRows("..........", "11234.....");
const BoardPicture kTwelveLeft = withBottomRows("......4545", "1123232323");

// A lone click saves nothing. A cleared pair, a lost stage and a won stage each save once; 0 + 20
// + 1820 reaches stage 1's target, so the won save comes after stage 2 is dealt. Leaving for the
// menu saves once and staying saves nothing. New Game adds a second save for its deal, while
// credits and Continue add none to the menu's.
INSTANTIATE_TEST_SUITE_P(
    Events, AutosaveTest,
    testing::Values(AutosaveCase{"lone_cell", kOnePairLeft, clickCell(92), 0, 1, false},
                    AutosaveCase{"pair_cleared", kTwoPairs, clickCell(90), 1, 1, false},
                    AutosaveCase{"stage_lost", kTwelveLeft, clickCell(90), 1, 1, true},
                    AutosaveCase{"stage_won_and_next_dealt", kOnePairLeft, clickCell(90), 1, 2, false},
                    AutosaveCase{"back_to_the_menu", kTwoPairs, closeAnswering({true}), 1, 1, true},
                    AutosaveCase{"stays_on_the_game_screen", kTwoPairs, closeAnswering({false}), 0, 1, false},
                    AutosaveCase{
                        "new_game", kTwoPairs,
                        closeAnswering({true}, [](Game& game, FakePlatform&) { game.clickNewGame(); }), 2, 1,
                        false},
                    AutosaveCase{"credits_and_continue", kTwoPairs,
                                 closeAnswering({true},
                                                [](Game& game, FakePlatform&) {
                                                    game.clickCredits();
                                                    game.clickResume();
                                                }),
                                 1, 1, false}),
    [](const testing::TestParamInfo<AutosaveCase>& info) { return info.param.name; });

TEST_F(GameTest, AFailedAutosaveIsToldOnceAtTheNextScreenChange) {
    const auto notices = [this] { return platform.callsOf(Kind::TellOk); };
    // Clicking 90 clears a pair, and the save it makes fails for lack of space; the failure is
    // held until the screen changes.
    play(withBottomRows("....3.....", "1122345345"), 0, 1, 0);
    store.failure = fileErrorText(kNoSpace);
    game.clickCell(90);
    EXPECT_TRUE(notices().empty()) << "nothing is said in the middle of play";

    platform.okAnswers = {true};
    // Going back to the menu tells it once, with the save path and the reason as its two
    // placeholders.
    game.requestClose();
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0].text, "无法自动保存游戏：\n%1\n%2\n\n可以继续游戏，之后会再次尝试保存。");
    EXPECT_EQ(notices()[0].arguments, (std::vector<std::string>{"/opt/zipglow/save.dat", "磁盘空间已满"}))
        << "the reason in the player's language";
    EXPECT_EQ(notices()[0].title, "Zipglow");
    EXPECT_TRUE(game.screen().imgMenu) << "told over the menu";
    // A second trip to the menu while the store still fails tells nothing new.
    game.clickResume();
    platform.okAnswers = {true};
    game.requestClose();
    EXPECT_EQ(notices().size(), 1u) << "told once while saving keeps failing";

    // With the failure lifted, clearing the next pair of 2s saves. A different failure after that
    // success is told again, in the system's own words because the game has none for it.
    store.failure.reset();
    game.clickResume();
    game.clickCell(90);
    store.failure = "Something only this system says";
    platform.okAnswers = {true};
    game.requestClose();
    ASSERT_EQ(notices().size(), 2u) << "saving worked in between, so the new failure is news";
    ASSERT_EQ(notices()[1].arguments.size(), 2u);
    EXPECT_EQ(notices()[1].arguments[1], "Something only this system says") << "in the system's words";
}

TEST(GameStartTest, AnUnreadableSaveIsToldWithWhyInThePlayersWords) {
    FakePlatform platform = playablePlatform();
    MemorySaveSlot store;
    // readError makes the store fail to read, so start-up keeps the file aside and gives the
    // reason in the game's words.
    store.readError = fileErrorText(kDenied);
    Game game(platform, store);
    game.startUp();
    ASSERT_EQ(platform.countOf(Kind::TellOk), 1);
    EXPECT_EQ(platform.callsOf(Kind::TellOk)[0].arguments,
              (std::vector<std::string>{"/opt/zipglow/save.dat.unreadable", "没有权限"}));
}

// Reasons with the same meaning share one wording: no space and a full quota read alike, as do
// access denied and not permitted. Each worded reason carries the Game context for its
// translation.
TEST(SaveFailureReasonTest, CommonReasonsAreToldInTheGamesOwnWords) {
    const struct {
        std::string reason;
        const char* told;
    } cases[] = {
        {fileErrorText(kNoSpace), "磁盘空间已满"},
        {fileErrorText(kQuotaFull), "磁盘空间已满"},
        {fileErrorText(kReadOnly), "磁盘是只读的，不能写入"},
        {fileErrorText(kDenied), "没有权限"},
        {fileErrorText(kNotPermitted), "没有权限"},
        {fileErrorText(kNotAFolder), "路径中有一项不是文件夹"},
        {kSaveChangedByAnotherCopy, "存档已被游戏的另一个副本改动"},
    };
    for (const auto& c : cases) {
        const TextArgument told = saveFailureReason(c.reason);
        ASSERT_TRUE(told.text) << c.reason;
        EXPECT_STREQ(told.text->text, c.told) << c.reason;
        EXPECT_STREQ(told.text->context, "Game");
    }
    // A device error has no wording of its own, so text is empty and words holds the system's
    // message.
    const TextArgument other = saveFailureReason(fileErrorText(kDeviceError));
    EXPECT_FALSE(other.text);
    EXPECT_EQ(other.words, fileErrorText(kDeviceError)) << "any other reason in the system's words";
}

// With saves written in the background, what the player is told on leaving the board is what the save
// made on the way out came to, at once, and not what an earlier one did.
TEST(LeavingTheBoardTest, ASaveThatFailsOnTheWayOutIsToldThereAndThen) {
    // Each way of leaving the board, a lost stage or a confirmed return to the menu, makes a final
    // save that fails.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "the stage lost" : "back to the menu");
        FakePlatform platform = playablePlatform();
        GatedSlot disk;
        disk.failure = fileErrorText(kNoSpace);
        // The disk answers only while the window's thread waits for it.
        Autosaver saves(disk, [&disk](const std::function<bool()>& done) {
            // The wait callback opens the disk and yields until the background write reports done,
            // so the save has finished before the game decides what to tell.
            disk.open();
            while (!done()) {
                std::this_thread::yield();
            }
        });
        Game game(platform, saves);
        game.startUp();
        game.board() = boardFrom(lost ? withBottomRows("......4545", "1123232323")
                                      : withBottomRows("..........", "1122......"));
        game.state().stage = 2;
        game.clickResume();
        platform.clear();
        platform.okAnswers = {true};
        if (lost) {
            game.clickCell(90);
        } else {
            game.requestClose();
        }
        ASSERT_TRUE(game.screen().imgMenu);
        const auto told = platform.callsOf(Kind::TellOk);
        ASSERT_EQ(told.size(), 1u) << "told on the way to the menu";
        EXPECT_EQ(told[0].arguments, (std::vector<std::string>{"/saves/save.dat", "磁盘空间已满"}));
        // The last write is the game as it was left, even though that write failed.
        EXPECT_EQ(disk.written().back(), saveText(game.state(), game.board())) << "the game as it was left";
        disk.open();
    }
}

TEST(GameStartTest, AnUnreadableSaveIsToldBeforeTheMenu) {
    FakePlatform platform = playablePlatform();
    MemorySaveSlot store;
    // A header and a single cell line are too short to be a save.
    store.text = "1500,1000,2\r\n3\r\n";
    Game game(platform, store);
    game.startUp();
    const auto calls = platform.calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, Kind::TellOk) << "after the fresh deal, as the last thing before the menu";
    EXPECT_EQ(calls.back().text, "存档无法读取（%2），已保留在：\n%1\n\n将开始新游戏。");
    EXPECT_EQ(calls.back().arguments,
              (std::vector<std::string>{"/opt/zipglow/save.dat.unreadable", "内容不是本游戏的存档"}));
    EXPECT_EQ(platform.countOf(Kind::TellOk), 1);
    EXPECT_EQ(game.state().highScore, 0);
    EXPECT_EQ(store.autosaves, 0) << "a fresh deal at start-up is nothing to save";
}

}  // namespace
}  // namespace zipglow
