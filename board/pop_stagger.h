// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

namespace zipglow {

/// The longest a group's pops are spread over, from its first pop to its last, in milliseconds: a large
/// group rattles for a moment, and is over before the player's next move is likely.
inline constexpr int kPopSpreadMs = 300;
/// How far apart the pops of a small group sound, in milliseconds: far enough apart to be heard as pops of
/// their own, close enough that a group still sounds as one move.
inline constexpr int kPopStepMs = 30;

/// How long after a group starts to clear its pop number `popIndex` (from 0, in the order the cells pop)
/// sounds, for a group of `groupSize` cells: `kPopStepMs` apart, closer for groups too large to fit in
/// `kPopSpreadMs` that way, so that the last pop never comes later than that. 0 for a lone pop.
constexpr int popDelayMs(int popIndex, int groupSize) {
    if (groupSize < 2 || popIndex <= 0) {
        return 0;
    }
    const double step = std::min<double>(kPopStepMs, static_cast<double>(kPopSpreadMs) / (groupSize - 1));
    return std::min(static_cast<int>(popIndex * step + 0.5), kPopSpreadMs);
}

}  // namespace zipglow
