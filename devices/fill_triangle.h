// The scan-line fill of one shaded triangle in device co-ordinates, clipped to the viewport.
#pragma once

#include <cstdint>

#include "devices/shade_levels.h"

struct DevicePixel {
    int64_t x = 0, y = 0;  // column, and row down from the top
};

// Fills the rows strictly inside the viewport's top and bottom, and on each the columns strictly
// inside its sides, with the pattern: on the screens straight into the frame (solid grey, or the
// dither merged under the edge masks), on hard copy through the device's pixel writer. The row
// and column ranges are clipped before any walking, so a triangle reaching far off the screen
// costs no more than its visible part.
void fill_triangle(DevicePixel p1, DevicePixel p2, DevicePixel p3, const ShadePattern& pattern);

// The column where an edge from a to b crosses a row between them, rounded to the nearest column
// (half up); the same rule the fill's edge walkers follow.
int64_t edge_column(DevicePixel a, DevicePixel b, int64_t row);
