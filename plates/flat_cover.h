// The area the flat triangles of a plate cover, each place counted once where they overlap.
#pragma once

#include <vector>

struct FlatTriangle {
    double u[3], v[3];
};

// The area of the union of the triangles (exact up to rounding): the plane is cut into vertical
// slabs at every corner and every crossing of two sides, within which the covered length of a
// vertical line varies linearly, so that its value at the slab's middle gives the slab's area.
double covered_area(const std::vector<FlatTriangle>& triangles);
