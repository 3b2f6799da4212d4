// The interpolated points of one line along the hull: positions between its sections and the
// splined half-breadths and heights there.
#pragma once

#include "geometry/quick_real.h"
#include "geometry/stem.h"

// Entries the point arrays of a trace need for p points between sections.
constexpr int interpolation_capacity(int p) { return (p + 1) * 62 + 1; }

struct InterpolatedLine {
    int count = 0;        // points computed
    int used_first = -1;  // first and last section the points run between (-1: none)
    int used_last = -1;
    bool stem_treated = false;  // the first point is the line's stem end (first section fitted)
    int second_section = -1;    // the section of the second fitted point
};

struct InterpolationRequest {
    int line = 0;
    int first = 0, last = 0;  // sections to fit, already within the line's extent
    const float* y_row = nullptr;
    const float* z_row = nullptr;
    QuickReal rake = 0.0f;  // the line's section-0 offset: its forward end lies that far ahead
    StemTangent stem;
    QuickReal radius = 0.0f;  // the line's stem radius
    QuickReal stem_standoff = 0.0f;  // the row's section-0 point out from the stem half-breadth
    int points_between = 0;   // p
    bool all_sections = true;  // false: only the sections selected in the current view
    bool use_spline = true;    // false: the section points themselves (a drawing with p = 0)
};

// Writes at most capacity points to out_x/out_y/out_z. With tangent_y and tangent_z each point gets
// its slopes dy/dx and dz/dx there, and 1 in tangent_x when that is given too; a polyline
// (use_spline false) gets no tangents. Nothing is written when fewer than two sections can be
// fitted or the spline has no work space (count 0).
InterpolatedLine interpolate_line(const InterpolationRequest& request, float* out_x, float* out_y,
                                  float* out_z, int capacity, float* tangent_x, float* tangent_y,
                                  float* tangent_z);
