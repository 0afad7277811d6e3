// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_focus.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game.h"

namespace zipglow {
namespace {

/// Squared distance between two board positions, in cells.
int distance2(int a, int b) {
    const int rows = rowOf(a) - rowOf(b);
    const int columns = columnOf(a) - columnOf(b);
    return rows * rows + columns * columns;
}

}  // namespace

KeyboardFocus::KeyboardFocus(Game& game) : game_(game) {}

void KeyboardFocus::press(Key key, bool autoRepeated) {
    // A held Enter must not clear group after group, nor a held Escape ask again and again to leave.
    if (autoRepeated && (key == Key::Press || key == Key::Escape)) {
        return;
    }
    settle();
    const Screen& screen = game_.screen();
    if (screen.Pgame) {
        pressOnBoard(key);
    } else if (screen.imgMenu) {
        pressOnMenu(key);
    }
    settle();
}

bool KeyboardFocus::revealMark() {
    const bool wasHidden = !marked_;
    marked_ = true;
    return wasHidden;
}

void KeyboardFocus::pressOnBoard(Key key) {
    if (key == Key::Escape) {
        // The window's close request; from the game screen it only ever leads back to the menu.
        game_.requestClose();
        return;
    }
    if (key == Key::Next || key == Key::Previous || revealMark()) {
        return;
    }
    if (key == Key::Press) {
        if (visible(cell_)) {
            game_.clickCell(cell_);
        }
        return;
    }
    cell_ = cellTowards(key);
}

void KeyboardFocus::pressOnMenu(Key key) {
    // Closing from the menu stays with the window's close button.
    if (key == Key::Left || key == Key::Right || key == Key::Escape || revealMark()) {
        return;
    }
    if (key == Key::Press) {
        game_.clickMenuButton(button_);
        return;
    }
    button_ = buttonTowards(key);
}

MenuButton KeyboardFocus::buttonTowards(Key key) const {
    std::vector<MenuButton> buttons;
    for (MenuButton button : kMenuButtons) {
        if (game_.screen().shows(button)) {
            buttons.push_back(button);
        }
    }
    if (buttons.empty()) {
        return button_;
    }
    const int count = static_cast<int>(buttons.size());
    const int at = static_cast<int>(std::find(buttons.begin(), buttons.end(), button_) - buttons.begin());
    int to = at;
    switch (key) {
        case Key::Up:  // arrows stop at the ends, Tab goes round
            to = std::max(at - 1, 0);
            break;
        case Key::Down:
            to = std::min(at + 1, count - 1);
            break;
        case Key::Previous:
            to = (at + count - 1) % count;
            break;
        case Key::Next:
            to = (at + 1) % count;
            break;
        case Key::Home:
        case Key::PageUp:
            to = 0;
            break;
        default:  // End, Page Down
            to = count - 1;
            break;
    }
    return buttons[static_cast<std::size_t>(to)];
}

void KeyboardFocus::settle() {
    if (!visible(cell_)) {
        cell_ = nearestVisible();
    }
    const Screen& screen = game_.screen();
    if (screen.shows(button_)) {
        return;
    }
    // Nearest shown button, looking one place up, one down, two up, ...
    const int at = static_cast<int>(button_);
    const int count = static_cast<int>(kMenuButtons.size());
    for (int distance = 1; distance < count; ++distance) {
        for (int position : {at - distance, at + distance}) {
            if (position >= 0 && position < count &&
                screen.shows(kMenuButtons[static_cast<std::size_t>(position)])) {
                button_ = kMenuButtons[static_cast<std::size_t>(position)];
                return;
            }
        }
    }
}

int KeyboardFocus::cellTowards(Key key) const {
    switch (key) {
        case Key::Up:
            return alongColumn(true, false);
        case Key::Down:
            return alongColumn(false, false);
        case Key::PageUp:
            return alongColumn(true, true);
        case Key::PageDown:
            return alongColumn(false, true);
        case Key::Left:
            return acrossColumns(true, false);
        case Key::Right:
            return acrossColumns(false, false);
        case Key::Home:
            return acrossColumns(true, true);
        case Key::End:
            return acrossColumns(false, true);
        default:
            return cell_;
    }
}

int KeyboardFocus::alongColumn(bool up, bool farthest) const {
    const int step = up ? -kColumns : kColumns;
    int found = cell_;
    for (int index = cell_ + step; index >= 0 && index < kCellCount; index += step) {
        if (visible(index)) {
            found = index;
            if (!farthest) {
                break;
            }
        }
    }
    return found;
}

int KeyboardFocus::acrossColumns(bool left, bool farthest) const {
    const int step = left ? -1 : 1;
    const int row = rowOf(cell_);
    int found = cell_;
    for (int column = columnOf(cell_) + step; column >= 0 && column < kColumns; column += step) {
        // Nearest row first, the lower of two equally near: that is where the cells are.
        int best = -1;
        for (int other = 0; other < kRows; ++other) {
            const int index = other * kColumns + column;
            if (visible(index) && (best < 0 || std::abs(other - row) <= std::abs(rowOf(best) - row))) {
                best = index;
            }
        }
        if (best >= 0) {
            found = best;
            if (!farthest) {
                break;
            }
        }
    }
    return found;
}

int KeyboardFocus::nearestVisible() const {
    // Scanning from the bottom row up and left to right, a later cell wins only when strictly nearer: of
    // two equally near cells the lower, then the left one.
    int found = -1;
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            const int index = row * kColumns + column;
            if (visible(index) && (found < 0 || distance2(index, cell_) < distance2(found, cell_))) {
                found = index;
            }
        }
    }
    return found < 0 ? cell_ : found;
}

bool KeyboardFocus::visible(int index) const {
    return index >= 0 && index < kCellCount && game_.board()[index].visible;
}

}  // namespace zipglow
