// The new hull: dialog defaults, the construction's offsets, the quarter ellipse, curve types,
// the stem, the refusals, and nothing of an old design left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/new_hull.h"
#include "core/settings.h"
#include "hydrostatics/float_condition.h"
#include "plates/ruling_store.h"

namespace {

class NewHull : public ::testing::Test {
protected:
    // The hull and float condition are global; resetting on both sides keeps one test's build out
    // of the next.
    void SetUp() override { reset_hull_for_tests(); }
    void TearDown() override { reset_hull_for_tests(); }

    // Dimensions whose construction is exact in binary: L 10, B 3, Bt 2, R 0.5, T 0.75, Fs 1,
    // Fa 0.5.
    static NewHullDimensions exact(int lines, int16_t baseline = KEEL_BASELINE) {
        NewHullDimensions d;
        d.lines = int16_t(lines);
        d.length = 10.0f;
        d.beam = 3.0f;
        d.transom_beam = 2.0f;
        d.rake = 0.5f;
        d.draft = 0.75f;
        d.stem_freeboard = 1.0f;
        d.stern_freeboard = 0.5f;
        d.baseline = baseline;
        return d;
    }
};

TEST_F(NewHull, DefaultsFollowTheLengthOfTheUnitsSystem) {
    const struct {
        int units;
        float length;
    } cases[] = {{0, 15.0f}, {1, 15.0f}, {2, 50.0f}, {3, 50.0f}};
    for (const auto& c : cases) {
        const NewHullDimensions d = default_new_hull_dimensions(c.units);
        SCOPED_TRACE(c.units);
        EXPECT_EQ(d.lines, 2);
        EXPECT_EQ(d.length, c.length);
        EXPECT_FLOAT_EQ(d.beam, 0.3f * c.length);
        EXPECT_FLOAT_EQ(d.transom_beam, 0.18f * c.length);
        EXPECT_FLOAT_EQ(d.rake, 0.05f * c.length);
        EXPECT_FLOAT_EQ(d.draft, 0.05f * c.length);
        EXPECT_FLOAT_EQ(d.stem_freeboard, 0.08f * c.length);
        EXPECT_FLOAT_EQ(d.stern_freeboard, 0.06f * c.length);
        EXPECT_EQ(d.curves, ALL_CHINES);
        EXPECT_EQ(d.baseline, KEEL_BASELINE);
    }
}

TEST_F(NewHull, TwoLinesGiveTheSheerAndTheKeelAtThePrincipalDimensions) {
    ASSERT_EQ(build_new_hull(exact(2)), 1);
    EXPECT_EQ(hull.line_count, 2);
    EXPECT_EQ(hull.total_line_count, 2);
    EXPECT_EQ(hull.section_count, 3);
    EXPECT_EQ(hull.stem_line, 1);
    // With the keel baseline, the sinkage is minus the draft.
    EXPECT_EQ(float_condition.sinkage, -0.75f);  // keel at z = 0

    // Sections: the stem at 0, amidships at (L - R) / 2 - R, the transom at L - R.
    EXPECT_EQ(hull.section_x[0], 0.0f);
    // The worked value is (10 − 0.5) / 2 − 0.5 = 4.25, and the transom sits at 10 − 0.5 = 9.5.
    EXPECT_EQ(hull.section_x[1], 4.25f);
    EXPECT_EQ(hull.section_x[2], 9.5f);

    // The sheer: the rake ahead of section 0, half beams, freeboards above the waterline.
    const float sheer_y[3] = {0.5f, 1.5f, 1.0f};
    // z grows downward, with the keel at 0. The sheer sits at minus (draft + freeboard): −(0.75 +
    // 1) at the stem, −(0.75 + 0.5) at the transom, and −(0.75 + 0.75) amidships, where 0.75 is
    // the mean freeboard.
    const float sheer_z[3] = {-1.75f, -1.5f, -1.25f};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(hull.y_offset[0][j], sheer_y[j]) << j;
        EXPECT_EQ(hull.z_offset[0][j], sheer_z[j]) << j;
        EXPECT_EQ(hull.y_control[0][j], 0.0f);
        EXPECT_EQ(hull.z_control[0][j], 0.0f);
    }
    // The keel: on the centre plane, at the draft amidships and on the waterline at the transom.
    EXPECT_NEAR(hull.y_offset[1][1], 0.0f, 1e-6f);
    EXPECT_NEAR(hull.z_offset[1][1], 0.0f, 1e-6f);
    EXPECT_NEAR(hull.y_offset[1][2], 0.0f, 1e-6f);
    // The transom bottom lies on the waterline, at minus the draft.
    EXPECT_NEAR(hull.z_offset[1][2], -0.75f, 1e-6f);
    // The stem's foot: at section 0 on the waterline.
    EXPECT_EQ(hull.y_offset[1][0], 0.0f);
    EXPECT_EQ(hull.z_offset[1][0], -0.75f);
    EXPECT_EQ(hull.z_control[1][0], 1.0f);
    // Amidships the keel's vertical control is 1, which marks a chine, as the curve type test
    // below shows for ALL_CHINES.
    EXPECT_EQ(hull.z_control[1][1], 1.0f);  // a chine
    EXPECT_EQ(hull.y_control[1][1], 0.0f);
}

