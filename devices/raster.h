// Raster primitives on the current device: lines, horizontal spans and one-byte columns, clipped
// strictly inside the viewport, in the current pen style and drawing mode.
#pragma once

#include <algorithm>
#include <cmath>

#include "devices/graphics_device.h"

// An integer Bresenham along the longer axis: a mostly horizontal line is written as one span per
// row, any other as one-pixel columns. The walk is limited to the viewport before it starts, so
// that a line reaching far off the screen costs no more than one that stays on it.
void draw_line(int x0, int y0, int x1, int y1);
// Points k < count in one pen with nothing drawn between them: where joined[k], a line from the
// point before (from (x_start, y_start) for the first) to point k. A line of no length that
// repeats the end of the line just drawn is left out where that changes nothing (a solid pen that
// does not XOR).
void draw_joined(int x_start, int y_start, const int* x, const int* y, const unsigned char* joined, int count);
// Pixels x_from..x_to of one row, a byte at a time; dotted (mask 55h) when longer than one pixel.
void draw_span(int x_from, int x_to, int row);
// One byte (mask) at every row from row_from to row_to of one byte column; every other row, from
// an even one, when dotted.
void draw_column(int column, int row_from, int row_to, int mask);

// Device co-ordinates of a mapped point: the viewport origin plus the truncated u, and the
// viewport height less the truncated v. Reals beyond the integer range are clamped first.
// Inline: every point drawn on a screen asks for both.
namespace raster_detail {
// Far beyond any device, and small enough that line arithmetic on two such points cannot
// overflow 64 bits.
inline constexpr float COORDINATE_LIMIT = 1073741824.0f;  // 2^30
inline int truncate_clamped(float value) {
    if (std::isnan(value)) return 0;
    return int(std::clamp(value, -COORDINATE_LIMIT, COORDINATE_LIMIT));
}
}  // namespace raster_detail

inline int device_column(float u) { return current_device.viewport_x + raster_detail::truncate_clamped(u); }
inline int device_row(float v) { return current_device.viewport_height - raster_detail::truncate_clamped(v); }
