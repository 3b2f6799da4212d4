// The shade of one triangle: its normal against the light and the eye.
#pragma once

#include "views/shade_projection.h"

// The light's direction in the viewing frame from its azimuth and elevation (degrees).
ShadePoint light_direction(float azimuth, float elevation);

struct TriangleShade {
    bool usable = false;   // false for a triangle without area (|n| is 0)
    float intensity = 0;   // n·L / |n|
    int level = 0;
};
// The level of a rotated triangle out of `levels`: from |I| when the lit side is the side seen
// (I and the facing of opposite signs), else 0.
TriangleShade triangle_shade(const ShadePoint& p1, const ShadePoint& p2, const ShadePoint& p3,
                             const ShadePoint& light, int levels);
