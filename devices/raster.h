// Raster primitives on the current device: lines, horizontal spans and one-byte columns, clipped
// strictly inside the viewport, in the current pen style and drawing mode.
#pragma once

// An integer Bresenham along the longer axis: a mostly horizontal line is written as one span per
// row, any other as one-pixel columns. The walk is limited to the viewport before it starts, so
// that a line reaching far off the screen costs no more than one that stays on it.
void draw_line(int x0, int y0, int x1, int y1);
// Pixels x_from..x_to of one row, a byte at a time; dotted (mask 55h) when longer than one pixel.
void draw_span(int x_from, int x_to, int row);
// One byte (mask) at every row from row_from to row_to of one byte column; every other row, from
// an even one, when dotted.
void draw_column(int column, int row_from, int row_to, int mask);

// Device co-ordinates of a mapped point: the viewport origin plus the truncated u, and the
// viewport height less the truncated v. Reals beyond the integer range are clamped first.
int device_column(float u);
int device_row(float v);
