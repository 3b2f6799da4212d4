// The lines at the stem: the ends of rounded lines that start aft of it, and fairing the stem's
// nearest line into the stem profile.
#include "editing/stem_lines.h"

#include <gtest/gtest.h>

#include "geometry/hull_builder.h"
#include "geometry/section_curve.h"

namespace {

// Five lines over four sections one unit apart, every point distinct and every curve straight.
void make_five_lines(int stem) {
    make_hull(5, 4);
    hull.stem_line = int16_t(stem);
    for (int l = 0; l < 5; ++l)
        for (int s = 0; s < 4; ++s) {
            hull.section_x[s] = float(s);
            set_point(l, s, 2.0f - 0.4f * float(l), -1.0f + 0.5f * float(l), 0.1f * float(l), l == 0 ? 0.0f : 0.5f);
        }
}

void expect_on_stem(int line, int section) {
    const int stem = hull.stem_line;
    EXPECT_EQ(hull.y_offset[line][section], hull.y_offset[stem][section]) << line;
    EXPECT_EQ(hull.z_offset[line][section], hull.z_offset[stem][section]) << line;
    EXPECT_EQ(hull.y_control[line][section], 0.0f) << line;
    EXPECT_EQ(hull.z_control[line][section], 1.0f) << line;
}

void expect_untouched(int line, int section) {
    EXPECT_EQ(hull.y_offset[line][section], 2.0f - 0.4f * float(line)) << line << " at " << section;
    EXPECT_EQ(hull.z_control[line][section], line == 0 ? 0.0f : 0.5f) << line << " at " << section;
}

TEST(CheckStemRadii, ARoundedLineStartingAftMeetsTheStemLineWithTheLinesBetween) {
    make_five_lines(3);
    hull.stem_radius[1] = 0.2f;
    hull.first_section[1] = 2;
    EXPECT_TRUE(check_stem_radii());
    expect_on_stem(1, 2);
    expect_on_stem(2, 2);
    expect_untouched(0, 2);
    expect_untouched(4, 2);
    expect_untouched(1, 1);
    expect_untouched(2, 3);
    EXPECT_EQ(hull.y_offset[3][2], 2.0f - 1.2f);  // the stem line stays where it is
}

TEST(CheckStemRadii, ALineBelowTheStemLineIsWalkedUpToIt) {
    make_five_lines(1);
    hull.stem_radius[4] = 0.2f;
    hull.first_section[4] = 1;
    EXPECT_TRUE(check_stem_radii());
    expect_on_stem(4, 1);
    expect_on_stem(3, 1);
    expect_on_stem(2, 1);
    expect_untouched(0, 1);
    expect_untouched(1, 1);
}

TEST(CheckStemRadii, NothingMovesForSharpLinesLinesFromTheStemOrTheStemLineItself) {
    make_five_lines(3);
    hull.stem_radius[0] = 0.3f;  // rounded, but from section 0
    hull.first_section[2] = 2;   // starts aft, but sharp
    hull.stem_radius[3] = 0.1f;  // the stem line: nothing between it and itself
    hull.first_section[3] = 1;
    EXPECT_FALSE(check_stem_radii());
    for (int l = 0; l < 5; ++l)
        for (int s = 0; s < 4; ++s) expect_untouched(l, s);
    EXPECT_EQ(hull.design_changed, 0);
}

// A line above the stem is dealt with together with every line down to the stem line; the top
// line, moved onto the stem, keeps its zero controls.
TEST(CheckStemRadii, TheTopLineMovesWithoutTakingControls) {
    make_five_lines(2);
    hull.stem_radius[0] = 0.3f;
    hull.first_section[0] = 1;
    hull.stem_radius[1] = 0.3f;
    hull.first_section[1] = 3;
    EXPECT_TRUE(check_stem_radii());
    EXPECT_EQ(hull.y_offset[0][1], hull.y_offset[2][1]);
    EXPECT_EQ(hull.z_control[0][1], 0.0f);
    expect_on_stem(1, 1);
    expect_untouched(1, 3);  // line 1 was handled with line 0, at line 0's first section
}

// The stem line (line 2) a straight profile z = 1 + 0.5x; at section 0 the lines above it end
// ahead of the section by their rakes. Line 1 is bent away from line 0.
void make_stem_fixture() {
    make_hull(3, 4);
    hull.stem_line = 2;
    for (int s = 0; s < 4; ++s) {
        hull.section_x[s] = float(s);
        set_point(0, s, 2.0f, -1.0f, 0.0f, 0.0f);
        set_point(1, s, 1.6f, 0.3f, 0.1f, 0.4f);
        set_point(2, s, 0.0f, 1.0f + 0.5f * float(s), 0.0f, 0.3f);
    }
    set_point(0, 0, 1.0f, -1.0f, 0.0f, 0.0f);
    set_point(1, 0, 0.6f, 0.2f, 0.1f, 0.4f);
}

// dz/dx of a section-0 curve at its lower end, the rake growing forwards: az1 / ay1.
float leaving_slope(const SectionCurve& c) { return c.az1 / c.ay1; }
// The direction in which it reaches the line above, as an angle: it may arrive upright.
float arriving_angle(const SectionCurve& c) { return std::atan2(c.az1 + 2.0f * c.az2, c.ay1 + 2.0f * c.ay2); }

// Line 1's curve above hands line 2 a tangent with a vertical part.
TEST(FairStem, TheNearestLineLeavesAlongTheStemProfileAndStillMeetsTheLineAbove) {
    for (float line1_z_control : {0.4f, 0.6f}) {
        make_stem_fixture();
        hull.z_control[1][0] = line1_z_control;
        EXPECT_NEAR(stem_profile_slope().slope, 0.5f, 1e-5f);
        const SectionCurve before = line_curve_at_section(0, 2);
        ASSERT_GT(std::fabs(leaving_slope(before) - 0.5f), 0.05f);
        ASSERT_EQ(fair_stem(), StemFairing::faired) << line1_z_control;
        const SectionCurve after = line_curve_at_section(0, 2);
        EXPECT_NEAR(leaving_slope(after), 0.5f, 2e-3f) << line1_z_control;
        EXPECT_NEAR(arriving_angle(after), arriving_angle(before), 1e-3f) << line1_z_control;
        // The end points stay: the curve still spans from line 2 to line 1.
        EXPECT_NEAR(after.ay1 + after.ay2, before.ay1 + before.ay2, 1e-4f);
        EXPECT_NEAR(after.az1 + after.az2, before.az1 + before.az2, 1e-4f);
        EXPECT_EQ(hull.y_offset[2][0], 0.0f);
        EXPECT_EQ(hull.design_changed, 1);
    }
}

TEST(FairStem, LinesMeetingAtTheStemHandItToTheLineAbove) {
    make_stem_fixture();
    set_point(2, 0, 0.6f, 0.2f, 0.0f, 1.0f);  // the stem line ends on line 1 at section 0
    hull.z_offset[2][1] = 1.5f;                 // the profile z = 0.2 + 1.3x near the stem
    const float m = stem_profile_slope().slope;
    ASSERT_EQ(fair_stem(), StemFairing::faired);
    EXPECT_NEAR(leaving_slope(line_curve_at_section(0, 1)), m, 2e-3f);
    EXPECT_EQ(hull.z_control[2][0], 1.0f);
    EXPECT_EQ(hull.y_control[2][0], 0.0f);
}

TEST(FairStem, AVerticalCurveCannotBeFairedAndTheHullStaysAsItWas) {
    make_stem_fixture();
    // Straight down from line 1 to the stem line at the same rake: no lateral run to turn.
    set_point(1, 0, 0.0f, 0.2f, 0.0f, 1.0f);
    set_point(2, 0, 0.0f, 1.0f, 0.0f, 1.0f);
    const std::string before = write_hull_text();
    EXPECT_EQ(fair_stem(), StemFairing::straight_curve);
    EXPECT_EQ(write_hull_text(), before);
    EXPECT_EQ(hull.design_changed, 0);
}

// A level tangent from the curve above (its control level with line 1) leaves the controls
// nothing to keep the curve meeting it: nothing changes.
TEST(FairStem, ALevelTangentFromAboveChangesNothing) {
    make_stem_fixture();
    hull.z_control[1][0] = 0.0f;
    const std::string before = write_hull_text();
    EXPECT_EQ(fair_stem(), StemFairing::cannot_fair);
    EXPECT_EQ(write_hull_text(), before);
    EXPECT_EQ(hull.design_changed, 0);
}

TEST(FairStem, WithNoLineApartFromTheOneAboveNothingChanges) {
    make_stem_fixture();
    for (int l = 1; l < 3; ++l) set_point(l, 0, 1.0f, -1.0f);
    const std::string before = write_hull_text();
    EXPECT_EQ(fair_stem(), StemFairing::nothing_to_fair);
    EXPECT_EQ(write_hull_text(), before);
}

}  // namespace
