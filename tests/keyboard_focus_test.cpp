// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/keyboard_focus.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "memory_save_slot.h"

namespace zipglow {
namespace {

using Kind = FakePlatform::Kind;

/// A game at the menu after start-up, with the keyboard on it.
struct KeyedGame {
    // Start-up runs with the fixed deal sequence, then the platform's record is cleared so that
    // each test sees only the calls its own keys and clicks make.
    KeyedGame() {
        platform.randomSequence = kPlayableDeals;
        game.startUp();
        platform.clear();
    }
    /// Shows `picture` on the game screen, as Continue would, with the board focus on `cell`, and the mark
    /// shown unless asked not to.
    void play(const BoardPicture& picture, int cell, bool marked = true) {
        // The board is replaced before Continue, so the game screen opens on the given picture,
        // and follow() then moves the focus onto `cell` without pressing anything.
        game.board() = boardFrom(picture);
        game.clickResume();
        focus.follow(cell);
        // Up is pressed only while the mark is hidden, because a key on a hidden mark only shows
        // it and moves nothing; pressing it with the mark shown would move the focus off `cell`.
        if (marked && !focus.marked()) {
            focus.press(Key::Up);  // shows the mark only
        }
        // Clearing again drops the calls made by Continue, so two games set up alike start their
        // comparison from nothing.
        platform.clear();
    }
    // Every key gets the same autoRepeated flag, so a test sends one first press and its repeats
    // as two separate calls.
    void press(std::initializer_list<Key> keys, bool autoRepeated = false) {
        for (Key key : keys) {
            focus.press(key, autoRepeated);
        }
    }

