// The hard-copy devices' operations: the vector devices write their page language as they draw;
// the raster printers draw into a page bitmap that is sent row by row when the page ends.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

void vector_move_to(float u, float v);
void vector_draw_to(float u, float v);
void vector_open();
void vector_close();
void vector_clear();
void vector_set_colour(int role);
void vector_pen_up();
void vector_draw_text(std::string_view text);

void raster_page_open();
void raster_page_close();
void raster_page_clear();
void write_pixels_page(int byte_column, int row, int mask);

// The raster printers' page: one bit a pixel, bit 7 the leftmost of each byte, rows top down.
struct PageBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> bits;
    int row_bytes() const { return (width + 7) / 8; }
    bool pixel(int x, int y) const {
        return (bits[std::size_t(y * row_bytes() + x / 8)] >> (7 - x % 8)) & 1;
    }
};
// The page being drawn, or the last one sent.
const PageBitmap& raster_page();
