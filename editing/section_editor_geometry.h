// The numbers behind the graphic section editor: the box around a section, the curvature of its
// curves, the point or control point nearest a position, and points and control points placed.
#pragma once

#include "geometry/section_curve.h"

// The section's points widened into a square with room for the curvature diagram on the right.
struct SectionBox {
    float y_min = 0.0f, y_max = 0.0f, z_min = 0.0f, z_max = 0.0f;
    float size = 0.0f;      // the square's side, before the margins
    float baseline = 0.0f;  // the lateral position of the curvature diagram's zero
};

// The world window around a box: a margin on every side, more above for the key bar. The bottom
// is the larger z, so that deeper points are drawn lower.
struct EditorWindow {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    float width() const { return right - left; }
};

// The box of the points of lines 0 .. line_count - 1 that exist at section s.
SectionBox section_box(int s, int line_count);
EditorWindow section_window(const SectionBox& box);

// The signed curvature of a curve at parameter sc; false where the curve's speed is too small
// to give one (|v|^2 at most 0.000001).
bool curve_curvature(const SectionCurve& c, float sc, float& kappa);

// The carry handed to line n's curve at s: the walk down the existing lines above it.
TangentCarry carry_into(int s, int n);

// The control point of a curve: (y_i + ay1/2, z_i - az1/2).
struct WorldPoint {
    float y = 0.0f, z = 0.0f;
};
WorldPoint control_point(const SectionCurve& c, int line, int s);

// The line whose point at s lies nearest (y, z), among lines 0 .. line_count - 1 that exist
// there; the first found wins a tie; -1 when none exists.
int nearest_point(int s, int line_count, float y, float z);
// The line (from 1) whose curve's control point lies nearest (y, z); -1 when none.
int nearest_control_point(int s, int line_count, float y, float z);

// Line n's point at s put at (y, z), no followers. Marks the design changed.
void place_point(int s, int n, float y, float z);
// Line n's curve at s given the control point (y, z): the height fraction from the upper line's
// point, and the lateral control that puts the control point at y with the carry the curve gets.
// Marks the design changed.
void place_control_point(int s, int n, float y, float z);
