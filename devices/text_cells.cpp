// Characters in cells: the bitmap glyph written over the cell, the text grid and the buffer.
#include "devices/text_cells.h"

#include "devices/bitmap_fonts.h"
#include "devices/graphics_device.h"
#include "platform/host.h"

// The one text cursor and character buffer shared by every caller.
TextCells text_cells;

void blank_character_buffer() {
    for (auto& row : text_cells.buffer) row.fill(' ');
}

void reset_text_cursor() {
    text_cells.column = text_cells.line_start_column;
    text_cells.line = TEXT_AREA_FIRST_ROW;
}

void reset_text_cells() {
    // The whole struct is reset first, so line_start_column is back at TEXT_AREA_COLUMN before the
    // cursor is moved there.
    text_cells = TextCells{};
    blank_character_buffer();
    reset_text_cursor();
}

void draw_cell_character(int column, int line, char c, int colour) {
    Framebuffer& frame = host().frame;
    // A cell off the grid is skipped entirely: no pixels, grid or buffer change.
    if (!frame.has_cell(column, line)) return;
    const DeviceState& d = current_device;
    const BitmapFont& font = font_for_cell(d.cell_width, d.cell_height);
    const int x0 = column * d.cell_width, y0 = line * d.cell_height;
    // The glyph colour follows the same rule as the rectangle frames: 1 on monochrome, else masked
    // to 8 or 4 bits.
    const uint8_t on = d.monochrome ? 1 : uint8_t(colour & (d.colour256 ? 0xFF : 0x0F));
    for (int r = 0; r < d.cell_height; ++r)
        for (int k = 0; k < d.cell_width; ++k)
            if (frame.contains(x0 + k, y0 + r)) frame.pixel(x0 + k, y0 + r) = font.lit(c, k, r) ? on : 0;
    frame.cell(column, line) = c;
    // Buffer indices are relative to the text area: column 22, row 1 is buffer[0][0].
    const int br = line - TEXT_AREA_FIRST_ROW, bc = column - TEXT_AREA_COLUMN;
    if (br >= 0 && br < CHARACTER_BUFFER_ROWS && bc >= 0 && bc < CHARACTER_BUFFER_COLUMNS)
        text_cells.buffer[std::size_t(br)][std::size_t(bc)] = c;
}
