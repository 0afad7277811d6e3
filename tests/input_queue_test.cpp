// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/input_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "flow/keyboard_focus.h"
#include "memory_save_slot.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

/// A game on the game screen with the keyboard's mark shown, and input sent to it through the queue as the
/// window sends it: clicks and keys as the player's, the close request as the window's.
struct QueuedGame {
    explicit QueuedGame(const BoardPicture& picture, std::int32_t score = 0, std::int32_t stage = 1) {
        platform.randomSequence = kPlayableDeals;
        game.startUp();
        game.board() = boardFrom(picture);
        game.state().score = score;
        game.state().stage = stage;
        game.clickResume();
        focus.press(Key::Up);  // shows the mark only
        platform.clear();
    }
    void click(int cell) {
        queue.run(InputKind::Player, [this, cell] {
            handled.push_back("click " + std::to_string(cell));
            game.clickCell(cell);
        });
    }
    void key(Key key) {
        queue.run(InputKind::Player, [this, key] {
            handled.push_back("key");
            focus.press(key);
        });
    }
    void close() {
        queue.run(InputKind::Close, [this] {
            handled.push_back("close");
            game.requestClose();
        });
    }

    FakePlatform platform;
    MemorySaveSlot store;
    Game game{platform, store};
    KeyboardFocus focus{game};
    /// Input the window system hands over only once asked to, after a stage end.
    std::function<void()> pending;
    InputQueue queue{game, [this] { focus.settle(); },
                     [this] {
                         if (pending) {
                             std::exchange(pending, nullptr)();
                         }
                     }};
    std::vector<std::string> handled;
};

TEST(InputQueueTest, InputDuringAClearWithinTheStageActsAfterwardsInOrder) {
    QueuedGame queued(withBottomRows("3344......", "1122551133"));
    bool sent = false;
    queued.platform.onRepaint = [&] {
        if (!sent) {
            sent = true;
            queued.click(92);  // the 2s
            queued.key(Key::Right);
            queued.key(Key::Right);
            queued.key(Key::Press);  // the 4s, fallen into the 2s' place
            EXPECT_EQ(queued.handled, std::vector<std::string>{"click 90"}) << "held, not run";
        }
    };
    queued.click(90);
    EXPECT_EQ(queued.handled, (std::vector<std::string>{"click 90", "click 92", "key", "key", "key"}));
    EXPECT_EQ(pictureOf(queued.game.board())[9], "33551133..");
    EXPECT_EQ(queued.game.state().score, 60);
}

// New Game's deal replaces the board as much as the next stage's does: what the player sent meanwhile, or
// before and handed over only after it, was aimed at a board no longer there.
TEST(InputQueueTest, ClicksAndKeysDuringNewGamesDealAreDropped) {
    QueuedGame queued(withBottomRows("..........", "1122......"));
    queued.platform.okAnswers = {true, true};
    queued.close();  // back to the menu
    ASSERT_FALSE(queued.game.screen().Pgame);
    queued.handled.clear();
    bool sent = false;
    queued.platform.onRepaint = [&] {
        if (!sent && queued.game.screen().Pgame) {
            sent = true;
            queued.click(90);
            queued.key(Key::Press);
        }
    };
    queued.pending = [&] { queued.click(91); };
    queued.queue.run(InputKind::Player, [&] {
        queued.handled.push_back("new game");
        queued.game.clickNewGame();
    });
    ASSERT_TRUE(sent);
    EXPECT_EQ(queued.handled, std::vector<std::string>{"new game"});
    EXPECT_EQ(queued.game.state().score, 0) << "nothing popped on the new board";
    EXPECT_EQ(queued.platform.countOf(Kind::Pop), 0);
}

struct AcrossCase {
    const char* name;
    BoardPicture board;
    std::int32_t stage;
    /// The moment, seen at a repaint, at which the player clicks, presses Enter and closes the window.
    std::function<bool(const Game&, const FakePlatform&)> when;
    /// What is asked: the close request's question, as the screen after the stage end has it.
    std::string asked;
};

void PrintTo(const AcrossCase& c, std::ostream* out) {
    *out << c.name;
}

class HeldAcrossAStageEndTest : public testing::TestWithParam<AcrossCase> {};

// Cell 90 ends the stage. Clicks and keys sent meanwhile, or sent before and handed over only after it,
// would land on the next stage's board or on the menu: they are dropped. The close request still counts.
TEST_P(HeldAcrossAStageEndTest, ClicksAndKeysAreDroppedAndACloseRequestCounts) {
    const AcrossCase& c = GetParam();
    QueuedGame queued(c.board, 100, c.stage);
    QueuedGame untouched(c.board, 100, c.stage);
    untouched.click(90);

    bool sent = false;
    queued.platform.onRepaint = [&] {
        if (!sent && c.when(queued.game, queued.platform)) {
            sent = true;
            queued.click(95);
            queued.key(Key::Press);
            queued.close();
        }
    };
    queued.pending = [&] { queued.click(0); };
    queued.platform.okAnswers = {false};
    queued.click(90);

    ASSERT_TRUE(sent);
    EXPECT_EQ(queued.handled, (std::vector<std::string>{"click 90", "close"}));
    EXPECT_EQ(queued.game.board(), untouched.game.board());
    EXPECT_EQ(queued.game.state().score, untouched.game.state().score);
    EXPECT_EQ(queued.game.state().stage, untouched.game.state().stage);
    EXPECT_EQ(queued.game.screen(), untouched.game.screen());
    const std::vector<FakePlatform::Call> asked = queued.platform.callsOf(Kind::AskOkCancel);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].text, c.asked);
}

bool popping(const Game& game, const FakePlatform& platform) {
    return platform.countOf(Kind::Pop) == 1 && game.panel().LScore.find('+') == std::string::npos;
}
bool counting(const Game& game, const FakePlatform&) {
    return game.panel().LScore.find('+') != std::string::npos;
}
bool flashing(const Game& game, const FakePlatform&) {
    return game.panel().LScoreColour != rgb(255, 255, 255);
}
bool dealingTheNextBoard(const Game& game, const FakePlatform&) {
    return game.state().stage == 2;
}

const BoardPicture kWonWithThreeLeft = withBottomRows("..........", "11234.....");
const BoardPicture kLostWithEightLeft = withBottomRows("..........", "1123232323");

INSTANTIATE_TEST_SUITE_P(
    Moments, HeldAcrossAStageEndTest,
    testing::Values(
        AcrossCase{"the_last_pop", kWonWithThreeLeft, 1, popping, "返回菜单？游戏将被保存"},
        AcrossCase{"the_count", kWonWithThreeLeft, 1, counting, "返回菜单？游戏将被保存"},
        AcrossCase{"the_won_flash", kWonWithThreeLeft, 1, flashing, "返回菜单？游戏将被保存"},
        AcrossCase{"the_next_deal", kWonWithThreeLeft, 1, dealingTheNextBoard, "返回菜单？游戏将被保存"},
        AcrossCase{"the_lost_flash_before_the_menu", kLostWithEightLeft, 3, flashing, "确定退出？"}),
    [](const testing::TestParamInfo<AcrossCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zipglow
