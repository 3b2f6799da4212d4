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
// Both sides at the heel of float_condition, in one walk over the hull: the same value as the two
// sides taken one by one.
double total_wetted_surface();

// quick_sqrt, bit for bit, from a table that quick_sqrt itself filled.
QuickReal table_square_root(QuickReal a);

// The clearance of a surface point at (x, y, z) of a section with waterline offset 'offset', in the
// sinkage and pitch of float_condition and the heel (sin, cos): sinkage - x*tan - offset, less the
// point's depth y*sin + z*cos.
QuickReal surface_clearance(QuickReal x, QuickReal y, QuickReal z, QuickReal offset, QuickReal sin, QuickReal cos);

// The part of the triangle with clearance zero or less.
QuickReal immersed_triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c);
// Heron's formula in quick arithmetic, floored at zero for a degenerate triangle.
QuickReal triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c);
