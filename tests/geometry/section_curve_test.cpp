// Section curves: straight and rounded curves, the upper-line walk, the tangent carry, crossings.
#include "geometry/section_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hull_builder.h"

namespace {

// Quick reals keep 16 significant bits: a few operations on values near 1 stay within 1e-4.
constexpr float QUICK_TOLERANCE = 1e-4f;

TEST(SectionCurve, StraightCurveJoinsTheTwoPointsExactly) {
    make_hull(2, 2);
    set_point(0, 1, 2.0f, 0.5f);
    set_point(1, 1, 0.5f, 2.0f, 0.0f, 1.0f);
    const SectionCurve c = section_curve(1, 1, TangentCarry{});
    EXPECT_EQ(c.ay1, 1.5f);
    EXPECT_EQ(c.ay2, 0.0f);
    EXPECT_EQ(c.az1, 1.5f);
    EXPECT_EQ(c.az2, 0.0f);
    EXPECT_EQ(curve_y(c, 0.5f, 1.0f), 2.0f);
    EXPECT_EQ(curve_z(c, 2.0f, 1.0f), 0.5f);
}

// First curve of a section, zc = 0: control point at (y_u, z_i), so the curve leaves line i
// horizontally and meets line u vertically. The Bezier (0, 1), (1, 1), (1, 0) round a quarter
// circle has its middle at 1/4 P0 + 1/2 P1 + 1/4 P2 = (3/4, 3/4).
TEST(SectionCurve, FirstRoundedCurveIsHorizontalBelowAndVerticalAbove) {
    make_hull(2, 1);
    set_point(0, 0, 1.0f, 0.0f);
    set_point(1, 0, 0.0f, 1.0f, 0.0f, 0.0f);
    const SectionCurve c = section_curve(0, 1, TangentCarry{});
    EXPECT_EQ(c.az1, 0.0f);                    // horizontal at line i
    EXPECT_EQ(quick_add(c.ay1, quick_mul(2.0f, c.ay2)), 0.0f);  // vertical at line u
    EXPECT_NEAR(curve_y(c, 0.0f, 0.5f), 0.75f, QUICK_TOLERANCE);
    EXPECT_NEAR(curve_z(c, 1.0f, 0.5f), 0.75f, QUICK_TOLERANCE);
}

TEST(SectionCurve, MissingLineIsSkippedToTheNearestExistingLineAbove) {
    make_hull(4, 3);
    for (int l = 0; l < 4; ++l) set_point(l, 0, 3.0f - l, float(l));
    hull.first_section[1] = 1;  // line 1 does not exist at section 0
    hull.first_section[2] = 2;  // nor line 2
    EXPECT_EQ(upper_line(0, 3), 0);
    EXPECT_EQ(upper_line(0, 2), 0);
    const SectionCurve c = section_curve(0, 3, TangentCarry{});
    EXPECT_EQ(c.ay1, 3.0f);  // from line 3 (y 0) up to line 0 (y 3)
    EXPECT_EQ(c.az1, 3.0f);
}

// Lower-end direction of the upper curve against the upper-end direction of the lower one.
float cross_at_shared_line(const SectionCurve& upper, const SectionCurve& lower) {
    const float ly = lower.ay1 + 2.0f * lower.ay2, lz = lower.az1 + 2.0f * lower.az2;
    return (upper.ay1 * lz - upper.az1 * ly) / std::hypot(upper.ay1, upper.az1) / std::hypot(ly, lz);
}

TEST(SectionCurve, RoundedCurvesJoinWithoutKnuckleUnlessTheLateralControlAsksForOne) {
    make_hull(3, 1);
    set_point(0, 0, 2.0f, 0.0f);
    set_point(1, 0, 1.6f, 1.0f, 0.0f, 0.4f);
    set_point(2, 0, 0.0f, 1.5f, 0.0f, 0.3f);
    TangentCarry carry;
    const SectionCurve upper = section_curve(0, 1, carry);
    carry = carry_tangent(upper, carry);
    EXPECT_NEAR(cross_at_shared_line(upper, section_curve(0, 2, carry)), 0.0f, QUICK_TOLERANCE);
    hull.y_control[2][0] = 0.3f;
    EXPECT_GT(std::fabs(cross_at_shared_line(upper, section_curve(0, 2, carry))), 0.05f);
}

TEST(SectionCurve, CarryTakesTheFirstNonZeroDirection) {
    const TangentCarry start{0.25f, 0.5f};
    EXPECT_EQ(carry_tangent({1.0f, 2.0f, 3.0f, 4.0f}, start).t_y, 1.0f);
    EXPECT_EQ(carry_tangent({0.0f, 2.0f, 0.0f, 4.0f}, start).t_z, 4.0f);
    EXPECT_EQ(carry_tangent({0.0f, 0.0f, 0.0f, 0.0f}, start).t_y, 0.25f);
}

TEST(SectionCurve, LineCurveAtSectionWalksTheCarryFromTheTop) {
    make_hull(4, 2);
    set_point(0, 1, 2.0f, 0.0f);
    set_point(1, 1, 1.8f, 0.8f, 0.0f, 0.5f);
    set_point(2, 1, 1.0f, 1.4f, 0.1f, 0.3f);
    set_point(3, 1, 0.0f, 1.6f, 0.0f, 0.2f);
    TangentCarry carry;
    SectionCurve walked;
    for (int l = 1; l <= 3; ++l) {
        walked = section_curve(1, l, carry);
        carry = carry_tangent(walked, carry);
    }
    const SectionCurve direct = line_curve_at_section(1, 3);
    EXPECT_EQ(direct.ay1, walked.ay1);
    EXPECT_EQ(direct.ay2, walked.ay2);
    EXPECT_EQ(direct.az1, walked.az1);
    EXPECT_EQ(direct.az2, walked.az2);
}

// A stem section put into the slot after the real sections lies forward of section 0: every line
// that starts at section 0 exists there, one that starts later does not.
TEST(SectionCurve, StemSlotAfterTheSectionsSeesTheLinesThatCoverItsPosition) {
    make_hull(3, 3);
    hull.section_x[0] = 1.0f, hull.section_x[1] = 2.0f, hull.section_x[2] = 3.0f;
    hull.section_x[3] = 0.6f;  // a stem section in slot section_count
    hull.first_section[1] = 1;
    EXPECT_TRUE(line_exists_at(0, 3));
    EXPECT_TRUE(line_exists_at(2, 3));
    EXPECT_FALSE(line_exists_at(1, 3));
    hull.first_section[1] = 0;
    EXPECT_TRUE(line_exists_at(1, 3));
    EXPECT_EQ(upper_line(3, 2), 1);
    hull.section_x[4] = 2.5f;  // a position covered only by lines reaching section 2
    hull.first_section[1] = 0, hull.last_section[1] = 1;
    EXPECT_FALSE(line_exists_at(1, 4));
    EXPECT_TRUE(line_exists_at(2, 4));
}

struct CrossingCase {
    const char* name;
    SectionCurve curve;
    float a, b, c;
    float s_high, s_low;
};

// z(s) - z_i = -(az1 s + az2 s^2); with a = 0, b = 1 the line is z - z_i = -c.
const CrossingCase crossing_cases[] = {
    {"straight, rising", {0.0f, 0.0f, 2.0f, 0.0f}, 0.0f, 1.0f, 1.0f, NO_CROSSING, 0.5f},
    {"straight, falling", {0.0f, 0.0f, -2.0f, 0.0f}, 0.0f, 1.0f, 1.0f, -0.5f, -NO_CROSSING},
    {"parallel straight", {1.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f, NO_CROSSING, -NO_CROSSING},
    {"parabola, two roots", {0.0f, 0.0f, 4.0f, -4.0f}, 0.0f, 1.0f, 0.75f, 0.75f, 0.25f},
    {"parabola, out of reach", {0.0f, 0.0f, 4.0f, -4.0f}, 0.0f, 1.0f, 1.5f, NO_CROSSING, -NO_CROSSING},
    {"vertical line", {2.0f, 0.0f, 0.0f, 0.0f}, 1.0f, 0.0f, -1.0f, 0.5f, -NO_CROSSING},
};

TEST(SectionCurve, CrossingsWithAStraightLine) {
    for (const CrossingCase& k : crossing_cases) {
        const CurveCrossings r = curve_line_crossings(k.curve, k.a, k.b, k.c);
        EXPECT_NEAR(r.s_high, k.s_high, QUICK_TOLERANCE * std::fmax(1.0f, std::fabs(k.s_high))) << k.name;
        EXPECT_NEAR(r.s_low, k.s_low, QUICK_TOLERANCE * std::fmax(1.0f, std::fabs(k.s_low))) << k.name;
    }
}

}  // namespace
