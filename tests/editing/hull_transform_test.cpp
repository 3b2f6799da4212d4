// Scaling and shifting lines, converting units, line ranges and the stem-radius check.
#include "editing/hull_transform.h"

#include <gtest/gtest.h>

#include <array>

#include "core/settings.h"
#include "editing/partial_line.h"
#include "editing/stem_lines.h"
#include "geometry/hull_builder.h"
#include "hydrostatics/float_condition.h"

namespace {

// Three lines over four sections at x = 2, 3, 4, 5; stem rakes at section 0.
void make_design() {
    // The design is rebuilt from scratch by each test that calls this, with three lines over four
    // sections.
    make_hull(3, 4);
    for (int k = 0; k < 4; ++k) {
        hull.section_x[std::size_t(k)] = 2.0f + float(k);
        for (int l = 0; l < 3; ++l) set_point(l, k, 1.0f + float(k) - 0.5f * float(l), -1.0f + 0.75f * float(l), 0.1f, 0.5f);
    }
    for (int l = 0; l < 3; ++l) hull.y_offset[l][0] = 0.3f * float(2 - l);  // rakes
    hull.stem_radius[1] = 0.2f;
    hull.transom_height = 0.4f;
    hull.transom_radius = 3.0f;
}

// A nonzero entry marks a line as chosen, and this table chooses every slot up to MAX_LINES.
constexpr std::array<int16_t, MAX_LINES> ALL_LINES = [] {
    std::array<int16_t, MAX_LINES> a{};
    a.fill(1);
    return a;
}();

TEST(MultiplyAdd, VerticalScalesOnlyTheChosenLinesHeights) {
    make_design();
    std::array<int16_t, MAX_LINES> chosen{};
    chosen[1] = 1;
    multiply_add(HullTransform::multiply_vertical, 2.0f, chosen);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(hull.z_offset[1][k], -0.5f) << k;
        EXPECT_EQ(hull.z_offset[2][k], 0.5f) << k;  // not chosen
        EXPECT_EQ(hull.z_offset[0][k], -1.0f) << k;
    }
    multiply_add(HullTransform::multiply_vertical, 2.0f, ALL_LINES);
    EXPECT_EQ(hull.z_offset[0][2], -2.0f);
    EXPECT_EQ(hull.z_offset[2][2], 1.0f);
    EXPECT_EQ(hull.transom_height, 0.4f * 2.0f * 2.0f);
    EXPECT_EQ(hull.y_offset[0][2], 3.0f);  // breadths untouched
}

TEST(MultiplyAdd, TransverseLeavesTheStemRakesAtSectionZero) {
    make_design();
    hull.first_section[2] = 2;  // its earlier slots are not its own
    multiply_add(HullTransform::multiply_transverse, 2.0f, ALL_LINES);
    // The section-0 rakes keep their values under a transverse factor.
    for (int l = 0; l < 3; ++l) EXPECT_EQ(hull.y_offset[l][0], 0.3f * float(2 - l)) << l;
    EXPECT_EQ(hull.y_offset[0][3], 2.0f * 4.0f);
    EXPECT_EQ(hull.y_control[0][3], 2.0f * 0.1f);
    EXPECT_EQ(hull.y_offset[2][1], 1.0f);  // outside line 2's range
    EXPECT_EQ(hull.y_offset[2][2], 2.0f * 2.0f);
    // The stem and transom radii scale with the breadths, while heights stay.
    EXPECT_EQ(hull.stem_radius[1], 0.4f);
    EXPECT_EQ(hull.transom_radius, 6.0f);
    EXPECT_EQ(hull.z_offset[0][2], -1.0f);
}

TEST(MultiplyAdd, LongitudinalScalesPositionsAndRakesOfEveryLine) {
    make_design();
    std::array<int16_t, MAX_LINES> none{};
    // No line is chosen, yet every section position and every line's rake doubles.
    multiply_add(HullTransform::multiply_longitudinal, 2.0f, none);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(hull.section_x[std::size_t(k)], 2.0f * (2.0f + float(k))) << k;
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(hull.y_offset[l][0], 2.0f * 0.3f * float(2 - l)) << l;
        // Line l's half-breadth at section 1 stays 2 - 0.5l.
        EXPECT_EQ(hull.y_offset[l][1], 2.0f - 0.5f * float(l)) << l;  // breadths stay
    }
}

TEST(MultiplyAdd, ShiftsMoveSectionsOrChosenLinesAsHeightsAreShown) {
    make_design();
    // The sections at 2 to 5 move by -1.5 to 0.5 to 3.5, with an empty chosen table.
    multiply_add(HullTransform::shift_lengthwise, -1.5f, {});
    EXPECT_EQ(hull.section_x[0], 0.5f);
    EXPECT_EQ(hull.section_x[3], 3.5f);
    settings.z_sign = -1.0f;  // heights shown upwards
    std::array<int16_t, MAX_LINES> chosen{};
    chosen[0] = 1;
    multiply_add(HullTransform::shift_vertical, 0.25f, chosen);
    EXPECT_EQ(hull.z_offset[0][1], -1.25f);
    EXPECT_EQ(hull.z_offset[1][1], -0.25f);
    // The settings are global, so the sign is restored for the tests that follow.
    reset_settings();
}

