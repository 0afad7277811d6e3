// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace zipglow {

/// What a click on one cell would do now: the board positions of the cells it would pop, the clicked one
/// first, and the points they would score. Empty, with no points, where a click would do nothing.
struct GroupPreview {
    std::vector<int> cells;
    std::int32_t points = 0;

    bool empty() const { return cells.empty(); }
    bool operator==(const GroupPreview&) const = default;
};

}  // namespace zipglow
