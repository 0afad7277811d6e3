// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace zipglow {

/// The time source that paces animations: a monotonic reading and a way to wait for a moment.
/// Tests drive a fake one by hand; the game uses the system's steady clock.
class PacingClock {
  public:
    using Duration = std::chrono::nanoseconds;

    virtual ~PacingClock() = default;
    /// Time since an arbitrary fixed origin; never goes backwards.
    virtual Duration now() const = 0;
    /// Returns no earlier than `moment` (as read by `now`); returns at once when it has passed.
    virtual void sleepUntil(Duration moment) = 0;
};

/// The system's steady clock, sleeping the calling thread.
class SteadyPacingClock : public PacingClock {
  public:
    Duration now() const override;
    void sleepUntil(Duration moment) override;
};

}  // namespace zipglow
