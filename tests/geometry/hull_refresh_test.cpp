// The hull refresh: the transom switch, the outline without and with a transom (on its surface),
// the fallbacks that must not read before the outline, and the drawing of the outline.
#include "geometry/hull_refresh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/section_curve.h"
#include "hull_builder.h"

namespace {

int points_per_line() { return settings.points_between_lines + 1; }

// The plane co-ordinate w and the distance from the transom surface (plane or cylinder).
float transom_w(float x, float z) {
    return hull.transom_cos * (x - hull.section_x[hull.section_count - 1]) -
           hull.transom_sin * (z - hull.transom_keel_z);
}
float transom_distance(float x, float y, float z) {
    const float w = transom_w(x, z), R = hull.transom_radius;
    return R == 0.0f ? std::fabs(w) : std::fabs(std::hypot(w + R, y) - R);
}

TEST(HullRefresh, NoRakeMeansNoTransomAndTheOutlineIsTheLastSection) {
    load_example("sailer.hud");
    hull.transom_angle = 0.0f;
    update_transom();
    EXPECT_EQ(hull.transom_active, 0);
    const int n = points_per_line(), last = hull.section_count - 1;
    EXPECT_EQ(transom_outline_count, (hull.line_count - 1) * n + 1);
    const float tolerance = 1e-4f * hull_length();
    for (int i = 0; i < transom_outline_count; ++i) EXPECT_EQ(hull.transom_curve_x[i], hull.section_x[last]);
    for (int m = 0; m < hull.line_count; ++m) {
        EXPECT_NEAR(hull.transom_curve_y[m * n], hull.y_offset[m][last], tolerance) << m;
        EXPECT_NEAR(hull.transom_curve_z[m * n], hull.z_offset[m][last], tolerance) << m;
    }
}

TEST(HullRefresh, WithoutTransomALineEndingShortOfTheLastSectionAddsNoPoints) {
    load_example("trawler.hud");
    ASSERT_EQ(hull.transom_angle, 0.0f);
    ASSERT_LT(hull.last_section[1], hull.section_count - 1);
    EXPECT_EQ(transom_outline_count, (hull.line_count - 2) * points_per_line() + 1);
}

TEST(HullRefresh, AClearedTransomToggleHoldsOnlyUntilTheNextRefresh) {
    load_example("sailer.hud");
    hull.transom_active = 0;  // what the dialog leaves with the toggle cleared
    refresh_hull();
    EXPECT_EQ(hull.transom_active, 1);
}

struct OutlineCase {
    const char* name;
    float radius, height;
};

// Every outline point computed lies on the transom surface to 1e-4 of the hull length, or is a
// fallback at the last section that lies forward of the transom (a run that ends before it).
TEST(HullRefresh, OutlinePointsLieOnTheTransomPlaneOrCylinder) {
    const OutlineCase cases[] = {{"curved", 2.5f, 0.3f}, {"flat", 0.0f, 0.3f}, {"flat from the keel", 0.0f, 0.0f},
                                 {"curved from the keel", 2.5f, 0.0f}};
    for (const OutlineCase& k : cases) {
        load_example("sailer.hud");
        hull.transom_radius = k.radius;
        hull.transom_height = k.height;
        update_transom();
        ASSERT_EQ(hull.transom_active, 1);
        const float tolerance = 1e-4f * hull_length();
        const float x_L = hull.section_x[hull.section_count - 1];
        ASSERT_EQ(transom_outline_count, (hull.line_count - 1) * points_per_line() + 1);
        int on_surface = 0;
        for (int i = 0; i < transom_outline_count; ++i) {
            const float x = hull.transom_curve_x[i], y = hull.transom_curve_y[i], z = hull.transom_curve_z[i];
            if (transom_distance(x, y, z) < tolerance) {
                ++on_surface;
                continue;
            }
            EXPECT_EQ(x, x_L) << k.name << " point " << i;
            EXPECT_LT(transom_w(x, z), tolerance) << k.name << " point " << i;
        }
        EXPECT_GT(on_surface, transom_outline_count / 2) << k.name;
        if (k.height == 0.0f) {
            // The keel point on the centre plane lies in the plane w = 0, curved or not.
            const int keel = transom_outline_count - 1;
            EXPECT_NEAR(transom_w(hull.transom_curve_x[keel], hull.transom_curve_z[keel]), 0.0f, tolerance) << k.name;
        }
    }
}

TEST(HullRefresh, EveryOutlinePointIsInitialised) {
    load_example("sailer.hud");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < hull.girth_point_count; ++i)
        hull.transom_curve_x[i] = hull.transom_curve_y[i] = hull.transom_curve_z[i] = nan;
    refresh_hull();
    for (int i = 0; i < hull.girth_point_count; ++i)
        EXPECT_TRUE(std::isfinite(hull.transom_curve_x[i]) && std::isfinite(hull.transom_curve_y[i]) &&
                    std::isfinite(hull.transom_curve_z[i]))
            << i;
    // The places of the tank lines stand at the last section with the tank line's own end.
    const int n = points_per_line(), tank = hull.line_count;
    EXPECT_EQ(hull.transom_curve_x[tank * n], hull.section_x[hull.section_count - 1]);
    EXPECT_EQ(hull.transom_curve_y[tank * n], hull.y_offset[tank][hull.last_section[tank]]);
}

