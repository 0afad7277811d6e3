// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/clear_bursts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "board/palette.h"
#include "board/pop_stagger.h"
#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "memory_save_slot.h"

namespace zipglow {
namespace {

using std::chrono::milliseconds;
using Clock = ClearBursts::Clock;

// One hour past the clock's epoch, so the moment a millisecond before the clear, asked about
// below, can still be represented.
const Clock::time_point kClear = Clock::time_point(std::chrono::hours(1));
constexpr Rgb kRed = rgb(255, 0, 0);

// Lists the cells of a frame's bursts in the order the frame holds them, so the expected pop order
// can be compared directly.
std::vector<int> cellsShown(const ClearBursts::Frame& frame) {
    std::vector<int> cells;
    for (const ClearBursts::Burst& burst : frame.bursts) {
        cells.push_back(burst.cell);
    }
    return cells;
}

// Each burst starts as its cell's pop sounds and lasts its life; the points rise for theirs from the clear.
TEST(ClearBurstsTest, EachBurstRunsItsLifeFromItsOwnPopAndThePointsFromTheClear) {
    ClearBursts bursts;
    bursts.addClear({42, 43, 44}, kRed, 45, kClear);
    // The cases below assume the second of three cells pops exactly one kPopStepMs after the
    // first. This assertion stops the table from silently drifting if the stagger changes.
    const milliseconds step{popDelayMs(1, 3)};
    ASSERT_EQ(step, milliseconds(kPopStepMs));
    struct Case {
        milliseconds after;
        std::vector<int> shown;
        float firstProgress;
    };
    const milliseconds life = ClearBursts::kBurstLife;
    // Each burst's progress is the time since its own pop divided by kBurstLife. At life + step/2,
    // cell 42 has expired, and 43, which began at one step, stands at (life - step/2) / life. At
    // life + 2 * step, cell 44 reaches exactly 1.0, and one millisecond later no burst is left.
    const Case cases[] = {
        {milliseconds(0), {42}, 0.0F},
        {step, {42, 43}, static_cast<float>(step.count()) / life.count()},
        {2 * step, {42, 43, 44}, static_cast<float>(2 * step.count()) / life.count()},
        {life + step / 2, {43, 44}, 1.0F - static_cast<float>(step.count()) / 2 / life.count()},
        {life + 2 * step, {44}, 1.0F},
        {life + 2 * step + milliseconds(1), {}, 0},
    };
    for (const Case& c : cases) {
        const ClearBursts::Frame frame = bursts.at(kClear + c.after);
        EXPECT_EQ(cellsShown(frame), c.shown) << c.after.count() << " ms after the clear";
        if (!frame.bursts.empty()) {
            EXPECT_NEAR(frame.bursts.front().progress, c.firstProgress, 1e-3) << c.after.count() << " ms";
            EXPECT_EQ(frame.bursts.front().colour, kRed);
        }
        ASSERT_EQ(frame.points.size(), 1U) << c.after.count() << " ms: the points outlive every burst";
        EXPECT_EQ(frame.points.front().points, 45);
    }
    EXPECT_TRUE(bursts.at(kClear - milliseconds(1)).empty()) << "nothing before the clear";
    // The points' progress counts from the clear over kPointsLife, so halfway gives 0.5. running
    // is still true at the very end of kPointsLife and false one millisecond later.
    const ClearBursts::Frame half = bursts.at(kClear + ClearBursts::kPointsLife / 2);
    ASSERT_EQ(half.points.size(), 1U);
    EXPECT_NEAR(half.points.front().progress, 0.5F, 1e-3);
    EXPECT_TRUE(bursts.running(kClear + ClearBursts::kPointsLife));
    EXPECT_FALSE(bursts.running(kClear + ClearBursts::kPointsLife + milliseconds(1)));
    EXPECT_TRUE(bursts.at(kClear + ClearBursts::kPointsLife + milliseconds(1)).empty());
}

TEST(ClearBurstsTest, ThePointsRiseFromTheMiddleOfTheGroupAndTheLastBurstOfALargeOneComesWithinTheSpread) {
    struct Case {
        std::vector<int> cells;
        float column;
        float row;
    };
    std::vector<int> twoRows;
    for (int cell = 40; cell < 60; ++cell) {
        twoRows.push_back(cell);
    }
    // The points sit at the middle of the group's bounding box in cell units. For {0, 10, 11},
    // columns 0 to 1 span 0 to 2 and rows 0 to 1 span 0 to 2, so the point is 1.0, 1.0, not the
    // mean 1/3, 2/3. Twenty cells over rows 4 and 5 give 5.0, 5.0.
    const Case cases[] = {
        {{0, 1}, 1.0F, 0.5F}, {{0, 10, 11}, 1.0F, 1.0F}, {{99, 98, 89}, 9.0F, 9.0F}, {twoRows, 5.0F, 5.0F}};
    for (const Case& c : cases) {
        ClearBursts bursts;
        bursts.addClear(c.cells, kRed, 5, kClear);
        const ClearBursts::Frame frame = bursts.at(kClear + milliseconds(kPopSpreadMs));
        ASSERT_EQ(frame.points.size(), 1U);
        EXPECT_EQ(frame.points.front().column, c.column) << c.cells.size() << " cells";
        EXPECT_EQ(frame.points.front().row, c.row) << c.cells.size() << " cells";
        EXPECT_EQ(frame.bursts.size(), c.cells.size()) << "every burst has started by the end of the spread";
    }
}

// Clears 100 ms apart overlap at 140 ms: two bursts each make four, plus two points. clear() drops
// them all at once.
TEST(ClearBurstsTest, OldClearsAreForgottenAndANewOneAddsToWhatStillRuns) {
    ClearBursts bursts;
    bursts.addClear({0, 1}, kRed, 20, kClear);
    bursts.addClear({50, 51}, kRed, 20, kClear + milliseconds(100));
    EXPECT_EQ(bursts.at(kClear + milliseconds(140)).bursts.size(), 4U);
    EXPECT_EQ(bursts.at(kClear + milliseconds(140)).points.size(), 2U);
    bursts.clear();
    EXPECT_FALSE(bursts.running(kClear + milliseconds(140)));
}

TEST(ClearBurstsTest, AClickLeavesBurstsInPopOrderAndTheGroupsPointsWhichAnUndoTakesAway) {
    FakePlatform platform;
    platform.randomSequence = kPlayableDeals;
    MemorySaveSlot store;
    Game game(platform, store);
    Clock::time_point now = kClear;
    // The game reads time from the local `now`, so the test moves the clock by hand instead of
    // waiting.
    game.useClock([&now] { return now; });
    game.startUp();
    // Bottom row "2111122...": clicking cell 92 removes the four 1s in cells 91 to 94. Their
    // columns 1 to 4 span 1 to 5, giving a point column of 3.0, and row 9 spans 9 to 10, giving
    // 9.5.
    game.board() = boardFrom(withBottomRows("..........", "2111122..."));
    game.clickResume();
    game.clickCell(92);
    now += milliseconds(kPopSpreadMs);
    const ClearBursts::Frame frame = game.bursts().at(now);
    EXPECT_EQ(cellsShown(frame), (std::vector<int>{92, 91, 93, 94})) << "depth first, as they popped";
    for (const ClearBursts::Burst& burst : frame.bursts) {
        EXPECT_EQ(burst.colour, kPalette[1]);
    }
    ASSERT_EQ(frame.points.size(), 1U);
    EXPECT_EQ(frame.points.front().points, 80);
    EXPECT_EQ(frame.points.front().column, 3.0F);
    EXPECT_EQ(frame.points.front().row, 9.5F);
    // Undoing the move also takes away its bursts and points at the very moment they were showing.
    game.undoMove();
    EXPECT_FALSE(game.bursts().running(now)) << "the cells are back";
}

}  // namespace
}  // namespace zipglow
