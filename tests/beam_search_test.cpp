// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/beam_search.h"

#include <gtest/gtest.h>

#include <random>

#include "board/hint_limits.h"
#include "board/rules.h"
#include "board_fixture.h"
#include "fake_platform.h"

namespace zipglow {
namespace {

const StageScoring kScoring = StageScoring::standard();

SearchLimits budget(std::int64_t boards, std::uint64_t seed = 1) {
    return SearchLimits{boards, std::chrono::seconds(60), seed, nullptr};
}

Board dealt(std::uint32_t seed) {
    FakePlatform platform;
    std::mt19937 random(seed);
    for (int draw = 0; draw < kCellCount; ++draw) {
        platform.randomSequence.push_back(std::uniform_real_distribution<double>(0, 1)(random));
    }
    Board board;
    GameState game;
    ScorePanel panel;
    Rules(board, game, panel, platform).newGame();
    return board;
}

TEST(BeamSearchTest, SuggestsOnlyACellTheGameWouldClearWithOthers) {
    BeamSearch search;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Board played = dealt(seed);
        GameState game;
        ScorePanel panel;
        FakePlatform platform;
        Rules rules(played, game, panel, platform);
        while (!rules.isStageOver()) {
            const SearchResult result =
                search.search(CompactBoard::fromBoard(played), kScoring, budget(3000));
            ASSERT_GE(result.move, 0);
            ASSERT_TRUE(played[result.move].visible);
            ASSERT_GE(rules.groupSize(result.move), 2);
            rules.countScore(result.move);
            rules.dropBlock();
        }
        EXPECT_EQ(-1, search.search(CompactBoard::fromBoard(played), kScoring, budget(3000)).move);
    }
    // The 1 and the 2 at the left touch hidden cells that still carry their colours: a click there would
    // clear one cell alone, so the pair of 2s at the right is the only move worth suggesting.
    const SearchResult result =
        search.search(CompactBoard::fromBoard(boardFrom(withBottomRows("h1h.......", "h2h22....."))),
                      kScoring, budget(3000));
    EXPECT_TRUE(result.move == 93 || result.move == 94) << result.move;
}

TEST(BeamSearchTest, FindsTheOnlyMoveAndCountsTheBonus) {
    BeamSearch search;
    const SearchResult result =
        search.search(CompactBoard::fromBoard(boardFrom(withBottomRows("1.........", "2113......"))),
                      kScoring, budget(100));
    EXPECT_TRUE(result.move == 91 || result.move == 92) << result.move;
    // 20 for the pair, then three cells are left, all alone: 1820.
    EXPECT_EQ(20 + 1820, result.lineScore);
    EXPECT_EQ(1, result.line.length);
}

TEST(BeamSearchTest, FindsACompleteClearThatTheLargestGroupFirstMisses) {
    struct Case {
        BoardPicture picture;
        std::int32_t score;
    };
    const Case cases[] = {
        // Clearing the three 1s first strands a 1 behind the 2s; the 2s first join all 1s: 20 + 80 + 2000.
        {withBottomRows("..........", "122111...."), 2100},
        // Two colours stacked so that the column order matters: 3s, then 2s, then the 1s fall together.
        {withBottomRows("1321......", "1321......"), 20 + 20 + 80 + 2000},
        // Three moves deep: the 3s and the 2s must go before the 1s, which then join.
        {withBottomRows("..........", "1332211..."), 20 + 20 + 45 + 2000},
    };
    BeamSearch search;
    for (const Case& c : cases) {
        const CompactBoard board = CompactBoard::fromBoard(boardFrom(c.picture));
        const SearchResult result = search.search(board, kScoring, budget(5000));
        EXPECT_EQ(c.score, result.lineScore) << c.picture[8] << " / " << c.picture[9];
        ASSERT_EQ(std::optional<std::int32_t>(result.lineScore), scoreLine(board, kScoring, result.line));
        CompactBoard cleared = board;
        for (int move = 0; move < result.line.length; ++move) {
            cleared.removeGroup(result.line.moves[static_cast<std::size_t>(move)]);
        }
        EXPECT_EQ(0, cleared.cellsLeft());
    }
}

TEST(BeamSearchTest, StaysWithinItsBudgetAndAnswersEvenWhenStoppedAtOnce) {
    const CompactBoard board = CompactBoard::fromBoard(dealt(5));
    BeamSearch search;
    for (const std::int64_t boards : {1, 10, 500, 20000}) {
        const SearchResult result = search.search(board, kScoring, budget(boards));
        EXPECT_LE(result.boards, boards);
        EXPECT_FALSE(result.cutShort);
        EXPECT_GE(board.groupSize(result.move), 2) << boards;
    }
    std::atomic<bool> cancel{true};
    SearchLimits cancelled = budget(1000000);
    cancelled.cancel = &cancel;
    SearchLimits noTime = budget(1000000);
    noTime.timeCap = std::chrono::nanoseconds(0);
    for (const SearchLimits& limits : {cancelled, noTime}) {
        const SearchResult result = search.search(board, kScoring, limits);
        EXPECT_TRUE(result.cutShort);
        EXPECT_LT(result.boards, 1000);
        EXPECT_GE(board.groupSize(result.move), 2);
    }
}

TEST(BeamSearchTest, SameSeedAndBudgetSameAnswer) {
    const CompactBoard board = CompactBoard::fromBoard(dealt(9));
    BeamSearch first;
    BeamSearch second;
    const SearchResult a = first.search(board, kScoring, budget(30000, 4));
    // A search in between leaves nothing behind that changes the next.
    second.search(CompactBoard::fromBoard(dealt(3)), kScoring, budget(30000, 4));
    const SearchResult b = second.search(board, kScoring, budget(30000, 4));
    EXPECT_EQ(a.move, b.move);
    EXPECT_EQ(a.lineScore, b.lineScore);
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.boards, b.boards);
}

TEST(BeamSearchTest, AKnownLineIsNeverBeatenByAWorseOne) {
    const CompactBoard board = CompactBoard::fromBoard(dealt(11));
    BeamSearch search;
    const SearchResult wide = search.search(board, kScoring, budget(200000));
    const SearchResult narrow = search.search(board, kScoring, budget(50));
    ASSERT_LT(narrow.lineScore, wide.lineScore);
    const SearchResult helped = search.search(board, kScoring, budget(50), &wide.line);
    EXPECT_EQ(wide.lineScore, helped.lineScore);
    EXPECT_EQ(wide.move, helped.move);
    // A line that is not one for this board is ignored.
    Line foreign;
    foreign.push(0);
    EXPECT_EQ(narrow.lineScore, search.search(board, kScoring, budget(50), &foreign).lineScore);
}

TEST(BeamSearchTest, TheHintsLimitsAreABudgetUnderTheCap) {
    const SearchLimits limits = hintLimits(3);
    EXPECT_GT(limits.boards, 0);
    EXPECT_LE(limits.timeCap, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace zipglow
