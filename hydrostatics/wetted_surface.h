// The wetted surface: strips of triangles between neighbouring sections, clipped at the waterline.
#pragma once

#include "geometry/quick_real.h"

// A point of the hull surface and its clearance above the waterline (zero or less: wet).
struct SurfacePoint {
    QuickReal x = 0.0f, y = 0.0f, z = 0.0f, clearance = 0.0f;
};

// Wetted area of one side of the hull (the side of the sign of sin) in the sinkage, pitch and
// waterline offsets of float_condition and the hull. Both sides: wetted_surface(sin, cos) +
// wetted_surface(-sin, cos).
double wetted_surface(QuickReal sin, QuickReal cos);
// Both sides at the heel of float_condition.
double total_wetted_surface();

// The part of the triangle with clearance zero or less.
QuickReal immersed_triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c);
// Heron's formula in quick arithmetic, floored at zero for a degenerate triangle.
QuickReal triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c);
