// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zipglow {

/// a + b, held at the 32-bit limits instead of overflowing (a save file may hold any 32-bit value).
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);

/// Points for a cleared group of `count` cells: 5 * count².
std::int32_t groupPoints(std::int32_t count);

/// The score a stage must reach: a table up to stage 9, then 4000 more per stage, held at 32-bit limits.
std::int32_t getTargetScore(std::int32_t stage);

/// Bonus for the cells left when a stage ends: 2000 - 20 * x² for 0 to 9 cells, otherwise nothing.
std::int32_t getBonus(std::int32_t cellsLeft);

}  // namespace zipglow
