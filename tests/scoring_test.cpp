// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/scoring.h"

#include <gtest/gtest.h>

#include <limits>

namespace zipglow {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Targets climb unevenly to 20000 at stage 9, then by 4000 a stage (24000, 28000, 32000), and
// stage -1 gives -20000. Stage 536874 gives 20000 + 536865 × 4000 = 2147480000, and one stage more
// would be 2147484000, past the 32-bit maximum, so it saturates to kMax, just as kMin stays at
// kMin.
TEST(ScoringTest, TargetScores) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},
                                                           {1, 1000},
                                                           {2, 3000},
                                                           {3, 6000},
                                                           {4, 8000},
                                                           {5, 10000},
                                                           {6, 13000},
                                                           {7, 15000},
                                                           {8, 17000},
                                                           {9, 20000},
                                                           {10, 24000},
                                                           {12, 32000},
                                                           {-1, -20000},
                                                           {536'875, kMax},
                                                           {kMax, kMax},
                                                           {kMin, kMin},
                                                           {536'874, 20000 + 536'865 * 4000}};
    for (const auto& [stage, target] : cases) {
        EXPECT_EQ(getTargetScore(stage), target) << "stage " << stage;
    }
}

TEST(ScoringTest, BonusForCellsLeft) {
    const std::int32_t expected[] = {2000, 1980, 1920, 1820, 1680, 1500, 1280, 1020, 720, 380};
    // The bonus falls as 2000 - 20 × left², from 2000 with no cells left down to 380 with nine.
    for (std::int32_t left = 0; left < 10; ++left) {
        EXPECT_EQ(getBonus(left), expected[left]);
        EXPECT_EQ(getBonus(left), 2000 - 20 * left * left);
    }
    // Ten or more cells left, or a negative count, earns nothing; this includes the 32-bit
    // extremes, whose squares would not fit in 32 bits.
    for (std::int32_t left : {10, 57, 100, -1, kMax, kMin}) {
        EXPECT_EQ(getBonus(left), 0) << left;
    }
}

TEST(ScoringTest, GroupPointsAndSaturation) {
    // Group points grow as 5 × n², giving 20 for a pair and 50000 for a hundred cells.
    EXPECT_EQ(groupPoints(2), 20);
    EXPECT_EQ(groupPoints(3), 45);
    EXPECT_EQ(groupPoints(4), 80);
    EXPECT_EQ(groupPoints(10), 500);
    EXPECT_EQ(groupPoints(100), 50000);
    // saturatingAdd clamps a sum that would leave the 32-bit range to the nearest limit and leaves
    // other sums unchanged, as in 850 + 1820 = 2670.
    EXPECT_EQ(saturatingAdd(kMax - 10, 500), kMax);
    EXPECT_EQ(saturatingAdd(kMin + 10, -500), kMin);
    EXPECT_EQ(saturatingAdd(850, 1820), 2670);
}

}  // namespace
}  // namespace zipglow
