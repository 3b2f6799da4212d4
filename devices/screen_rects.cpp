// Screen rectangles on the indexed framebuffer, with the text grid carried along.
#include "devices/screen_rects.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "platform/host.h"

namespace {

// Read-only: the layout flags here decide how rectangles are stored and how pixels are
// complemented.
const DeviceState& d = current_device;

// Bytes per 8 pixels and planes per row of the current layout.
bool one_bit_layout() { return !d.colour256; }
// one_bit_layout holds on every layout but 256 colours. The 16-colour planar screens store four
// bit planes and two-colour screens store one.
int planes() { return d.planar16 ? 4 : 1; }
// What complementing a pixel flips.
uint8_t complement_bits() { return d.monochrome ? 1 : 0x0F; }

// Off-screen pixels read as 0, so a saved block always has its full size.
uint8_t read_pixel(const Framebuffer& f, int x, int y) { return f.contains(x, y) ? f.pixel(x, y) : 0; }

// Calls f(pixel) for every pixel of the rectangle that lies on the screen.
template <class F>
void each_pixel(int left, int top, int right, int bottom, F f) {
    // The rectangle is clipped to the frame. An empty width returns at once, and an empty height
    // makes the row loop run zero times.
    Framebuffer& frame = host().frame;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, frame.width() - 1);
    bottom = std::min(bottom, frame.height() - 1);
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) {
        uint8_t* row = &frame.pixel(0, y);
        for (int x = left; x <= right; ++x) f(row[x]);
    }
}

// The text cells whose middle lies in the rectangle.
void cells_inside(int left, int top, int right, int bottom, int& c0, int& r0, int& c1, int& r1) {
    // Cell sizes are at least 1 so the divisions cannot be by zero.
    const int cw = std::max(1, d.cell_width), ch = std::max(1, d.cell_height);
    // Cell c's middle is c * cw + cw / 2.
    c0 = std::max(0, (left - cw / 2 + cw - 1) / cw);
    // The first cell is rounded up: with cw = 8 the middle of cell c is 8c + 4, so left = 10 gives
    // (10 - 4 + 7) / 8 = 1, and cell 1's middle (12) is at or past 10.
    r0 = std::max(0, (top - ch / 2 + ch - 1) / ch);
    c1 = (right - cw / 2) / cw;
    r1 = (bottom - ch / 2) / ch;
    // Division truncates toward zero, so a negative numerator would give cell 0. Example: right =
    // 2, cw = 8 gives (2 - 4) / 8 = 0, but cell 0's middle is 4, so the range is made empty.
    if (right - cw / 2 < 0) c1 = -1;
    if (bottom - ch / 2 < 0) r1 = -1;
}

// 16 bits, low byte first: the block header format.
void put16(std::vector<uint8_t>& b, int v) {
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t((v >> 8) & 0xFF));
}
int get16(const std::vector<uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

}  // namespace

std::size_t saved_rect_size(int left, int right, int rows) {
    // Example: left 3, right 20 on a one-bit layout gives (20 >> 3) - (3 >> 3) + 1 = 3 bytes. This
    // is times 4 on planar screens, times rows, plus the 4-byte header.
    const int bytes = one_bit_layout() ? (right >> 3) - (left >> 3) + 1 : right - left + 1;
    return 4 + std::size_t(std::max(0, bytes)) * std::size_t(planes()) * std::size_t(std::max(0, rows));
}

SavedRect save_rect(int left, int top, int right, int bottom) {
    SavedRect s;
    const Framebuffer& frame = host().frame;
    // An inverted rectangle saves only a header of 0 rows and 0 bytes and no text, so restoring it
    // puts nothing back.
    if (right < left || bottom < top) {
        put16(s.block, 0);
        put16(s.block, 0);
        return s;
    }
    const bool bits = one_bit_layout();
    // On one-bit layouts left is aligned down to a byte boundary and the width covers whole bytes,
    // so right widens to the end of its byte.
    s.left = bits ? left & ~7 : left;
    s.top = top;
    const int width = bits ? (right >> 3) - (left >> 3) + 1 : right - left + 1;
    const int rows = bottom - top + 1;
    s.block.reserve(saved_rect_size(left, right, rows));
    put16(s.block, rows);
    put16(s.block, width);
    // Order: each row, then each plane, then each byte. restore_rect_at reads the block in the
    // same order.
    for (int y = top; y <= bottom; ++y)
        for (int p = 0; p < planes(); ++p)
            for (int b = 0; b < width; ++b) {
                if (!bits) {
                    s.block.push_back(read_pixel(frame, s.left + b, y));
                    continue;
                }
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k)
                    if ((read_pixel(frame, s.left + b * 8 + k, y) >> p) & 1) byte |= uint8_t(0x80 >> k);
                s.block.push_back(byte);
            }
    int c1 = 0, r1 = 0;
    // Cells are measured over the widened rectangle, so the saved text matches the saved pixels.
    cells_inside(s.left, top, bits ? s.left + width * 8 - 1 : right, bottom, s.first_column, s.first_row, c1, r1);
    s.columns = std::max(0, c1 - s.first_column + 1);
    s.rows = std::max(0, r1 - s.first_row + 1);
    for (int r = s.first_row; r < s.first_row + s.rows; ++r)
        for (int c = s.first_column; c < s.first_column + s.columns; ++c)
            s.text.push_back(frame.has_cell(c, r) ? frame.cell(c, r) : ' ');
    return s;
}

