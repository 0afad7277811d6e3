// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"

#include <gtest/gtest.h>

namespace zipglow {
namespace {

// The expected place of each cell is its column or row times 33, so cell 99 (column 9, row 9)
// lands at 9 * 33 = 297 on both axes. A freshly built Board is checked separately and already
// holds red in its cells.
TEST(BoardTest, CreatedCellsAreVisibleTemplateRedOnTheGrid) {
    Board board;
    board[0].colour = kPalette[4];  // the others copy cell 0's current colour
    board.createCells();
    for (int index = 0; index < kCellCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(board[index].visible);
        EXPECT_EQ(board[index].colour, kPalette[4]);
        EXPECT_EQ(board[index].left, columnOf(index) * 33);
        EXPECT_EQ(board[index].top, rowOf(index) * 33);
    }
    EXPECT_EQ(board[99].left, 297);
    EXPECT_EQ(board[99].top, 297);
    EXPECT_EQ(Board()[42].colour, rgb(255, 0, 0));
}

// One row of the setBlockColor table: the colour cell 17 holds first, the number passed, the
// colour and visibility expected afterwards, and the number getBlockColor should then report.
struct ColourCase {
    const char* name;
    Rgb before;
    int set;
    Rgb after;
    bool visible;
    int readBack;
};

// Lets gtest show a failing case by its name field rather than by the raw bytes of the struct.
void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

class SetBlockColorTest : public testing::TestWithParam<ColourCase> {};

TEST_P(SetBlockColorTest, SetsColourAndVisibility) {
    const ColourCase& c = GetParam();
    Board board;
    board[17].colour = c.before;
    board.setBlockColor(17, c.set);
    EXPECT_EQ(board[17].colour, c.after);
    EXPECT_EQ(board[17].visible, c.visible);
    EXPECT_EQ(board.getBlockColor(17), c.readBack);
}

// 0 hides the cell and paints it black, and 3 and 5 pick fixed colours. Above 5 only makes the
// cell visible, and a negative number only hides it; both keep the old colour. getBlockColor reads
// 0 for the template red and for a colour that is no exact palette entry, even on a visible cell.
// The lambda makes each case's name the suffix of its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetBlockColorTest,
    testing::Values(ColourCase{"zero_is_hidden_black", kPalette[2], 0, rgb(0, 0, 0), false, 0},
                    ColourCase{"three_is_green", kPalette[1], 3, rgb(23, 169, 16), true, 3},
                    ColourCase{"five_is_purple", kTemplateColour, 5, rgb(171, 19, 166), true, 5},
                    ColourCase{"above_five_keeps_colour_visible", kPalette[1], 7, kPalette[1], true, 1},
                    ColourCase{"negative_keeps_colour_hidden", kPalette[4], -1, kPalette[4], false, 4},
                    ColourCase{"template_red_reads_zero", kTemplateColour, 9, kTemplateColour, true, 0},
                    ColourCase{"one_unit_off_reads_zero", rgb(49, 116, 201), 6, rgb(49, 116, 201), true, 0}),
    [](const testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zipglow
