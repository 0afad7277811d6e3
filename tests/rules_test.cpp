// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/pop_stagger.h"
#include "board/scoring.h"
#include "board_fixture.h"
#include "fake_platform.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

// Colours 1 and 2 in a checkerboard: every cell is alone.
const BoardPicture kChecker = {"1212121212", "2121212121", "1212121212", "2121212121", "1212121212",
                               "2121212121", "1212121212", "2121212121", "1212121212", "2121212121"};

// `Rules` keeps references to the four members above it, which are built first because members are
// built in declaration order. `load` assigns into the same `Board`, so `rules` sees each new
// picture.
class RulesTest : public testing::Test {
  protected:
    void load(const BoardPicture& picture) { board = boardFrom(picture); }

    Board board;
    GameState game;
    ScorePanel panel;
    FakePlatform platform;
    Rules rules{board, game, panel, platform};
};

// Cells are numbered row * 10 + column. Cells 9 and 10 share a colour in the checker yet stay
// alone, so a row's end does not touch the next row's start.
TEST_F(RulesTest, IsAloneLooksOnlyAtExistingStraightNeighbours) {
    load(kChecker);
    for (int index = 0; index < kCellCount; ++index) {
        EXPECT_TRUE(rules.isAlone(index)) << index;  // includes 9 and 10, same colour across the row end
    }
    struct Case {
        int cell;
        std::vector<int> neighbours;
    };
    // Corners have two neighbours, edge cells three and inner cells four. Giving any one of them
    // the cell's colour must end its being alone.
    const Case cases[] = {{0, {10, 1}},       {9, {19, 8}},       {90, {80, 91}},
                          {99, {89, 98}},     {5, {15, 4, 6}},    {50, {40, 60, 51}},
                          {59, {49, 69, 58}}, {95, {85, 94, 96}}, {55, {45, 65, 54, 56}}};
    for (const Case& c : cases) {
        for (int neighbour : c.neighbours) {
            load(kChecker);
            board[neighbour].colour = board[c.cell].colour;
            EXPECT_FALSE(rules.isAlone(c.cell)) << c.cell << " with " << neighbour;
        }
    }
    // Only the diagonal and the centre share colour 3 here, so diagonals do not make a group.
    for (int diagonal : {44, 46, 64, 66}) {
        load(kChecker);
        board[diagonal].colour = kPalette[3];
        board[55].colour = kPalette[3];
        EXPECT_TRUE(rules.isAlone(55)) << diagonal;
    }
    load(kChecker);
    board[56].colour = board[55].colour;
    board[56].visible = false;
    EXPECT_FALSE(rules.isAlone(55)) << "a hidden neighbour with the colour still counts";
}

// For every cell of each picture, `groupSize` must predict the count that `countScore` then
// reaches, without changing the board. The second picture has hidden `h` cells inside a group; the
// third has groups along the top and bottom edges.
TEST_F(RulesTest, GroupSizeCountsWhatAClearWouldTakeWithoutTakingIt) {
    const BoardPicture boards[] = {
        kChecker,
        {"..........", "..........", "..........", "...3......", "..333.....", "1h3.3.....", "1h333.....",
         "1122h.....", "2211h.....", "1122345511"},
        {"3333333333", "2121212121", "1212121212", "2121212121", "1212121212", "2121212121", "1212121212",
         "2121212121", "1212121212", "2111111111"},
    };
    for (const BoardPicture& picture : boards) {
        for (int index = 0; index < kCellCount; ++index) {
            load(picture);
            const int size = rules.groupSize(index);
            EXPECT_EQ(board, boardFrom(picture)) << "untouched";
            rules.countScore(index);
            EXPECT_EQ(size, game.count) << picture[0] << " cell " << index;
        }
    }
    // Indices just outside 0..kCellCount-1 give an empty group instead of touching other memory.
    EXPECT_EQ(rules.groupSize(-1), 0);
    EXPECT_EQ(rules.groupSize(kCellCount), 0);
}

