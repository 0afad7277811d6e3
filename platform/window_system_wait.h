// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zipglow {

/// Waits `milliseconds` on the event thread while answering whatever the window system sends (pings,
/// exposes, requests from the session or from another copy of the game). Clicks, keys and close requests
/// are held back and reach the window, in order, once the event loop runs in full again. Off the event
/// thread, or before there is an application, it simply sleeps.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
void waitServingWindowSystem(int milliseconds);

}  // namespace zipglow
