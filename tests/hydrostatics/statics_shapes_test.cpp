// Statics of shapes with closed-form answers: boxes level and trimmed, a V prism, a raked stem.
#include <gtest/gtest.h>

#include <cmath>

#include "hydrostatics/derived_statics.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/section_pair.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

// Each section value chains about ten quick operations, each truncating below 2^-15 (3e-5) of
// its size, and the sums along the hull truncate once per section pair: with 7 to 21 sections
// the accumulated error stays below 1e-3 of the result.
constexpr double TOLERANCE = 1e-3;

struct BoxCase {
    float b, depth, draught, length;
    int sections;
};

const BoxCase boxes[] = {
    {1.0f, 3.0f, 1.5f, 10.0f, 11},
    {2.5f, 2.0f, 1.2f, 24.0f, 7},
    {0.6f, 1.0f, 0.75f, 6.0f, 21},
};

}  // namespace

TEST(StaticsShapes, ABoxGivesItsVolumeWaterplaneCentresAndUnitCoefficients) {
    for (const BoxCase& k : boxes) {
        box_hull(k.b, k.depth, k.length, k.sections);
        const float sinkage = k.depth - k.draught;
        float_condition.sinkage = sinkage;
        const HullStatics s = evaluate_statics(sinkage);
        const double rho = 1025.0, h = k.draught, l = k.length, b = k.b;
        EXPECT_TRUE(near_relative(s.volume, 2 * b * h * l, TOLERANCE));
        EXPECT_TRUE(near_relative(s.buoyant_mass, rho * 2 * b * h * l, TOLERANCE));
        EXPECT_TRUE(near_relative(s.waterplane_area, 2 * b * l, TOLERANCE));
        EXPECT_TRUE(near_relative(s.bwl, 2 * b, TOLERANCE));
        EXPECT_TRUE(near_relative(s.lwl, l, TOLERANCE));
        EXPECT_TRUE(near_relative(s.draught, h, TOLERANCE));
        EXPECT_TRUE(near_relative(s.max_section_area, 2 * b * h, TOLERANCE));
        EXPECT_TRUE(near_relative(s.lcb, l / 2, TOLERANCE));
        EXPECT_TRUE(near_relative(s.lcf, l / 2, TOLERANCE));
        EXPECT_TRUE(near_relative(s.mid_length, l / 2, TOLERANCE));
        EXPECT_NEAR(s.lcb_fraction, 0.5, TOLERANCE);
        EXPECT_NEAR(s.entry_point, 0.0, TOLERANCE * l);
        EXPECT_TRUE(near_relative(s.rho_it, rho * l * std::pow(2 * b, 3) / 12, TOLERANCE));
        EXPECT_TRUE(near_relative(s.rho_il, rho * 2 * b * l * l * l / 12, 3 * TOLERANCE));

        float_condition.displacement = s.buoyant_mass;
        const HeelResults heel = evaluate_heel(s);
        EXPECT_TRUE(near_relative(heel.vcb, sinkage + h / 2, TOLERANCE));     // KB = h/2
        const double bm = 4 * b * b / (12 * h);                                // B^2 / 12T
        EXPECT_TRUE(near_relative(heel.vcb - heel.km, bm, TOLERANCE));

        const DerivedStatics d = derive_statics(s, heel);
        for (float coefficient : {d.cb, d.cp, d.cm, d.cw}) EXPECT_NEAR(coefficient, 1.0, 2 * TOLERANCE);
        EXPECT_TRUE(near_relative(d.loa, l, TOLERANCE));
        EXPECT_TRUE(near_relative(d.midsection_freeboard, sinkage, TOLERANCE));
        EXPECT_TRUE(near_relative(d.midships, l / 2, TOLERANCE));
    }
}

TEST(StaticsShapes, ATrimmedBoxGivesTheWedgeOfWaterUnderIt) {
    // Positive pitch lowers the waterline's depth toward the stern: the stern goes down.
    const BoxCase& k = boxes[0];
    box_hull(k.b, k.depth, k.length, k.sections);
    set_pitch(2.0f);
    const float sinkage = 1.6f;
    const HullStatics s = evaluate_statics(sinkage);
    const double tan = float_condition.tan_pitch, l = k.length, b = k.b;
    // Immersed depth h(x) = depth - (sinkage - x tan): linear, so the trapezoid rule is exact.
    const double h0 = k.depth - sinkage, volume = 2 * b * (h0 * l + tan * l * l / 2);
    const double moment = 2 * b * (h0 * l * l / 2 + tan * l * l * l / 3);
    EXPECT_TRUE(near_relative(s.volume, volume, TOLERANCE));
    EXPECT_TRUE(near_relative(s.lcb, moment / volume, TOLERANCE));
    EXPECT_GT(s.lcb, l / 2);
    EXPECT_TRUE(near_relative(s.draught, h0 + tan * l, TOLERANCE));
}

