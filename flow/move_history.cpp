// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_history.h"

#include <utility>

namespace zipglow {

// Keeps two stacks of positions: played pushes the position before a move and empties redo, while
// undo and redo each pop one stack and push the current position onto the other.
void MoveHistory::played(Position before) {
    undo_.push_back(std::move(before));
    redo_.clear();
}

void MoveHistory::clear() {
    undo_.clear();
    redo_.clear();
}

MoveHistory::Position MoveHistory::undo(Position now) {
    // Calling back() on an empty vector is undefined behaviour, which is why undo requires
    // canUndo() to be true first.
    Position before = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(std::move(now));
    return before;
}

MoveHistory::Position MoveHistory::redo(Position now) {
    Position after = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(std::move(now));
    return after;
}

}  // namespace zipglow
