// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/save_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace zipglow {
namespace {

// A sample save as its 103 values: 1500, 1000, 2, then cells running -1, 0, ..., 6 over and over.
std::vector<std::string> sampleValues() {
    // The header values come first in save order (high score, score, stage) and the cells follow,
    // so cell i is values[i + 3].
    std::vector<std::string> values = {"1500", "1000", "2"};
    for (int index = 0; index < kCellCount; ++index) {
        // index % 8 - 1 cycles through -1, 0, 1, ..., 6: cell 0 holds -1, cell 7 holds 6 and cell
        // 8 holds -1 again, so the sample covers a negative value and zero as well as positive
        // ones.
        values.push_back(std::to_string(index % 8 - 1));
    }
    return values;
}

// The parsed form of sampleValues(), with the same three header numbers and the same cycling cell
// values, and the expected result for every readable text.
SavedGame sampleGame() {
    SavedGame game{1500, 1000, 2, {}};
    for (int index = 0; index < kCellCount; ++index) {
        game.cells[static_cast<std::size_t>(index)] = index % 8 - 1;
    }
    return game;
}

// The values laid out as the game writes them: the first three on one line, then one a line.
std::string textOf(const std::vector<std::string>& values, const std::string& lineEnd = "\r\n") {
    std::string text;
    for (std::size_t at = 0; at < values.size(); ++at) {
        // The first two values end with a comma and every other value with lineEnd, so the header
        // becomes "1500,1000,2" plus lineEnd and each cell gets a line of its own; with lineEnd
        // "," the whole text is one comma-separated run that ends in a comma.
        text += values[at] + (at < 2 ? "," : lineEnd);
    }
    return text;
}

// Positions 0 to 2 are the header and 3 to 102 are the cells, so at 102 replaces the last cell.
std::vector<std::string> sampleWith(std::size_t at, const std::string& value) {
    std::vector<std::string> values = sampleValues();
    values[at] = value;
    return values;
}

TEST(SaveTextTest, ScoresThenTheColourIndexOfEveryCellOneALine) {
    Board board = boardFrom({"1........2", "3.........", "..........", "..........", "..h.......",
                             ".....4....", "..........", "..........", "..........", ".........5"});
    board[77].colour = kTemplateColour;  // visible, but in no palette colour
    GameState game;
    game.highScore = 1500;
    game.score = 1000;
    game.stage = 2;

    // Cell 42 is hidden and still carries colour 1, so it is saved as 1.
    const std::map<int, int> coloured = {{0, 1}, {9, 2}, {10, 3}, {42, 1}, {55, 4}, {99, 5}};
    // The header shares one line with commas, and every line, the last one included, ends in CRLF;
    // cells absent from the map, the blank '.' cells and cell 77 among them, are expected as 0.
    std::string expected = "1500,1000,2\r\n";
    for (int index = 0; index < kCellCount; ++index) {
        expected += std::to_string(coloured.contains(index) ? coloured.at(index) : 0) + "\r\n";
    }
    EXPECT_EQ(saveText(game, board), expected);
}

TEST(SaveRoundTripTest, GivesBackScoresStageAndEveryCellWithHiddenColoursShown) {
    const BoardPicture picture = {"1234512345", "h.h.h.h.h.", "5432154321", "..........", "1111122222",
                                  "3h3h3h3h3h", "4545454545", "..........", "12345.....", "hhhhh54321"};
    GameState game;
    // The 32-bit extremes check that no value is clipped or wrapped on its way through the text.
    game.highScore = std::numeric_limits<std::int32_t>::max();
    game.score = std::numeric_limits<std::int32_t>::min();
    game.stage = 12;

    const SaveReadResult read = parseSave(saveText(game, boardFrom(picture)));
    ASSERT_EQ(read.status, SaveReadStatus::Read);
    GameState restored;
    // A sentinel: applySave is expected to leave the stage target alone, so 777 must survive.
    restored.stageTarget = 777;
    Board restoredBoard;
    applySave(read.game, restored, restoredBoard);

    EXPECT_EQ(restored.highScore, game.highScore);
    EXPECT_EQ(restored.score, game.score);
    EXPECT_EQ(restored.stage, 12);
    EXPECT_EQ(restored.stageTarget, 777);
    // Hidden cells come back visible in their colour, so each 'h' in the picture is expected as a
    // '1'.
    BoardPicture shown = picture;
    for (std::string& row : shown) {
        std::replace(row.begin(), row.end(), 'h', '1');
    }
    EXPECT_EQ(pictureOf(restoredBoard), shown);
}

TEST(ApplySaveTest, ValuesOutsideTheColoursSetOnlyVisibility) {
    std::vector<std::string> values = sampleValues();
    const std::vector<std::string> cells = {"7", "-3", "0", "5", "-2147483648"};
    // Overwrites values 3 to 7, which are the first five cells.
    std::copy(cells.begin(), cells.end(), values.begin() + 3);
    const SaveReadResult read = parseSave(textOf(values));
    ASSERT_EQ(read.status, SaveReadStatus::Read);

    // Every cell of the top row starts in colour 3, which is the colour a cell keeps when its
    // saved value is no palette colour.
    Board board = boardFrom({"3333333333", "..........", "..........", "..........", "..........",
                             "..........", "..........", "..........", "..........", ".........."});
    GameState game;
    applySave(read.game, game, board);
    // Per value: 7 keeps colour 3 and shows the cell; -3 and the 32-bit minimum keep colour 3 and
    // hide it; 0 turns the cell black and hidden; 5 gives palette colour 5, shown.
    const Cell expected[] = {{kPalette[3], true},
                             {kPalette[3], false},
                             {kBlack, false},
                             {kPalette[5], true},
                             {kPalette[3], false}};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(board[index].colour, expected[index].colour) << cells[static_cast<std::size_t>(index)];
        EXPECT_EQ(board[index].visible, expected[index].visible) << cells[static_cast<std::size_t>(index)];
    }
}

