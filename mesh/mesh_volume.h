// The volume a closed mesh encloses, whole or below a waterline plane.
#pragma once

#include "mesh/triangle_mesh.h"

// The plane a x + b y + c z = d; the points with a x + b y + c z > d are below it, in the water
// (the hull's z is a depth, growing downward).
struct WaterlinePlane {
    double a = 0.0, b = 0.0, c = 1.0, d = 0.0;
};

// The volume enclosed, positive when every triangle faces outward.
double signed_volume(const TriangleMesh& mesh);
// The volume of the part of a closed, outward-facing mesh below the plane.
double volume_below(const TriangleMesh& mesh, const WaterlinePlane& plane);