TEST_F(NewHull, KeelBaselineAtDraftThreeQuartersPutsTheSheerAmidshipsAtMinusDraftLessMeanFreeboard) {
    NewHullDimensions d = default_new_hull_dimensions(1);
    ASSERT_EQ(d.draft, 0.75f);
    ASSERT_EQ(build_new_hull(d), 1);
    // Units 1 gives freeboards of 1.2 and 0.9. The sheer amidships is therefore −0.75 − 1.05 =
    // −1.8.
    EXPECT_FLOAT_EQ(hull.z_offset[0][1], -0.75f - (d.stem_freeboard + d.stern_freeboard) / 2.0f);
    EXPECT_NEAR(hull.z_offset[1][1], 0.0f, 1e-6f);

    d.baseline = WATERLINE_BASELINE;
    ASSERT_EQ(build_new_hull(d), 1);
    // With the waterline baseline there is no sinkage, and every z moves down by the draft: the
    // keel amidships lands at 0.75.
    EXPECT_EQ(float_condition.sinkage, 0.0f);
    EXPECT_FLOAT_EQ(hull.z_offset[0][1], -(d.stem_freeboard + d.stern_freeboard) / 2.0f);
    EXPECT_NEAR(hull.z_offset[1][1], 0.75f, 1e-6f);
}

// Every line at the midship and transom sections lies on the quarter ellipse through the sheer
// point and the bottom point, at angles spaced evenly from the sheer to the bottom.
TEST_F(NewHull, LinesLieOnAQuarterEllipseAtEvenAngles) {
    for (int n : {3, 5, 8, 32}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(build_new_hull(exact(n, WATERLINE_BASELINE)), 1);
        // With the waterline baseline, the bottom lies at the draft amidships (0.75) and on the
        // waterline at the transom (0).
        const float bottom[3] = {0.0f, 0.75f, 0.0f};
        for (int j = 1; j <= 2; ++j) {
            const double y0 = hull.y_offset[0][j], z0 = hull.z_offset[0][j];
            const double depth = bottom[j] - z0;
            for (int i = 1; i < n; ++i) {
                const double u = hull.y_offset[i][j] / y0, v = (hull.z_offset[i][j] - z0) / depth;
                EXPECT_NEAR(u * u + v * v, 1.0, 1e-6) << "line " << i << " section " << j;
                EXPECT_NEAR(std::atan2(v, u), i * (M_PI / 2) / (n - 1), 1e-6) << "line " << i << " section " << j;
            }
        }
    }
}

TEST_F(NewHull, TheStemRunsStraightFromTheSheerToTheWaterlineAtSectionZero) {
    ASSERT_EQ(build_new_hull(exact(5)), 1);
    // With the keel baseline the waterline is at z = −0.75, where the stem's lowest line lands.
    const float s = -0.75f;
    for (int i = 1; i < 5; ++i) {
        const float f = float(4 - i) / 4.0f;  // 3/4, 1/2, 1/4, 0: exact in binary
        EXPECT_EQ(hull.y_offset[i][0], 0.5f * f) << i;
        // For i = 2, f = 1/2, so y = 0.25 and z = 0.5 × (−1.75 + 0.75) − 0.75 = −1.25.
        EXPECT_EQ(hull.z_offset[i][0], f * (-1.75f - s) + s) << i;
        EXPECT_EQ(hull.y_control[i][0], 0.0f);
        EXPECT_EQ(hull.z_control[i][0], 1.0f);
    }
    EXPECT_EQ(hull.y_offset[4][0], 0.0f);
    EXPECT_EQ(hull.z_offset[4][0], s);
}

