// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace zipglow {

/// Waits `milliseconds` on the event thread while answering whatever the window system sends (pings,
/// exposes, requests from the session or from another copy of the game). Clicks, keys and close requests
/// are held back and reach the window, in order, once the event loop runs in full again. Off the event
/// thread, or before there is an application, it simply sleeps.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
void waitServingWindowSystem(int milliseconds);

/// Waits in the same way for up to `milliseconds`, but a click or a key press ends the wait and goes no
/// further; true when one did. The rest of the player's input meanwhile (moves, releases, the wheel, and the
/// presses a key held down since before repeats) is dropped. Off the event thread it simply sleeps.
bool waitServingWindowSystemUntilInput(int milliseconds);

/// Waits in the same way until `done` gives true, asking it every few milliseconds: for the disk at a quit
/// or at the session's end, so that a stalled disk never leaves a window that does not answer, and a
/// signal that ends the session is still served.
void waitServingWindowSystemUntil(const std::function<bool()>& done);

}  // namespace zipglow
