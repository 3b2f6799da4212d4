// The stem tangent: tangency on known shapes, and the radii and runs that must not give NaN.
#include "geometry/stem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hull_builder.h"

namespace {

// Quick reals: some ten operations on values of a few units.
constexpr float QUICK_TOLERANCE = 2e-3f;

// Line 0 from section 0, its forward end at x_start, its point at section 1 at (x1, y1); the stem
// line (line 1) has the half-breadth y_stem at section 1.
void make_stem(float x_start, float radius, float x1, float y1, float y_stem) {
    make_hull(2, 3);
    hull.section_x[0] = 0.0f, hull.section_x[1] = x1, hull.section_x[2] = x1 + 1.0f;
    set_point(0, 0, -x_start, 0.0f);
    set_point(0, 1, y1, 0.0f);
    set_point(0, 2, y1, 0.0f);
    set_point(1, 1, y_stem, 1.0f);
    hull.stem_radius[0] = radius;
}

struct TangentCase {
    const char* name;
    float x_start, radius, x1, y1, y_stem;
};

// The tangent point T = centre + r(-cos, sin) sees the next point P at right angles to the radius:
// (P - C).(T - C) = r^2, that is -m cos + h sin = r with m, h the run from the centre to P.
TEST(StemTangent, TouchesTheStemCircleFromTheNextSectionsPoint) {
    const TangentCase cases[] = {
        {"outward", 0.0f, 1.0f, 3.0f, 2.0f, 0.0f},
        {"inward", -0.5f, 0.4f, 2.0f, 0.2f, 0.8f},
        {"level, past a quarter turn", 0.0f, 0.5f, 3.0f, 0.3f, 0.3f},
        {"small radius", -1.0f, 0.05f, 2.0f, 1.5f, 0.1f},
    };
    for (const TangentCase& k : cases) {
        make_stem(k.x_start, k.radius, k.x1, k.y1, k.y_stem);
        const StemTangent t = stem_tangent(0);
        const float m = k.x1 - (k.x_start + k.radius), h = k.y1 - k.y_stem;
        EXPECT_NEAR(-m * t.cos + h * t.sin, k.radius, QUICK_TOLERANCE) << k.name;
        EXPECT_NEAR(t.cos * t.cos + t.sin * t.sin, 1.0f, QUICK_TOLERANCE) << k.name;
        EXPECT_EQ(t.sin < 0.0f, h < 0.0f) << k.name;
        EXPECT_EQ(line_forward_end(0), k.x_start) << k.name;
    }
}

TEST(StemTangent, CornerLiesOnTheTangentAtTheForwardEnd) {
    make_stem(0.0f, 1.0f, 3.0f, 2.0f, 0.0f);
    const StemTangent t = stem_tangent(0);
    const float corner = stem_corner(1.0f, t);
    // From the tangent point T along the tangent back to x_start: the corner of the two tangents.
    const float x_t = 1.0f - t.cos, y_t = t.sin;
    const float slope = (2.0f - y_t) / (3.0f - x_t);
    EXPECT_NEAR(corner, y_t - slope * x_t, QUICK_TOLERANCE);
    EXPECT_EQ(stem_corner(0.0f, t), 0.0f);
    make_stem(-0.5f, 0.4f, 2.0f, 0.2f, 0.8f);
    EXPECT_LT(stem_corner(0.4f, stem_tangent(0)), 0.0f);  // an inward line's corner lies inside
}

struct DegenerateCase {
    const char* name;
    float x_start, radius, x1, y1, y_stem;
    float cos;
};

// The next point inside the circle, or at its centre, or no next section: no root of a negative
// number, a cosine within [-1, 1], and a sine of 0 where no tangent exists.
TEST(StemTangent, RadiusBeyondTheRunAndZeroDistanceGiveNoNaN) {
    const DegenerateCase cases[] = {
        {"radius beyond the run, ahead of the centre", 0.0f, 5.0f, 6.0f, 0.5f, 0.0f, -1.0f},
        {"radius beyond the run, behind the centre", 0.0f, 5.0f, 1.0f, 0.5f, 0.0f, 1.0f},
        {"next point at the centre", 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const DegenerateCase& k : cases) {
        make_stem(k.x_start, k.radius, k.x1, k.y1, k.y_stem);
        const StemTangent t = stem_tangent(0);
        EXPECT_EQ(t.cos, k.cos) << k.name;
        EXPECT_EQ(t.sin, 0.0f) << k.name;
        EXPECT_EQ(stem_corner(k.radius, t), 0.0f) << k.name;
    }
    make_stem(0.0f, 1.0f, 3.0f, 2.0f, 0.0f);
    hull.last_section[0] = 0;  // a line of one section has no run to the stem
    EXPECT_EQ(stem_tangent(0).cos, 1.0f);
    EXPECT_EQ(stem_tangent(0).sin, 0.0f);
}

}  // namespace
