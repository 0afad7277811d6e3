// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input_queue.h"

#include <algorithm>
#include <utility>

#include "game.h"

namespace zipglow {

InputQueue::InputQueue(const Game& game, std::function<void()> afterEach,
                       std::function<void()> collectPending)
    : game_(game), afterEach_(std::move(afterEach)), collectPending_(std::move(collectPending)) {}

void InputQueue::run(InputKind kind, std::function<void()> handler) {
    if (busy_) {
        // A handler asked for while another runs is held as a task that calls run() again once
        // busy_ is false.
        hold(kind, [this, kind, handler = std::move(handler)] { run(kind, handler); });
        return;
    }
    busy_ = true;
    const int boardChangesBefore = game_.boardChanges();
    handler();
    if (afterEach_) {
        afterEach_();
    }
    // A stage ended or a game was dealt: collectPending_ delivers waiting input while busy_ still
    // holds it, and then all held clicks and keys are dropped together.
    if (game_.boardChanges() != boardChangesBefore) {
        if (collectPending_) {
            collectPending_();
        }
        dropHeldPlayerInput();
    }
    // busy_ is cleared first, so the held tasks run their handlers instead of holding them again.
    busy_ = false;
    deliverHeld();
}

void InputQueue::hold(InputKind kind, std::function<void()> task) {
    held_.push_back({kind, std::move(task)});
}

void InputQueue::dropHeldPlayerInput() {
    std::erase_if(held_, [](const Held& held) { return held.kind == InputKind::Player; });
}

void InputQueue::deliverHeld() {
    // Only the outermost delivery loops, so that a long line of held input does not nest.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (!held_.empty()) {
        // The entry is taken off the deque before it runs, since the task may add to held_.
        Held next = std::move(held_.front());
        held_.pop_front();
        next.task();
    }
    delivering_ = false;
}

}  // namespace zipglow
