// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoring.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zipglow {
namespace {

constexpr std::array<std::int32_t, 10> kTargetByStage = {0,     1000,  3000,  6000,  8000,
                                                         10000, 13000, 15000, 17000, 20000};
// Entry x equals 2000 - 20 x²: three cells left give 2000 - 180 = 1820.
constexpr std::array<std::int32_t, 10> kBonusByCellsLeft = {2000, 1980, 1920, 1820, 1680,
                                                            1500, 1280, 1020, 720,  380};
constexpr std::int64_t kTargetStepAfterStage9 = 4000;

// Callers compute the value in 64 bits, so clamping here takes the place of any 32-bit overflow.
std::int32_t clampTo32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    return clampTo32(static_cast<std::int64_t>(a) + b);
}

std::int32_t groupPoints(std::int32_t count) {
    // A group of 100 cells scores 5 * 100 * 100 = 50000; for very large counts the 64-bit product
    // clamps instead of wrapping.
    return clampTo32(5 * static_cast<std::int64_t>(count) * count);
}

std::int32_t getTargetScore(std::int32_t stage) {
    if (stage >= 0 && stage < static_cast<std::int32_t>(kTargetByStage.size())) {
        return kTargetByStage[static_cast<std::size_t>(stage)];
    }
    // Stage 12 gives 20000 + 3 * 4000 = 32000; a negative stage also lands here, so stage -1 gives
    // 20000 - 10 * 4000 = -20000.
    return clampTo32(kTargetByStage.back() + (static_cast<std::int64_t>(stage) - 9) * kTargetStepAfterStage9);
}

std::int32_t getBonus(std::int32_t cellsLeft) {
    if (cellsLeft >= 0 && cellsLeft < static_cast<std::int32_t>(kBonusByCellsLeft.size())) {
        return kBonusByCellsLeft[static_cast<std::size_t>(cellsLeft)];
    }
    return 0;
}

}  // namespace zipglow
