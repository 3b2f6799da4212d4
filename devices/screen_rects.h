// Screen rectangles for menus and dialog boxes over a drawing: save, restore, clear, invert, and
// the frames and the pointer drawn straight into the screen. Rectangles are in pixels, corners
// included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SavedRect {
    int left = 0, top = 0;  // the pixel where the first saved byte begins
    // The saved block: its row count and byte width (16 bits each, low byte first), then each
    // row's bytes in the mode's frame layout (eight pixels a byte on the one-bit layouts, the four
    // planes in turn on the 16-colour screens, a byte a pixel on the 256-colour screens).
    std::vector<uint8_t> block;
    // The text cells whose middle lies inside, with what they held.
    int first_column = 0, first_row = 0, columns = 0, rows = 0;
    std::string text;
};

// Whole bytes per row: the rectangle widens to byte boundaries on the one-bit layouts. Parts off
// the screen read as 0.
SavedRect save_rect(int left, int top, int right, int bottom);
// Puts a saved rectangle back where it was, or with its first byte at another place (text cells
// move with it by whole cells). A block shorter than its header says is refused: 0, else 1.
int restore_rect(const SavedRect& saved);
int restore_rect_at(const SavedRect& saved, int left, int top);
// The block size of a saved rectangle of the current mode.
std::size_t saved_rect_size(int left, int right, int rows);

// Colour 0 over the exact pixels; text cells whose middle lies inside become blank.
void clear_rect(int left, int top, int right, int bottom);
// Complements the pixels (the highlighted menu line): on and off on two-colour screens, the four
// low bits on the others.
void invert_rect(int left, int top, int right, int bottom);
// The outline of a rectangle in a colour (on, on two-colour screens), replacing what was there.
void frame_rect(int left, int top, int right, int bottom, int colour);
// The outline XORed with a colour, so that drawing it twice removes it.
void xor_frame_rect(int left, int top, int right, int bottom, int colour);
// Sixteen pixels of a row from x, bit 15 leftmost, XORed with the pointer colour.
void xor_pixel_row(int x, int y, uint16_t bits);
