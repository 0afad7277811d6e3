// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <vector>

#include "platform/pacing_clock.h"

namespace zipglow {

/// A clock that moves only when told to, or when slept on; it records how long each sleep lasted.
class FakePacingClock : public PacingClock {
  public:
    Duration now() const override { return now_; }
    void sleepUntil(Duration moment) override {
        const Duration wake = std::max(now_, moment) + oversleepOnce;
        sleeps.push_back(wake - now_);
        now_ = wake;
        oversleepOnce = {};
    }
    void advance(Duration by) { now_ += by; }

    std::vector<Duration> sleeps;
    /// Added to the next sleep only, as a loaded system wakes a thread late.
    Duration oversleepOnce{};

  private:
    Duration now_{};
};

}  // namespace zipglow
