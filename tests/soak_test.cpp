// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stage after stage of random play through the whole play flow. After every move the board must have
// settled, the score must add up, and a save taken at that moment must give the same game back.
// ZIPGLOW_SOAK_STAGES sets how many stages are played (400 by default, for CI).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/scoring.h"
#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "memory_save_slot.h"
#include "save/save_format.h"

namespace zipglow {
namespace {

// Requested stages are shared among these seeds, each player getting its own deals and its own
// clicks.
constexpr int kStagesByDefault = 400;
constexpr std::uint64_t kSeeds[] = {1, 2024, 77777, 123456789};

// std::atoi gives 0 for text that is not a number, so "abc", "0" or "-5" all fall back to
// kStagesByDefault.
int stagesToPlay() {
    const char* text = std::getenv("ZIPGLOW_SOAK_STAGES");
    const int stages = text ? std::atoi(text) : kStagesByDefault;
    return stages > 0 ? stages : kStagesByDefault;
}

// Orthogonal neighbours inside the grid, with index = row * kColumns + column; the top-left cell 0
// gets only index + kColumns and index + 1.
std::vector<int> neighboursOf(int index) {
    std::vector<int> result;
    if (rowOf(index) > 0) {
        result.push_back(index - kColumns);
    }
    if (rowOf(index) < kRows - 1) {
        result.push_back(index + kColumns);
    }
    if (columnOf(index) > 0) {
        result.push_back(index - 1);
    }
    if (columnOf(index) < kColumns - 1) {
        result.push_back(index + 1);
    }
    return result;
}

// Hidden cells never match, whatever colour they hold, so cleared space never joins a group.
bool sameVisibleColour(const Board& board, int a, int b) {
    return board[a].visible && board[b].visible && board[a].colour == board[b].colour;
}

// A cell is a move when at least one neighbour shares its visible colour; the break lists each
// cell once, and an empty result means the stage has no move left.
std::vector<int> legalMoves(const Board& board) {
    std::vector<int> moves;
    for (int index = 0; index < kCellCount; ++index) {
        for (const int neighbour : neighboursOf(index)) {
            if (sameVisibleColour(board, index, neighbour)) {
                moves.push_back(index);
                break;
            }
        }
    }
    return moves;
}

// Depth-first fill from start over cells of start's visible colour; the result flags every cell of
// the group that a click on start clears, start included.
std::vector<bool> groupOf(const Board& board, int start) {
    std::vector<bool> inGroup(kCellCount, false);
    std::vector<int> pending = {start};
    inGroup[static_cast<std::size_t>(start)] = true;
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        for (const int neighbour : neighboursOf(index)) {
            if (!inGroup[static_cast<std::size_t>(neighbour)] && sameVisibleColour(board, start, neighbour)) {
                inGroup[static_cast<std::size_t>(neighbour)] = true;
                pending.push_back(neighbour);
            }
        }
    }
    return inGroup;
}

// What a move must leave: the group gone, each column's other cells packed to its bottom in their order,
// and the columns that still hold cells packed to the left in theirs, every cell at its home position.
Board boardAfterClearing(const Board& before, const std::vector<bool>& group) {
    // Columns are read left to right, each from its bottom row up, so kept cells keep their order
    // and columns left empty are dropped, moving later columns left.
    std::vector<std::vector<Rgb>> columns;
    for (int column = 0; column < kColumns; ++column) {
        std::vector<Rgb> bottomUp;
        for (int row = kRows - 1; row >= 0; --row) {
            const int index = row * kColumns + column;
            if (before[index].visible && !group[static_cast<std::size_t>(index)]) {
                bottomUp.push_back(before[index].colour);
            }
        }
        if (!bottomUp.empty()) {
            columns.push_back(bottomUp);
        }
    }
    // Every cell is first reset with palette colour 0; only the kept columns are then written
    // back.
    Board after;
    for (int index = 0; index < kCellCount; ++index) {
        after.setBlockColor(index, 0);
    }
    for (std::size_t column = 0; column < columns.size(); ++column) {
        for (std::size_t height = 0; height < columns[column].size(); ++height) {
            // Height 0 lands on the bottom row, so a column with two kept cells fills rows kRows -
            // 1 and kRows - 2.
            Cell& cell = after[(kRows - 1 - static_cast<int>(height)) * kColumns + static_cast<int>(column)];
            cell.visible = true;
            cell.colour = columns[column][height];
        }
    }
    return after;
}

// Empty when every column holds its visible cells at the bottom under hidden black ones, and no empty
// column lies left of one that holds cells; otherwise what is wrong.
std::string settlingFault(const Board& board) {
    // Rows are scanned bottom up, so a visible cell after any hidden one floats; a column counts
    // as empty when its bottom cell is hidden.
    bool emptyColumnSeen = false;
    for (int column = 0; column < kColumns; ++column) {
        bool hiddenSeen = false;
        for (int row = kRows - 1; row >= 0; --row) {
            const Cell& cell = board[row * kColumns + column];
            if (cell.visible && hiddenSeen) {
                return "a visible cell floats in column " + std::to_string(column);
            }
            if (!cell.visible && cell.colour != kBlack) {
                return "a hidden cell above the stack is not black in column " + std::to_string(column);
            }
            if (cell.visible && board.getBlockColor(row * kColumns + column) == 0) {
                return "a visible cell has no palette colour in column " + std::to_string(column);
            }
            if (cell.top != homeTop(row * kColumns + column) ||
                cell.left != homeLeft(row * kColumns + column)) {
                return "a cell is away from its home position in column " + std::to_string(column);
            }
            hiddenSeen = hiddenSeen || !cell.visible;
        }
        const bool empty = !board[(kRows - 1) * kColumns + column].visible;
        if (!empty && emptyColumnSeen) {
            return "an empty column lies left of column " + std::to_string(column);
        }
        emptyColumnSeen = emptyColumnSeen || empty;
    }
    return {};
}

int visibleCount(const Board& board) {
    int count = 0;
    for (int index = 0; index < kCellCount; ++index) {
        count += board[index].visible ? 1 : 0;
    }
    return count;
}

// Only fewer than 10 cells left earn a bonus: 0 left gives 2000, 3 left gives 2000 - 180 = 1820, 9
// left gives 380, 10 or more give 0.
std::int32_t bonusFor(int cellsLeft) {
    return cellsLeft < 10 ? 2000 - 20 * cellsLeft * cellsLeft : 0;
}

// Boards are compared as this text, so a mismatch prints both pictures row by row.
std::string describe(const Board& board) {
    std::ostringstream text;
    for (const std::string& row : pictureOf(board)) {
        text << row << '\n';
    }
    return text.str();
}

/// One player with a seed of their own, playing game after game and checking every move.
class SoakPlayer {
  public:
    // The deals stream is seeded apart from clicks_, and two deals more than stagesDealt are
    // filled, so 100 stages get 102 deals; startUp must come before the first new game.
    SoakPlayer(std::uint64_t seed, int stagesDealt) : clicks_(seed) {
        // Every deal takes the next hundred numbers, so no board is dealt twice.
        std::mt19937_64 deals(seed ^ 0x9e3779b97f4a7c15ULL);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        platform_.randomSequence.resize(static_cast<std::size_t>(stagesDealt + 2) * kCellCount);
        for (double& value : platform_.randomSequence) {
            value = unit(deals);
        }
        game_.startUp();
        startAfresh();
    }

