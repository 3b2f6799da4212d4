// Moving points at a section: the chine corner's followers and sliding along section curves.
#include "editing/section_points.h"

#include <gtest/gtest.h>

#include "geometry/hull_builder.h"
#include "geometry/section_curve.h"

namespace {

// Three lines at one section: deck edge, a chine and the keel, the lower curves bent.
void make_section() {
    make_hull(3, 3);
    set_point(0, 1, 2.0f, -1.0f, 0.0f, 0.0f);
    set_point(1, 1, 1.8f, 0.6f, 0.3f, 0.4f);
    set_point(2, 1, 0.0f, 1.0f, -0.2f, 0.7f);
}

TEST(SetOffsetWithFollowers, OnlyHigherLinesAtTheSamePointFollow) {
    make_hull(4, 2);
    set_point(0, 0, 1.0f, 0.0f);
    set_point(1, 0, 1.5f, 0.5f);
    set_point(2, 0, 1.5f, 0.5f);  // a chine corner: lines 1 and 2 meet
    set_point(3, 0, 1.5f, 0.6f);
    hull.last_section[2] = 0;  // line 2 exists at section 0 only
    set_offset_with_followers(OffsetArray::lateral, 0, 1, 1.7f);
    EXPECT_EQ(hull.y_offset[1][0], 1.7f);
    EXPECT_EQ(hull.y_offset[2][0], 1.7f);
    EXPECT_EQ(hull.y_offset[3][0], 1.5f);  // same y, different z
    // Editing the lower line of the corner leaves the upper one.
    set_offset_with_followers(OffsetArray::vertical, 0, 2, 0.8f);
    EXPECT_EQ(hull.z_offset[2][0], 0.8f);
    EXPECT_EQ(hull.z_offset[1][0], 0.5f);
    // A line that does not exist at the section does not follow.
    set_point(2, 1, 1.0f, 0.0f);
    set_point(1, 1, 1.0f, 0.0f);
    hull.last_section[2] = 0;
    set_offset_with_followers(OffsetArray::lateral, 1, 1, 3.0f);
    EXPECT_EQ(hull.y_offset[2][1], 1.0f);
}

TEST(SlidePointOnSection, AlongItsOwnCurveTheCurveKeepsItsShape) {
    make_section();
    std::vector<Point2> before;
    for (int i = 0; i <= 10; ++i) before.push_back(curve_point(1, 1, 0.3f + 0.07f * float(i)));
    slide_point_on_section(1, 1, 1, 0.3f);
    EXPECT_EQ(hull.design_changed, 1);
    for (int i = 0; i <= 10; ++i) {
        const Point2 now = curve_point(1, 1, 0.1f * float(i));
        EXPECT_NEAR(now.y, before[i].y, 1e-4f) << i;
        EXPECT_NEAR(now.z, before[i].z, 1e-4f) << i;
    }
}

TEST(SlidePointOnSection, AlongTheCurveBelowThatCurveKeepsItsShape) {
    make_section();
    std::vector<Point2> before;
    for (int i = 0; i <= 10; ++i) before.push_back(curve_point(1, 2, 0.06f * float(i)));
    slide_point_on_section(1, 1, 2, 0.6f);
    EXPECT_NEAR(hull.y_offset[1][1], before[10].y, 4e-5f);
    EXPECT_NEAR(hull.z_offset[1][1], before[10].z, 4e-5f);
    for (int i = 0; i <= 10; ++i) {
        const Point2 now = curve_point(1, 2, 0.1f * float(i));
        EXPECT_NEAR(now.y, before[i].y, 1e-4f) << i;
        EXPECT_NEAR(now.z, before[i].z, 1e-4f) << i;
    }
}

// The straight piece's short form would bend under the re-set controls: it stays straight.
TEST(SlidePointOnSection, AStraightPieceStaysStraightAndZeroStepChangesNothing) {
    make_hull(2, 1);
    set_point(0, 0, 2.0f, 0.0f, 0.0f, 0.0f);
    set_point(1, 0, 0.0f, 1.0f);
    slide_point_on_section(0, 1, 1, 0.25f);
    EXPECT_FLOAT_EQ(hull.y_offset[1][0], 0.5f);
    EXPECT_FLOAT_EQ(hull.z_offset[1][0], 0.75f);
    EXPECT_FLOAT_EQ(hull.y_control[1][0], 0.0f);
    EXPECT_FLOAT_EQ(hull.z_control[1][0], 1.0f);
    slide_point_on_section(0, 1, 1, 0.0f);
    EXPECT_FLOAT_EQ(hull.y_offset[1][0], 0.5f);
    EXPECT_FLOAT_EQ(hull.z_offset[1][0], 0.75f);
}

}  // namespace
