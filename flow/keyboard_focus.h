// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "screen.h"

namespace zipglow {

class Game;

/// The keys the game answers, whatever the keyboard calls them.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    /// Tab and Shift+Tab.
    Next,
    Previous,
    /// Enter or Space: what a left click on the focused cell or button does.
    Press,
    /// The window's close request on the game screen.
    Escape,
};

/// Where the keyboard is on each screen, and what each key does there. A key that acts leads into the
/// game's own handler for the click it stands for, so every rule, animation and save behaves as with the
/// mouse. The focus is kept on the board and on the menu at once; each screen uses its own.
class KeyboardFocus {
  public:
    /// The board focus starts at the bottom left, where the cells gather as the board empties, the menu
    /// focus on New Game; the mark is hidden until the first key.
    explicit KeyboardFocus(Game& game);

    /// One key on the screen that is up. While the mark is hidden a key only shows it; once it shows, a key
    /// moves the focus or runs the handler of the focused cell or button to its end, animations included.
    /// A key held down and repeated by the keyboard (`autoRepeated`) moves the focus again and again, but
    /// presses nothing and closes nothing. Keys a screen has no use for do nothing.
    void press(Key key, bool autoRepeated = false);
    /// The mouse clicked somewhere in the window: the mark is hidden until the next key.
    void hideMark() { marked_ = false; }
    /// The mouse clicked this cell or button: the focus moves there (hidden), so keys carry on from it.
    void follow(int cell) { cell_ = cell; }
    void follow(MenuButton button) { button_ = button; }
    /// Brings the focus back onto what is shown, after any handler: the same board position while its
    /// cell is visible, otherwise the nearest visible cell; the same button unless it is hidden, otherwise
    /// the nearest shown one, the upper one first.
    void settle();

    /// Whether the focus is drawn: only once a key has been pressed, and until the next mouse click.
    bool marked() const { return marked_; }
    /// The focused board position, 0..99; its cell is visible unless no cell on the board is.
    int cell() const { return cell_; }
    MenuButton button() const { return button_; }

  private:
    void pressOnBoard(Key key);
    void pressOnMenu(Key key);
    /// Shows the mark; true when it was hidden, so that the key only showed where the focus is.
    bool revealMark();
    /// The shown button a move key leads to from the focus.
    MenuButton buttonTowards(Key key) const;
    /// The cell a move key leads to from the focus, or the focus itself when there is none that way.
    int cellTowards(Key key) const;
    /// The next (or the last) visible cell above or below the focus, in its column.
    int alongColumn(bool up, bool farthest) const;
    /// The next (or the last) column left or right of the focus that holds a visible cell, and in it the
    /// visible cell nearest the focus's row.
    int acrossColumns(bool left, bool farthest) const;
    /// The visible cell nearest the focus, or the focus when no cell is visible.
    int nearestVisible() const;
    bool visible(int index) const;

    Game& game_;
    bool marked_ = false;
    int cell_ = (kRows - 1) * kColumns;
    MenuButton button_ = MenuButton::btNewGame;
};

}  // namespace zipglow
