// The shaded surface cut into slices along the hull (transom strips, section intervals, the stem)
// and each slice into quadrilaterals, with the reference point its distance from the eye is
// measured at.
#pragma once

#include <functional>

#include "views/shade_projection.h"

// Which halves a quadrilateral is shown on: the hull on both, a tank on its own side only.
constexpr int STARBOARD_HALF = 1, PORT_HALF = 2, BOTH_HALVES = 3;

// One quadrilateral of the surface, corners in order (previous a, new a, previous b, new b): it
// is cut into the triangles (a, b, c) and (b, d, c).
using QuadSink =
    std::function<void(const ShadePoint&, const ShadePoint&, const ShadePoint&, const ShadePoint&, int halves)>;

struct SliceRange {
    int transom = 0;   // slices 0 .. transom-1: between consecutive transom outline points
    int sections = 0;  // then the section intervals, the last first
    int total() const { return transom + sections + 1; }  // and the stem last
};
SliceRange shade_slices();

// The slice's point on the centre plane, in hull co-ordinates.
ShadePoint slice_reference(int slice);
// The quadrilaterals of one slice for the starboard half (y as stored); lines_drawn lines, the
// tanks' lines after the hull's when they are drawn.
void slice_quads(int slice, int lines_drawn, const QuadSink& sink);
// The most quadrilaterals any slice gives a hull of that many lines, at the current points between
// lines: what the work arrays are sized for.
int max_slice_quads(int lines_drawn);