// Each cleared cell is hidden and set to colour 0, then gives one repaint followed by one pop that
// carries `game.popSound`. A pair therefore gives exactly four calls.
TEST_F(RulesTest, ClearingAPairHidesBothWithARepaintAndPopEach) {
    load(kChecker);
    board.setBlockColor(34, 4);
    board.setBlockColor(35, 4);
    game.popSound = "/opt/zipglow/pop.wav";
    rules.countScore(35);
    EXPECT_EQ(game.count, 2);
    for (int index : {34, 35}) {
        EXPECT_FALSE(board[index].visible);
        EXPECT_EQ(board.getBlockColor(index), 0);
    }
    ASSERT_EQ(platform.calls.size(), 4u);
    const Kind expected[] = {Kind::Repaint, Kind::Pop, Kind::Repaint, Kind::Pop};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(platform.calls[i].kind, expected[i]);
    }
    EXPECT_EQ(platform.calls[1].text, "/opt/zipglow/pop.wav");
}

TEST_F(RulesTest, AGroupsPopsAreSpreadOutInTheOrderTheCellsPopAndNoLongerThanTheSpread) {
    struct Case {
        int size;
        std::vector<int> cells;  // of colour 4, over the checker
    };
    // The cases are a pair, row 0 plus cell 10 below cell 0 (11 cells), rows 4 and 5 (20 cells),
    // and the whole board (100 cells). Each is painted colour 4 over the checker and clicked at
    // its last cell.
    std::vector<Case> cases = {{2, {34, 35}}, {11, {}}, {20, {}}, {100, {}}};
    for (int index = 0; index < 10; ++index) {
        cases[1].cells.push_back(index);
    }
    cases[1].cells.push_back(10);
    for (int index = 40; index < 60; ++index) {
        cases[2].cells.push_back(index);
    }
    for (int index = 0; index < kCellCount; ++index) {
        cases[3].cells.push_back(index);
    }
    for (const Case& c : cases) {
        load(kChecker);
        for (int index : c.cells) {
            board.setBlockColor(index, 4);
        }
        platform.clear();
        rules.countScore(c.cells.back());
        std::vector<int> delays;
        for (const FakePlatform::Call& pop : platform.callsOf(Kind::Pop)) {
            delays.push_back(pop.milliseconds);
        }
        ASSERT_EQ(static_cast<int>(delays.size()), c.size);
        EXPECT_EQ(rules.clearedCells().size(), delays.size());
        EXPECT_EQ(delays.front(), 0) << c.size << " cells: the first pop comes with the click";
        // The last pop comes after (size - 1) steps of `kPopStepMs`, but never later than
        // `kPopSpreadMs`. Large groups therefore get steps shorter than `kPopStepMs`, and each
        // step must match `popDelayMs`.
        EXPECT_EQ(delays.back(), std::min(kPopStepMs * (c.size - 1), kPopSpreadMs)) << c.size << " cells";
        for (std::size_t k = 1; k < delays.size(); ++k) {
            EXPECT_GT(delays[k], delays[k - 1]) << c.size << " cells, pop " << k;
            EXPECT_LE(delays[k] - delays[k - 1], kPopStepMs) << c.size << " cells, pop " << k;
            EXPECT_EQ(delays[k], popDelayMs(static_cast<int>(k), c.size));
        }
    }
    // A cell cleared on its own, outside a group's clearing, pops at once.
    load(kChecker);
    platform.clear();
    // `resetBufBlock` clears the record of visited cells; a single `digBlock` has no group around
    // it to spread over.
    rules.resetBufBlock();
    rules.digBlock(44);
    ASSERT_EQ(platform.countOf(Kind::Pop), 1);
    EXPECT_EQ(platform.callsOf(Kind::Pop).front().milliseconds, 0);
}

// Cells 0, 1, 2, 10 and 20 are colour 3, and cell 31 touches cell 20 only diagonally. Clicking 10
// gives 10, then up to 0, then right to 1 and 2, and only then down to 20. Up is therefore tried
// before down, and each branch is followed to its end first.
TEST_F(RulesTest, ClearingVisitsUpDownLeftRightDepthFirst) {
    load({"3332121212", "3121212121", "3212121212", "2321212121", "1212121212", "2121212121", "1212121212",
          "2121212121", "1212121212", "2121212121"});
    const struct {
        int clicked;
        std::vector<int> order;
    } cases[] = {{2, {2, 1, 0, 10, 20}}, {20, {20, 10, 0, 1, 2}}, {10, {10, 0, 1, 2, 20}}};
    for (const auto& c : cases) {
        load({"3332121212", "3121212121", "3212121212", "2321212121", "1212121212", "2121212121",
              "1212121212", "2121212121", "1212121212", "2121212121"});
        std::vector<int> order;
        // At each repaint, any watched cell that has just become hidden is recorded once, which
        // gives the order of clearing. Cell 31 is watched to catch it being taken.
        platform.onRepaint = [&] {
            for (int index : {0, 1, 2, 10, 20, 31}) {
                if (!board[index].visible && std::find(order.begin(), order.end(), index) == order.end()) {
                    order.push_back(index);
                }
            }
        };
        rules.countScore(c.clicked);
        EXPECT_EQ(order, c.order) << "clicked " << c.clicked;
        EXPECT_EQ(game.count, 5);
        EXPECT_TRUE(board[31].visible) << "a diagonal touch is not part of the group";
        EXPECT_EQ(board.getBlockColor(31), 3);
    }
}

