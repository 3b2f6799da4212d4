// The viewing-frame arithmetic of the shaded surfaces: rotation, eye distance, clipping to the eye
// plane and projection of rotated points onto the device.
#pragma once

#include "devices/fill_triangle.h"
#include "geometry/quick_real.h"

struct ShadePoint {
    QuickReal x = 0.0f, y = 0.0f, z = 0.0f;
};

// A hull point into the viewing frame: the perspective's rotation of (y, z, -x), in quick reals.
void rotate_point(QuickReal& x, QuickReal& y, QuickReal& z);
ShadePoint rotated(ShadePoint p);
// Squared distance of a rotated point from the eye (0, eye_y, eye_z).
float eye_distance2(const ShadePoint& p);
// Depth of a rotated point along the line of sight, as the perspective divides by it.
float eye_depth(const ShadePoint& p);
// The depth in front of the eye below which a vertex counts as behind it: a small fraction of the
// eye's distance, so that projections stay finite.
float near_depth();
// When p lies at or behind the eye, moves it along the edge towards q until it lies just in
// front of the eye (a small fraction of the eye's distance, so that its projection stays
// finite); true when it moved. A q at or behind the eye too leaves p as it is.
bool clip_to_eye_plane(ShadePoint& p, const ShadePoint& q);
// The perspective division and window scaling of a rotated point: its column and row.
DevicePixel project_to_device(const ShadePoint& p);
