// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "board/player_text.h"

namespace zipglow {

/// Why a save could not be written or read, as the player reads it: the common reasons (a full disk, a
/// read-only disk, no permission, something on the way that is not a folder, another copy of the game) in
/// the game's own words, so in the player's language; any other reason in the system's words as they came.
TextArgument saveFailureReason(const std::string& reason);

}  // namespace zipglow