    FakePlatform platform;
    MemorySaveSlot store;
    Game game{platform, store};
    KeyboardFocus focus{game};
};

// Each recorded call is reduced to its kind and text, which EXPECT_EQ can compare between two
// games and print on failure.
std::vector<std::pair<Kind, std::string>> callsOf(const FakePlatform& platform) {
    std::vector<std::pair<Kind, std::string>> calls;
    for (const auto& call : platform.calls) {
        calls.emplace_back(call.kind, call.text);
    }
    return calls;
}

TEST(KeyboardFocusTest, KeysMakeTheSameCallsAsTheClicksTheyStandFor) {
    KeyedGame keys;
    KeyedGame mouse;
    // The menu focus starts on New Game, so the second Press stands for the same click as
    // clickNewGame().
    keys.press({Key::Press, Key::Press});  // the first only shows the mark
    mouse.game.clickNewGame();
    EXPECT_EQ(callsOf(keys.platform), callsOf(mouse.platform)) << "New Game, the menu focus's first button";
    EXPECT_TRUE(keys.game.screen().Pgame);

    const BoardPicture picture = {"..........", "..........", "..........", "..........", "..........",
                                  "..........", "..........", "1122334455", "2233445511", "3344551123"};
    keys.play(picture, 90);
    mouse.play(picture, 90);
    // The five Presses are meant to land on the cells the mouse clicks below, in order: 90, then
    // two Rights to 92, Up to 82, End and PageUp to 79, Down to 99.
    keys.press({Key::Press, Key::Right, Key::Right, Key::Press, Key::Up, Key::Press, Key::End, Key::PageUp,
                Key::Press, Key::Down, Key::Press});
    for (int cell : {90, 92, 82, 79, 99}) {
        mouse.game.clickCell(cell);
    }
    EXPECT_EQ(callsOf(keys.platform), callsOf(mouse.platform));
    EXPECT_EQ(keys.platform.countOf(Kind::Pop), 8) << "four pairs, and a lone cell that does nothing";
    EXPECT_EQ(keys.game.board(), mouse.game.board());
    EXPECT_EQ(keys.game.state().score, mouse.game.state().score);
}

TEST(KeyboardFocusTest, MovesOverVisibleCellsAndStopsAtTheEdges) {
    // Column 4 is empty and cell 81 hidden, as a save may leave them.
    const BoardPicture picture = {"..........", "..........", "..........", "..........", "1.........",
                                  "1..2......", "1..2......", "12.2.3....", "1h.2.3....", "1232.34..."};
    struct Case {
        int from;
        Key key;
        int to;
    };
    // Cells are numbered row times ten plus column, 90 being bottom left. Worked cases: Up from 91
    // skips hidden 81 and lands on 71; Right from 53 skips the empty column 4 and takes 75, the
    // nearest in column 5; Right from 80 finds 81 hidden and 71 and 91 equally near, and takes 91;
    // Next does nothing on the board.
    const Case cases[] = {
        {90, Key::Up, 80},       {40, Key::Up, 40},    {90, Key::Down, 90},  {90, Key::PageUp, 40},
        {40, Key::PageDown, 90}, {91, Key::Up, 71},    {40, Key::Right, 71}, {71, Key::Right, 92},
        {53, Key::Right, 75},    {96, Key::Right, 96}, {80, Key::Right, 91}, {80, Key::Left, 80},
        {75, Key::Left, 73},     {96, Key::Home, 90},  {40, Key::End, 96},   {53, Key::Next, 53},
    };
    for (const Case& c : cases) {
        KeyedGame keyed;
        keyed.play(picture, c.from);
        keyed.focus.press(c.key);
        EXPECT_EQ(keyed.focus.cell(), c.to) << "from " << c.from << " key " << static_cast<int>(c.key);
        // A move alone makes no platform call, whichever key it is.
        EXPECT_TRUE(keyed.platform.calls.empty());
    }
}

TEST(KeyboardFocusTest, AfterAClearTheFocusKeepsItsPlaceOrTakesTheNearestCell) {
    struct Case {
        const char* name;
        BoardPicture board;
        int focus, after;
    };
    // Each case clears the pair under the focus. In the last one, clearing 71 and 81 leaves 70 and
    // 72 at the same distance from 71 and nearer than 91, and the left one wins.
    const Case cases[] = {
        {"a cell fell into the place", withBottomRows("3.........", "11......55"), 90, 90},
        {"the column shrank below it",
         {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          "1.........", "2.........", "2......55."},
         80,
         90},
        {"its columns emptied: the nearest, lower first", withBottomRows("11........", "11......22"), 98, 91},
        {"two equally near in one row: the left",
         {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          "242.......", "242.......", "313......."},
         71,
         70},
    };
    for (const Case& c : cases) {
        KeyedGame keyed;
        keyed.play(c.board, c.focus);
        keyed.focus.press(Key::Press);
        // The check for at least one pop proves that the Press cleared something, so the focus
        // really had to settle after a clear.
        EXPECT_GT(keyed.platform.countOf(Kind::Pop), 0) << c.name;
        EXPECT_TRUE(keyed.game.screen().Pgame) << c.name << ": the stage goes on";
        EXPECT_EQ(keyed.focus.cell(), c.after) << c.name;
    }
}

TEST(KeyboardFocusTest, MenuKeysMoveOverTheShownButtonsOnlyAndShowTheMark) {
    KeyedGame keyed;
    EXPECT_FALSE(keyed.focus.marked());
    // The first Down only shows the mark, so movement starts with the second. Down and Up stop at
    // the ends, staying on Credits, while Previous and Next wrap round: Previous from New Game
    // lands on Credits, and Next from Credits lands on New Game.
    const std::pair<Key, MenuButton> allShown[] = {
        {Key::Down, MenuButton::btNewGame},  {Key::Down, MenuButton::btResume},
        {Key::Down, MenuButton::btList},     {Key::Down, MenuButton::btList},
        {Key::Up, MenuButton::btResume},     {Key::Previous, MenuButton::btNewGame},
        {Key::Previous, MenuButton::btList}, {Key::Next, MenuButton::btNewGame},
        {Key::End, MenuButton::btList},      {Key::Home, MenuButton::btNewGame},
        {Key::Left, MenuButton::btNewGame},  {Key::Escape, MenuButton::btNewGame}};
    for (const auto& [key, button] : allShown) {
        keyed.focus.press(key);
        EXPECT_EQ(keyed.focus.button(), button) << static_cast<int>(key);
    }
    EXPECT_TRUE(keyed.focus.marked());
    EXPECT_TRUE(keyed.platform.calls.empty()) << "Escape on the menu asks nothing";
    keyed.focus.hideMark();
    EXPECT_FALSE(keyed.focus.marked());

    // Continue, then a stage lost at once: the menu comes back without Continue.
    keyed.press({Key::Down, Key::Press});
    EXPECT_TRUE(keyed.game.screen().Pgame);
    // Clearing the 1s at 90 and 91 leaves the board without a playable pair, so the stage is lost
    // and the menu returns with Continue hidden.
    keyed.play(withBottomRows("2323232323", "1145454545"), 90);
    keyed.focus.press(Key::Press);
    ASSERT_FALSE(keyed.game.screen().btResume);
    EXPECT_EQ(keyed.focus.button(), MenuButton::btNewGame) << "off the hidden Continue, upwards";
    // With Continue hidden, every key must skip it, the wrapping ones included; the mark is still
    // shown from play(), so each key moves.
    for (Key key : {Key::Down, Key::Up, Key::Next, Key::Next, Key::Previous, Key::End, Key::Up, Key::PageDown,
                    Key::Previous}) {
        keyed.focus.press(key);
        EXPECT_NE(keyed.focus.button(), MenuButton::btResume) << static_cast<int>(key);
    }
    // With Continue hidden, one Down from New Game reaches Credits, and Press opens it.
    keyed.focus.press(Key::Down);
    keyed.focus.press(Key::Press);
    EXPECT_TRUE(keyed.game.screen().FHelp) << "Down from New Game is the credits";
}

TEST(KeyboardFocusTest, EscapeOnTheGameScreenIsTheCloseRequest) {
    KeyedGame keyed;
    keyed.play(withBottomRows("..........", "1122......"), 90, false);
    // The first question is answered Cancel and the second OK.
    keyed.platform.okAnswers = {false, true};
    keyed.focus.press(Key::Escape);
    EXPECT_TRUE(keyed.game.screen().Pgame) << "Cancel stays";
    // Escape is not taken as the key that only shows the mark: it asks its question even with the
    // mark hidden, and leaves the mark hidden.
    EXPECT_FALSE(keyed.focus.marked()) << "Escape moves no focus";
    keyed.focus.press(Key::Escape);
    EXPECT_TRUE(keyed.game.screen().imgMenu);
    EXPECT_TRUE(keyed.game.screen().btResume);
    const std::vector<std::pair<Kind, std::string>> asked = {{Kind::AskOkCancel, "返回菜单？游戏将被保存"},
                                                             {Kind::AskOkCancel, "返回菜单？游戏将被保存"}};
    EXPECT_EQ(callsOf(keyed.platform), asked);
    EXPECT_EQ(keyed.store.saves, 1) << "saved on the way back, as the question promises, and only then";
}

// While the mark is hidden the player cannot see what a key would act on.
TEST(KeyboardFocusTest, TheFirstKeyOnlyShowsTheMark) {
    struct Case {
        const char* name;
        bool onBoard;
        Key key;
    };
    const Case cases[] = {
        {"Enter on the menu", false, Key::Press},
        {"Down on the menu", false, Key::Down},
        {"Enter on the board", true, Key::Press},
        {"Right on the board", true, Key::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedGame keyed;
        // A save is put in the store first, so that anything the first key wrote would show up as
        // a changed text.
        keyed.store.text = "a save";
        if (c.onBoard) {
            keyed.play(withBottomRows("..........", "1122......"), 90, false);
        }
        // The mark is hidden again here, because play() with marked set to false may still leave
        // it shown.
        keyed.focus.hideMark();
        const Screen screen = keyed.game.screen();
        const Board board = keyed.game.board();
        keyed.focus.press(c.key);
        EXPECT_TRUE(keyed.focus.marked());
        EXPECT_EQ(keyed.focus.cell(), 90);
        EXPECT_EQ(keyed.focus.button(), MenuButton::btNewGame);
        EXPECT_EQ(keyed.game.screen(), screen);
        EXPECT_EQ(keyed.game.board(), board);
        EXPECT_TRUE(keyed.platform.calls.empty());
        EXPECT_EQ(keyed.store.text, "a save");
        keyed.focus.press(c.key);
        // The second key has to change something: it makes a call, or it moves the cell or the
        // button.
        EXPECT_FALSE(keyed.platform.calls.empty() && keyed.focus.cell() == 90 &&
                     keyed.focus.button() == MenuButton::btNewGame)
            << "the second key acts";
    }
}

// The keyboard repeats a held key; Enter and Escape act on the first press alone, moves go on.
TEST(KeyboardFocusTest, AHeldKeyPressesOnceButMovesOnAndOn) {
    struct Case {
        const char* name;
        bool onBoard;
        Key key;
        int pops, questions;
        bool onBoardAfter;
        int cell;
        MenuButton button;
    };
    // Each case sends one real press and then four repeats. Right on the board moves five times,
    // from 90 to 95; Down on the menu stops at Credits; Enter's repeats press nothing, so the
    // board pops only the 1s' pair, and the menu starts one game without popping on it.
    const Case cases[] = {
        {"Enter on the board clears one group", true, Key::Press, 2, 0, true, 90, MenuButton::btNewGame},
        {"Escape on the board asks once", true, Key::Escape, 0, 1, true, 90, MenuButton::btNewGame},
        {"Right on the board moves on", true, Key::Right, 0, 0, true, 95, MenuButton::btNewGame},
        {"Enter on the menu starts one game and pops nothing", false, Key::Press, 0, 0, true, 90,
         MenuButton::btNewGame},
        {"Down on the menu moves to the last button", false, Key::Down, 0, 0, false, 90, MenuButton::btList},
        {"Escape on the menu does nothing", false, Key::Escape, 0, 0, false, 90, MenuButton::btNewGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedGame keyed;
        if (c.onBoard) {
            keyed.play(withBottomRows("..........", "1122334455"), 90);
        } else {
            // On the menu the mark is shown first, so that the first Down moves instead of only
            // showing the mark.
            keyed.focus.press(Key::Up);  // shows the mark only
        }
        // Escape's question is answered Cancel, so the game stays on the board and the repeats
        // could still ask again if they counted.
        keyed.platform.okAnswers = {false};
        keyed.press({c.key});
        keyed.press({c.key, c.key, c.key, c.key}, true);
        EXPECT_EQ(keyed.platform.countOf(Kind::Pop), c.pops);
        EXPECT_EQ(keyed.platform.countOf(Kind::AskOkCancel), c.questions);
        // This is an ASSERT because the checks below read the cell on the board and the button on
        // the menu, and only one of them means anything on the screen reached.
        ASSERT_EQ(keyed.game.screen().Pgame, c.onBoardAfter);
        if (c.onBoardAfter) {
            EXPECT_EQ(keyed.focus.cell(), c.cell);
        } else {
            EXPECT_EQ(keyed.focus.button(), c.button);
        }
    }
}

}  // namespace
}  // namespace zipglow
