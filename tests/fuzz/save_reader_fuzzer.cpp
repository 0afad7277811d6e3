// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes in save.dat: reading them must never crash or hang, and must end either in a game the board
// can show or in the no-save / unreadable path that deals a fresh board.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "board/board.h"
#include "board/game_state.h"
#include "save/save_format.h"

namespace {

using namespace zipglow;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "save reader broke its promise: %s\n", what);
        std::abort();
    }
}

bool isPaletteColour(Rgb colour) {
    for (const Rgb entry : kPalette) {
        if (colour == entry) {
            return true;
        }
    }
    return false;
}

bool inPalette(std::int32_t value) {
    return value >= 0 && value <= kColourCount;
}

// The board a save gives: every cell shows a palette colour or keeps the colour cells are created in, and is
// visible exactly when its saved value is positive.
void checkRestoredBoard(const SavedGame& saved, const Board& board) {
    for (int index = 0; index < kCellCount; ++index) {
        const Cell& cell = board[index];
        const std::int32_t value = saved.cells[static_cast<std::size_t>(index)];
        require(cell.visible == (value > 0), "a cell is visible exactly when its saved value is positive");
        if (inPalette(value)) {
            require(cell.colour == kPalette[static_cast<std::size_t>(value)], "a saved colour is shown");
        } else {
            require(cell.colour == kTemplateColour, "an unknown value keeps the created colour");
        }
        require(cell.colour == kTemplateColour || isPaletteColour(cell.colour), "every colour is drawable");
        require(cell.top == homeTop(index) && cell.left == homeLeft(index), "cells stay at home");
    }
}

// Saving the restored game and reading it again gives the same numbers, and the same cells wherever the
// first save held a colour index; any other value comes back as 0, the index of no palette colour.
void checkSavedAgain(const SavedGame& saved, const GameState& game, const Board& board) {
    const SaveReadResult again = parseSave(saveText(game, board));
    require(again.status == SaveReadStatus::Read, "a saved game reads back");
    require(again.game.highScore == saved.highScore && again.game.score == saved.score &&
                again.game.stage == saved.stage,
            "numbers survive a second save");
    for (std::size_t cell = 0; cell < saved.cells.size(); ++cell) {
        const std::int32_t expected = inPalette(saved.cells[cell]) ? saved.cells[cell] : 0;
        require(again.game.cells[cell] == expected, "cells survive a second save");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SaveReadResult read = parseSave(text);
    switch (read.status) {
        case SaveReadStatus::NoSave:
            require(size <= 1, "only a file of at most one byte is no save");
            require(read.game == SavedGame{}, "no save carries no game");
            return 0;
        case SaveReadStatus::Unreadable:
            require(size > 1, "an unreadable save has more than one byte");
            require(read.game == SavedGame{}, "an unreadable save carries no game");
            return 0;
        case SaveReadStatus::Read:
            break;
    }
    GameState game;
    Board board;
    applySave(read.game, game, board);
    require(game.highScore == read.game.highScore && game.score == read.game.score &&
                game.stage == read.game.stage,
            "the numbers are taken as saved");
    checkRestoredBoard(read.game, board);
    checkSavedAgain(read.game, game, board);
    return 0;
}
