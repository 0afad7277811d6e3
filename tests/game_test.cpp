#include "ui/game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "board/scoring.h"
#include "board_fixture.h"
#include "fake_platform.h"
#include "program_runs.h"
#include "save/save_format.h"
#include "save/save_store.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

const BoardPicture kEmptyRows = {"..........", "..........", "..........", "..........", "..........",
                                 "..........", "..........", "..........", "..........", ".........."};

BoardPicture withBottomRows(const std::string& row8, const std::string& row9) {
    BoardPicture picture = kEmptyRows;
    picture[8] = row8;
    picture[9] = row9;
    return picture;
}

/// A platform over folders in `folder` whose deals leave pairs in every row, so a dealt board is playable.
FakePlatform playablePlatformIn(const TempFolder& folder) {
    FakePlatform platform = platformIn(folder);
    platform.randomSequence = {0.1, 0.1, 0.3, 0.5, 0.5, 0.7, 0.9};
    return platform;
}

class GameTest : public testing::Test {
  protected:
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
        game.clickResume();
        platform.clear();
    }

    std::vector<int> pauses() const {
        std::vector<int> result;
        for (const auto& call : platform.callsOf(Kind::Pause)) {
            result.push_back(call.milliseconds);
        }
        return result;
    }

    TempFolder folder;
    FakePlatform platform = playablePlatformIn(folder);
    SaveStore store{platform.folder, platform.userFolder};
    Game game{platform, store};
};

TEST(GameStartTest, WithoutASaveDealsAtStageZeroThenStartsAtStageOne) {
    TempFolder folder;
    FakePlatform platform = playablePlatformIn(folder);
    SaveStore store(platform.folder, platform.userFolder);
    Game game(platform, store);
    game.startUp();
    EXPECT_EQ(game.panel().stageTargetText, " 0") << "the deal refreshed the panel while the stage was 0";
    EXPECT_EQ(game.state().stage, 1);
    EXPECT_EQ(game.state().stageTarget, 1000);
    EXPECT_EQ(game.state().score, 0);
    EXPECT_EQ(game.state().highScore, 0);
    EXPECT_EQ(platform.countOf(Kind::Repaint), 6602);
    EXPECT_EQ(platform.countOf(Kind::Beep), 0);
    for (int index = 0; index < kCellCount; ++index) {
        EXPECT_TRUE(game.board()[index].visible);
    }
    const Screen menu{true, true, true, true, false, false, false};
    EXPECT_EQ(game.screen(), menu);
    EXPECT_TRUE(std::filesystem::exists(folder / "program/save.dat"));
    EXPECT_EQ(game.state().popSound, folder / "program/pop.wav");
}

TEST(GameStartTest, PopSoundBesideTheProgramComesFirstThenTheInstalledOne) {
    TempFolder folder;
    FakePlatform platform = playablePlatformIn(folder);
    platform.installedData = "/usr/share/zipglow";
    SaveStore store(platform.folder, platform.userFolder);
    Game installed(platform, store);
    installed.startUp();
    EXPECT_EQ(installed.state().popSound, "/usr/share/zipglow/pop.wav");

    writeFile(folder / "program/pop.wav", "RIFF");
    Game unpacked(platform, store);
    unpacked.startUp();
    EXPECT_EQ(unpacked.state().popSound, folder / "program/pop.wav");
}