TEST(StaticsShapes, AWaterlineStartingBetweenSectionsIsIntegratedFromItsEntry) {
    // Trimmed by the stern so far that the bottom leaves the water at x_w = 3.5, between
    // sections 3 and 4: the immersed depth falls linearly to nothing there.
    const BoxCase& k = boxes[0];
    box_hull(k.b, k.depth, k.length, k.sections);
    set_pitch(6.0f);
    const double tan = float_condition.tan_pitch, l = k.length, b = k.b, x_w = 3.5;
    const float sinkage = float(k.depth + x_w * tan);
    const HullStatics s = evaluate_statics(sinkage);
    EXPECT_TRUE(near_relative(s.volume, b * tan * (l - x_w) * (l - x_w), TOLERANCE));
    EXPECT_NEAR(s.entry_point, x_w, TOLERANCE * l);
    EXPECT_NEAR(s.lwl, l - x_w, TOLERANCE * l);
    EXPECT_TRUE(near_relative(s.lcb, x_w + 2 * (l - x_w) / 3, TOLERANCE));  // centroid of the wedge
    // (The waterplane's breadth is taken to grow from nothing at the entry, as it does on a fine
    // bow; a flat bottom's sudden full breadth is not followed, so Aw is not the box's here.)
}

TEST(StaticsShapes, OneSideOfASectionPairHoldsHalfTheBox) {
    // The tanks integrate one side of their own lines with the same step.
    const BoxCase& k = boxes[0];
    box_hull(k.b, k.depth, k.length, k.sections);
    const float level = k.depth - k.draught, rho = 1.0f;
    PairAccumulators acc;
    float x_prev = hull.section_x[1];
    for (int i = 1; i < hull.section_count; ++i) {
        const SectionArcs arcs = section_arcs(i, 0, hull.line_count);
        SectionHeels heels;
        section_heels(arcs, float_condition.sin_heel, float_condition.cos_heel, FIRST_SIDE, heels);
        section_pair_step(arcs, heels, x_prev, hull.section_x[i], level, rho, acc);
        x_prev = hull.section_x[i];
    }
    const double run = k.length - hull.section_x[1];
    EXPECT_TRUE(near_relative(acc.volume, k.b * k.draught * run, TOLERANCE));
    EXPECT_TRUE(near_relative(acc.waterplane_area, k.b * run, TOLERANCE));
    EXPECT_TRUE(near_relative(acc.rho_it, run * std::pow(k.b, 3) / 3, TOLERANCE));  // about the centreline
}

TEST(StaticsShapes, AVPrismGivesItsTriangleTimesItsLength) {
    const float b = 2.0f, depth = 3.0f, length = 12.0f;
    for (float draught : {2.999f, 1.8f, 0.6f}) {
        v_prism_hull(b, depth, length);
        const float sinkage = depth - draught;
        const HullStatics s = evaluate_statics(sinkage);
        // The prism runs from section 1 to the last section.
        const double run = length - hull.section_x[1];
        const double half = b * draught / depth;  // half-breadth at the waterline
        EXPECT_TRUE(near_relative(s.volume, half * draught * run, TOLERANCE)) << draught;
        EXPECT_TRUE(near_relative(s.waterplane_area, 2 * half * run, TOLERANCE)) << draught;
        EXPECT_TRUE(near_relative(s.bwl, 2 * half, TOLERANCE)) << draught;
        EXPECT_TRUE(near_relative(s.lwl, run, TOLERANCE)) << draught;
        EXPECT_TRUE(near_relative(s.entry_point, hull.section_x[1], TOLERANCE)) << draught;
        float_condition.displacement = s.buoyant_mass;
        const DerivedStatics d = derive_statics(s, evaluate_heel(s));
        EXPECT_NEAR(d.cb, 0.5, TOLERANCE) << draught;
        EXPECT_NEAR(d.cm, 0.5, TOLERANCE) << draught;
        EXPECT_NEAR(d.cp, 1.0, 2 * TOLERANCE) << draught;
        EXPECT_NEAR(d.cw, 1.0, 2 * TOLERANCE) << draught;
    }
}