TEST_F(NewHull, CurveTypesSetTheVerticalControls) {
    const struct {
        int16_t curves;
        std::array<int16_t, 4> per_line;  // lines 0..3, with CURVES_PER_LINE
        float expected[4];                // z_control of lines 1..3
    } cases[] = {
        {ALL_CHINES, {}, {0, 1.0f, 1.0f, 1.0f}},
        {ALL_ROUNDED, {}, {0, 1.0f / 3.0f, 1.0f / 3.0f, 0.0f}},
        {CURVES_PER_LINE, {0, ROUNDED_CURVE, CHINE_CURVE, ROUNDED_CURVE}, {0, 1.0f / 3.0f, 1.0f, 0.0f}},
        {CURVES_PER_LINE, {0, CHINE_CURVE, ROUNDED_CURVE, CHINE_CURVE}, {0, 1.0f, 1.0f / 3.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        NewHullDimensions d = exact(4);
        d.curves = c.curves;
        std::copy(c.per_line.begin(), c.per_line.end(), d.line_curve.begin());
        ASSERT_EQ(build_new_hull(d), 1);
        for (int i = 1; i < 4; ++i)
            for (int j = 1; j <= 2; ++j) {
                EXPECT_EQ(hull.z_control[i][j], c.expected[i]) << "curves " << c.curves << " line " << i;
                EXPECT_EQ(hull.y_control[i][j], 0.0f);
            }
    }
    // This pins the float value 1/3 rounds to, which the exact comparisons above rely on.
    EXPECT_EQ(1.0f / 3.0f, 0.33333334f);
}

TEST_F(NewHull, DimensionsThatMakeNoHullAreRefusedAndLeaveAnEmptyDesign) {
    const struct {
        const char* what;
        void (*change)(NewHullDimensions&);
        const char* message;
    } cases[] = {
        {"one line", [](NewHullDimensions& d) { d.lines = 1; }, NEW_HULL_LINE_COUNT},
        {"no lines", [](NewHullDimensions& d) { d.lines = 0; }, NEW_HULL_LINE_COUNT},
        {"33 lines", [](NewHullDimensions& d) { d.lines = 33; }, NEW_HULL_LINE_COUNT},
        {"length 3 rakes", [](NewHullDimensions& d) { d.length = 1.5f; }, NEW_HULL_RAKE},
        {"length under 3 rakes", [](NewHullDimensions& d) { d.length = 1.0f; }, NEW_HULL_RAKE},
        {"no length", [](NewHullDimensions& d) { d.length = 0.0f; }, NEW_HULL_RAKE},
        {"negative beam", [](NewHullDimensions& d) { d.beam = -3.0f; }, NEW_HULL_NEGATIVE},
        {"negative transom beam", [](NewHullDimensions& d) { d.transom_beam = -0.1f; }, NEW_HULL_NEGATIVE},
        {"negative rake", [](NewHullDimensions& d) { d.rake = -0.5f; }, NEW_HULL_NEGATIVE},
        {"negative draft", [](NewHullDimensions& d) { d.draft = -0.75f; }, NEW_HULL_NEGATIVE},
        {"negative stem freeboard", [](NewHullDimensions& d) { d.stem_freeboard = -1.0f; }, NEW_HULL_NEGATIVE},
        {"negative stern freeboard", [](NewHullDimensions& d) { d.stern_freeboard = -1.0f; }, NEW_HULL_NEGATIVE},
        {"length not a number", [](NewHullDimensions& d) { d.length = std::nanf(""); }, NEW_HULL_NEGATIVE},
        {"infinite beam", [](NewHullDimensions& d) { d.beam = INFINITY; }, NEW_HULL_NEGATIVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading a real hull first shows that a refusal empties the design rather than just
        // leaving the old one.
        ASSERT_TRUE(load_hull_file(std::filesystem::path(NAVILUNE_EXAMPLES) / "planing.hud").ok);
        const float sinkage = float_condition.sinkage;
        NewHullDimensions d = exact(3);
        c.change(d);
        // Zero lines, one line and 33 lines are refused, while 2 and 32 are accepted below. A
        // length of exactly 3 rakes is refused: with L 1.5 and R 0.5, amidships would be at 1.0 /
        // 2 − 0.5 = 0, on top of the stem. NaN and infinity get the negative-value message.
        EXPECT_EQ(new_hull_problem(d), c.message);
        EXPECT_EQ(build_new_hull(d), 0);
        EXPECT_EQ(hull.section_count, 0);
        EXPECT_EQ(hull.line_count, 0);
        // A refused build leaves the float condition's sinkage untouched.
        EXPECT_EQ(float_condition.sinkage, sinkage);
    }
}

TEST_F(NewHull, LimitsThatStillMakeAHullAreAccepted) {
    const struct {
        const char* what;
        void (*change)(NewHullDimensions&);
    } cases[] = {
        {"two lines", [](NewHullDimensions& d) { d.lines = 2; }},
        {"32 lines", [](NewHullDimensions& d) { d.lines = 32; }},
        {"length just over 3 rakes", [](NewHullDimensions& d) { d.length = 1.5001f; }},
        {"plumb stem", [](NewHullDimensions& d) { d.rake = 0.0f; }},
        {"pointed transom", [](NewHullDimensions& d) { d.transom_beam = 0.0f; }},
        {"no draft", [](NewHullDimensions& d) { d.draft = 0.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewHullDimensions d = exact(4);
        c.change(d);
        EXPECT_EQ(new_hull_problem(d), "");
        ASSERT_EQ(build_new_hull(d), 1);
        // Sections must rise strictly for every accepted case, including the plumb stem, where
        // amidships is at L / 2.
        EXPECT_LT(hull.section_x[0], hull.section_x[1]);
        EXPECT_LT(hull.section_x[1], hull.section_x[2]);
        EXPECT_EQ(hull.line_count, d.lines);
    }
}

TEST_F(NewHull, NothingOfTheOldDesignShowsThrough) {
    ASSERT_TRUE(load_hull_file(std::filesystem::path(NAVILUNE_EXAMPLES) / "trawler.hud").ok);
    // Every part of the old design is dirtied first, so anything the new hull fails to clear would
    // show.
    hull.waterline_offset.fill(0.3f);
    hull.ignore_section.fill(1);
    hull.stem_radius.fill(0.2f);
    hull.transom_angle = 12.0f;
    hull.tanks.count = 1;
    rulings.ruling_slot[1] = 0;
    for (int i = 0; i < hull.total_line_count; ++i) hull.y_offset[i][START_CONDITION_SLOT] = 0.5f;

    ASSERT_EQ(build_new_hull(exact(3)), 1);
    EXPECT_EQ(hull.tanks.count, 0);
    // The first tank line equals the new line count of 3, the first line after the hull lines.
    EXPECT_EQ(hull.tanks.first_line[0], 3);
    EXPECT_EQ(hull.transom_active, 0);
    EXPECT_EQ(hull.transom_angle, 0.0f);
    EXPECT_EQ(hull.transom_height, 0.0f);
    EXPECT_EQ(rulings.ruling_slot[1], -1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(hull.waterline_offset[k], 0.0f);
        EXPECT_EQ(hull.ignore_section[k], 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hull.first_section[i], 0);
        EXPECT_EQ(hull.last_section[i], 2);
        EXPECT_EQ(hull.stem_radius[i], 0.0f);
        for (const LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control}) {
            EXPECT_EQ((*a)[i][START_CONDITION_SLOT], 0.0f);
            EXPECT_EQ((*a)[i][END_CONDITION_SLOT], 0.0f);
        }
    }
}

// Three sections alone would draw a polygon: a new hull draws at least three points between
// sections, and a configuration that asks for more keeps its number.
TEST_F(NewHull, PlotsAtLeastThreePointsBetweenSections) {
    // A configured 0 or 2 is raised to 3, while 5 is kept: only values below three are changed.
    for (const auto& [configured, expected] : {std::pair<int16_t, int16_t>{0, 3}, {2, 3}, {5, 5}}) {
        settings.points_between_sections = configured;
        ASSERT_EQ(build_new_hull(exact(3)), 1);
        EXPECT_EQ(settings.points_between_sections, expected) << configured;
    }
}

}  // namespace