    /// Plays the stage on the board to its end; false once something has gone wrong.
    bool playStage() {
        // The move list is rebuilt after every move, and each move is chosen uniformly from it
        // with clicks_.
        ++stages_;
        for (std::vector<int> moves = legalMoves(game_.board()); !moves.empty();
             moves = legalMoves(game_.board())) {
            ++moves_;
            if (!playMove(moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(clicks_)])) {
                return false;
            }
            if (stageEnded_) {
                return true;
            }
        }
        // A deal without a single move: the player can only go back to the menu and start again.
        platform_.okAnswers = {true};
        // One true answer is queued on the fake platform before closing, then a fresh game is
        // started.
        game_.requestClose();
        startAfresh();
        return true;
    }

    int stages() const { return stages_; }
    long moves() const { return moves_; }

  private:
    // score_ restarts at 0 for each game while highScore_ keeps the larger of its own count and
    // the game's, so it carries across games.
    void startAfresh() {
        game_.clickNewGame();
        platform_.clear();
        score_ = 0;
        highScore_ = std::max(highScore_, game_.state().highScore);
    }

    // The expected board, score and stage end are all worked out from the board before the click,
    // then compared with what the game did.
    bool playMove(int index) {
        const Board before = game_.board();
        const std::vector<bool> group = groupOf(before, index);
        const auto size = static_cast<std::int32_t>(std::count(group.begin(), group.end(), true));
        const Board expected = boardAfterClearing(before, group);
        const std::int32_t stage = game_.state().stage;
        // A group of n cells scores 5 n², so 4 cells give 80.
        score_ += 5 * size * size;
        highScore_ = std::max(highScore_, score_);
        // The stage counts as ended when the predicted board has no legal move.
        stageEnded_ = legalMoves(expected).empty();

        game_.clickCell(index);
        platform_.clear();
        SCOPED_TRACE("move " + std::to_string(moves_) + " on stage " + std::to_string(stages_) + ", cell " +
                     std::to_string(index) + " of\n" + describe(before));

        // Mid-stage, the board must equal the prediction exactly.
        if (!stageEnded_) {
            EXPECT_EQ(describe(game_.board()), describe(expected));
            return checkSettledGame() && !testing::Test::HasFailure();
        }
        // The bonus counts the cells left on the predicted board, before the game deals anew.
        score_ += bonusFor(visibleCount(expected));
        highScore_ = std::max(highScore_, score_);
        // The target is read for the stage the move was made on, captured before the click.
        if (score_ >= getTargetScore(stage)) {
            EXPECT_EQ(game_.state().stage, stage + 1) << "a stage reaching its target goes on";
            EXPECT_EQ(visibleCount(game_.board()), kCellCount) << "and deals a full board";
            return checkSettledGame() && !testing::Test::HasFailure();
        }
        // A lost stage is checked before startAfresh, which would reset score_.
        EXPECT_FALSE(game_.screen().Pgame) << "a lost stage goes back to the menu";
        EXPECT_FALSE(game_.screen().btResume);
        EXPECT_EQ(game_.state().score, score_);
        EXPECT_EQ(game_.state().highScore, highScore_);
        startAfresh();
        return !testing::Test::HasFailure();
    }