// Out-of-range indices, a hidden cell and a second dig of the same cell after `resetBufBlock` all
// do nothing: no count and no platform call.
TEST_F(RulesTest, DigBlockIgnoresOutsideHiddenAndVisitedCells) {
    load(kChecker);
    rules.resetBufBlock();
    rules.digBlock(-1);
    rules.digBlock(100);
    board[44].visible = false;
    rules.digBlock(44);
    EXPECT_EQ(game.count, 0);
    EXPECT_TRUE(platform.calls.empty());

    rules.digBlock(45);  // a lone cell: clears itself only
    rules.digBlock(45);
    EXPECT_EQ(game.count, 1);
}

// Emptying cell 93 makes column 3 slide down one row, leaving cell 3 hidden and black. Each of the
// nine moving cells takes 12 repaints, 11 of them off its home top. Row 8 moves first, through
// tops 8 * 33 + 1 to 8 * 33 + 31 in steps of 3.
TEST_F(RulesTest, GravitySlidesAFullColumnIntoAGapInTheBottomRow) {
    load(kChecker);
    board.setBlockColor(93, 0);
    const Board before = board;
    std::vector<std::pair<int, float>> slides;  // (cell, top) at every repaint where a cell is off home
    platform.onRepaint = [&] {
        for (int index = 0; index < kCellCount; ++index) {
            if (board[index].top != homeTop(index)) {
                slides.emplace_back(index, board[index].top);
            }
        }
    };
    rules.dropBlock();
    for (int row = 1; row < kRows; ++row) {
        EXPECT_EQ(board[row * 10 + 3].colour, before[(row - 1) * 10 + 3].colour) << row;
        EXPECT_TRUE(board[row * 10 + 3].visible) << row;
    }
    EXPECT_FALSE(board[3].visible);
    EXPECT_EQ(board[3].colour, kBlack);
    EXPECT_EQ(platform.countOf(Kind::Repaint), 9 * 12);
    ASSERT_EQ(slides.size(), 9u * 11u);
    // Row 8 slides first, through tops 8 * 33 + 1, + 4, ..., + 31; row 0 last.
    for (int step = 0; step < 11; ++step) {
        EXPECT_EQ(slides[static_cast<std::size_t>(step)], std::make_pair(83, 8.0f * 33 + 1 + 3 * step));
    }
    EXPECT_EQ(slides.back(), std::make_pair(3, 31.0f));
}

