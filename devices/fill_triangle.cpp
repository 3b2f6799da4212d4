// The triangle fill: two integer edge walkers, spans written a byte at a time under edge masks.
#include "devices/fill_triangle.h"

#include <algorithm>
#include <utility>

#include "devices/graphics_device.h"
#include "platform/host.h"

namespace {

// Rounds toward minus infinity where / truncates toward zero: for -7 / 2, q is -3, the remainder
// -1 is non-zero and the signs differ, giving -4. b must be non-zero.
int64_t floor_div(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Follows an edge row by row with an integer error term: x is the edge's column at the current
// row, rounded half up, and err the remainder of 2·dx·(row - ya) + dy over 2·dy.
class EdgeWalker {
public:
    // Expects a at or above b. A horizontal edge keeps x at a.x and never moves. Example: a (0,0),
    // b (3,2), row 0: dx2 6, dy2 4, t 2, x 0, err 2, step 1, rest 2.
    EdgeWalker(DevicePixel a, DevicePixel b, int64_t row) : dy2_(2 * (b.y - a.y)) {
        if (dy2_ == 0) {
            x_ = a.x;
            return;
        }
        const int64_t dx2 = 2 * (b.x - a.x);
        const int64_t t = dx2 * (row - a.y) + dy2_ / 2;
        const int64_t whole = floor_div(t, dy2_);
        x_ = a.x + whole;
        err_ = t - whole * dy2_;
        step_ = floor_div(dx2, dy2_);
        rest_ = dx2 - step_ * dy2_;
    }
    int64_t x() const { return x_; }
    // Continuing the example: the next row gives x 1 and err 4, which reaches dy2, so err becomes
    // 0 and x 2, matching edge_column.
    void next_row() {
        if (dy2_ == 0) return;
        x_ += step_;
        err_ += rest_;
        if (err_ >= dy2_) {
            err_ -= dy2_;
            ++x_;
        }
    }

private:
    int64_t dy2_;
    int64_t x_ = 0, err_ = 0, step_ = 0, rest_ = 0;
};

// One byte of the span: bits under the mask take the pattern's pixels.
void put_shade_byte(int byte_column, int row, int mask, const ShadePattern& p) {
    const DeviceState& d = current_device;
    // Off the screens, only the mono kind writes anything; its four pattern bytes repeat every
    // four rows.
    if (!is_screen_slot(d.slot)) {
        // Paper starts white: the dither's dots are all a printer needs to lay down.
        if (p.kind == ShadePattern::Kind::mono) d.ops.write_pixels(byte_column, row, mask & p.bytes[row & 3]);
        return;
    }
    Framebuffer& frame = host().frame;
    // Rows outside the frame are skipped whole; columns are checked bit by bit below.
    if (row < 0 || row >= frame.height()) return;
    const int first_x = byte_column * 8;
    uint8_t* line = &frame.pixel(0, row);
    const int odd = row & 1;
    for (int bit = 0; bit < 8; ++bit) {
        // Bit 7 of the mask is the byte's leftmost pixel.
        const int bit_mask = 0x80 >> bit;
        if (!(mask & bit_mask)) continue;
        const int x = first_x + bit;
        if (x < 0 || x >= frame.width()) continue;
        switch (p.kind) {
        case ShadePattern::Kind::solid: line[x] = uint8_t(p.colour); break;
        case ShadePattern::Kind::mono: line[x] = (p.bytes[row & 3] & bit_mask) ? 1 : 0; break;
        case ShadePattern::Kind::ega: {
            // Bytes 0 and 1 give plane 0 for even and odd rows, and bytes 2 and 3 give plane 1, so
            // this pattern repeats every two rows.
            const int plane0 = (p.bytes[std::size_t(odd)] & bit_mask) ? 1 : 0;
            const int plane1 = (p.bytes[std::size_t(2 + odd)] & bit_mask) ? 2 : 0;
            line[x] = uint8_t(8 | plane0 | plane1);  // plane 2 clear, plane 3 set
            break;
        }
        }
    }
}

void fill_span(int64_t x_from, int64_t x_to, int row, const ShadePattern& p) {
    const DeviceState& d = current_device;
    // The ends may come in either order.
    if (x_from > x_to) std::swap(x_from, x_to);
    // Only columns strictly inside the viewport are kept, from viewport_x + 1 to viewport_width -
    // 1.
    const int left = int(std::max<int64_t>(x_from, d.viewport_x + 1));
    const int right = int(std::min<int64_t>(x_to, d.viewport_width - 1));
    if (left > right) return;
    const int first = left >> 3, last = right >> 3;
    // Example: left 10 and right 21 give bytes 1 and 2, left mask 0x3F for pixels 10 to 15, and
    // right mask 0xFC for pixels 16 to 21.
    const int left_mask = 0xFF >> (left & 7), right_mask = (0xFF << (7 - (right & 7))) & 0xFF;
    if (first == last) {
        put_shade_byte(first, row, left_mask & right_mask, p);
        return;
    }
    put_shade_byte(first, row, left_mask, p);
    for (int b = first + 1; b < last; ++b) put_shade_byte(b, row, 0xFF, p);
    put_shade_byte(last, row, right_mask, p);
}

}  // namespace

// Sorting the ends gives the same column whichever way the edge is passed, using the walker's
// formula.
int64_t edge_column(DevicePixel a, DevicePixel b, int64_t row) {
    if (a.y == b.y) return a.x;
    if (a.y > b.y) std::swap(a, b);
    const int64_t dy2 = 2 * (b.y - a.y);
    return a.x + floor_div(2 * (b.x - a.x) * (row - a.y) + dy2 / 2, dy2);
}

void fill_triangle(DevicePixel p1, DevicePixel p2, DevicePixel p3, const ShadePattern& pattern) {
    // Three compare-and-swaps sort the corners by row, p1 at the top and p3 at the bottom.
    if (p1.y > p2.y) std::swap(p1, p2);
    if (p2.y > p3.y) std::swap(p2, p3);
    if (p1.y > p2.y) std::swap(p1, p2);
    const DeviceState& d = current_device;
    // Rows are clipped before the walkers start, so each walker begins directly at the first
    // visible row.
    const int64_t top = std::max<int64_t>(p1.y, d.viewport_y + 1);
    const int64_t bottom = std::min<int64_t>(p3.y, d.viewport_height - 1);
    if (top > bottom) return;
    // A flat triangle is a single span from its leftmost to its rightmost corner.
    if (p1.y == p3.y) {
        fill_span(std::min({p1.x, p2.x, p3.x}), std::max({p1.x, p2.x, p3.x}), int(top), pattern);
        return;
    }
    // The long edge from p1 to p3 covers every row. The short edge runs from p1 to p2 above p2 and
    // from p2 to p3 from there down.
    EdgeWalker long_edge(p1, p3, top);
    const bool upper_half = top < p2.y;
    EdgeWalker short_edge = upper_half ? EdgeWalker(p1, p2, top) : EdgeWalker(p2, p3, top);
    for (int64_t row = top; row <= bottom; ++row) {
        // Restarting at p2's row handles a flat top, where p1 to p2 is horizontal. It also handles
        // a clipped top at p2, where it rebuilds the same walker.
        if (row == p2.y) short_edge = EdgeWalker(p2, p3, row);
        fill_span(long_edge.x(), short_edge.x(), int(row), pattern);
        long_edge.next_row();
        short_edge.next_row();
    }
}
