// Orientate lines: the planes of a family, the lines rebuilt through them, and the shape kept.
#include "editing/orientate_lines.h"

#include <gtest/gtest.h>

#include "core/hull_file.h"
#include "geometry/hull_builder.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/evaluate_statics.h"

namespace {

// Three lines over four sections: sheer at height top, chine at height middle, keel at height
// bottom (z is stored positive downwards).
void make_box(float top, float middle, float bottom) {
    make_hull(3, 4);
    for (int s = 0; s < 4; ++s) {
        hull.section_x[s] = float(s);
        set_point(0, s, 1.5f, -top, 0.0f, 0.0f);
        set_point(1, s, 1.4f, -middle);
        set_point(2, s, 0.0f, -bottom);
    }
    hull.stem_line = 2;
}

std::string orientate(PlaneFamily family, float theta, float interval) {
    return orientate_lines(family, theta, plane_values(theta, interval, plane_limit()));
}

TEST(OrientateLines, WaterlinesAtEveryMetreBetweenTheKeelAndTheSheer) {
    make_box(2.5f, 1.2f, -0.3f);
    const std::vector<float> planes = plane_values(0.0f, 1.0f, plane_limit());
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_FLOAT_EQ(planes[0], 2.0f);
    EXPECT_FLOAT_EQ(planes[1], 1.0f);
    EXPECT_FLOAT_EQ(planes[2], 0.0f);
    EXPECT_EQ(orientate(PlaneFamily::waterlines, 0.0f, 1.0f), "");
    EXPECT_EQ(hull.line_count, 5);
    EXPECT_EQ(hull.total_line_count, 5);
    EXPECT_EQ(hull.stem_line, 4);
    EXPECT_EQ(hull.design_changed, 1);
    // Each new line lies in its plane at every section, line 0 and the keel kept.
    for (int s = 1; s < 4; ++s) {
        EXPECT_EQ(hull.z_offset[0][s], -2.5f);
        EXPECT_NEAR(hull.z_offset[1][s], -2.0f, 1e-4f) << s;
        EXPECT_NEAR(hull.z_offset[2][s], -1.0f, 1e-4f) << s;
        EXPECT_NEAR(hull.z_offset[3][s], 0.0f, 1e-4f) << s;
        EXPECT_EQ(hull.z_offset[4][s], 0.3f);
    }
}

TEST(OrientateLines, NoPlaneWithinTheHullLeavesLineZeroAndTheLastLine) {
    make_box(1.2f, 0.9f, 0.5f);
    EXPECT_EQ(orientate(PlaneFamily::waterlines, 0.0f, 2.0f), "");
    EXPECT_EQ(hull.line_count, 2);
    EXPECT_EQ(hull.stem_line, 1);
    EXPECT_EQ(hull.z_offset[1][2], -0.5f);
}

TEST(OrientateLines, ButtocksNeverCutTheStemSection) {
    make_box(2.5f, 1.2f, -0.3f);
    EXPECT_EQ(orientate(PlaneFamily::buttocks, 90.0f, 0.5f), "");
    ASSERT_GT(hull.line_count, 2);
    for (int line = 1; line < hull.line_count - 1; ++line) {
        EXPECT_EQ(hull.y_offset[line][0], hull.y_offset[0][0]) << line;
        EXPECT_EQ(hull.z_offset[line][0], hull.z_offset[0][0]) << line;
    }
}

TEST(OrientateLines, ATinyIntervalIsRefusedAtOnceAndTheDesignKept) {
    make_box(2.5f, 1.2f, -0.3f);
    const std::string before = write_hull_text();
    EXPECT_EQ(orientate(PlaneFamily::waterlines, 0.0f, 1.0e-6f), OUT_OF_LINES);
    EXPECT_EQ(write_hull_text(), before);
    // 28 planes fit beside 3 hull lines and the extra copy; 31 do not.
    EXPECT_EQ(plane_values(0.0f, 0.1f, plane_limit()).size(), 28u);
    EXPECT_EQ(orientate(PlaneFamily::waterlines, 0.0f, 0.09f), OUT_OF_LINES);
    EXPECT_EQ(write_hull_text(), before);
}

// The new lines follow the old section curves and run over every section (on line 0 or the stem
// line where their plane misses), so that the statics between sections see the same hull: the
// trawler's eight waterlines and the sailer's four keep the volume within 1 %.
TEST(OrientateLines, WaterlinesKeepTheExampleHullsDisplacement) {
    const struct {
        const char* name;
        float per_depth;
    } cases[] = {{"trawler.hud", 8.0f}, {"sailer.hud", 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load_example(c.name);
        hull.tanks.count = 0;
        hull.total_line_count = hull.line_count;
        const HullStatics before = evaluate_statics(0.0f);
        const int mid = hull.section_count / 2;
        const float depth = hull.z_offset[hull.line_count - 1][mid] - hull.z_offset[0][mid];
        EXPECT_EQ(orientate(PlaneFamily::waterlines, 0.0f, depth / c.per_depth), "");
        EXPECT_GT(hull.line_count, 5);
        for (int line = 0; line < hull.line_count; ++line) {
            EXPECT_EQ(hull.first_section[line], 0) << line;
            EXPECT_EQ(hull.last_section[line], hull.section_count - 1) << line;
        }
        const HullStatics after = evaluate_statics(0.0f);
        EXPECT_NEAR(after.volume, before.volume, 0.01f * before.volume);
        EXPECT_NEAR(after.lcb, before.lcb, 0.01f * before.lwl);
        EXPECT_NEAR(after.max_section_area, before.max_section_area, 0.005f * before.max_section_area);
    }
}

}  // namespace