// The repaint counts add 12 per cell that falls one row and a cost for hidden cells left on top.
// An empty column of ten costs 10 * 9 / 2 = 45 whether it closes or stays; two empty columns cost
// 90. In the first case six cells fall past the lower gap and four past the upper, plus 1 for the
// two hidden cells then on top (2 * 1 / 2).
TEST_F(RulesTest, GravityResults) {
    const struct {
        const char* name;
        BoardPicture before;
        BoardPicture after;
        int repaints;
    } cases[] = {
        {"two gaps in one column",
         {"1234512345", "2345123451", "3451234512", "4512345123", "5.23451234", "1234512345", "2345123451",
          "3.51234512", "4512345123", "5123451234"},
         {"1.34512345", "2.45123451", "3251234512", "4312345123", "5423451234", "1534512345", "2245123451",
          "3351234512", "4512345123", "5123451234"},
         4 * 12 + 6 * 12 + 1},
        {"hidden top cell alone in its column",
         {"1.34512345", "2345123451", "3451234512", "4512345123", "5123451234", "1234512345", "2345123451",
          "3451234512", "4512345123", "5123451234"},
         {"1.34512345", "2345123451", "3451234512", "4512345123", "5123451234", "1234512345", "2345123451",
          "3451234512", "4512345123", "5123451234"},
         0},
        {"empty column 3 closes",
         {"123.512345", "234.123451", "345.234512", "451.345123", "512.451234", "123.512345", "234.123451",
          "345.234512", "451.345123", "512.451234"},
         {"123512345.", "234123451.", "345234512.", "451345123.", "512451234.", "123512345.", "234123451.",
          "345234512.", "451345123.", "512451234."},
         45},
        {"empty columns 2 and 3 close",
         {"12..512345", "23..123451", "34..234512", "45..345123", "51..451234", "12..512345", "23..123451",
          "34..234512", "45..345123", "51..451234"},
         {"12512345..", "23123451..", "34234512..", "45345123..", "51451234..", "12512345..", "23123451..",
          "34234512..", "45345123..", "51451234.."},
         90},
        {"empty column 9 stays",
         {"123451234.", "234512345.", "345123451.", "451234512.", "512345123.", "123451234.", "234512345.",
          "345123451.", "451234512.", "512345123."},
         {"123451234.", "234512345.", "345123451.", "451234512.", "512345123.", "123451234.", "234512345.",
          "345123451.", "451234512.", "512345123."},
         45},
        {"hidden coloured cell is a gap and is carried down",
         {"1234512345", "h345123451", "3451234512", "4512345123", "5123451234", "1234512345", "2345123451",
          "3451234512", "4512345123", "5123451234"},
         {".234512345", "1345123451", "3451234512", "4512345123", "5123451234", "1234512345", "2345123451",
          "3451234512", "4512345123", "5123451234"},
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.before);
        platform.clear();
        rules.dropBlock();
        EXPECT_EQ(pictureOf(board), c.after);
        EXPECT_EQ(platform.countOf(Kind::Repaint), c.repaints);
        // Only repaints are issued, and every cell ends at its home position.
        EXPECT_EQ(platform.calls.size(), static_cast<std::size_t>(c.repaints)) << "only repaints";
        for (int index = 0; index < kCellCount; ++index) {
            EXPECT_EQ(board[index].top, homeTop(index));
            EXPECT_EQ(board[index].left, homeLeft(index));
        }
    }
}

// A column with k hidden cells on top costs k * (k - 1) / 2 repaints even though nothing visible
// moves. For example, 4 hidden cells cost 6 repaints and a fully hidden column costs 45.
TEST_F(RulesTest, SettledColumnsStillPayForTheirHiddenCells) {
    for (int hidden = 0; hidden <= kRows; ++hidden) {
        BoardPicture picture = kChecker;
        for (int row = 0; row < hidden; ++row) {
            picture[static_cast<std::size_t>(row)][0] = '.';
        }
        load(picture);
        platform.clear();
        rules.dropBlock();
        const int expected = hidden * (hidden - 1) / 2;
        EXPECT_EQ(platform.countOf(Kind::Repaint), expected) << hidden << " hidden on top";
    }
}

