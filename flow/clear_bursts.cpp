// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clear_bursts.h"

#include <algorithm>

#include "board/board.h"
#include "board/pop_stagger.h"

namespace zipglow {
namespace {

/// How far from `start` to `start + life` `now` is; below 0 before the start, above 1 after the end.
float progressOf(ClearBursts::Clock::time_point start, std::chrono::milliseconds life,
                 ClearBursts::Clock::time_point now) {
    // Float seconds over float seconds: 190 ms into a 380 ms life gives 0.5, and a start still
    // ahead, as a delayed burst's is, gives a value below 0.
    return std::chrono::duration<float>(now - start) / std::chrono::duration<float>(life);
}

}  // namespace

void ClearBursts::addClear(const std::vector<int>& cells, Rgb colour, std::int32_t points,
                           Clock::time_point at) {
    // Ended entries are dropped only here; at and running skip them by themselves, so until the
    // next clear they stay stored but unshown.
    std::erase_if(bursts_,
                  [at](const Started& burst) { return progressOf(burst.start, kBurstLife, at) > 1; });
    std::erase_if(points_,
                  [at](const Rising& rising) { return progressOf(rising.start, kPointsLife, at) > 1; });
    // An empty group adds nothing, but the pruning above has still run.
    if (cells.empty()) {
        return;
    }
    const int size = static_cast<int>(cells.size());
    int lowest = kRows;
    int highest = -1;
    int left = kColumns;
    int right = -1;
    for (int popped = 0; popped < size; ++popped) {
        const int cell = cells[static_cast<std::size_t>(popped)];
        // Each burst starts late by popDelayMs for its place in the pop order, so until then its
        // progress is below 0 and at leaves it out.
        bursts_.push_back({cell, colour, at + std::chrono::milliseconds(popDelayMs(popped, size))});
        lowest = std::min(lowest, rowOf(cell));
        highest = std::max(highest, rowOf(cell));
        left = std::min(left, columnOf(cell));
        right = std::max(right, columnOf(cell));
    }
    // The middle of the group's bounding box, each cell spanning one unit: columns 2 to 4 give (2
    // + 4 + 1) / 2 = 3.5.
    points_.push_back({points, (left + right + 1) / 2.0F, (lowest + highest + 1) / 2.0F, at});
}

ClearBursts::Frame ClearBursts::at(Clock::time_point now) const {
    Frame frame;
    for (const Started& burst : bursts_) {
        const float progress = progressOf(burst.start, kBurstLife, now);
        if (progress >= 0 && progress <= 1) {
            frame.bursts.push_back({burst.cell, burst.colour, progress});
        }
    }
    for (const Rising& rising : points_) {
        const float progress = progressOf(rising.start, kPointsLife, now);
        if (progress >= 0 && progress <= 1) {
            frame.points.push_back({rising.points, rising.column, rising.row, progress});
        }
    }
    return frame;
}

bool ClearBursts::running(Clock::time_point now) const {
    // A burst whose start is still ahead also counts, since its progress is below 0.
    return std::any_of(
               bursts_.begin(), bursts_.end(),
               [now](const Started& burst) { return progressOf(burst.start, kBurstLife, now) <= 1; }) ||
           std::any_of(points_.begin(), points_.end(), [now](const Rising& rising) {
               return progressOf(rising.start, kPointsLife, now) <= 1;
           });
}

void ClearBursts::clear() {
    bursts_.clear();
    points_.clear();
}

}  // namespace zipglow
