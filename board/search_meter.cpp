// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search_meter.h"

namespace zipglow {

SearchMeter::SearchMeter(const SearchLimits& limits)
    : limits_(limits), deadline_(std::chrono::steady_clock::now() + limits.timeCap) {
    // Looking once at the start means a cancel already raised or a zero time cap stops the very
    // first spend.
    look();
}

void SearchMeter::look() {
    const bool cancelled = limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed);
    // Once set, stopped_ is never cleared.
    stopped_ = stopped_ || cancelled || std::chrono::steady_clock::now() >= deadline_;
}

}  // namespace zipglow
