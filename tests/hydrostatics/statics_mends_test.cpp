// Results that must not depend on an earlier evaluation, and coefficients without a divisor.
#include <gtest/gtest.h>

#include "hydrostatics/balance.h"
#include "hydrostatics/derived_statics.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/heel.h"
#include "tests/hydrostatics/test_hulls.h"

TEST(StaticsMends, TheMaximumSectionIsFoundAfreshAtEveryEvaluation) {
    // The sailer's areas fall aft of its middle; the box's never fall.
    load_example("sailer.hud");
    const HullStatics sailer = evaluate_statics(0.3f);
    ASSERT_GT(sailer.forward_volume, 0.0f);
    ASSERT_GT(sailer.max_section_position, 0.0f);

    box_hull(1.0f, 3.0f, 10.0f);
    const HullStatics box = evaluate_statics(1.5f);
    EXPECT_EQ(box.forward_volume, box.volume);
    EXPECT_EQ(box.aft_volume, 0.0f);
    // With no falling section the maximum section is the last: all the volume forward of it.
    EXPECT_EQ(box.max_section_position, hull.section_x[hull.section_count - 1]);
    float_condition.displacement = box.buoyant_mass;
    const DerivedStatics d = derive_statics(box, evaluate_heel(box));
    EXPECT_NEAR(d.forward_prismatic, 1.0, 2e-3);
    EXPECT_EQ(d.stern_prismatic, -1.0f);
}

// The planing hull balanced to its own displacement has its largest section at the transom: the
// whole hull is forward body, its forward prismatic the prismatic coefficient, and there is no
// stern body to measure.
TEST(StaticsMends, AHullLargestAtItsTransomIsAllForwardBody) {
    load_example("planing.hud");
    float_condition.displacement = evaluate_statics(float_condition.sinkage).buoyant_mass;
    ASSERT_GT(balance_hull(true, nullptr).passes, 0);
    const HullStatics s = evaluate_statics(float_condition.sinkage);
    EXPECT_EQ(s.max_section_position, hull.section_x[hull.section_count - 1]);
    EXPECT_EQ(s.forward_volume, s.volume);
    EXPECT_EQ(s.aft_volume, 0.0f);
    const DerivedStatics d = derive_statics(s, evaluate_heel(s));
    ASSERT_GT(d.cp, 0.0f);
    EXPECT_NEAR(d.forward_prismatic, d.cp, 0.02);
    EXPECT_EQ(d.stern_prismatic, -1.0f);
}

TEST(StaticsMends, AnEntryPointIsNeverLeftFromAnEarlierEvaluation) {
    load_example("sailer.hud");
    const HullStatics sailer = evaluate_statics(0.3f);
    ASSERT_LT(sailer.entry_point, 0.0f);  // the waterline starts on the stem, ahead of section 0

    // A box sunk below its deck: the water covers it from its forward end.
    box_hull(1.0f, 3.0f, 10.0f);
    const HullStatics sunk = evaluate_statics(-1.0f);
    EXPECT_GT(sunk.volume, 0.0f);
    EXPECT_EQ(sunk.entry_point, 0.0f);
}

TEST(StaticsMends, CoefficientsWithoutADivisorAreMinusOne) {
    // A hull touching the water along one line only (the keel of a V prism): length, no
    // breadth, no area.
    v_prism_hull(1.0f, 3.0f, 10.0f);
    const HullStatics s = evaluate_statics(3.0f);
    EXPECT_EQ(s.volume, 0.0f);
    EXPECT_GT(s.lwl, 0.0f);
    EXPECT_EQ(s.waterplane_area, 0.0f);
    const DerivedStatics d = derive_statics(s, HeelResults{});
    for (float coefficient : {d.cp, d.cb, d.cm, d.mct, d.cw, d.forward_prismatic, d.stern_prismatic})
        EXPECT_EQ(coefficient, -1.0f);
}

TEST(StaticsMends, EvaluatingLeavesTheHullAsItWas) {
    // The stem sections pass through the first free slot, which is restored.
    load_example("trawler.hud");
    const int slot = hull.section_count;
    hull.section_x[slot] = 123.0f;
    for (int line = 0; line < hull.line_count; ++line) hull.y_offset[line][slot] = float(line) + 0.5f;
    evaluate_statics(0.5f);
    EXPECT_EQ(hull.section_x[slot], 123.0f);
    for (int line = 0; line < hull.line_count; ++line) EXPECT_EQ(hull.y_offset[line][slot], float(line) + 0.5f);
}