// Line 1 stops at section 2 of five and its run ends forward of a transom near the stern: its
// first girth point has no point before it and keeps the line's own last point (at line 0's
// height on line 1's curve) instead of reading before the outline.
TEST(HullRefresh, FirstGirthPointOfAShortLineFallsBackToItsOwnLastPoint) {
    make_hull(3, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f, 0.0f);
        set_point(1, k, 0.9f, 0.5f);
        set_point(2, k, 0.0f, 1.0f);
    }
    hull.last_section[1] = 2;
    hull.transom_angle = 10.0f;
    update_transom();
    ASSERT_EQ(hull.transom_active, 1);
    const SectionCurve c = line_curve_at_section(2, 1);
    EXPECT_EQ(hull.transom_curve_x[0], 2.0f);
    EXPECT_EQ(hull.transom_curve_y[0], curve_y(c, 0.9f, 1.0f));
    EXPECT_EQ(hull.transom_curve_z[0], curve_z(c, 0.5f, 1.0f));
}

TEST(HullRefresh, DrawingTheOutlineAndTheCentrePlaneEdge) {
    load_example("sailer.hud");
    const int last = points_per_line() * (hull.line_count - 1);
    {
        PolylineRecorder rec;
        draw_transom_outline(1.0f, 1.0f, DXF_3D);
        ASSERT_EQ(rec.lines.size(), 2u);
        ASSERT_EQ(rec.lines[0].size(), size_t(last + 1));
        for (int i = 0; i <= last; ++i) EXPECT_EQ(rec.lines[0][i].x, hull.transom_curve_x[i]);
        ASSERT_EQ(rec.lines[1].size(), 2u);
        const TracedPoint bottom = rec.lines[1][0], top = rec.lines[1][1];
        EXPECT_EQ(bottom.x, hull.section_x[hull.section_count - 1]);
        EXPECT_EQ(bottom.z, hull.transom_keel_z);
        EXPECT_EQ(top.z, hull.transom_curve_z[0]);
        EXPECT_NEAR(transom_w(top.x, top.z), 0.0f, 1e-4f * hull_length());
    }
    {
        PolylineRecorder rec;
        draw_transom_outline(-1.0f, 1.0f, DXF_3D);
        ASSERT_EQ(rec.lines.size(), 4u);
        EXPECT_EQ(rec.lines[0][3].y, -hull.transom_curve_y[3]);
        EXPECT_EQ(rec.lines[2][3].y, hull.transom_curve_y[3]);
    }
    hull.transom_angle = 0.0f;
    refresh_hull();
    PolylineRecorder rec;
    draw_transom_outline(-1.0f, 1.0f, DXF_3D);
    EXPECT_TRUE(rec.lines.empty());
}

// The main loop makes sure of the arrays' size before every command: an unchanged shape keeps the
// outline the refresh made, and a new shape (more points between lines) computes it again.
TEST(HullRefresh, SizingTheArraysKeepsOrRecomputesTheOutline) {
    load_example("sailer.hud");
    ASSERT_EQ(hull.transom_active, 1);
    auto outline = [] {
        std::vector<float> points;
        for (int i = 0; i < hull.girth_point_count; ++i)
            for (const float* a : {hull.transom_curve_x, hull.transom_curve_y, hull.transom_curve_z}) points.push_back(a[i]);
        return points;
    };
    const std::vector<float> loaded = outline();
    ASSERT_NE(loaded[0], 0.0f);
    ASSERT_EQ(ensure_hull_capacity(), 1);
    EXPECT_EQ(outline(), loaded);

    settings.points_between_lines = 4;
    ASSERT_EQ(ensure_hull_capacity(), 1);
    EXPECT_EQ(hull.girth_point_count, girth_points_for(hull.total_line_count));
    const std::vector<float> resized = outline();
    refresh_hull();
    EXPECT_EQ(resized, outline());
    EXPECT_NE(resized[0], 0.0f);
}

}  // namespace
