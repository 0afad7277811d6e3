// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/game_state.h"

namespace zipglow {

/// Everything a save holds: three numbers and the colour index of every cell, as written in the file.
struct SavedGame {
    std::int32_t highScore = 0;
    std::int32_t score = 0;
    std::int32_t stage = 0;
    std::array<ColourIndex, kCellCount> cells{};

    bool operator==(const SavedGame&) const = default;
};

/// NoSave: nothing worth reading (at most one byte). Unreadable: not a save. Read: `game` holds the save.
enum class SaveReadStatus { NoSave, Unreadable, Read };

/// What reading a save gave; `game` is all zeros unless the status is Read.
struct SaveReadResult {
    SaveReadStatus status = SaveReadStatus::NoSave;
    SavedGame game;
    /// For an Unreadable save that could not even be read (no permission, say): the system's reason.
    std::string readError = {};

    bool operator==(const SaveReadResult&) const = default;
};

/// The save text of a game: "highScore,score,stage" then the colour index of cells 0 to 99, one a line,
/// every line ended by CR LF. A hidden cell is written with the colour it still carries.
std::string saveText(const GameState& game, const Board& board);

/// Reads 103 decimal 32-bit integers separated by commas, CR LF or LF, each optionally preceded by spaces
/// or tabs, which may also stand before a line end or the end of the text; anything after the 103rd value is
/// ignored. A UTF-8 byte-order mark at the very start is passed over. Text of at most one byte (after the
/// mark) is NoSave; anything else that does not hold 103 such values is Unreadable.
SaveReadResult parseSave(std::string_view text);

/// Sets high score, score and stage, and calls setBlockColor with every saved cell value; touches
/// nothing else.
void applySave(const SavedGame& saved, GameState& game, Board& board);

}  // namespace zipglow