int restore_rect(const SavedRect& saved) { return restore_rect_at(saved, saved.left, saved.top); }

int restore_rect_at(const SavedRect& saved, int left, int top) {
    if (saved.block.size() < 4) return 0;
    const int rows = get16(saved.block, 0), width = get16(saved.block, 2);
    const bool bits = one_bit_layout();
    // Rows and width come from the header, but the plane count comes from the current mode. The
    // block is read in the current layout.
    if (saved.block.size() < 4 + std::size_t(rows) * std::size_t(width) * std::size_t(planes())) return 0;
    Framebuffer& frame = host().frame;
    // The restore position is aligned down the same way as in save_rect.
    if (bits) left &= ~7;
    std::size_t at = 4;
    for (int y = top; y < top + rows; ++y)
        for (int p = 0; p < planes(); ++p)
            for (int b = 0; b < width; ++b) {
                const uint8_t byte = saved.block[at++];
                if (!bits) {
                    if (frame.contains(left + b, y)) frame.pixel(left + b, y) = byte;
                    continue;
                }
                for (int k = 0; k < 8; ++k) {
                    const int x = left + b * 8 + k;
                    if (!frame.contains(x, y)) continue;
                    uint8_t& px = frame.pixel(x, y);
                    const uint8_t bit = uint8_t(1u << p);
                    // Only plane p's bit is set or cleared, so the four plane passes together
                    // build the 4-bit pixel; one-bit layouts touch only bit 0.
                    px = (byte & (0x80 >> k)) ? uint8_t(px | bit) : uint8_t(px & ~bit);
                }
            }
    const int cw = std::max(1, d.cell_width), ch = std::max(1, d.cell_height);
    // Text moves by whole cells, truncated toward zero: moving 20 pixels right with cw = 8 shifts
    // it by 2 cells.
    const int dc = (left - saved.left) / cw, dr = (top - saved.top) / ch;
    // Text is put back only when its length matches columns * rows. Otherwise the pixels alone are
    // restored.
    if (saved.text.size() == std::size_t(saved.columns) * std::size_t(saved.rows))
        for (int r = 0; r < saved.rows; ++r)
            for (int c = 0; c < saved.columns; ++c) {
                const int col = saved.first_column + c + dc, row = saved.first_row + r + dr;
                if (frame.has_cell(col, row))
                    frame.cell(col, row) = saved.text[std::size_t(r) * std::size_t(saved.columns) + std::size_t(c)];
            }
    return 1;
}

void clear_rect(int left, int top, int right, int bottom) {
    // Pixels are cleared exactly, but only cells whose middle lies inside are blanked.
    each_pixel(left, top, right, bottom, [](uint8_t& p) { p = 0; });
    Framebuffer& frame = host().frame;
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    cells_inside(left, top, right, bottom, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (frame.has_cell(c, r)) frame.cell(c, r) = ' ';
}

void invert_rect(int left, int top, int right, int bottom) {
    const uint8_t flip = complement_bits();
    // XOR with 1 or 0x0F, so inverting the same rectangle twice restores it.
    each_pixel(left, top, right, bottom, [flip](uint8_t& p) { p ^= flip; });
}

namespace {
template <class F>
void outline(int left, int top, int right, int bottom, F f) {
    // Each pixel of the outline is visited once. A one-row rectangle draws only its top row;
    // drawing a bottom row too would cancel the XOR frame.
    if (right < left || bottom < top) return;
    each_pixel(left, top, right, top, f);
    if (bottom > top) each_pixel(left, bottom, right, bottom, f);
    if (bottom - top > 1) {
        each_pixel(left, top + 1, left, bottom - 1, f);
        if (right > left) each_pixel(right, top + 1, right, bottom - 1, f);
    }
}
uint8_t device_colour(int colour) {
    // Monochrome maps any nonzero colour to 1. Others are masked, so 0x1B becomes 0x0B on 16
    // colours.
    return d.monochrome ? uint8_t(colour != 0) : uint8_t(colour & (d.colour256 ? 0xFF : 0x0F));
}
}  // namespace

void frame_rect(int left, int top, int right, int bottom, int colour) {
    const uint8_t c = device_colour(colour);
    outline(left, top, right, bottom, [c](uint8_t& p) { p = c; });
}

void xor_frame_rect(int left, int top, int right, int bottom, int colour) {
    const uint8_t c = device_colour(colour);
    outline(left, top, right, bottom, [c](uint8_t& p) { p ^= c; });
}

void xor_pixel_row(int x, int y, uint16_t bits) {
    Framebuffer& frame = host().frame;
    const uint8_t flip = complement_bits();
    for (int k = 0; k < 16; ++k)
        if ((bits & (0x8000u >> k)) && frame.contains(x + k, y)) frame.pixel(x + k, y) ^= flip;
}