TEST_F(RulesTest, StageOver) {
    load({"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", ".........."});
    EXPECT_TRUE(rules.isStageOver()) << "all black";

    load({"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          "1.........", "2.........", "1334......"});
    EXPECT_FALSE(rules.isStageOver());
    // Clearing the 3-3 pair at cells 91 and 92 empties columns 1 and 2, which close so that the 4
    // moves next to column 0.
    rules.countScore(91);
    rules.dropBlock();
    EXPECT_EQ(pictureOf(board)[9], "14........") << "the empty columns closed behind the 4";
    EXPECT_TRUE(rules.isStageOver()) << "column 0 keeps 1-2-1, the 4 stays alone";

    load({"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "3.........", "14........"});
    for (int index : {80, 90, 91}) {
        // Hidden coloured cells with no same-coloured neighbour do not keep the stage going.
        board[index].visible = false;  // as the end-of-stage count leaves them
    }
    EXPECT_TRUE(rules.isStageOver()) << "hidden coloured cells that are alone";

    load(withBottomRows("..........", "h13......."));
    EXPECT_FALSE(rules.isStageOver()) << "a hidden cell still carries the colour of its visible neighbour";
}

// Row 0 plus cell 10 form one group of 11. After gravity, each column must show hidden black cells
// only above its first visible one.
TEST_F(RulesTest, ClearedGroupReachingTheTopLeavesOnlyBlackAbove) {
    load({"3333333333", "2121212121", "1212121212", "2121212121", "1212121212", "2121212121", "1212121212",
          "2121212121", "1212121212", "2121212121"});
    board.setBlockColor(10, 3);  // the group reaches down into row 1
    rules.countScore(0);
    EXPECT_EQ(game.count, 11);
    rules.dropBlock();
    for (int column = 0; column < kColumns; ++column) {
        bool seenVisible = false;
        for (int row = 0; row < kRows; ++row) {
            const int index = row * 10 + column;
            if (board[index].visible) {
                seenVisible = true;
            } else {
                EXPECT_FALSE(seenVisible) << index;
                EXPECT_EQ(board.getBlockColor(index), 0) << index;
            }
        }
    }
}

// Draw r in [0, 1) picks a colour per pass: pass 2 draws 0.41, giving colour 3. Passes fill rows
// from the bottom, so row r gets colour (9 - r) % 5 + 1.
TEST_F(RulesTest, DealingFillsTheBoardFromTheBottomUp) {
    game.score = 850;
    game.highScore = 4000;
    game.stage = 3;
    // Every pass of ten draws gives one colour: pass p paints its row in colour p % 5 + 1.
    for (int pass = 0; pass < kRows; ++pass) {
        for (int column = 0; column < kColumns; ++column) {
            platform.randomSequence.push_back((pass % 5) / 5.0 + 0.01);
        }
    }
    rules.newGame();
    for (int index = 0; index < kCellCount; ++index) {
        EXPECT_TRUE(board[index].visible);
        EXPECT_EQ(board.getBlockColor(index), (kRows - 1 - rowOf(index)) % 5 + 1) << index;
        EXPECT_EQ(board[index].top, homeTop(index));
    }
    // Dealing keeps the score, high score and stage, and derives the stage target from stage 3.
    // The panel shows that target padded to five characters.
    EXPECT_EQ(game.score, 850);
    EXPECT_EQ(game.highScore, 4000);
    EXPECT_EQ(game.stage, 3);
    EXPECT_EQ(game.stageTarget, 6000);
    EXPECT_EQ(panel.LStageTarget, " 6000");
    // Hide all, repaint, refresh, repaint, reseed, then 100 draws with the falls between them.
    EXPECT_EQ(platform.calls[0].kind, Kind::Repaint);
    EXPECT_EQ(platform.calls[1].kind, Kind::Repaint);
    EXPECT_EQ(platform.calls[2].kind, Kind::Reseed);
    EXPECT_EQ(platform.countOf(Kind::Random), 100);
}

// Summing G * 11 + G * (G + 1) / 2 for G from 0 to 9 gives 495 + 165 = 660 per column. With 10
// columns plus the 2 leading repaints, every deal costs 6602 repaints.
TEST_F(RulesTest, EveryDealCostsTheSameRepaintsAndTheSameDrawsGiveTheSameBoard) {
    // Per column, pass p falls through G = 9 - p gaps: G * 11 + G * (G + 1) / 2 repaints; summed, 660.
    const int expectedRepaints = 2 + 10 * 660;
    const std::vector<std::vector<double>> sequences = {
        {0.0}, {0.99}, {0.13, 0.42, 0.77, 0.05, 0.61, 0.93, 0.28}};
    std::vector<Board> dealt;
    for (const auto& sequence : sequences) {
        for (int repeat = 0; repeat < 2; ++repeat) {
            load(kChecker);
            // Assigning a fresh `FakePlatform` keeps the same object that `rules` refers to, while
            // dropping its calls and draws.
            platform = FakePlatform{};
            platform.randomSequence = sequence;
            rules.newGame();
            EXPECT_EQ(platform.countOf(Kind::Repaint), expectedRepaints);
            dealt.push_back(board);
        }
    }
    // Runs 0 and 1 share the first sequence, and runs 4 and 5 share the third; the first and third
    // sequences must deal different boards.
    EXPECT_EQ(dealt[0], dealt[1]);
    EXPECT_EQ(dealt[4], dealt[5]);
    EXPECT_NE(dealt[0], dealt[4]);
}

// With no stage set, the target stays 0 and the stage-clear flag stays set, with no beep.
TEST_F(RulesTest, DealingAtStageZeroLeavesTheInitialIndicatorSilent) {
    rules.newGame();
    EXPECT_EQ(game.stageTarget, 0);
    EXPECT_TRUE(panel.LstageClear);
    EXPECT_EQ(platform.countOf(Kind::Beep), 0);
}

}  // namespace
}  // namespace zipglow
