// Text in cells: the hot letter's colour, the text grid, line starts, formatted writes, inverse
// video, the cursor cell, the prompt line and the character buffer.
#include <gtest/gtest.h>

#include <cmath>

#include "core/floating_point_error.h"
#include "devices/screen_fixture.h"
#include "devices/screen_rects.h"
#include "ui/text_output.h"

namespace {

class TextOutput : public ScreenTest {
protected:
    // The colours lit in one cell.
    std::set<int> cell_colours(int column, int line) {
        // Collects every nonzero pixel in the cell's rectangle of cell_width by cell_height.
        // Background 0 is left out, so an empty set means a blank cell.
        std::set<int> s;
        const int cw = current_device.cell_width, ch = current_device.cell_height;
        for (int y = line * ch; y < (line + 1) * ch; ++y)
            for (int x = column * cw; x < (column + 1) * cw; ++x)
                if (at(x, y)) s.insert(at(x, y));
        return s;
    }
};

TEST_F(TextOutput, TheHotLetterTakesColourTwelveOnColourScreens) {
    open(7);
    text_at(3, 5, "&File");
    EXPECT_EQ(frame().text_line(5), "   File");
    // The ampersand is not drawn. The letter after it takes 12 and the rest take 1. The cursor
    // ends at column 3 plus 4 shown letters, which is 7.
    EXPECT_EQ(cell_colours(3, 5), (std::set<int>{12}));
    EXPECT_EQ(cell_colours(4, 5), (std::set<int>{1}));
    EXPECT_EQ(text_cells.column, 7);
}

TEST_F(TextOutput, TwoColourScreensShowTheHotLetterPlain) {
    open(4);
    text_at(0, 2, "&File");
    EXPECT_EQ(frame().text_line(2), "File");
    EXPECT_EQ(cell_colours(0, 2), (std::set<int>{1}));
}

TEST_F(TextOutput, ShownLengthCountsBlankToTildeButNotTheAmpersand) {
    // "[  &OK  ]" has 9 characters less the ampersand, giving 8. In "a\nb\x01~", the newline and
    // \x01 fall outside blank to tilde, leaving a, b and ~.
    EXPECT_EQ(shown_length("&OK"), 2);
    EXPECT_EQ(shown_length("[  &OK  ]"), 8);
    EXPECT_EQ(shown_length("a\nb\x01~"), 3);
    EXPECT_EQ(shown_length(""), 0);
}

TEST_F(TextOutput, NewLinesReturnToTheLineStartColumnAndOtherCodesAreIgnored) {
    open(7);
    set_line_start_column(22);
    // The newline returns to column 22, not to the starting column 30. \x07 and \xe9 are skipped,
    // so the second line reads "cde".
    text_at(30, 3, "ab\ncd\x07\xe9" "e");
    EXPECT_EQ(frame().text_line(3), std::string(30, ' ') + "ab");
    EXPECT_EQ(frame().text_line(4), std::string(22, ' ') + "cde");
}

TEST_F(TextOutput, WritingReplacesTheWholeCell) {
    open(7);
    frame().pixels.assign(frame().pixels.size(), 5);
    // A blank sets every pixel of its cell to 0, while the next cell keeps the 5 that was filled
    // in.
    text_at(1, 1, " ");
    EXPECT_TRUE(cell_colours(1, 1).empty());
    EXPECT_EQ(cell_colours(2, 1), (std::set<int>{5}));
}

TEST_F(TextOutput, FormattedWritersFormatAndRefuseNonFiniteReals) {
    open(7);
    text_at_int(22, 4, "%5d", 42);
    text_real(30, "%8.3f", 2.5);
    EXPECT_EQ(frame().text_line(4), std::string(22, ' ') + "   42      2.500");
    text_at_int(0, 6, "%d items", -7);
    text_int(12, "[%d]", 123456789);
    // "-7 items" takes 8 columns, so four blanks pad it to column 12.
    EXPECT_EQ(frame().text_line(6), "-7 items    [123456789]");
    EXPECT_THROW(text_at_real(0, 7, "%f", std::nan("")), FloatingPointError);
    EXPECT_THROW(text_real(0, "%f", HUGE_VAL), FloatingPointError);
    EXPECT_EQ(frame().text_line(7), "");
}

TEST_F(TextOutput, InvertedTextShowsTheGlyphInBackgroundOnTheInvertedCell) {
    open(7);
    text_inverted(2, 3, "&Ab");
    EXPECT_EQ(frame().text_line(3), "  Ab");
    // A blank pixel of the cell is the complement of 0, a glyph pixel the complement of its colour.
    EXPECT_EQ(cell_colours(2, 3), (std::set<int>{15, 12 ^ 15}));
    EXPECT_EQ(cell_colours(3, 3), (std::set<int>{15, 1 ^ 15}));
    // Only the shown letters' cells are inverted, so the cell after "b" is untouched.
    EXPECT_TRUE(cell_colours(4, 3).empty());
}

TEST_F(TextOutput, MarkCellFramesTheCellAndASecondMarkRemovesIt) {
    open(7);
    mark_cell(5, 6);
    // From (40, 96) to one pixel short of the next cell across and two short down: (47, 110).
    EXPECT_EQ(at(40, 96), 11);
    EXPECT_EQ(at(47, 110), 11);
    EXPECT_EQ(at(47, 111), 0);
    EXPECT_EQ(at(43, 100), 0);
    // A cell here is 8 pixels wide and rows 96 to 110 tall. The frame is the top and bottom rows
    // of 8 plus the 13 rows between them on each side.
    EXPECT_EQ(lit().size(), std::size_t(2 * 8 + 2 * 13));
    // A second mark on the same cell clears the frame: every pixel is back to 0.
    mark_cell(5, 6);
    EXPECT_TRUE(lit().empty());
}

TEST_F(TextOutput, ThePromptBlanksItsFieldAndLeavesTheCursorAfterIt) {
    open(7);
    // The x's run from column 22 to column 79. The prompt blanks that whole field, so none remain
    // after the 12 shown letters.
    text_at(22, 2, std::string(58, 'x'));
    show_prompt("Pick a &point");
    EXPECT_EQ(frame().text_line(2), std::string(22, ' ') + "Pick a point");
    EXPECT_EQ(text_cells.column, 22 + 12);
    EXPECT_EQ(text_cells.line, 2);
}

TEST_F(TextOutput, TheTextAreaKeepsACharacterBufferThatClearingBlanks) {
    open(7);
    text_at(22, 1, "Displacement");
    text_at(0, 1, "Menu");  // left of the text area: not buffered
    EXPECT_EQ(std::string(text_cells.buffer[0].begin(), text_cells.buffer[0].begin() + 12), "Displacement");
    EXPECT_EQ(text_cells.buffer[0][12], ' ');
    clear_drawing_area();
    EXPECT_EQ(text_cells.buffer[0][0], ' ');
    // Clearing blanks the buffer but leaves "Menu", which is left of the area.
    EXPECT_EQ(frame().text_line(1), "Menu");
}

TEST_F(TextOutput, EveryModeWritesItsCellSize) {
    // Slots 1, 2, 3 and 8 each have their own cell size. The glyph's lit pixels must all fall
    // inside cell (1, 1) of that size.
    for (int slot : {1, 2, 3, 8}) {
        open(slot);
        text_at(1, 1, "W");
        EXPECT_EQ(frame().text_line(1), " W") << slot;
        const int cw = current_device.cell_width, ch = current_device.cell_height;
        for (const auto& [x, y] : lit()) {
            EXPECT_GE(x, cw) << slot;
            EXPECT_LT(x, 2 * cw) << slot;
            EXPECT_GE(y, ch) << slot;
            EXPECT_LT(y, 2 * ch) << slot;
        }
        EXPECT_FALSE(lit().empty()) << slot;
    }
}

}  // namespace