TEST_F(GameTest, LoneCellClickChangesNothing) {
    play(withBottomRows("..........", "12........"), 0, 1, 0);
    const Board before = game.board();
    game.clickCell(90);
    game.clickCell(55);  // hidden
    EXPECT_EQ(game.board(), before);
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(GameTest, ClearingAPairScoresAndRaisesTheHighScore) {
    play(withBottomRows("..........", "11222....."), 100, 1, 110);
    game.clickCell(91);
    EXPECT_EQ(game.state().lastGain, 20);
    EXPECT_EQ(game.state().score, 120);
    EXPECT_EQ(game.state().highScore, 120);
    EXPECT_EQ(game.panel().highScoreText, " 120");
    EXPECT_EQ(game.panel().scoreText, " 120");
    EXPECT_EQ(pictureOf(game.board())[9], "222.......");
    EXPECT_TRUE(game.screen().board) << "the three 2s still make a move";
}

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
        const std::string& text = game.panel().scoreText;
        // One caption per counted cell: each is drawn right after that cell's pop.
        const auto counted = static_cast<std::size_t>(platform.countOf(Kind::Pop) - 2);
        if (text.find('+') != std::string::npos && counted > captions.size()) {
            captions.push_back(text);
        }
        const Rgb flash = c.won ? rgb(255, 255, 0) : rgb(255, 0, 0);
        if (game.panel().scoreColour == flash) {
            EXPECT_EQ(text, formatNumber(c.finalScore));
            ++flashes;
        }
    };

    game.clickCell(90);

    EXPECT_EQ(captions, c.countCaptions);
    EXPECT_EQ(flashes, c.won ? 7 : 3);
    std::vector<int> expectedPauses(c.countCaptions.size(), 200);
    expectedPauses.insert(expectedPauses.end(), c.won ? 14 : 6, c.won ? 100 : 500);
    EXPECT_EQ(pauses(), expectedPauses);
    EXPECT_EQ(platform.countOf(Kind::Pop), 2 + static_cast<int>(c.countCaptions.size()));
    EXPECT_EQ(game.state().score, c.finalScore);
    EXPECT_EQ(game.state().highScore, c.finalHighScore) << "the bonus reaches the high score";
    EXPECT_EQ(game.panel().scoreColour, rgb(255, 255, 255));
    if (c.won) {
        EXPECT_EQ(game.state().stage, c.stage + 1);
        EXPECT_TRUE(game.screen().board);
        EXPECT_EQ(game.panel().stageText, formatNumber(c.stage + 1));
        for (int index = 0; index < kCellCount; ++index) {
            EXPECT_TRUE(game.board()[index].visible) << "a new board is dealt";
        }
    } else {
        EXPECT_EQ(game.state().stage, c.stage);
        const Screen menuWithoutContinue{true, true, false, true, false, false, false};
        EXPECT_EQ(game.screen(), menuWithoutContinue);
    }
}

