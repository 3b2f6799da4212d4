// Text in character cells on the graphics screen: the text cursor, the character buffer of the
// text area, and characters drawn into cells with the bitmap fonts (recorded in the text grid).
#pragma once

#include <array>

// The text area to the right of the menus: 22 rows of 58 columns from this column and row.
constexpr int TEXT_AREA_COLUMN = 22;
constexpr int TEXT_AREA_FIRST_ROW = 1;
constexpr int CHARACTER_BUFFER_ROWS = 22;
constexpr int CHARACTER_BUFFER_COLUMNS = 58;

// The ordinary text colour and the hot letter's.
constexpr int TEXT_COLOUR = 1;
constexpr int HOT_LETTER_COLOUR = 12;

struct TextCells {
    int column = 0, line = 0;                    // the text position, in cells
    int line_start_column = TEXT_AREA_COLUMN;    // where "\n" returns to
    std::array<std::array<char, CHARACTER_BUFFER_COLUMNS>, CHARACTER_BUFFER_ROWS> buffer{};
};

extern TextCells text_cells;

void reset_text_cells();
// The text cursor to the start of the text area; the character buffer blank.
void reset_text_cursor();
void blank_character_buffer();

// Draws one character into a cell with the mode's bitmap font: the glyph in `colour` on the
// background colour 0 (two-colour screens: on and off), replacing the cell. The character lands in
// the text grid and, inside the text area, in the character buffer. Cells off the screen are
// ignored.
void draw_cell_character(int column, int line, char c, int colour);