// Floating exactly at its deck the prism is wholly immersed: the deck lying in the waterline is
// taken as under it, so the whole triangle is displaced and no waterplane is left.
TEST(StaticsShapes, AVPrismFloatingAtItsDeckHasNoWaterplane) {
    const float b = 2.0f, depth = 3.0f, length = 12.0f;
    v_prism_hull(b, depth, length);
    const HullStatics s = evaluate_statics(0.0f);
    const double run = length - hull.section_x[1];
    EXPECT_TRUE(near_relative(s.volume, b * depth * run, TOLERANCE));
    EXPECT_TRUE(near_relative(s.lwl, run, TOLERANCE));
    EXPECT_EQ(s.waterplane_area, 0.0f);
    EXPECT_EQ(s.bwl, 0.0f);
}

TEST(StaticsShapes, HeelingEitherWayDisplacesTheSameVolume) {
    for (const char* name : {"sailer.hud", "trawler.hud", "planing.hud"}) {
        load_example(name);
        const float sinkage = float_condition.sinkage + 0.5f;
        for (float degrees : {7.0f, 25.0f}) {
            set_heel(degrees);
            const HullStatics port = evaluate_statics(sinkage);
            set_heel(-degrees);
            const HullStatics starboard = evaluate_statics(sinkage);
            EXPECT_GT(port.volume, 0.0f) << name;
            EXPECT_TRUE(near_relative(starboard.volume, port.volume, 1e-6)) << name << " " << degrees;
            EXPECT_TRUE(near_relative(starboard.waterplane_area, port.waterplane_area, 1e-6)) << name;
            EXPECT_TRUE(near_relative(starboard.lcb, port.lcb, 1e-6)) << name;
        }
    }
}

TEST(StaticsShapes, ARakedStemStartsTheWaterlineWhereTheWaterMeetsIt) {
    // The sheer's end lies 'rake' ahead of section 0; the stem runs straight down to the bottom
    // at section 0. The waterline meets it 'a' ahead of section 0 with the stem's depth there,
    // depth (1 - a/rake), on the waterline, sinkage + a tan(pitch).
    const float b = 1.0f, depth = 3.0f, length = 10.0f, rake = 1.2f, sinkage = 1.0f;
    for (float pitch : {0.0f, 1.5f, -1.5f}) {
        raked_box_hull(b, depth, length, rake);
        set_pitch(pitch);
        const double tan = float_condition.tan_pitch;
        const double a = (depth - sinkage) / (depth / rake + tan);
        const HullStatics s = evaluate_statics(sinkage);
        EXPECT_NEAR(s.entry_point, -a, TOLERANCE * rake) << pitch;
        EXPECT_NEAR(s.lwl, length + a, TOLERANCE * length) << pitch;
        EXPECT_NEAR(s.mid_length, (length - a) / 2, TOLERANCE * length) << pitch;
        if (pitch == 0.0f) {
            // The bow's section area falls linearly to nothing at the entry.
            const double h = depth - sinkage;
            EXPECT_TRUE(near_relative(s.volume, 2 * b * h * length + b * h * a, TOLERANCE));
        }
    }
}

TEST(StaticsShapes, AHullLiftedClearOfTheWaterGivesTheSentinels) {
    for (const char* name : {"box", "sailer.hud"}) {
        if (std::string(name) == "box") box_hull(1.0f, 3.0f, 10.0f);
        else load_example(name);
        float_condition.sinkage = 50.0f;
        float_condition.displacement = 10.0f;
        const HullStatics s = evaluate_statics(float_condition.sinkage);
        EXPECT_EQ(s.volume, 0.0f) << name;
        EXPECT_EQ(s.waterplane_area, 0.0f) << name;
        EXPECT_EQ(s.lwl, 0.0f) << name;
        EXPECT_EQ(s.lcb, 999.99f) << name;
        EXPECT_EQ(s.mid_length, 999.99f) << name;
        EXPECT_EQ(s.lcb_fraction, -0.999f) << name;
        EXPECT_EQ(s.lcf_fraction, -0.999f) << name;
        EXPECT_LT(s.draught, 0.0f) << name;

        const HeelResults heel = evaluate_heel(s);
        EXPECT_EQ(heel.km, 999.999f) << name;
        EXPECT_EQ(heel.vcb, 999.999f) << name;
        EXPECT_EQ(heel.righting_moment, 0.0f) << name;
        EXPECT_EQ(heel.righting_moment_per_degree, 0.0f) << name;

        const DerivedStatics d = derive_statics(s, heel);
        EXPECT_EQ(d.wetted_surface, 0.0f) << name;
        for (float coefficient : {d.cp, d.cb, d.cm, d.mct, d.cw, d.forward_prismatic, d.stern_prismatic})
            EXPECT_EQ(coefficient, -1.0f) << name;
    }
}
