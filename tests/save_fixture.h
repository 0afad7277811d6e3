// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "save/save_slot.h"

namespace zipglow {

/// The text of a save told apart from every other by its high score: the score, the stage and the
/// colours of the cells all follow from it.
std::string saveScoring(std::int32_t highScore);

/// The high score of the save that `slot` reads; the test fails when it reads none.
std::int32_t highScoreRead(SaveSlot& slot);

}  // namespace zipglow
