// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

#include "searcher.h"

namespace zipglow {

/// The hint's budget in boards made: about 12 ms of a quiet core for a typical move and under 40 ms for
/// the worst, measured by bench/hint_bench, which also shows what a hundred times as much would add.
/// Half of it plays about 2 % worse.
inline constexpr std::int64_t kHintBoards = 120000;
/// The safety net on a busy machine: the hint is never later than this, even if then a little weaker.
inline constexpr std::chrono::milliseconds kHintTimeCap{90};

/// The limits of one hint.
inline SearchLimits hintLimits(std::uint64_t seed, const std::atomic<bool>* cancel = nullptr) {
    return SearchLimits{kHintBoards, kHintTimeCap, seed, cancel};
}

}  // namespace zipglow