TEST(MultiplyAdd, OnlyAPositiveLengthwiseFactorAndNoZeroFactorIsAllowed) {
    struct Case {
        HullTransform t;
        float v;
        bool allowed;
    } cases[] = {
        {HullTransform::multiply_longitudinal, 0.0f, false}, {HullTransform::multiply_longitudinal, -2.0f, false},
        {HullTransform::multiply_longitudinal, 0.5f, true},  {HullTransform::multiply_vertical, -1.0f, true},
        {HullTransform::shift_lengthwise, -3.0f, true},      {HullTransform::multiply_vertical, 0.0f, false},
        {HullTransform::multiply_transverse, 0.0f, false},   {HullTransform::multiply_transverse, -1.0f, true},
        {HullTransform::shift_vertical, 0.0f, true},
    };
    // A zero factor is refused for every multiply kind, and so is a negative longitudinal factor.
    // Negative vertical or transverse factors pass, as does any shift, even zero.
    for (const Case& c : cases) EXPECT_EQ(transform_value_allowed(c.t, c.v), c.allowed) << int(c.t) << " " << c.v;
}

TEST(ConvertUnits, SwapsMetresAndFeetKeepingTheMassKind) {
    // Codes 0 and 2 swap, as do 1 and 3.
    const int to[4] = {2, 3, 0, 1};
    for (int u = 0; u < 4; ++u) EXPECT_EQ(converted_units(u), to[u]) << u;
}

TEST(ConvertUnits, TwiceReturnsEveryLength) {
    make_design();
    settings.units = 1;
    float_condition.displacement = 10.0f;
    float_condition.lcg = 3.0f;
    // Starting from units 1, lengths grow by 3.28084, so section 1 at x = 3 becomes about 9.84,
    // while the displacement takes its own factor.
    convert_units();
    EXPECT_EQ(settings.units, 3);
    EXPECT_NEAR(hull.section_x[1], 3.0f * 3.28084f, 1e-5f);
    EXPECT_NEAR(float_condition.displacement, 10.0f * 0.9841964f, 1e-5f);
    // A control is a fraction, so it keeps its value through the conversion.
    EXPECT_EQ(hull.z_control[1][1], 0.5f);  // a fraction
    convert_units();
    EXPECT_EQ(settings.units, 1);
    // The tolerance is a millionth of the expected value, with a tiny floor so that a zero
    // expectation can still compare.
    auto near = [](float a, float b) { EXPECT_NEAR(a, b, 1e-6f * std::fabs(b) + 1e-12f); };
    for (int k = 0; k < 4; ++k) near(hull.section_x[std::size_t(k)], 2.0f + float(k));
    for (int l = 0; l < 3; ++l) near(hull.y_offset[l][2], 3.0f - 0.5f * float(l));
    near(hull.stem_radius[1], 0.2f);
    near(hull.transom_height, 0.4f);
    near(float_condition.lcg, 3.0f);
    // The settings and float condition are global and are put back for later tests.
    reset_settings();
    reset_float_condition();
}

TEST(PartialLine, ARangeMustLieInTheSectionsFirstNotAfterLast) {
    make_design();
    struct Case {
        int first, last;
        bool valid;
    } cases[] = {{0, 3, true}, {2, 2, true}, {3, 2, false}, {-1, 2, false}, {1, 4, false}};
    // With four sections a range is valid when 0 <= first <= last <= 3. A first after the last, a
    // negative first, or a last of 4 all fail.
    for (const Case& c : cases) EXPECT_EQ(valid_section_range(c.first, c.last), c.valid) << c.first << ".." << c.last;
}

TEST(StemRadiusCheck, ARoundedLineStartingAftOfTheStemMeetsTheStemLine) {
    make_design();
    hull.stem_line = 2;
    hull.stem_radius[1] = 0.0f;
    EXPECT_FALSE(check_stem_radii());
    hull.stem_radius[0] = 0.2f;
    hull.first_section[0] = 2;
    hull.y_control[0][2] = 0.0f;
    hull.z_control[0][2] = 0.0f;
    EXPECT_TRUE(check_stem_radii());
    const float top_controls[2] = {0.0f, 0.0f};
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(hull.y_offset[l][2], hull.y_offset[2][2]) << l;
        EXPECT_EQ(hull.z_offset[l][2], hull.z_offset[2][2]) << l;
    }
    // Line 1's curve becomes straight; the top line has no curve and keeps its controls.
    EXPECT_EQ(hull.y_control[1][2], 0.0f);
    EXPECT_EQ(hull.z_control[1][2], 1.0f);
    EXPECT_EQ(hull.y_control[0][2], top_controls[0]);
    EXPECT_EQ(hull.z_control[0][2], top_controls[1]);
    EXPECT_EQ(hull.y_offset[0][3], 4.0f);  // other sections stay
}

}  // namespace
