// The contour grid: level ranges, contours that lie on their planes, the stop at the first level
// that crosses nothing, closed and open contours, equal levels, the heel restored, and the
// refusals (an interval too small, no memory for the grid).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/far_memory.h"
#include "geometry/degrees.h"
#include "geometry/hull_builder.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "views/contour_grid.h"

namespace {

class ContourGrid : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        reset_float_condition();
        reset_command_ui_for_tests();
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override {
        reset_command_ui_for_tests();
        reset_hull_for_tests();
    }
    std::vector<std::string> messages;
};

// A round-bilge wedge: five sections 0..8, a sheer at z -1 and a keel at z 2, the half-breadth
// growing aft; the bilge line between them, with curved segments.
void wedge_hull() {
    make_hull(3, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = 2.0f * k;
        const float b = k == 0 ? 1.0f : 1.0f + 0.25f * k;  // section 0 holds stem offsets
        set_point(0, k, b, -1.0f, 0.0f, 0.0f);
        set_point(1, k, k == 0 ? 0.5f : 0.9f * b, 0.8f, 0.0f, 0.5f);
        set_point(2, k, 0.0f, 2.0f, 0.0f, 0.0f);
    }
    hull.stem_line = 2;
}

struct LevelCase {
    const char* name;
    float z_low, interval;
    float first;
};

// The first level is the first multiple strictly above the lowest level: a negative lowest level
// that is a multiple itself does not become the first level, which would cross nothing and stop
// the tracing before any line of the family was drawn.
TEST_F(ContourGrid, LevelRangeStartsAtTheFirstMultipleOfTheInterval) {
    const LevelCase cases[] = {
        {"zero", 0.0f, 0.5f, 0.5f}, {"positive", 0.3f, 0.5f, 0.5f},   {"on a multiple", 1.0f, 0.5f, 1.5f},
        {"negative", -1.2f, 0.5f, -1.0f}, {"negative multiple", -1.0f, 0.5f, -0.5f},
    };
    for (const LevelCase& c : cases) {
        make_hull(2, 3);
        for (int k = 0; k < 3; ++k) {
            set_point(0, k, 1.0f, c.z_low);
            set_point(1, k, 0.0f, 2.0f);
        }
        // Section 0 holds stem values and takes no part.
        set_point(0, 0, 9.0f, -50.0f);
        const LevelRange r = level_range(0.0f, c.interval);
        EXPECT_FLOAT_EQ(r.first_level, c.first) << c.name;
        EXPECT_FLOAT_EQ(r.max_level, 2.0f) << c.name;
    }
}

struct FamilyCase {
    const char* name;
    float angle;
};

// Every contour point lies on its plane: waterlines at z = level, buttocks at |y| = level, and
// diagonals on z cos t - |y| sin t = level; the levels drawn are the multiples of the interval.
TEST_F(ContourGrid, EveryPointLiesOnItsPlane) {
    const FamilyCase families[] = {{"waterlines", 0.0f}, {"buttocks", 90.0f}, {"diagonals", 45.0f}};
    for (const FamilyCase& f : families)
        for (float side : {-1.0f, 1.0f}) {
            wedge_hull();
            PolylineRecorder rec;
            draw_contour_family(0.25f, f.angle, DXF_3D, side);
            const double s = degree_sine(f.angle), c = degree_cosine(f.angle);
            const std::vector<TracedPoint> points = rec.all();
            ASSERT_GT(points.size(), 20u) << f.name;
            for (const TracedPoint& p : points) {
                EXPECT_GE(p.y * side, -1e-6f) << f.name << " on its own side";
                const double level = double(p.z) * c - std::fabs(double(p.y)) * s;
                const double nearest = std::round(level / 0.25) * 0.25;
                EXPECT_NEAR(level, nearest, 2e-3) << f.name << " x " << p.x << " y " << p.y << " z " << p.z;
            }
        }
}

// The level starts below every node: nothing crosses it, so nothing at all is drawn, though later
// levels would cross the hull.
TEST_F(ContourGrid, TracingStopsAtTheFirstLevelThatCrossesNothing) {
    wedge_hull();
    PolylineRecorder rec;
    trace_contours(1.0f, -10.0f, 1.0f, DXF_3D);
    EXPECT_TRUE(rec.all().empty());
    trace_contours(1.0f, 0.0f, 1.0f, DXF_3D);
    EXPECT_FALSE(rec.all().empty());
}

