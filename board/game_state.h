// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board.h"

namespace zipglow {

/// The numbers that hold a game besides its board; all start at 0 or empty.
struct GameState {
    std::int32_t highScore = 0;
    std::int32_t score = 0;
    std::int32_t stage = 0;
    std::int32_t stageTarget = 0;
    /// Points of the last cleared group.
    std::int32_t lastGain = 0;
    /// Cells in the group being cleared.
    std::int32_t count = 0;
    /// Visit marks of the current clearing: 0 not visited, -1 visited.
    std::array<std::int16_t, kCellCount> bufBlock{};
    /// Full path of the pop sound.
    std::string popSound;
};

}  // namespace zipglow
