// The graphic section editor's geometry: the square box with room for the curvature diagram,
// curvature, picking the nearest point or control point, and a control point put under the
// pointer.
#include "editing/section_editor_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/hull_builder.h"

namespace {

// Four lines at section 1: deck edge, a knuckle, a rounded bilge and the keel.
void make_section() {
    make_hull(4, 3);
    set_point(0, 1, 2.0f, -1.0f, 0.0f, 0.0f);
    set_point(1, 1, 1.9f, 0.0f);
    set_point(2, 1, 1.2f, 0.8f, 0.0f, 0.3f);
    set_point(3, 1, 0.0f, 1.0f, 0.0f, 0.0f);
}

TEST(SectionBox, IsASquareAroundThePointsWithRoomOnTheRight) {
    make_section();
    const SectionBox b = section_box(1, 4);
    // Points: y 0 .. 2, z -1 .. 1. Widened by 0.0001; y_max gains a third for the diagram:
    // y -0.0001 .. 2.66677, z gains a tenth each way: -1.20012 .. 1.20012. The wider side
    // (2.66687) wins, and z is centred on it.
    const float y_max = 2.0001f + 2.0002f * 0.33333f;
    EXPECT_FLOAT_EQ(b.y_min, -0.0001f);
    EXPECT_FLOAT_EQ(b.y_max, y_max);
    EXPECT_FLOAT_EQ(b.size, y_max + 0.0001f);
    EXPECT_FLOAT_EQ(b.z_max - b.z_min, b.size);
    EXPECT_NEAR(b.z_min + b.z_max, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(b.baseline, 0.82f * b.y_max + 0.18f * b.y_min);

    const EditorWindow w = section_window(b);
    const float m = 0.15f * b.size;
    EXPECT_FLOAT_EQ(w.left, b.y_min - m);
    EXPECT_FLOAT_EQ(w.right, b.y_max + m);
    EXPECT_FLOAT_EQ(w.bottom, b.z_max + 0.5f * m);  // deeper is lower
    EXPECT_FLOAT_EQ(w.top, b.z_min - 1.5f * m);     // room above for the key bar
}

TEST(SectionBox, ATallSectionIsWidenedAboutItsMiddleAndMissingLinesDoNotCount) {
    make_section();
    set_point(1, 1, 0.5f, 0.0f);
    set_point(0, 1, 0.5f, -3.0f);
    set_point(2, 1, 0.3f, 0.8f);
    hull.first_section[2] = 2;  // line 2 starts aft of section 1: its point there is not shown
    hull.y_offset[2][1] = 40.0f;
    const SectionBox b = section_box(1, 4);
    const float y_mid = 0.5f * (-0.0001f + 0.5001f + 0.5002f * 0.33333f);
    EXPECT_NEAR(0.5f * (b.y_min + b.y_max), y_mid, 1e-5f);
    EXPECT_FLOAT_EQ(b.y_max - b.y_min, b.size);
    EXPECT_FLOAT_EQ(b.size, (4.0002f) * 1.2f);
}

TEST(Curvature, OfAParabolaStraightLineAndAStandingPoint) {
    // y = s, z = -s^2 from the line's point: curvature 2 / (1 + 4 s^2)^1.5.
    const SectionCurve parabola{1.0f, 0.0f, 0.0f, 1.0f};
    for (float s : {0.0f, 0.5f, 1.0f}) {
        float kappa = 0.0f;
        ASSERT_TRUE(curve_curvature(parabola, s, kappa));
        EXPECT_NEAR(kappa, 2.0f / std::pow(1.0f + 4.0f * s * s, 1.5f), 1e-5f) << s;
    }
    float kappa = 1.0f;
    ASSERT_TRUE(curve_curvature(SectionCurve{0.3f, 0.0f, 0.4f, 0.0f}, 0.5f, kappa));
    EXPECT_EQ(kappa, 0.0f);
    // Bent the other way, the sign turns.
    ASSERT_TRUE(curve_curvature(SectionCurve{1.0f, 0.0f, 0.0f, -1.0f}, 0.0f, kappa));
    EXPECT_FLOAT_EQ(kappa, -2.0f);
    // Speed below 0.001 (squared 0.000001): no curvature.
    EXPECT_FALSE(curve_curvature(SectionCurve{0.0009f, 0.0f, 0.0f, 0.0f}, 0.3f, kappa));
    EXPECT_FALSE(curve_curvature(SectionCurve{1.0f, -0.5f, 0.0f, 0.0f}, 1.0f, kappa));
}

TEST(Picking, TheNearestExistingPointOrControlPointFirstFoundWinningATie) {
    make_section();
    EXPECT_EQ(nearest_point(1, 4, 1.85f, 0.1f), 1);
    EXPECT_EQ(nearest_point(1, 4, 0.7f, 0.9f), 2);
    set_point(3, 1, 1.2f, 0.8f);                    // a corner: lines 2 and 3 at one point
    EXPECT_EQ(nearest_point(1, 4, 1.0f, 0.8f), 2);
    hull.last_section[2] = 0;  // line 2 ends before section 1
    EXPECT_EQ(nearest_point(1, 4, 1.0f, 0.8f), 3);
    EXPECT_EQ(nearest_point(1, 0, 1.0f, 0.8f), -1);

    make_section();
    // Line 1's curve is straight: its control point is halfway up it.
    const WorldPoint c1 = control_point(line_curve_at_section(1, 1), 1, 1);
    EXPECT_NEAR(c1.y, 1.95f, 1e-4f);
    EXPECT_NEAR(c1.z, -0.5f, 1e-4f);
    EXPECT_EQ(nearest_control_point(1, 4, c1.y + 0.01f, c1.z), 1);
    const WorldPoint c2 = control_point(line_curve_at_section(1, 2), 2, 1);
    EXPECT_EQ(nearest_control_point(1, 4, c2.y, c2.z - 0.01f), 2);
    EXPECT_EQ(nearest_control_point(1, 1, c2.y, c2.z), -1);  // line 0 has no curve
}

// After placing, the curve's own control point is where it was put (the curve arithmetic is
// the quick one, hence the tolerance).
void expect_control_point_at(int s, int n, float y, float z) {
    place_control_point(s, n, y, z);
    const WorldPoint p = control_point(line_curve_at_section(s, n), n, s);
    EXPECT_NEAR(p.y, y, 2e-4f);
    EXPECT_NEAR(p.z, z, 2e-4f);
}

TEST(PlaceControlPoint, PutsTheControlPointUnderThePointer) {
    make_section();
    hull.design_changed = 0;
    expect_control_point_at(1, 2, 1.5f, 0.6f);
    EXPECT_EQ(hull.design_changed, 1);
    expect_control_point_at(1, 1, 2.3f, -0.2f);  // the first curve: carry (0, 1)
    // Level with line 2's point: height fraction 0.
    place_control_point(1, 2, 1.0f, 0.8f);
    EXPECT_EQ(hull.z_control[2][1], 0.0f);
    // No rise at all: fraction 1.
    set_point(2, 1, 1.2f, 0.0f, 0.0f, 0.3f);
    place_control_point(1, 2, 1.5f, 0.6f);
    EXPECT_EQ(hull.z_control[2][1], 1.0f);
}

TEST(PlaceControlPoint, BelowACurveEndingLevelTheControlPointStillFollowsAcross) {
    make_section();
    // Line 1's curve made to end level at line 1 (control point level with it): the carry that
    // line 2's curve gets has no vertical part.
    hull.z_control[1][1] = 0.0f;
    ASSERT_EQ(carry_into(1, 2).t_z, 0.0f);
    expect_control_point_at(1, 2, 1.4f, 0.5f);
    expect_control_point_at(1, 2, 1.7f, 0.3f);
}

}  // namespace
