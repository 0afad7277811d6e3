// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

namespace zipglow {

// Reads each cell from its row and column in the picture: 'h' makes a hidden cell with colour 1,
// '.' sets colour 0, and a digit sets its own value as the colour.
Board boardFrom(const BoardPicture& picture) {
    Board board;
    for (int index = 0; index < kCellCount; ++index) {
        const char symbol =
            picture[static_cast<std::size_t>(rowOf(index))][static_cast<std::size_t>(columnOf(index))];
        if (symbol == 'h') {
            board.setBlockColor(index, 1);
            board[index].visible = false;
        } else {
            board.setBlockColor(index, symbol == '.' ? 0 : symbol - '0');
        }
    }
    return board;
}

BoardPicture withBottomRows(const std::string& row8, const std::string& row9) {
    BoardPicture picture;
    // Every row but the two bottom ones stays empty; row8 and row9 are taken as given, their
    // length unchecked.
    picture.fill(std::string(kColumns, '.'));
    picture[8] = row8;
    picture[9] = row9;
    return picture;
}

BoardPicture pictureOf(const Board& board) {
    BoardPicture picture;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell& cell = board[index];
        // A hidden cell prints as 'h' unless its colour is kBlack, which prints as '.'.
        char symbol = 'h';
        if (cell.visible) {
            symbol = static_cast<char>('0' + board.getBlockColor(index));
        } else if (cell.colour == kBlack) {
            symbol = '.';
        }
        picture[static_cast<std::size_t>(rowOf(index))].push_back(symbol);
    }
    return picture;
}

}  // namespace zipglow
