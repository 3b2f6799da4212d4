// One side of a section: immersed areas, waterline terms, the split at line ends, deepest point.
#include <gtest/gtest.h>

#include <cmath>

#include "hydrostatics/half_section.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

// A section value here chains a handful of quick operations (2^-15 each) on terms of the
// section's size: 1e-3 of that size is a safe bound and far below any fault worth catching.
constexpr double TOLERANCE = 1e-3;

constexpr float B = 1.0f, DEPTH = 3.0f;
constexpr int SECTION = 3;

HalfSection side(float c, float degrees, bool mirrored = false) {
    const float sin = float(degree_sine(degrees)), cos = float(degree_cosine(degrees));
    const SectionArcs arcs = section_arcs(SECTION, 0, hull.line_count);
    return integrate_half_section(arcs, section_heel(arcs, mirrored ? -sin : sin, cos), c);
}

HalfSection side_of(const SectionArcs& arcs, float sin, float cos, float c) {
    return integrate_half_section(arcs, section_heel(arcs, sin, cos), c);
}

// Over both sides of a section of the hull, with the heel of the floating condition.
DeepestPoint deepest_at(int slot, float c) {
    const SectionArcs arcs = section_arcs(slot, 0, hull.line_count);
    SectionHeel first, mirrored;
    section_heel(arcs, float_condition.sin_heel, float_condition.cos_heel, first, mirrored);
    return deepest_section_point(arcs, first, mirrored, c);
}

}  // namespace

TEST(HalfSection, ASectionWhollyAboveTheWaterHasNothingImmersed) {
    box_hull(B, DEPTH, 10.0f);
    const HalfSection h = side(10.0f, 0.0f);
    EXPECT_EQ(h.area_lower, 0.0f);
    EXPECT_EQ(h.area_higher, 0.0f);
    EXPECT_EQ(h.breadth_sum, 0.0f);
    EXPECT_EQ(h.cube_sum, 0.0f);
    EXPECT_EQ(h.point_y, 0.0f);
    EXPECT_EQ(h.point_z, 10.0f);
    EXPECT_EQ(h.crossing_position, NO_WATERLINE_CROSSING);
    EXPECT_GT(deepest_at(SECTION, 10.0f).clearance, 0.0f);
}

TEST(HalfSection, ARectangleWhollyUnderWaterIsItsFullArea) {
    box_hull(B, DEPTH, 10.0f);
    for (float degrees : {0.0f, 15.0f}) {
        const HalfSection h = side(-20.0f, degrees);
        // Under heel each side is off by the centreline's share, which the two sides cancel.
        const HalfSection m = side(-20.0f, degrees, true);
        EXPECT_NEAR(h.area_lower + m.area_lower, 2 * B * DEPTH, TOLERANCE * B * DEPTH) << degrees;
        EXPECT_EQ(h.breadth_sum, 0.0f);
        EXPECT_EQ(h.cube_sum, 0.0f);
        EXPECT_EQ(h.crossing_position, NO_WATERLINE_CROSSING);
    }
    EXPECT_NEAR(side(-20.0f, 0.0f).area_lower, B * DEPTH, TOLERANCE * B * DEPTH);
}

TEST(HalfSection, UprightBothSidesAgreeAndTheWaterlinePointIsTheHalfBreadth) {
    box_hull(B, DEPTH, 10.0f);
    const HalfSection h = side(1.2f, 0.0f), m = side(1.2f, 0.0f, true);
    EXPECT_NEAR(h.area_lower, B * (DEPTH - 1.2f), TOLERANCE);
    EXPECT_EQ(h.area_lower, m.area_lower);
    EXPECT_NEAR(h.point_y, B, TOLERANCE);
    EXPECT_NEAR(h.point_z, 1.2f, TOLERANCE);
    EXPECT_NEAR(h.breadth_sum, B, TOLERANCE);
    EXPECT_NEAR(h.cube_sum, B * B * B, TOLERANCE);
    EXPECT_EQ(h.crossing_position, 2 * 1);  // on the side, the arc of line 1

    v_prism_hull(2.0f, DEPTH, 10.0f);
    const HalfSection v = side(1.2f, 0.0f);
    const double half = 2.0 * (DEPTH - 1.2) / DEPTH;  // the triangle's half-breadth at the waterline
    EXPECT_NEAR(v.point_y, half, TOLERANCE);
    EXPECT_NEAR(v.area_lower, 0.5 * half * (DEPTH - 1.2), TOLERANCE);
}

