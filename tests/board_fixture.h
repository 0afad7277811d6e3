// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "board/board.h"

namespace zipglow {

/// Ten rows of ten characters: '.' an empty cell (hidden, black), '1' to '5' a visible cell of that colour,
/// 'h' a hidden cell that still carries colour 1.
using BoardPicture = std::array<std::string, kRows>;

Board boardFrom(const BoardPicture& picture);

/// A picture with only its two bottom rows filled in.
BoardPicture withBottomRows(const std::string& row8, const std::string& row9);

/// The same picture of a board: '.' for hidden black cells, a digit for visible ones, 'h' otherwise.
BoardPicture pictureOf(const Board& board);

}  // namespace zipglow
