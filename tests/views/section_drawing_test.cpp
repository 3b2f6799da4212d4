// Drawing one section: the points lie on the section curves, a straight segment is one stroke,
// a partial line is skipped and the polyline goes on from the line above, tank groups by side,
// and the frame outline inside the plating.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings.h"
#include "geometry/hull_builder.h"
#include "geometry/section_curve.h"
#include "views/drawing_context.h"
#include "views/section_drawing.h"

namespace {

class SectionDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        reset_drawing_context();
    }
    void TearDown() override { reset_hull_for_tests(); }
};

// Three lines at section 1, the lower segment curved.
void three_line_section() {
    make_hull(3, 2);
    hull.section_x[1] = 4.0f;
    for (int k = 0; k < 2; ++k) {
        set_point(0, k, 2.0f, -1.0f, 0.0f, 0.0f);
        set_point(1, k, 1.8f, 0.5f, 0.0f, 1.0f);  // straight from line 0
        set_point(2, k, 0.0f, 1.5f, 0.0f, 0.3f);  // a round bilge to the keel
    }
}

TEST_F(SectionDrawing, PointsLieOnTheSectionCurvesAndAStraightSegmentIsOneStroke) {
    three_line_section();
    settings.points_between_lines = 4;
    PolylineRecorder rec;
    draw_section(1, 2, 1.0f, DXF_3D);
    const auto points = rec.all();
    // Line 0; line 1 straight after it (no points between); 4 points of the curve; the keel.
    ASSERT_EQ(points.size(), 1u + 1u + 4u + 1u);
    // The side multiplies in the quick arithmetic: to 2^-16 of the value.
    EXPECT_NEAR(points[0].y, 2.0f, 1e-4f);
    EXPECT_NEAR(points[1].y, 1.8f, 1e-4f);
    EXPECT_NEAR(points[6].y, 0.0f, 1e-4f);
    const SectionCurve c = line_curve_at_section(1, 2);
    // Forward differences in the 16-bit arithmetic stay within 5e-4 of the curve evaluated
    // directly (a twentieth of a pixel for this section on any screen), while a wrong step or
    // coefficient would move the points by tenths.
    for (int k = 1; k <= 4; ++k) {
        const float s = 1.0f - 0.2f * float(k);
        EXPECT_NEAR(points[std::size_t(k) + 1].y, curve_y(c, 0.0f, s), 5e-4f) << k;
        EXPECT_NEAR(points[std::size_t(k) + 1].z, curve_z(c, 1.5f, s), 5e-4f) << k;
    }
    for (const TracedPoint& p : points) EXPECT_EQ(p.x, 4.0f);
}

TEST_F(SectionDrawing, TheSideMirrorsTheHalfBreadth) {
    three_line_section();
    PolylineRecorder rec;
    draw_section(1, 2, -1.0f, DXF_3D);
    for (const TracedPoint& p : rec.all()) EXPECT_LE(p.y, 0.0f);
}

// A line missing at the section is skipped: the curve of the line below runs from the line above.
TEST_F(SectionDrawing, APartialLineIsSkippedAndThePolylineGoesOn) {
    three_line_section();
    settings.points_between_lines = 0;
    hull.first_section[1] = 0;
    hull.last_section[1] = 0;  // line 1 ends at section 0
    PolylineRecorder rec;
    draw_section(1, 2, 1.0f, DXF_3D);
    const auto points = rec.all();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].z, -1.0f);
    EXPECT_EQ(points[1].z, 1.5f);
}

// A tank group starts its own polyline and is drawn only on the asked side (2: all of them).
TEST_F(SectionDrawing, TankGroupsStartTheirOwnRunAndFollowTheirSide) {
    three_line_section();
    settings.points_between_lines = 0;
    ASSERT_EQ(allocate_hull_arrays(5), 1);
    hull.total_line_count = 5;
    hull.line_count = 3;
    hull.tanks.count = 1;
    hull.tanks.first_line[0] = 3;
    hull.tanks.first_line[1] = 5;
    hull.tanks.records[0].side = 1;
    for (int l = 3; l < 5; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = 1;
        for (int k = 0; k < 2; ++k) set_point(l, k, 0.5f, l == 3 ? 0.0f : 1.0f);
    }
    drawing.line_count = 5;
    struct Case {
        int tank_side;
        std::size_t runs;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 2}}) {
        PolylineRecorder rec;
        draw_section(1, c.tank_side, 1.0f, DXF_3D);
        std::size_t runs = 0;
        for (const auto& l : rec.lines) runs += l.empty() ? 0 : 1;
        EXPECT_EQ(runs, c.runs) << c.tank_side;
    }
    // The points say they depend on the side, so the two sides of a perspective do not share them;
    // without the tank group they do.
    SectionPoints points;
    section_points(1, 0, points);
    EXPECT_TRUE(points.sided);
    drawing.line_count = 3;
    hull.tanks.count = 0;
    section_points(1, 0, points);
    EXPECT_FALSE(points.sided);
}

// The frame outline keeps the skin thickness from the section, square to it: on a wall-sided
// section the side moves in and the bottom moves up by the thickness, never past the centre plane.
TEST_F(SectionDrawing, TheFrameOutlineLiesTheSkinThicknessInside) {
    make_hull(3, 2);
    settings.points_between_lines = 0;
    hull.section_x[1] = 1.0f;
    for (int k = 0; k < 2; ++k) {
        set_point(0, k, 1.0f, 0.0f, 0.0f, 0.0f);
        set_point(1, k, 1.0f, 1.0f);  // a vertical side
        set_point(2, k, 0.0f, 1.0f);  // a flat bottom
    }
    PolylineRecorder rec;
    draw_frame_outline(1, 0.1f, 1.0f, DXF_3D);
    const auto points = rec.all();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].y, 0.9f, 1e-5f);  // the side, moved in
    EXPECT_NEAR(points[0].z, 0.0f, 1e-5f);
    EXPECT_NEAR(points[2].y, 0.0f, 1e-5f);  // the keel, moved up
    EXPECT_NEAR(points[2].z, 0.9f, 1e-5f);
    for (const TracedPoint& p : points) EXPECT_GE(p.y, 0.0f);
}

}  // namespace
