// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pacing_clock.h"

#include <thread>

namespace zipglow {

// Reads the steady clock as its time since the clock's epoch, so readings never go backwards and
// `sleepUntil` can turn them back into instants.
PacingClock::Duration SteadyPacingClock::now() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Rebuilds a steady_clock instant from the same epoch offset that `now` returns; a moment already
// passed returns at once.
void SteadyPacingClock::sleepUntil(Duration moment) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(moment));
}

}  // namespace zipglow
