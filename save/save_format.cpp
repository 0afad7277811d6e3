// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_format.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace zipglow {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kValueCount = 3 + kCellCount;

// Moves past the separator after a value; the end of the text also ends a value. Blanks before a line
// end or the end of the text carry no meaning (an editor may leave them), so they are passed over too.
bool skipSeparator(std::string_view text, std::size_t& at) {
    if (at < text.size() && text[at] == ',') {
        ++at;
        return true;
    }
    const std::size_t lineEnd = std::min(text.find_first_not_of(" \t", at), text.size());
    if (lineEnd == text.size()) {
        at = lineEnd;
        return true;
    }
    if (text[lineEnd] == '\n') {
        at = lineEnd + 1;
        return true;
    }
    if (text.substr(lineEnd, 2) == kLineEnd) {
        at = lineEnd + 2;
        return true;
    }
    return false;
}

// One value at `at`: blanks, an optional minus, decimal digits, then a separator.
bool readValue(std::string_view text, std::size_t& at, std::int32_t& value) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc{}) {
        return false;  // no digits, or outside the 32-bit range
    }
    at += static_cast<std::size_t>(end - first);
    return skipSeparator(text, at);
}

}  // namespace

std::string saveText(const GameState& game, const Board& board) {
    std::string text = std::to_string(game.highScore) + ',' + std::to_string(game.score) + ',' +
                       std::to_string(game.stage) + std::string(kLineEnd);
    for (int index = 0; index < kCellCount; ++index) {
        text += std::to_string(board.getBlockColor(index));
        text += kLineEnd;
    }
    return text;
}

SaveReadResult parseSave(std::string_view text) {
    // Only a file of at most one byte is no save; one with a byte-order mark and little else is a file
    // that holds no readable save.
    if (text.size() <= 1) {
        return {SaveReadStatus::NoSave, {}};
    }
    // An editor may put a byte-order mark before the first value when it writes the file as UTF-8.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::array<std::int32_t, kValueCount> values{};
    std::size_t at = 0;
    for (std::int32_t& value : values) {
        if (!readValue(text, at, value)) {
            return {SaveReadStatus::Unreadable, {}};
        }
    }
    SavedGame game{values[0], values[1], values[2], {}};
    for (std::size_t cell = 0; cell < game.cells.size(); ++cell) {
        game.cells[cell] = values[3 + cell];
    }
    return {SaveReadStatus::Read, game};
}

void applySave(const SavedGame& saved, GameState& game, Board& board) {
    game.highScore = saved.highScore;
    game.score = saved.score;
    game.stage = saved.stage;
    for (int index = 0; index < kCellCount; ++index) {
        board.setBlockColor(index, saved.cells[static_cast<std::size_t>(index)]);
    }
}

}  // namespace zipglow
