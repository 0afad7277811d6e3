// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/score_panel.h"

#include <gtest/gtest.h>

#include <limits>

#include "fake_platform.h"

namespace zipglow {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A non-negative number gets a leading space in the place where a negative number has its minus
// sign, with no other padding, and the 32-bit minimum prints in full.
TEST(ScorePanelTest, FormatNumber) {
    EXPECT_EQ(formatNumber(0), " 0");
    EXPECT_EQ(formatNumber(1500), " 1500");
    EXPECT_EQ(formatNumber(-20000), "-20000");
    EXPECT_EQ(formatNumber(kMax), " 2147483647");
    EXPECT_EQ(formatNumber(kMin), "-2147483648");
}

TEST(ScorePanelTest, RefreshWritesNumbersAndRecomputesTarget) {
    GameState game;
    game.highScore = 1500;
    game.score = 850;
    game.stage = 2;
    ScorePanel panel;
    FakePlatform platform;
    refreshScore(game, panel, platform);
    // 3000 is the target for stage 2; refreshScore writes it into the game as well as into the
    // panel.
    EXPECT_EQ(game.stageTarget, 3000);
    EXPECT_EQ(panel.LHighScore, " 1500");
    EXPECT_EQ(panel.LStage, " 2");
    EXPECT_EQ(panel.LScore, " 850");
    EXPECT_EQ(panel.LStageTarget, " 3000");
    // 850 is below 3000, so the stage-clear indicator is hidden.
    EXPECT_FALSE(panel.LstageClear);
    EXPECT_EQ(platform.countOf(FakePlatform::Kind::Beep), 0) << "hiding is silent";
}

TEST(ScorePanelTest, StageClearBeepsOnceWhenTheScoreReachesTheTarget) {
    GameState game;
    ScorePanel panel;
    FakePlatform platform;

    refreshScore(game, panel, platform);  // all zero: the indicator is still shown from creation
    EXPECT_TRUE(panel.LstageClear);
    EXPECT_EQ(platform.countOf(FakePlatform::Kind::Beep), 0);

    // Stage 1 raises the target to 1000, above the score of 0, so the indicator hides.
    game.stage = 1;
    refreshScore(game, panel, platform);
    EXPECT_FALSE(panel.LstageClear);

    // beeps is the running total the platform has recorded, not the count for one step.
    struct Step {
        std::int32_t score;
        bool shown;
        int beeps;
    };
    // The target of stage 1 is 1000: the beep comes at the crossing, and only there.
    for (const Step& step :
         {Step{980, false, 0}, Step{1000, true, 1}, Step{1200, true, 1}, Step{3000, true, 1}}) {
        game.score = step.score;
        // A beep comes only when the indicator goes from hidden to shown; at 1200 and 3000 it is
        // already shown, so the total stays at 1.
        refreshScore(game, panel, platform);
        EXPECT_EQ(panel.LstageClear, step.shown) << "score " << step.score;
        EXPECT_EQ(platform.countOf(FakePlatform::Kind::Beep), step.beeps) << "score " << step.score;
    }

    game.stage = 3;  // a new stage lifts the target above the score
    refreshScore(game, panel, platform);
    EXPECT_FALSE(panel.LstageClear);
    // The target for stage 3, 6000, exceeds the score of 3000; hiding adds no beep.
    EXPECT_EQ(platform.countOf(FakePlatform::Kind::Beep), 1);
}

TEST(ScorePanelTest, HiddenIndicatorIsShownWithABeepAtZeroTarget) {
    GameState game;
    ScorePanel panel;
    // The indicator starts hidden here, so meeting the zero target with a zero score shows it and
    // beeps once, unlike the first refresh of the previous test, where it was already shown.
    panel.LstageClear = false;
    FakePlatform platform;
    refreshScore(game, panel, platform);
    EXPECT_TRUE(panel.LstageClear);
    EXPECT_EQ(platform.countOf(FakePlatform::Kind::Beep), 1);
}

}  // namespace
}  // namespace zipglow