std::vector<std::string> captionsFor(const std::string& score, int cellsLeft) {
    std::vector<std::string> captions;
    for (int k = 1; k <= cellsLeft; ++k) {
        captions.push_back(score + "+" + formatNumber(getBonus(k)));
    }
    return captions;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageEndTest,
    testing::Values(StageEndCase{"three_left_reaches_the_target",
                                 withBottomRows("..........", "11234....."),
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
                    StageEndCase{"twelve_left_is_lost", withBottomRows("......4545", "1123232323"), 2, 100,
                                 100, captionsFor(" 120", 12), 120, 120, false},
                    StageEndCase{"lost_with_a_bonus", withBottomRows("..........", "11234....."), 3, 100, 100,
                                 captionsFor(" 120", 3), 1940, 1940, false}),
    [](const testing::TestParamInfo<StageEndCase>& info) { return info.param.name; });

TEST_F(GameTest, TwelveLeftShowsNoBonusFromTheTenthCell) {
    const auto captions = captionsFor(" 120", 12);
    EXPECT_EQ(captions[8], " 120+ 380");
    EXPECT_EQ(captions[9], " 120+ 0");
}

TEST_F(GameTest, ContinueShowsTheSameGameAndRaisesTheIndicatorAgain) {
    play(withBottomRows("..........", "1122......"), 1200, 1, 1500);
    EXPECT_TRUE(game.panel().stageClearShown);
    EXPECT_EQ(platform.countOf(Kind::Beep), 0) << "cleared by play(), which ran Continue";

    platform.okAnswers = {true};
    EXPECT_FALSE(game.requestClose());
    EXPECT_TRUE(game.screen().resumeButton);
    EXPECT_FALSE(game.screen().board);
    const Board board = game.board();

    game.clickResume();
    EXPECT_EQ(game.board(), board);
    EXPECT_EQ(game.state().score, 1200);
    EXPECT_TRUE(game.panel().stageClearShown);
    EXPECT_EQ(platform.countOf(Kind::Beep), 1);
}

TEST_F(GameTest, NewGameKeepsTheHighScoreOnly) {
    play(withBottomRows("..........", "1122......"), 2500, 4, 9000);
    game.requestClose();  // scripted OK: back to the menu
    game.clickNewGame();
    EXPECT_EQ(game.state().highScore, 9000);
    EXPECT_EQ(game.state().score, 0);
    EXPECT_EQ(game.state().stage, 1);
    EXPECT_EQ(game.state().stageTarget, 1000);
    EXPECT_TRUE(game.screen().board);
    EXPECT_FALSE(game.panel().stageClearShown);
    for (int index = 0; index < kCellCount; ++index) {
        EXPECT_TRUE(game.board()[index].visible);
    }
}

TEST_F(GameTest, ClosingAsksFirst) {
    play(withBottomRows("..........", "1122......"), 0, 1, 0);
    const Board board = game.board();

    platform.okAnswers = {false};
    EXPECT_FALSE(game.requestClose());
    EXPECT_TRUE(game.screen().board) << "Cancel keeps the game screen";
    EXPECT_EQ(game.board(), board);

    platform.okAnswers = {true, false};
    EXPECT_FALSE(game.requestClose());
    EXPECT_TRUE(game.screen().menuPicture);
    EXPECT_FALSE(game.requestClose()) << "Cancel on the menu keeps the program running";

    game.clickCredits();
    platform.okAnswers = {true};
    EXPECT_TRUE(game.requestClose());
    EXPECT_FALSE(game.screen().creditsWindow);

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
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace zipglow

namespace zipglow {
namespace {

class SaveAndRestoreTest : public testing::Test {
  protected:
    /// A new start of the program over the same folders.
    Game& restart() { return runs.restart(); }

    /// Back to the menu if need be, then a confirmed quit; true when the program may end.
    bool quit(Game& game) {
        platform.okAnswers = {true, true};
        if (game.screen().board) {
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
    EXPECT_TRUE(second.screen().resumeButton);
    EXPECT_EQ(platform.countOf(Kind::Repaint), 0) << "a restored game is not dealt";
}

TEST_F(SaveAndRestoreTest, ALostStageComesBackVisibleWithoutContinue) {
    Game& first = restart();
    first.board() = boardFrom(withBottomRows("..........", "11234....."));
    first.state().stage = 3;
    first.clickResume();
    first.clickCell(90);
    ASSERT_FALSE(first.screen().resumeButton);
    ASSERT_TRUE(quit(first));

    Game& second = restart();
    EXPECT_EQ(pictureOf(second.board())[9], "234.......") << "cells hidden by the count are visible again";
    EXPECT_FALSE(second.screen().resumeButton);
}

TEST_F(SaveAndRestoreTest, StageBelowOneStartsAtStageOne) {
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
    platform.folder = folder / "no-such-folder";
    Game& game = restart();
    ASSERT_TRUE(quit(game));
    EXPECT_EQ(readFile(folder / "user/save.dat"), saveText(game.state(), game.board()));
}

TEST_F(SaveAndRestoreTest, ASaveThatCannotBeWrittenIsNeverLostInSilence) {
    platform.folder = folder / "no-such-folder";
    writeFile(folder / "blocked", "a file where the per-user folder should go");
    platform.userFolder = folder / "blocked/zipglow";
    Game& game = restart();

    platform.okAnswers = {true, false};  // quit, then stay when saving fails
    EXPECT_FALSE(game.requestClose());
    const auto asked = platform.callsOf(Kind::AskOkCancel);
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_EQ(asked[1].arguments.size(), 2u) << "where and why, for the placeholders of " << asked[1].text;
    EXPECT_EQ(asked[1].arguments[0], folder / "blocked/zipglow/save.dat");
    EXPECT_NE(asked[1].arguments[1].find("Not a directory"), std::string::npos) << asked[1].arguments[1];
    EXPECT_EQ(platform.callsOf(Kind::TellOk).size(), 1u) << "the farewell comes first";
    EXPECT_TRUE(game.screen().menuPicture);

    platform.okAnswers = {true, true};  // quit, then leave without saving
    EXPECT_TRUE(game.requestClose());
}

}  // namespace
}  // namespace zipglow