    // Besides settling and score, a save written from the current state must parse back and
    // restore the same board, score, high score and stage.
    bool checkSettledGame() {
        const std::string fault = settlingFault(game_.board());
        EXPECT_EQ(fault, "") << describe(game_.board());
        EXPECT_EQ(game_.state().score, score_) << "5 n² per group and the bonus per stage";
        EXPECT_EQ(game_.state().highScore, highScore_);

        const SaveReadResult read = parseSave(saveText(game_.state(), game_.board()));
        EXPECT_EQ(read.status, SaveReadStatus::Read);
        GameState restored;
        Board restoredBoard;
        applySave(read.game, restored, restoredBoard);
        EXPECT_TRUE(restoredBoard == game_.board()) << "a save taken now gives back\n"
                                                    << describe(restoredBoard);
        EXPECT_EQ(restored.score, game_.state().score);
        EXPECT_EQ(restored.highScore, game_.state().highScore);
        EXPECT_EQ(restored.stage, game_.state().stage);
        return fault.empty();
    }

    // platform_ and store_ must stay declared before game_, which takes them in its initializer.
    FakePlatform platform_;
    MemorySaveSlot store_;
    Game game_{platform_, store_};
    // Chooses among legal moves only; deals come from the platform's pre-filled sequence.
    std::mt19937_64 clicks_;
    std::int32_t score_ = 0;
    std::int32_t highScore_ = 0;
    // Set by playMove and read by playStage to end the stage without asking for more moves.
    bool stageEnded_ = false;
    int stages_ = 0;
    long moves_ = 0;
};

TEST(SoakTest, RandomPlayKeepsTheBoardSettledTheScoreRightAndEverySaveFaithful) {
    const int stages = stagesToPlay();
    // Rounded-up division, so 400 stages over 4 seeds give 100 each and 401 give 101; at most
    // three stages more than asked are played.
    const int perSeed =
        (stages + static_cast<int>(std::size(kSeeds)) - 1) / static_cast<int>(std::size(kSeeds));
    const auto start = std::chrono::steady_clock::now();
    int stagesPlayed = 0;
    long movesPlayed = 0;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SoakPlayer player(seed, perSeed);
        // A stage that fails ends this seed's loop at once.
        while (player.stages() < perSeed && player.playStage()) {
        }
        stagesPlayed += player.stages();
        movesPlayed += player.moves();
        // The first seed with a failure stops the test, leaving later seeds unplayed and no timing
        // printed.
        if (HasFailure()) {
            return;
        }
    }
    // Time and counts are printed only, never checked.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "soak: " << stagesPlayed << " stages, " << movesPlayed << " moves in " << took.count()
              << " s\n";
}

}  // namespace
}  // namespace zipglow
