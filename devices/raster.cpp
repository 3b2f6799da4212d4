// Raster primitives: Bresenham lines as spans or one-pixel columns, clipped to the viewport.
#include "devices/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "devices/graphics_device.h"
#include "devices/screen_operations.h"
#include "platform/host.h"

namespace {

// One byte of the current pen: thick lines also set each pixel's left neighbour (CGA and
// Hercules) or repeat the byte on the next row (EGA-mono, MCGA and Hercules).
void put_byte(int byte_column, int row, int mask) {
    const DeviceState& d = current_device;
    if (d.pen_style != PEN_THICK) {
        d.ops.write_pixels(byte_column, row, mask);
        return;
    }
    if (d.slot == 1 || d.slot == HERCULES_SLOT) mask |= (mask << 1) & 0xFF;
    d.ops.write_pixels(byte_column, row, mask);
    if ((d.ega_mono_mcga || d.slot == HERCULES_SLOT) && row + 1 < d.viewport_height)
        d.ops.write_pixels(byte_column, row + 1, mask);
}

int64_t ceil_div(int64_t a, int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

// Rows `from`..`to` of the walk (offsets along the minor axis) that fall strictly inside the
// viewport's rows, for a walk starting at row y0 in direction sy; empty when from > to.
void visible_steps(int64_t y0, int sy, int64_t steps, int64_t& from, int64_t& to) {
    const DeviceState& d = current_device;
    const int64_t low = int64_t(d.viewport_y) + 1, high = int64_t(d.viewport_height) - 1;
    if (sy > 0) {
        from = std::max<int64_t>(0, low - y0);
        to = std::min<int64_t>(steps, high - y0);
    } else {
        from = std::max<int64_t>(0, y0 - high);
        to = std::min<int64_t>(steps, y0 - low);
    }
}

// Pixels x_from..x_to of one row through the device's writer, a byte at a time.
void byte_span(int x_from, int x_to, int row) {
    const DeviceState& d = current_device;
    if (row <= d.viewport_y || row >= d.viewport_height) return;
    if (x_from > x_to) std::swap(x_from, x_to);
    const int style = d.pen_style == PEN_DOTTED && x_to > x_from ? 0x55 : 0xFF;
    x_from = std::max(x_from, d.viewport_x + 1);
    x_to = std::min(x_to, d.viewport_width - 1);
    if (x_from > x_to) return;
    const int first = x_from >> 3, last = x_to >> 3;
    const int left_mask = 0xFF >> (x_from & 7), right_mask = (0xFF << (7 - (x_to & 7))) & 0xFF;
    if (first == last) {
        put_byte(first, row, left_mask & right_mask & style);
        return;
    }
    put_byte(first, row, left_mask & style);
    for (int b = first + 1; b < last; ++b) put_byte(b, row, style);
    put_byte(last, row, right_mask & style);
}

// The pen every device has: bytes under a mask through its writer.
struct ByteWriter {
    void span(int x_from, int x_to, int row) const { byte_span(x_from, x_to, row); }
    // A pixel of a mostly vertical walk, whose row is inside the viewport already.
    void pixel(int column, int row) const {
        const DeviceState& d = current_device;
        if (column > d.viewport_x && column < d.viewport_width) put_byte(column >> 3, row, 0x80 >> (column & 7));
    }
};

// The screens' pen: each pixel set in the frame as the screen's writer sets it under a one-pixel
// mask, without a call per byte. The thick pen also sets neighbours, so it keeps the writer.
class FramePen {
public:
    bool ready() {
        const DeviceState& d = current_device;
        if (d.pen_style == PEN_THICK || !direct_pixels(px_)) return false;
        dotted_ = d.pen_style == PEN_DOTTED;
        // Strictly inside the viewport, and on the frame.
        left_ = std::max(d.viewport_x + 1, 0), right_ = std::min(d.viewport_width - 1, px_.width - 1);
        top_ = std::max(d.viewport_y + 1, 0), bottom_ = std::min(d.viewport_height - 1, px_.height - 1);
        return true;
    }
    void span(int x_from, int x_to, int row) const {
        if (row < top_ || row > bottom_) return;
        if (x_from > x_to) std::swap(x_from, x_to);
        // A dotted span sets the odd pixels (mask 55h); a single pixel is solid.
        const int step = dotted_ && x_to > x_from ? 2 : 1;
        x_from = std::max(x_from, left_);
        x_to = std::min(x_to, right_);
        if (x_from > x_to) return;
        uint8_t* line = row_start(row);
        if (step == 1 && !px_.x_or) {
            std::memset(line + x_from, px_.value, std::size_t(x_to - x_from + 1));
            return;
        }
        if (step == 2) x_from |= 1;
        for (int x = x_from; x <= x_to; x += step) set(line[x]);
    }
    void pixel(int column, int row) const {
        if (column >= left_ && column <= right_ && row >= top_ && row <= bottom_) set(row_start(row)[column]);
    }

private:
    uint8_t* row_start(int row) const { return px_.first + std::size_t(row) * std::size_t(px_.width); }
    void set(uint8_t& p) const { p = px_.x_or ? uint8_t(p ^ px_.value) : px_.value; }

    DirectPixels px_;
    bool dotted_ = false;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

// What a frame pen is set up from; a drawing hands on thousands of short lines in one pen, so the
// pen is set up again only when one of these has changed.
struct PenInputs {
    void (*writer)(int, int, int) = nullptr;
    const uint8_t* pixels = nullptr;
    int frame_width = 0, frame_height = 0, colour = 0, pen_style = 0;
    int viewport_x = 0, viewport_y = 0, viewport_width = 0, viewport_height = 0;
    bool x_or = false;
    bool operator==(const PenInputs&) const = default;
};

// The frame pen for the current device and pen, or nullptr where the device's writer must draw.
const FramePen* frame_pen() {
    static PenInputs kept;
    static FramePen pen;
    static bool usable = false;
    const DeviceState& d = current_device;
    const Framebuffer& frame = host().frame;
    const PenInputs now{d.ops.write_pixels, frame.pixels.data(), frame.width(), frame.height(), d.colour, d.pen_style,
                        d.viewport_x, d.viewport_y, d.viewport_width, d.viewport_height, d.xor_drawing};
    if (!(now == kept) || now.pixels == nullptr) {
        kept = now;
        usable = pen.ready();
    }
    return usable ? &pen : nullptr;
}

template <class Pen>
void walk_line(int x0, int y0, int x1, int y1, const Pen& pen) {
    const int64_t dx = std::llabs(int64_t(x1) - x0), dy = std::llabs(int64_t(y1) - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    int64_t from = 0, to = -1;
    if (dy == 0 && dx > 0) {
        // One row: the pen clips the row and the span itself.
        pen.span(x0, x1, y0);
        return;
    }
    if (dx > dy) {
        // Row n of the line holds the pixels i whose error term has wrapped n times; the run of
        // row n + 1 starts at the first i with i * dy > n * dx + half, floor((n dx + half) / dy) + 1,
        // stepped from row to row by the quotient and remainder of dx / dy.
        const int64_t half = dx / 2;
        visible_steps(y0, sy, dy, from, to);
        if (from > to) return;
        int64_t first = from == 0 ? 0 : ((from - 1) * dx + half) / dy + 1;
        const int64_t step = dy == 0 ? 0 : dx / dy, step_rest = dy == 0 ? 0 : dx % dy;
        int64_t next = dy == 0 ? 0 : (from * dx + half) / dy, rest = dy == 0 ? 0 : (from * dx + half) % dy;
        for (int64_t n = from; n <= to; ++n) {
            const int64_t last = n == dy ? dx : next;
            pen.span(int(x0 + sx * first), int(x0 + sx * last), int(y0 + sy * n));
            first = next + 1;
            next += step, rest += step_rest;
            if (rest >= dy) next += 1, rest -= dy;
        }
        return;
    }
    // Mostly vertical: one pixel per row; column j of the walk has wrapped ceil((j dx - half) / dy)
    // times (never fewer than 0), at most once more from one row to the next as dx <= dy. The
    // rows are inside the viewport already, and a dotted pen leaves the odd ones.
    const int64_t half = dy / 2;
    visible_steps(y0, sy, dy, from, to);
    if (from > to) return;
    const bool dotted = current_device.pen_style == PEN_DOTTED;
    int64_t reach = from * dx - half;
    int64_t wraps = dy == 0 ? 0 : ceil_div(reach, dy);
    for (int64_t j = from; j <= to; ++j) {
        const int row = int(y0 + sy * j);
        if (!(dotted && (row & 1))) pen.pixel(int(x0 + sx * wraps), row);
        reach += dx;
        if (dy != 0 && reach > wraps * dy) ++wraps;
    }
}

}  // namespace

void draw_span(int x_from, int x_to, int row) {
    if (const FramePen* pen = frame_pen())
        pen->span(x_from, x_to, row);
    else
        byte_span(x_from, x_to, row);
}

void draw_column(int column, int row_from, int row_to, int mask) {
    const DeviceState& d = current_device;
    if (column <= d.viewport_x || column >= d.viewport_width) return;
    if (row_from > row_to) std::swap(row_from, row_to);
    row_from = std::max(row_from, d.viewport_y + 1);
    row_to = std::min(row_to, d.viewport_height - 1);
    int step = 1;
    if (d.pen_style == PEN_DOTTED) {
        step = 2;
        row_from += row_from & 1;
    }
    for (int row = row_from; row <= row_to; row += step) put_byte(column >> 3, row, mask);
}

void draw_joined(int x_start, int y_start, const int* x, const int* y, const unsigned char* joined, int count) {
    const FramePen* pen = frame_pen();
    const DeviceState& d = current_device;
    const bool repeat_is_idle = !d.xor_drawing && d.pen_style != PEN_DOTTED;
    int from_x = x_start, from_y = y_start;
    bool line_ends_here = false;
    for (int k = 0; k < count; ++k) {
        const bool repeat = line_ends_here && x[k] == from_x && y[k] == from_y;
        if (joined[k] && !(repeat && repeat_is_idle)) {
            if (pen)
                walk_line(from_x, from_y, x[k], y[k], *pen);
            else
                walk_line(from_x, from_y, x[k], y[k], ByteWriter{});
        }
        line_ends_here = joined[k];
        from_x = x[k], from_y = y[k];
    }
}

void draw_line(int x0, int y0, int x1, int y1) {
    if (const FramePen* pen = frame_pen())
        walk_line(x0, y0, x1, y1, *pen);
    else
        walk_line(x0, y0, x1, y1, ByteWriter{});
}
