// Where the lines meet the stem: the forward end, the stem tangent and the corner of the rounding.
#pragma once

#include "geometry/quick_real.h"

// Direction (from the forward end, angle 0) of the point where the straight run from the line's
// second section touches the line's stem circle.
struct StemTangent {
    QuickReal cos = 1.0f, sin = 0.0f;
};

// Where the line begins: its first section, or for a line from section 0 that section's position
// less the line's section-0 offset.
QuickReal line_forward_end(int line);
// The half-breadth at which lines meet the stem: the stem line at section 1.
QuickReal stem_half_breadth();
StemTangent stem_tangent(int line);
// How far the corner of the rounding (where the two tangents meet) lies from the stem
// half-breadth: r(1 - cos)/sin, negative for a line turning inwards; 0 without rounding.
QuickReal stem_corner(QuickReal radius, StemTangent t);

// A line's first-section point as the longitudinal fits take it.
struct StemPoint {
    QuickReal x, y, z;
};
// Section 0: at the forward end, at the stem half-breadth (out from it by the row's standoff). A
// later first section of a rounded line: on the stem line there. Rounded lines then move out to the
// corner. first is the line's own first section; y_row and z_row the rows fitted (a line's own, or
// a copy).
StemPoint stem_first_point(int first, const float* y_row, const float* z_row, QuickReal rake,
                           QuickReal radius, StemTangent t, QuickReal standoff);
