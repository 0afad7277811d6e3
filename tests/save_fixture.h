// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace zipglow {

/// The text of a save told apart from every other by its high score: the score, the stage and the
/// colours of the cells all follow from it.
std::string saveScoring(std::int32_t highScore);

}  // namespace zipglow
