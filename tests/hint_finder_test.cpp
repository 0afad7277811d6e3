// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/hint_finder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "board/rules.h"
#include "board_fixture.h"
#include "fake_platform.h"

namespace zipglow {
namespace {

/// Stands for the event loop: counts the answers the worker says are waiting.
class Mailbox {
  public:
    void post() {
        std::lock_guard lock(mutex_);
        ++posted_;
        arrived_.notify_all();
    }
    /// Waits, without a time limit, until `count` answers have been posted in all.
    void waitFor(int count) {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return posted_ >= count; });
    }
    int posted() {
        std::lock_guard lock(mutex_);
        return posted_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    int posted_ = 0;
};

const BoardPicture kTwoMoves = withBottomRows("..........", "122111....");

TEST(HintFinderTest, SuggestsTheBestMoveForTheBoardItWasAskedAbout) {
    Mailbox mailbox;
    HintFinder hint([&] { mailbox.post(); });
    Board board = boardFrom(kTwoMoves);
    EXPECT_EQ(-1, hint.suggestion(board));
    hint.ask(board);
    EXPECT_TRUE(hint.searching());
    mailbox.waitFor(1);
    ASSERT_TRUE(hint.collect());
    EXPECT_FALSE(hint.searching());
    // The 2s first, so that all the 1s meet.
    const int cell = hint.suggestion(board);
    EXPECT_TRUE(cell == 91 || cell == 92) << cell;
    // A second ask about the same board has its answer already.
    hint.ask(board);
    EXPECT_FALSE(hint.searching());

    // Any change to the board takes the suggestion away.
    GameState game;
    ScorePanel panel;
    FakePlatform platform;
    Rules rules(board, game, panel, platform);
    rules.countScore(cell);
    rules.dropBlock();
    EXPECT_EQ(-1, hint.suggestion(board));
    hint.ask(board);
    mailbox.waitFor(2);
    ASSERT_TRUE(hint.collect());
    EXPECT_EQ(90, hint.suggestion(board));
}

TEST(HintFinderTest, ACancelledSearchLeavesNothingBehind) {
    Mailbox mailbox;
    HintFinder hint([&] { mailbox.post(); });
    const Board board = boardFrom(kTwoMoves);
    hint.ask(board);
    hint.cancel();
    EXPECT_FALSE(hint.searching());
    // Whether or not the worker had finished, its answer is not taken.
    EXPECT_FALSE(hint.collect());
    EXPECT_EQ(-1, hint.suggestion(board));

    // A new request overtakes the one before: only its answer counts.
    const Board other = boardFrom(withBottomRows("..........", "33........"));
    hint.ask(board);
    hint.ask(other);
    // Earlier answers may or may not have been posted; wait for one that collect() takes.
    for (int seen = mailbox.posted(); !hint.collect(); seen = mailbox.posted()) {
        mailbox.waitFor(seen + 1);
    }
    EXPECT_EQ(-1, hint.suggestion(board));
    EXPECT_EQ(90, hint.suggestion(other));
}

TEST(HintFinderTest, NoSuggestionWhenNoMoveIsLeft) {
    Mailbox mailbox;
    HintFinder hint([&] { mailbox.post(); });
    const Board board = boardFrom(withBottomRows("..........", "1212......"));
    hint.ask(board);
    mailbox.waitFor(1);
    EXPECT_FALSE(hint.collect());
    EXPECT_FALSE(hint.searching());
    EXPECT_EQ(-1, hint.suggestion(board));
}

}  // namespace
}  // namespace zipglow
