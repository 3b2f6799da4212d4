// Triangle normals, light intensity and facing, and the shade level they give.
#include "views/shade_lighting.h"

#include <algorithm>
#include <cmath>

#include "geometry/degrees.h"
#include "views/view_transform.h"

// Unit vector, since sine and cosine squares sum to one: azimuth 0 and elevation 0 give (0, 0, 1);
// elevation 90 gives (0, 1, 0).
ShadePoint light_direction(float azimuth, float elevation) {
    const float sa = float(degree_sine(azimuth)), ca = float(degree_cosine(azimuth));
    const float se = float(degree_sine(elevation)), ce = float(degree_cosine(elevation));
    return {-sa * ce, se, ca * ce};
}

TriangleShade triangle_shade(const ShadePoint& p1, const ShadePoint& p2, const ShadePoint& p3,
                             const ShadePoint& light, int levels) {
    // Edges from p1 are formed in double so the cross product keeps precision.
    const double ax = double(p2.x) - p1.x, ay = double(p2.y) - p1.y, az = double(p2.z) - p1.z;
    const double bx = double(p3.x) - p1.x, by = double(p3.y) - p1.y, bz = double(p3.z) - p1.z;
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    TriangleShade s;
    // A zero, NaN or infinite normal leaves the default: usable false, level 0.
    if (!(length > 0.0) || !std::isfinite(length)) return s;
    s.usable = true;
    s.intensity = float((nx * light.x + ny * light.y + nz * light.z) / length);
    // The normal against the ray from the eye (0, eye_y, eye_z) to p1.
    const double facing = (nx * p1.x + ny * (double(p1.y) - view_settings.eye_y) +
                           nz * (double(p1.z) - view_settings.eye_z)) / length;
    if ((s.intensity > 0.0f && facing < 0.0) || (s.intensity < 0.0f && facing > 0.0))
        s.level = std::min(int(std::fabs(s.intensity) * float(levels)), levels - 1);
    return s;
}
