// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

#include "searcher.h"

namespace zipglow {

/// Counts the boards a search makes against its limits, and looks at the clock and the cancel flag now
/// and then rather than at every board.
class SearchMeter {
  public:
    explicit SearchMeter(const SearchLimits& limits);

    /// Counts one board; false once the budget is spent, the time cap passed or the search cancelled.
    bool spend() {
        if (used_ >= limits_.boards || stopped_) {
            return false;
        }
        ++used_;
        if ((used_ & kLookEvery) == 0) {
            look();
        }
        return !stopped_;
    }
    /// Boards left in the budget.
    std::int64_t left() const { return stopped_ ? 0 : limits_.boards - used_; }
    std::int64_t used() const { return used_; }
    /// True when the clock or a cancel, not the budget, stopped the search.
    bool cutShort() const { return stopped_; }

  private:
    static constexpr std::int64_t kLookEvery = 255;
    void look();

    const SearchLimits& limits_;
    std::chrono::steady_clock::time_point deadline_;
    std::int64_t used_ = 0;
    bool stopped_ = false;
};

}  // namespace zipglow
