// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

#include "board/scoring.h"
#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "memory_save_slot.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

// Every test starts from a started game on playable deals. play() then puts a chosen board and
// chosen numbers on the game screen and clears the calls, so only the click's pauses and pops are
// seen.
class GameStageEndTest : public testing::Test {
  protected:
    void SetUp() override {
        platform.randomSequence = kPlayableDeals;
        game.startUp();
    }

    void play(const BoardPicture& picture, std::int32_t score, std::int32_t stage, std::int32_t highScore) {
        game.board() = boardFrom(picture);
        game.state().score = score;
        game.state().stage = stage;
        game.state().highScore = highScore;
        game.clickResume();
        platform.clear();
        // Records the first notice seen on a repaint, with the number of pauses made before it,
        // because the notice is gone once the stage end finishes.
        platform.onRepaint = [this] {
            if (game.stageEndNotice() && notices.empty()) {
                notices.push_back(*game.stageEndNotice());
                pausesBeforeNotice = platform.countOf(Kind::Pause);
            }
        };
    }

    std::vector<int> pauses() const {
        std::vector<int> result;
        for (const auto& call : platform.callsOf(Kind::Pause)) {
            result.push_back(call.milliseconds);
        }
        return result;
    }

    FakePlatform platform;
    MemorySaveSlot store;
    Game game{platform, store};
    std::vector<StageEndNotice> notices;
    int pausesBeforeNotice = 0;
};

// A pair, then five cells that are alone once it is gone.
const BoardPicture kPairThenFiveLeft = withBottomRows("..........", "1123232...");

// The expected notice and the length of its pause, which is 2000 ms for a won stage and 4000 ms
// for a lost one.
struct NoticeCase {
    const char* name;
    std::int32_t stage, score, highScore;
    StageEndNotice notice;
    int noticeMs;
};

void PrintTo(const NoticeCase& c, std::ostream* out) {
    *out << c.name;
}

class StageEndNoticeTest : public GameStageEndTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(StageEndNoticeTest, SaysHowTheStageEndedThenGoesOn) {
    const NoticeCase& c = GetParam();
    play(kPairThenFiveLeft, c.score, c.stage, c.highScore);
    game.clickCell(90);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0], c.notice);
    EXPECT_EQ(pauses().back(), c.noticeMs) << "the last pause is the notice's";
    EXPECT_FALSE(game.stageEndNotice()) << "gone once the stage has ended";
    EXPECT_EQ(game.screen().Pgame, c.notice.won);
}

// Clicking 90 clears the pair for 20 and leaves five cells, a bonus of 1500. Stage 1 from 0
// reaches 1520 and is won; stage 3 from 100 ends at 1620 and is lost. The new-high-score flag is
// set only when 1620 passes the old high score, not when it equals it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageEndNoticeTest,
    testing::Values(
        // 20 for the pair, 2000 - 20 * 25 = 1500 for the five cells left.
        NoticeCase{"won", 1, 0, 5000, {true, 1, 1500, 1520, false}, 2000},
        NoticeCase{"lost_below_the_high_score", 3, 100, 5000, {false, 3, 1500, 1620, false}, 4000},
        NoticeCase{"lost_with_a_new_high_score", 3, 100, 1000, {false, 3, 1500, 1620, true}, 4000},
        NoticeCase{"lost_as_high_as_an_older_high_score", 3, 100, 1620, {false, 3, 1500, 1620, false}, 4000}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

struct HurryCase {
    const char* name;
    /// Which hurriable pause the player's click ends: the count's are 1 to 5, the flashes' after them.
    int hurriedPause;
    /// How many pops the stage end plays after the pair's two.
    int pops;
};

void PrintTo(const HurryCase& c, std::ostream* out) {
    *out << c.name;
}

class HurriedStageEndTest : public GameStageEndTest, public testing::WithParamInterface<HurryCase> {};

// Whenever the player hurries it, the stage ends with the same bonus, score and save as one left to run.
TEST_P(HurriedStageEndTest, EndsWithTheSameScoreAndSaveOnePopForTheRestAndAShortFlash) {
    const HurryCase& c = GetParam();
    // A second game that nobody hurries gives the score, board and save that the hurried game must
    // match.
    FakePlatform calm;
    calm.randomSequence = kPlayableDeals;
    MemorySaveSlot calmStore;
    Game untouched(calm, calmStore);
    untouched.startUp();
    untouched.board() = boardFrom(kPairThenFiveLeft);
    untouched.state().score = 100;
    untouched.state().stage = 3;
    untouched.clickResume();
    untouched.clickCell(90);

    play(kPairThenFiveLeft, 100, 3, 0);
    // The platform answers its hurry checks in turn: false for each pause before the chosen one,
    // then true.
    platform.hurries.assign(static_cast<std::size_t>(c.hurriedPause - 1), false);
    platform.hurries.push_back(true);
    game.clickCell(90);

    EXPECT_EQ(game.state().score, 1620);
    EXPECT_EQ(game.state().score, untouched.state().score);
    EXPECT_EQ(game.board(), untouched.board());
    EXPECT_EQ(store.text, calmStore.text) << "the same save";
    // The count pops once per cell up to the hurried one, then once more for all the rest.
    // Hurrying at the first of five cells gives 2 pops, at the fourth 5, and at the last cell or
    // the flash all 5.
    EXPECT_EQ(platform.countOf(Kind::Pop), 2 + c.pops);
    const std::vector<FakePlatform::Call> pops = platform.callsOf(Kind::Pop);
    EXPECT_TRUE(std::all_of(pops.begin() + 2, pops.end(), [](const auto& pop) {
        return pop.milliseconds == 0;
    })) << "the count's pops sound with its steps, not spread out as a group's";
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].bonus, 1500);
    // Left to run, a lost stage makes 5 count pauses and 6 flash pauses before its notice; a
    // hurried one makes fewer.
    EXPECT_LT(pausesBeforeNotice, 5 + 6) << "fewer pauses before the notice than the full count and flashes";
    EXPECT_EQ(game.panel().LScoreColour, rgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Moments, HurriedStageEndTest,
                         testing::Values(HurryCase{"at_the_first_cell", 1, 2},
                                         HurryCase{"at_the_fourth_cell", 4, 5},
                                         HurryCase{"at_the_last_cell", 5, 5},
                                         HurryCase{"at_the_flash", 6, 5}),
                         [](const testing::TestParamInfo<HurryCase>& info) { return info.param.name; });

TEST_F(GameStageEndTest, AHurriedCountFlashesOnceBriefly) {
    play(kPairThenFiveLeft, 100, 3, 0);
    platform.hurries = {true};
    game.clickCell(90);
    // Hurrying the first count pause leaves that one pause at 200 ms. Two 150 ms pauses then make
    // the short flash, before the 4000 ms notice of the lost stage.
    EXPECT_EQ(pauses(), (std::vector<int>{200, 150, 150, 4000}));
}

}  // namespace
}  // namespace zipglow
