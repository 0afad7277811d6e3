// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/compact_board.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "board/rules.h"
#include "board_fixture.h"
#include "fake_platform.h"

namespace zipglow {
namespace {

/// A board dealt by the rules from random numbers of `seed`.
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

/// The search's measures of a board, which it computes eight or sixteen cells at a time, against a count
/// cell by cell.
void expectMeasuresOf(const CompactBoard& board) {
    std::array<int, kColourCount + 1> colours{};
    int pairs = 0;
    for (int index = 0; index < kCellCount; ++index) {
        const std::uint8_t colour = board.at(index);
        if (colour == 0) {
            continue;
        }
        ++colours[colour];
        pairs += columnOf(index) < kColumns - 1 && board.at(index + 1) == colour ? 1 : 0;
        pairs += index + kColumns < kCellCount && board.at(index + kColumns) == colour ? 1 : 0;
    }
    for (int colour = 1; colour <= kColourCount; ++colour) {
        ASSERT_EQ(colours[static_cast<std::size_t>(colour)], board.count(static_cast<std::uint8_t>(colour)));
    }
    ASSERT_EQ(pairs, board.sameColourNeighbours());
}

TEST(CompactBoardTest, FollowsTheGamesRulesMoveByMove) {
    // Random games played on both boards side by side: the same groups, the same cells cleared, the same
    // board after every fall and every column closed; and the search's measures of every board right.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Board board = dealt(seed);
        GameState game;
        ScorePanel panel;
        FakePlatform platform;
        Rules rules(board, game, panel, platform);
        CompactBoard compact = CompactBoard::fromBoard(board);
        std::mt19937 random(seed);
        GroupList groups;
        for (compact.findGroups(groups); groups.count > 0; compact.findGroups(groups)) {
            expectMeasuresOf(compact);
            for (int index = 0; index < kCellCount; ++index) {
                const int expected =
                    board[index].visible && !rules.isAlone(index) ? rules.groupSize(index) : 0;
                const int size = compact.at(index) != 0 ? compact.groupSize(index) : 0;
                ASSERT_EQ(expected, size >= 2 ? size : 0) << "seed " << seed << " cell " << index;
            }
            const int group = std::uniform_int_distribution<int>(0, groups.count - 1)(random);
            const int cell = groups.cell[static_cast<std::size_t>(group)];
            rules.countScore(cell);
            rules.dropBlock();
            ASSERT_EQ(game.count, compact.removeGroup(cell));
            ASSERT_EQ(compact, CompactBoard::fromBoard(board)) << "seed " << seed;
        }
        EXPECT_TRUE(rules.isStageOver());
        EXPECT_EQ(compact.cellsLeft(), CompactBoard::fromBoard(board).cellsLeft());
    }
}

TEST(CompactBoardTest, ReadsOnlyVisibleCellsAndLetsALooseBoardFallWhole) {
    // Column 0 floats over a hole; column 2 is empty. Hidden cells carry no colour for the search.
    const CompactBoard board = CompactBoard::fromBoard(
        boardFrom({"..........", "..........", "..........", "..........", "..........", "..........",
                   "..........", "1.........", "h2........", "h2.33....."}));
    EXPECT_EQ(0, board.at(80));
    EXPECT_EQ(1, board.at(70));
    GroupList groups;
    board.findGroups(groups);
    ASSERT_EQ(2, groups.count);
    EXPECT_EQ(81, groups.cell[0]);
    EXPECT_EQ(93, groups.cell[1]);

    CompactBoard after = board;
    EXPECT_EQ(2, after.removeGroup(93));
    // The floating cell falls to the bottom, column 1 stays, and nothing is left right of it.
    EXPECT_EQ(1, after.at(90));
    EXPECT_EQ(2, after.at(91));
    EXPECT_EQ(2, after.at(81));
    EXPECT_EQ(3, after.cellsLeft());
}

TEST(CompactBoardTest, ColoursOutsideThePaletteAreColoursOfTheirOwn) {
    Board board = boardFrom(withBottomRows("..........", "1122......"));
    board[92].colour = rgb(1, 2, 3);
    board[93].colour = rgb(1, 2, 4);
    const CompactBoard compact = CompactBoard::fromBoard(board);
    EXPECT_NE(compact.at(92), compact.at(93));
    EXPECT_NE(0, compact.at(92));
    EXPECT_EQ(1, compact.groupSize(92));
}

}  // namespace
}  // namespace zipglow