struct TextCase {
    const char* name;
    std::string text;
};

// Google Test prints a parameter through PrintTo when a case fails, so the case's name appears
// rather than its raw text.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// Gives each case its name as the test's suffix; Google Test accepts only letters, digits and
// underscores there, hence the snake_case names.
std::string caseName(const testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

class ReadableSaveTest : public testing::TestWithParam<TextCase> {};

TEST_P(ReadableSaveTest, ReadsTheSampleGame) {
    // Every readable variant must parse to exactly the sample game, with status Read.
    EXPECT_EQ(parseSave(GetParam().text), (SaveReadResult{SaveReadStatus::Read, sampleGame()}));
}

std::vector<std::string> withBlanks() {
    std::vector<std::string> values = sampleValues();
    for (std::size_t at = 0; at < values.size(); ++at) {
        // Even positions get two spaces and odd ones a tab and a space, so blanks appear both at
        // the start of a line and right after a comma.
        values[at] = (at % 2 == 0 ? "  " : "\t ") + values[at];
    }
    return values;
}

// Each variant differs from the plain CRLF text in one way; no_final_line_end cuts the closing
// "\r\n" by dropping two bytes, and anything after the 103rd value's line end is ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadableSaveTest,
    testing::Values(
        TextCase{"crlf", textOf(sampleValues())}, TextCase{"lf_only", textOf(sampleValues(), "\n")},
        TextCase{"blanks_before_values", textOf(withBlanks())},
        TextCase{"blanks_before_line_ends", textOf(sampleValues(), " \t \r\n")},
        TextCase{"blanks_before_lf_only", textOf(sampleValues(), "  \n")},
        TextCase{"byte_order_mark", "\xEF\xBB\xBF" + textOf(sampleValues())},
        TextCase{"commas_only", textOf(sampleValues(), ",")},
        TextCase{"no_final_line_end", textOf(sampleValues()).substr(0, textOf(sampleValues()).size() - 2)},
        TextCase{"blank_then_no_final_line_end",
                 textOf(sampleValues()).substr(0, textOf(sampleValues()).size() - 2) + "\t "},
        TextCase{"content_after_the_last_value", textOf(sampleValues()) + "\r\n12\r\nnot a save, x"}),
    caseName);

class UnreadableSaveTest : public testing::TestWithParam<TextCase> {};

TEST_P(UnreadableSaveTest, IsUnreadable) {
    // A rejected text gives status Unreadable together with a default SavedGame, not a partly
    // filled one.
    EXPECT_EQ(parseSave(GetParam().text), (SaveReadResult{SaveReadStatus::Unreadable, {}}));
}

std::vector<std::string> withoutLast() {
    std::vector<std::string> values = sampleValues();
    values.pop_back();
    return values;
}

std::vector<std::string> withEmptyLineAt(std::size_t at) {
    std::vector<std::string> values = sampleValues();
    // The empty string makes textOf write a bare line end, so the text has an empty line and 104
    // values.
    values.insert(values.begin() + static_cast<std::ptrdiff_t>(at), "");
    return values;
}

// Compared with the readable cases: blanks before a comma or inside a value fail, though blanks
// before a line end pass. A byte order mark is accepted only once and only at the start. A lone CR
// does not end a line. Trailing text on the last value's own line fails, though text after its
// line end is ignored. 2147483648 and -2147483649 are each one past a 32-bit limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableSaveTest,
    testing::Values(TextCase{"only_102_values", textOf(withoutLast())}, TextCase{"word", "abc"},
                    TextCase{"line_end_only", "\r\n"},
                    TextCase{"letter_in_first_line", textOf(sampleWith(2, "x"))},
                    TextCase{"above_32_bits", textOf(sampleWith(0, "2147483648"))},
                    TextCase{"below_32_bits", textOf(sampleWith(60, "-2147483649"))},
                    TextCase{"empty_line_in_the_middle", textOf(withEmptyLineAt(50))},
                    TextCase{"blank_before_a_comma", textOf(sampleWith(0, "1500 "))},
                    TextCase{"blank_inside_a_value", textOf(sampleWith(10, "4 4"))},
                    TextCase{"byte_order_mark_later", textOf(sampleWith(10,
                                                                        "\xEF\xBB\xBF"
                                                                        "4"))},
                    TextCase{"two_byte_order_marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + textOf(sampleValues())},
                    TextCase{"byte_order_mark_only", "\xEF\xBB\xBF"},
                    TextCase{"byte_order_mark_and_line_end", "\xEF\xBB\xBF\n"},
                    TextCase{"plus_sign", textOf(sampleWith(10, "+4"))},
                    TextCase{"decimal_point", textOf(sampleWith(1, "1000.5"))},
                    TextCase{"bare_minus", textOf(sampleWith(20, "-"))},
                    TextCase{"lone_cr_between_values", textOf(sampleValues(), "\r")},
                    TextCase{"last_value_followed_by_garbage", textOf(sampleWith(102, "5x"))}),
    caseName);

TEST(ParseSaveTest, AtMostOneByteIsNoSave) {
    // Texts of zero or one byte count as no save at all, while the two-byte "\r\n" and the
    // three-byte mark alone are Unreadable.
    for (const char* text : {"", "7", "\n"}) {
        EXPECT_EQ(parseSave(text), (SaveReadResult{SaveReadStatus::NoSave, {}})) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace zipglow