// A waterline of the wedge runs from the stem to the transom: open, from border to border, one
// polyline per level.
TEST_F(ContourGrid, AWaterlineRunsFromTheStemRowToTheLastSection) {
    wedge_hull();
    PolylineRecorder rec;
    trace_contours(1.0f, 0.5f, 10.0f, DXF_3D);
    std::vector<std::vector<TracedPoint>> lines;
    for (const auto& l : rec.lines)
        if (!l.empty()) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u);
    const auto& l = lines[0];
    const float first_x = std::fmin(l.front().x, l.back().x), last_x = std::fmax(l.front().x, l.back().x);
    EXPECT_LT(first_x, 0.0f);  // on the stem, forward of section 0
    EXPECT_FLOAT_EQ(last_x, 8.0f);
    for (const TracedPoint& p : l) EXPECT_NEAR(p.z, 0.5f, 1e-4f);
}

// A bilge line that dips at the middle section only: the level between its depth there and its
// depth elsewhere cuts a small island, traced once round and closed on its first point.
TEST_F(ContourGrid, AContourAroundAnIslandIsClosedOnItsFirstPoint) {
    settings.points_between_lines = 2;
    make_hull(3, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = 2.0f * k;
        set_point(0, k, 2.0f, 0.0f, 0.0f, 0.0f);
        set_point(1, k, 2.0f, k == 2 ? 3.0f : 1.0f);
        set_point(2, k, 2.0f, 2.0f);
    }
    PolylineRecorder rec;
    trace_contours(1.0f, 2.5f, 10.0f, DXF_3D);
    std::vector<std::vector<TracedPoint>> lines;
    for (const auto& l : rec.lines)
        if (!l.empty()) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u);
    const auto& l = lines[0];
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l.front().x, l.back().x);
    EXPECT_EQ(l.front().y, l.back().y);
    EXPECT_EQ(l.front().z, l.back().z);
}

// Nodes exactly on the level count as on or above it: an edge between two of them carries no
// point. A flat deck at the level and a hull wholly above it give nothing.
TEST_F(ContourGrid, AnEdgeBetweenNodesOnTheLevelCarriesNoPoint) {
    make_hull(2, 3);
    for (int k = 0; k < 3; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f, 1.0f, 0.0f, 0.0f);
        set_point(1, k, 0.0f, 1.0f);
    }
    PolylineRecorder rec;
    trace_contours(1.0f, 1.0f, 1.0f, DXF_3D);
    EXPECT_TRUE(rec.all().empty());
}

// Two lines and no points between them: two columns, one per line; a waterline across the side
// gets one point per section.
TEST_F(ContourGrid, TwoLinesWithoutExtraPointsGiveTwoColumns) {
    settings.points_between_lines = 0;
    make_hull(2, 4);
    for (int k = 0; k < 4; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f, 0.0f, 0.0f, 0.0f);
        set_point(1, k, 1.0f, 2.0f);
    }
    PolylineRecorder rec;
    trace_contours(1.0f, 1.0f, 5.0f, DXF_3D);
    EXPECT_EQ(rec.all().size(), 4u);
}

TEST_F(ContourGrid, OneSectionDrawsNothing) {
    make_hull(2, 1);
    set_point(0, 0, 1.0f, 0.0f, 0.0f, 0.0f);
    set_point(1, 0, 0.0f, 2.0f);
    PolylineRecorder rec;
    trace_contours(1.0f, 0.5f, 0.5f, DXF_3D);
    EXPECT_TRUE(rec.all().empty());
}

TEST_F(ContourGrid, TheHeelIsRestoredAfterAFamily) {
    wedge_hull();
    float_condition.heel = 5.0f;
    float_condition.sin_heel = 0.125f;
    float_condition.cos_heel = 0.875f;
    PolylineRecorder rec;
    draw_contour_family(0.5f, 45.0f, DXF_3D, -1.0f);
    EXPECT_EQ(float_condition.sin_heel, 0.125f);
    EXPECT_EQ(float_condition.cos_heel, 0.875f);
}

// An interval that would give tens of thousands of levels is refused at once with a message.
TEST_F(ContourGrid, AnIntervalTooSmallIsRefused) {
    wedge_hull();
    PolylineRecorder rec;
    draw_contour_family(1e-5f, 0.0f, DXF_3D, 1.0f);
    EXPECT_TRUE(rec.all().empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], INTERVAL_TOO_SMALL);
    messages.clear();
    draw_contour_family(0.01f, 0.0f, DXF_3D, 1.0f);  // 300 levels over 3 units: accepted
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(rec.all().empty());
}

TEST_F(ContourGrid, NoMemoryForTheGridShowsItsMessageAndDrawsNothing) {
    wedge_hull();
    set_memory_budget(memory_usage().bytes_in_use + 1000);
    PolylineRecorder rec;
    trace_contours(1.0f, 0.5f, 0.5f, DXF_3D);
    set_memory_budget(DEFAULT_MEMORY_BUDGET);
    EXPECT_TRUE(rec.all().empty());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], NO_MEMORY_FOR_CONTOURS);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES);  // every grid block given back
}

}  // namespace
