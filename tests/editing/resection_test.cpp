// Re-sectioning: the shape kept through new sections, the ranges of partial lines, the stem
// positions, and the refusals that leave the hull as it was.
#include "editing/resection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hull_file.h"
#include "geometry/hull_builder.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/evaluate_statics.h"

namespace {

const char* const examples[] = {"planing.hud", "trawler.hud", "sailer.hud"};

struct Shape {
    float volume, lcb, lwl;
};

Shape shape_at_load() {
    const HullStatics& s = evaluate_statics(0.0f);
    return {s.volume, s.lcb, s.lwl};
}

void resection_evenly(int n) {
    const std::vector<float> p = retained_stem_positions(n);
    ASSERT_EQ(resection_refusal(p), "");
    resection(p, StemChoice::retain);
    refresh_hull();
}

// The statics integrate between sections, so a finer spacing finds a little more volume on the
// same lines (the volume converges as the spacing halves again): within 0.5 % on the trawler's
// eleven sections, within 1.5 % on the seven of the others. Going back to the old sections gives
// the old hull.
TEST(Resection, HalvedSpacingAndBackKeepTheShape) {
    const struct {
        const char* name;
        float volume_tolerance;
    } cases[] = {{"trawler.hud", 0.005f}, {"planing.hud", 0.015f}, {"sailer.hud", 0.015f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load_example(c.name);
        const int n = hull.section_count;
        const Shape before = shape_at_load();
        resection_evenly(2 * n - 1);
        EXPECT_EQ(hull.section_count, 2 * n - 1);
        const Shape twice = shape_at_load();
        EXPECT_NEAR(twice.volume, before.volume, c.volume_tolerance * before.volume);
        EXPECT_NEAR(twice.lcb, before.lcb, 0.005 * before.lwl);
        resection_evenly(4 * n - 3);
        const Shape four_times = shape_at_load();
        EXPECT_LT(std::fabs(four_times.volume - twice.volume), 0.4 * std::fabs(twice.volume - before.volume));
        resection_evenly(n);
        const Shape back = shape_at_load();
        EXPECT_NEAR(back.volume, before.volume, 0.001 * before.volume);
        EXPECT_NEAR(back.lcb, before.lcb, 0.001 * before.lwl);
        for (int line = 0; line < hull.total_line_count; ++line) {
            EXPECT_LE(hull.first_section[line], hull.last_section[line]) << line;
            EXPECT_LT(hull.last_section[line], hull.section_count) << line;
        }
    }
}

TEST(Resection, RetainStemKeepsSectionZeroAndEvenSectionsStayNearlyPut) {
    make_hull(3, 5);
    for (int s = 0; s < 5; ++s) {
        hull.section_x[s] = float(s);
        set_point(0, s, 1.0f + 0.1f * float(s), 0.0f, 0.0f, 0.0f);
        set_point(1, s, 0.8f, 0.5f + 0.05f * float(s));
        set_point(2, s, 0.0f, 0.9f);
    }
    set_point(1, 0, 0.3f, 0.5f, 0.1f, 0.7f);
    resection(retained_stem_positions(5), StemChoice::retain);
    EXPECT_EQ(hull.y_offset[1][0], 0.3f);
    EXPECT_EQ(hull.y_control[1][0], 0.1f);
    EXPECT_EQ(hull.z_control[1][0], 0.7f);
    for (int s = 1; s < 5; ++s) {
        EXPECT_NEAR(hull.y_offset[0][s], 1.0f + 0.1f * float(s), 1e-3f) << s;
        EXPECT_NEAR(hull.z_offset[1][s], 0.5f + 0.05f * float(s), 1e-3f) << s;
    }
}

TEST(Resection, APartialLineKeepsItsExtentWithinTheNewSections) {
    // Line 1 runs from section 2 (x = 2) to section 6 (x = 6) of 0..8; its section-0 values are
    // left-overs that must not carry it to the bow.
    make_hull(3, 9);
    for (int s = 0; s < 9; ++s) {
        hull.section_x[s] = float(s);
        set_point(0, s, 1.0f, 0.0f, 0.0f, 0.0f);
        set_point(1, s, 0.7f, 0.4f);
        set_point(2, s, 0.0f, 1.0f);
    }
    hull.first_section[1] = 2;
    hull.last_section[1] = 6;
    hull.y_offset[1][0] = 5.0f;  // would put its forward end at x = -5
    const std::vector<float> p = retained_stem_positions(17);  // every half unit
    ASSERT_EQ(resection_refusal(p), "");
    resection(p, StemChoice::retain);
    EXPECT_EQ(hull.first_section[1], 4);   // x = 2
    EXPECT_EQ(hull.last_section[1], 12);   // x = 6, not beyond its end by more than 0.001
    EXPECT_EQ(hull.first_section[0], 0);
    EXPECT_EQ(hull.last_section[0], 16);
}

TEST(Resection, PositionsThatCannotReplaceTheSectionsAreRefusedBeforeAnyChange) {
    make_hull(3, 5);
    for (int s = 0; s < 5; ++s) hull.section_x[s] = float(s);
    hull.first_section[1] = 2;
    hull.last_section[1] = 3;
    EXPECT_NE(resection_refusal(retained_stem_positions(1)), "");
    EXPECT_NE(resection_refusal(retained_stem_positions(62)), "");
    EXPECT_NE(resection_refusal({0.0f, 2.0f, 2.0f, 4.0f}), "");
    // Sections at 0, 2 and 4: line 1 (from 2 to 3) would keep one section only.
    EXPECT_EQ(resection_refusal({0.0f, 2.0f, 4.0f}), "Line 2 would reach fewer than two\nof the new sections:\nnothing is changed.");
    EXPECT_EQ(resection_refusal(retained_stem_positions(9)), "");
}

TEST(Resection, SpecifiedPositionsWithOnlyTheFirstAheadOfTheStemDoNoStemRebuild) {
    load_example("planing.hud");
    const float x0 = hull.section_x[0];
    std::vector<float> p = retained_stem_positions(hull.section_count);
    p[0] = x0 - 0.1f;
    resection(p, StemChoice::specify);
    EXPECT_EQ(hull.section_x[0], x0 - 0.1f);
    // No rebuild: the section-0 heights stay the lines' own, not all line 0's as a rebuild makes them.
    bool own_heights = false;
    for (int line = 1; line < hull.line_count; ++line) own_heights |= hull.z_offset[line][0] != hull.z_offset[0][0];
    EXPECT_TRUE(own_heights);
}

TEST(Resection, InterpolateStemPutsTheStemLineOnTheOldProfile) {
    load_example("planing.hud");
    const float x0 = hull.section_x[0];
    // Two stations inside the stem, between the foremost line end and section 0.
    const ResectionReference ref = resection_reference();
    ASSERT_GT(ref.r_max, 0.0f);
    std::vector<float> p{x0 - ref.r_max, x0 - 0.5f * ref.r_max, x0};
    spread_to_last_section(p, hull.section_count + 2);
    ASSERT_EQ(resection_refusal(p), "");
    const int stem = hull.stem_line;
    const float stem_half_breadth = hull.y_offset[stem][1];
    resection(p, StemChoice::interpolate);
    refresh_hull();
    EXPECT_EQ(hull.first_section[stem], 0);
    EXPECT_EQ(hull.section_x[0], x0 - ref.r_max);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(hull.y_offset[stem][j], stem_half_breadth) << j;
        EXPECT_TRUE(std::isfinite(hull.z_offset[stem][j])) << j;
    }
    // The stem profile rises forwards: the higher section lies further forward.
    EXPECT_LT(hull.z_offset[stem][0], hull.z_offset[stem][2]);
    for (int line = 0; line < hull.line_count; ++line) EXPECT_EQ(hull.y_offset[line][0], 0.0f) << line;
}

}  // namespace