TEST(HalfSection, AHeeledWallSidedSectionKeepsItsAreaAndWaterlineLength) {
    box_hull(B, DEPTH, 10.0f);
    const float centre = 1.5f;  // the waterline passes the centreline at this depth
    for (float degrees : {10.0f, 20.0f, -20.0f}) {
        const double cos = degree_cosine(degrees), tan = std::tan(degrees * DEGREES_TO_RADIANS);
        const float c = float(centre * cos);
        const HalfSection h = side(c, degrees), m = side(c, degrees, true);
        EXPECT_NEAR(h.area_lower + m.area_lower, 2 * B * (DEPTH - centre), TOLERANCE * 3) << degrees;
        EXPECT_NEAR(h.breadth_sum + m.breadth_sum, 2 * B / cos, TOLERANCE * 2) << degrees;
        // The side heeled down meets the water higher up: a smaller depth.
        EXPECT_NEAR(h.point_y, B, TOLERANCE) << degrees;
        EXPECT_NEAR(h.point_z, centre - B * tan, TOLERANCE) << degrees;
        EXPECT_NEAR(m.point_z, centre + B * tan, TOLERANCE) << degrees;
    }
}

TEST(HalfSection, ALineEndingAtASectionCountsTowardLowerSectionsOnly) {
    // A box whose middle line (a chine at half depth) ends at section 4.
    empty_hull(3, 11, 10.0f);
    for (int k = 0; k < 11; ++k) {
        hull.y_offset[0][k] = B, hull.z_offset[0][k] = 0.0f;
        hull.y_offset[1][k] = B, hull.z_offset[1][k] = DEPTH / 2;
        hull.y_offset[2][k] = B, hull.z_offset[2][k] = DEPTH;
    }
    for (int l = 0; l < 3; ++l) hull.y_offset[l][0] = 0.0f;
    hull.last_section[1] = 4;
    update_transom();

    const float degrees = 30.0f, c = -10.0f;  // heeled, and wholly under water
    const double sin = degree_sine(degrees), cos = degree_cosine(degrees);
    const float fs = float(sin), fc = float(cos);
    const HalfSection at_end = side_of(section_arcs(4, 0, 3), fs, fc, c);
    const HalfSection after = side_of(section_arcs(5, 0, 3), fs, fc, c);
    // The chine's arc runs up the side from half depth to the sheer: integral of d dt there.
    const double half = DEPTH / 2;
    const double chine_arc = sin * ((B * sin - c) * half + cos * half * half / 2);
    EXPECT_NEAR(at_end.area_lower - at_end.area_higher, chine_arc, TOLERANCE * 10);
    EXPECT_NEAR(after.area_lower, at_end.area_lower, TOLERANCE * 10);
    EXPECT_EQ(after.area_lower, after.area_higher);
}

TEST(HalfSection, TheDeepestPointIsOnTheSideHeeledDown) {
    box_hull(B, DEPTH, 10.0f);
    for (float degrees : {20.0f, -20.0f}) {
        set_heel(degrees);
        const DeepestPoint d = deepest_at(SECTION, 1.0f);
        const double sin = std::fabs(float_condition.sin_heel), cos = float_condition.cos_heel;
        EXPECT_NEAR(d.clearance, 1.0 - (B * sin + DEPTH * cos), TOLERANCE) << degrees;
        EXPECT_NEAR(d.y, degrees > 0 ? B : -B, TOLERANCE) << degrees;
        EXPECT_NEAR(d.z, DEPTH, TOLERANCE) << degrees;
    }
}

TEST(HalfSection, TheDeepestPointMayLieInsideACurvedArc) {
    // A round bilge: from the keel on the centreline at depth 2 to the sheer at half-breadth 2,
    // the control point at (2, 2); heeled 45 degrees its deepest point is the arc's middle.
    empty_hull(2, 5, 8.0f);
    for (int k = 0; k < 5; ++k) {
        hull.y_offset[0][k] = 2.0f, hull.z_offset[0][k] = 0.0f;
        hull.y_offset[1][k] = 0.0f, hull.z_offset[1][k] = 2.0f;
        hull.z_control[1][k] = 0.0f;
    }
    set_heel(45.0f);
    const DeepestPoint d = deepest_at(2, 0.0f);
    EXPECT_NEAR(d.y, 1.5, TOLERANCE);
    EXPECT_NEAR(d.z, 1.5, TOLERANCE);
    EXPECT_NEAR(d.clearance, -3.0 * float_condition.sin_heel, TOLERANCE);
    EXPECT_EQ(d.position, 1);  // inside the arc of line 1
}
