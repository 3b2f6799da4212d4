// Text in cells: the hot letter, formatted numbers, inverse video and the cursor cell.
#include "ui/text_output.h"

#include <cstdio>

#include "core/floating_point_error.h"
#include "devices/graphics_device.h"
#include "devices/screen_rects.h"
#include "devices/text_cells.h"
#include "ui/mouse.h"

namespace {

// Hot letters get their own colour in the colour modes (5 and above).
bool colour_mode() { return current_device.slot > 4 && current_device.slot <= LAST_SCREEN_SLOT; }

constexpr int PROMPT_ROW = 2;
constexpr int CURSOR_COLOUR = 11;  // the borders/cursor role

}  // namespace

void set_text_position(int column, int line) {
    text_cells.column = column;
    text_cells.line = line;
}

// This is the column that '\n' returns to in write_text.
void set_line_start_column(int column) { text_cells.line_start_column = column; }

void write_text(std::string_view text) {
    push_pointer_hidden();
    // The colour falls back to TEXT_COLOUR after every drawn character, so '&' colours only the
    // next one: "&File" draws F in the hot colour and "ile" normally. Off the colour modes, '&' is
    // simply dropped.
    int colour = TEXT_COLOUR;
    for (char c : text) {
        if (c == '&') {
            if (colour_mode()) colour = HOT_LETTER_COLOUR;
        } else if (c == '\n') {
            text_cells.column = text_cells.line_start_column;
            // A newline leaves the colour alone, so an '&' just before '\n' colours the first
            // character of the next line.
            ++text_cells.line;
        } else if (c >= ' ' && c <= '~') {
            draw_cell_character(text_cells.column, text_cells.line, c, colour);
            ++text_cells.column;
            colour = TEXT_COLOUR;
        }
    }
    pop_pointer();
}

void text_at(int column, int line, std::string_view text) {
    set_text_position(column, line);
    write_text(text);
}

void text_as_written_at(int column, int line, std::string_view text) {
    push_pointer_hidden();
    for (char c : text)
        if (c >= ' ' && c <= '~') draw_cell_character(column++, line, c, TEXT_COLOUR);
    pop_pointer();
}

int written_length(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (c >= ' ' && c <= '~') ++n;
    return n;
}

void text_at_column(int column, std::string_view text) { text_at(column, text_cells.line, text); }

void text_at_int(int column, int line, const char* format, int value) {
    // The 82 bytes hold 81 characters and the terminator; snprintf cuts longer output at that
    // point.
    char buffer[82];
    std::snprintf(buffer, sizeof buffer, format, value);
    text_at(column, line, buffer);
}

void text_int(int column, const char* format, int value) { text_at_int(column, text_cells.line, format, value); }

void text_at_real(int column, int line, const char* format, double value) {
    require_finite(value);
    char buffer[82];
    std::snprintf(buffer, sizeof buffer, format, value);
    text_at(column, line, buffer);
}

void text_real(int column, const char* format, double value) { text_at_real(column, text_cells.line, format, value); }

void mark_cell(int column, int line) {
    // The frame spans the cell's width but stops two pixels above the next row. With 8×14 cells,
    // cell (3,2) gives x 24..31 and y 28..40.
    const int cw = current_device.cell_width, ch = current_device.cell_height;
    push_pointer_hidden();
    xor_frame_rect(column * cw, line * ch, (column + 1) * cw - 1, (line + 1) * ch - 2, CURSOR_COLOUR);
    pop_pointer();
}

int shown_length(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (c >= ' ' && c <= '~' && c != '&') ++n;
    return n;
}

void text_inverted(int column, int line, std::string_view text) {
    const int cw = current_device.cell_width, ch = current_device.cell_height;
    // The width comes from shown_length, so the band covers the cells write_text fills, with '&'
    // taking none. An empty or all-'&' text inverts nothing.
    const int n = shown_length(text);
    push_pointer_hidden();
    if (n > 0) invert_rect(column * cw, line * ch, (column + n) * cw - 1, (line + 1) * ch - 1);
    text_at(column, line, text);
    if (n > 0) invert_rect(column * cw, line * ch, (column + n) * cw - 1, (line + 1) * ch - 1);
    pop_pointer();
}

void show_prompt(std::string_view text) {
    const int n = shown_length(text);
    text_at(TEXT_AREA_COLUMN, PROMPT_ROW, text);
    // The prompt plus these blanks fill CHARACTER_BUFFER_COLUMNS cells, erasing any longer earlier
    // prompt; each blank advances the text position one cell.
    for (int k = n; k < CHARACTER_BUFFER_COLUMNS; ++k) write_text(" ");
    // The blanks moved the text position, so it is set back to just after the prompt.
    set_text_position(TEXT_AREA_COLUMN + n, PROMPT_ROW);
}

int frame_inside_row() {
    const DeviceState& d = current_device;
    // area_top is in pixels, so dividing by the cell height gives the frame's top row, and +1
    // gives the first row inside it. With area_top 28 and 14-pixel cells, that row is 3. A zero
    // cell height falls back to a fixed row.
    return d.cell_height > 0 ? d.area_top / d.cell_height + 1 : TEXT_AREA_FIRST_ROW + 1;
}

int frame_right_column() {
    const DeviceState& d = current_device;
    // The right border's pixel column divided by the cell width gives its text column; a zero cell
    // width falls back to the end of the text area.
    return d.cell_width > 0 ? d.area_right / d.cell_width : TEXT_AREA_COLUMN + CHARACTER_BUFFER_COLUMNS;
}
