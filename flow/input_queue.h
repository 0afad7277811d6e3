// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>

namespace zipglow {

class Game;

/// What a piece of input is, for what becomes of it while it waits its turn.
enum class InputKind {
    /// A click or a key: aimed at the board or the menu that the player saw when it was made.
    Player,
    /// The window's close request: it always keeps its turn.
    Close,
};

/// One handler of the game at a time. An animation runs to its end inside the handler that started it, and
/// the window system is served during its pauses, so input can arrive while a handler runs: it is held and
/// handled afterwards, in the order it came. Held clicks and keys do not outlive a stage end or New Game's
/// deal: the board they were aimed at is gone, so they are dropped; a held close request still counts.
class InputQueue {
  public:
    /// `afterEach` runs after every handler, held ones included, to show what the handler left behind.
    /// `collectPending` runs after a handler in which a stage ended or a new game was dealt, while input is
    /// still being held: it lets the window system hand over what the player sent meanwhile and has not been
    /// delivered yet, so that it is dropped too.
    InputQueue(const Game& game, std::function<void()> afterEach, std::function<void()> collectPending);

    /// Runs `handler` now, or holds it when another one is running.
    void run(InputKind kind, std::function<void()> handler);
    /// Holds `task` to run once the running handler has returned, in its place among the held input; the
    /// task itself is no handler (it may run one).
    void hold(InputKind kind, std::function<void()> task);
    /// Whether a handler is running.
    bool busy() const { return busy_; }

  private:
    struct Held {
        InputKind kind;
        std::function<void()> task;
    };
    void deliverHeld();
    void dropHeldPlayerInput();

    const Game& game_;
    std::function<void()> afterEach_;
    std::function<void()> collectPending_;
    bool busy_ = false;
    bool delivering_ = false;
    std::deque<Held> held_;
};

}  // namespace zipglow
