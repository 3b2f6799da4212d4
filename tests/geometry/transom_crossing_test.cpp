// The transom crossing on intervals with known answers: the raked plane for linear, quadratic and
// cubic heights, the cylinder, the vertical transom and the forward-end flag.
#include "geometry/transom_crossing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hull_builder.h"

namespace {

constexpr float QUICK_TOLERANCE = 5e-3f;  // Newton stops once its step is below 0.005

// A transom raked 30 degrees through (x_L, z_K) = (10, 1), with the given radius.
void make_transom(float radius) {
    make_hull(2, 2);
    hull.section_x[0] = 0.0f, hull.section_x[1] = 10.0f;
    hull.transom_sin = 0.5f;
    hull.transom_cos = std::sqrt(0.75f);
    hull.transom_keel_z = 1.0f;
    hull.transom_radius = radius;
}

float w(float x, float z) { return hull.transom_cos * (x - 10.0f) - hull.transom_sin * (z - 1.0f); }

struct PlaneCase {
    const char* name;
    TransomInterval in;
    bool found;
    bool forward_end;
};

TEST(TransomCrossing, RakedPlaneForEachDegreeOfTheHeightCubic) {
    make_transom(0.0f);
    const PlaneCase cases[] = {
        {"level run through the keel point", {9.0f, 2.0f, 1.0f, 0, 0, 0, 1.0f, 0, 0, 0}, true, true},
        {"rising run, quadratic", {9.0f, 2.0f, 1.0f, 0, 0, 0, 1.2f, 0.0f, -0.4f, 0.0f}, true, true},
        {"cubic run, Newton", {9.0f, 2.0f, 1.0f, 0, 0, 0, 1.1f, -0.1f, 0.1f, -0.2f}, true, true},
        {"wholly forward", {7.0f, 1.0f, 1.0f, 0, 0, 0, 1.0f, 0, 0, 0}, false, true},
        {"wholly aft", {11.0f, 1.0f, 1.0f, 0, 0, 0, 1.0f, 0, 0, 0}, false, false},
        {"a section curve at fixed x", {9.5f, 0.0f, 1.0f, 0, 0, 0, 1.0f, -1.0f, 0.0f, 0.0f}, true, true},
    };
    for (const PlaneCase& k : cases) {
        float x = -7.0f, y = -7.0f, z = -7.0f;
        const TransomCrossing r = transom_crossing(k.in, x, y, z);
        EXPECT_EQ(r.found, k.found) << k.name;
        EXPECT_EQ(r.forward_end, k.forward_end) << k.name;
        if (k.found) {
            EXPECT_NEAR(w(x, z), 0.0f, QUICK_TOLERANCE) << k.name;
            EXPECT_GE(x, k.in.x) << k.name;
            EXPECT_LE(x, k.in.x + k.in.dx) << k.name;
        } else {
            EXPECT_EQ(x, -7.0f) << k.name;  // nothing written
        }
    }
}

// A straight run at half-breadth 1 through a cylinder of radius 2: (w + 2)^2 + 1 = 4 at w = -0.268.
TEST(TransomCrossing, CylinderCurvesForwardTowardsTheSides) {
    make_transom(2.0f);
    float x = 0, y = 0, z = 0;
    const TransomCrossing r = transom_crossing({9.0f, 1.0f, 1.0f, 0, 0, 0, 1.0f, 0, 0, 0}, x, y, z);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(w(x, z), std::sqrt(3.0f) - 2.0f, QUICK_TOLERANCE);
    EXPECT_EQ(y, 1.0f);
}

TEST(TransomCrossing, VerticalTransomReportsNoCrossingAndTheForwardEnd) {
    make_transom(0.0f);
    hull.transom_sin = 0.0f, hull.transom_cos = 1.0f;
    float x = -7.0f, y = -7.0f, z = -7.0f;
    const TransomCrossing r = transom_crossing({9.0f, 2.0f, 1.0f, 0, 0, 0, 1.0f, 0, 0, 0}, x, y, z);
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.forward_end);
    EXPECT_EQ(x, -7.0f);
}

}  // namespace
