// Evaluating the rulings of a pair: the chains and their end curves, the search, the store.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plates/evaluate_rulings.h"
#include "plates/kilgore_search.h"
#include "plates/plate_chains.h"
#include "plates/plate_development.h"
#include "plate_hulls.h"

namespace {

TEST(PlateChains, OneEndCurvePointIsTheOtherLineItselfAtEachEnd) {
    make_transverse_cylinder();
    const PlateChains p = build_plate_chains(1, 1);
    ASSERT_EQ(p.status, ChainStatus::ok);
    EXPECT_EQ(p.first_section, 1);
    EXPECT_EQ(p.last_section, 5);
    // Start: high entry 0 at t = 1, the lower-indexed line's point at section 1.
    EXPECT_FLOAT_EQ(p.high.x[0], 1.0f);
    EXPECT_NEAR(p.high.y[0], hull.y_offset[0][1], 1e-4);
    EXPECT_NEAR(p.high.z[0], hull.z_offset[0][1], 1e-4);
    // Finish: the low chain's last entry at t = 0, the higher-indexed line's point at section 5.
    const int last = p.low.length - 1;
    EXPECT_EQ(p.low.length, p.own_low + 1);
    EXPECT_FLOAT_EQ(p.low.x[last], 5.0f);
    EXPECT_NEAR(p.low.y[last], hull.y_offset[1][5], 1e-4);
    EXPECT_NEAR(p.low.z[last], hull.z_offset[1][5], 1e-4);
}

TEST(PlateChains, EndCurvesRunFromTheLowerLineToJustShortOfTheHigherOne) {
    make_transverse_cylinder();
    const int n = 5;
    const PlateChains p = build_plate_chains(1, n);
    ASSERT_EQ(p.status, ChainStatus::ok);
    // The start curve's last point is at t = 0.001, next to the higher line's first point.
    EXPECT_NEAR(p.high.y[n - 1], 0.001f, 1e-4);
    EXPECT_NEAR(p.high.y[n], hull.y_offset[1][1], 1e-6) << "the line's own points follow";
    // The curve runs from y = 1 down to y = 0: its tangent points that way.
    for (int i = 0; i < n; ++i) {
        EXPECT_LT(p.high.ty[i], 0.0f) << i;
        EXPECT_GT(p.high.tz[i], 0.0f) << i;
    }
    // The finish curve starts next to the lower line (t = 0.999) right after its own points.
    EXPECT_NEAR(p.low.y[p.own_low], 0.999f, 1e-4);
    EXPECT_FLOAT_EQ(p.low.x[p.own_low], 5.0f);
}

TEST(PlateChains, TooManyEndCurvePointsAreRefusedBeforeAnythingIsFitted) {
    make_transverse_cylinder();
    settings.points_between_sections = 7;
    for (int n : {0, MAX_END_CURVE_POINTS + 1, 600}) EXPECT_EQ(build_plate_chains(1, n).status, ChainStatus::too_long) << n;
    // A long line with many end-curve points overflows the low chain: refused, not cut short.
    make_hull(2, 60);
    for (int k = 0; k < 60; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f, -1.0f, 0.0f, 0.0f);
        set_point(1, k, 0.0f, 0.0f);
        hull.first_section[0] = hull.first_section[1] = 1;
    }
    settings.points_between_sections = 7;
    EXPECT_EQ(build_plate_chains(1, MAX_END_CURVE_POINTS).status, ChainStatus::too_long);
}

TEST(KilgoreSearch, TheRulingsOfATransverseCylinderLieInTheSectionPlanes) {
    make_transverse_cylinder();
    const EvaluationOutcome out = evaluate_rulings();
    ASSERT_EQ(out.status, EvaluateStatus::done);
    ASSERT_GT(out.count, 10);
    const RulingLine* r = pair_rulings(1);
    ASSERT_NE(r, nullptr);
    int interior = 0;
    for (int i = 1; i < out.count - 1; ++i) {
        // Rulings from the end curves run along them; the others must cross the plate square.
        if (r[i].low_x >= 5.0f || r[i].low_x <= 1.0f) continue;
        ++interior;
        EXPECT_NEAR(r[i].high_x, r[i].low_x, 0.02f) << i;
        EXPECT_NEAR(r[i].high_y, 0.0f, 1e-3) << i;
    }
    EXPECT_GT(interior, 10);
    // Ruling 0 at the far corner, the closing ruling at the first corner.
    EXPECT_FLOAT_EQ(r[0].low_x, 5.0f);
    EXPECT_FLOAT_EQ(r[0].high_x, 5.0f);
    EXPECT_FLOAT_EQ(r[out.count - 1].low_x, 1.0f);
    EXPECT_FLOAT_EQ(r[out.count - 1].high_x, 1.0f);
}

TEST(KilgoreSearch, CoincidingLinesGiveRulingsOfNoLength) {
    // Every chord lies along the one line, in the plane of its tangents: each low point's ruling
    // goes to the nearest high point, which is itself.
    make_coinciding_lines();
    const EvaluationOutcome out = evaluate_rulings();
    ASSERT_EQ(out.status, EvaluateStatus::done);
    EXPECT_GE(out.count, 4);
    EXPECT_NEAR(develop_plate(1).area, 0.0f, 1e-3f);
    const RulingLine* r = pair_rulings(1);
    for (int i = 0; i < out.count; ++i)
        EXPECT_NEAR(std::hypot(r[i].high_x - r[i].low_x, r[i].high_y - r[i].low_y, r[i].high_z - r[i].low_z), 0.0, 2e-3)
            << i;
}

TEST(KilgoreSearch, ALowPointAtTheHighChainsLastIndexYieldsOneRulingAtMost) {
    // Two chains of three points whose leaning changes sign twice along the high chain for every
    // low point: one ruling per change, except for the low point whose index is the high chain's
    // last one.
    float hx[3] = {0, 1, 2}, hy[3] = {0, 0, 0}, hz[3] = {0, 0, 0};
    float htx[3] = {0, 0, 0}, hty[3] = {1, -1, 1}, htz[3] = {0, 0, 0};
    float lx[4] = {0.5f, 1.5f, 2.5f, 3.5f}, ly[4] = {1, 1, 1, 1}, lz[4] = {0, 0, 0, 0};
    float ltx[4] = {0, 0, 0, 0}, lty[4] = {0, 0, 0, 0}, ltz[4] = {1, 1, 1, 1};
    const PlateChain high{hx, hy, hz, htx, hty, htz, 3};
    const PlateChain low{lx, ly, lz, ltx, lty, ltz, 4};
    std::vector<RulingLine> out(MAX_RULINGS);
    std::vector<int> taken;
    const KilgoreResult r = kilgore_search(high, low, 3, 0, out.data(), [&](int j) { taken.push_back(j); });
    EXPECT_EQ(taken, (std::vector<int>{3, 2, 1, 0}));
    int from_two = 0, from_others = 0;
    for (int i = 1; i < r.count - 2; ++i) (out[i].low_x == 2.5f ? from_two : from_others) += 1;
    EXPECT_EQ(from_two, 1) << "low point 2 = the high chain's last index";
    EXPECT_EQ(from_others, 4);
    // No ruling reached the high chain's first point: the start is closed by its end section.
    EXPECT_EQ(out[r.count - 2].high_x, 0.0f);
    EXPECT_EQ(out[r.count - 2].low_x, 0.5f);
    EXPECT_EQ(r.stern_ruling, 3) << "the first ruling from low point 2, the last own point";
}

TEST(RulingStore, ASecondEvaluateReusesTheSlotAndLoadingForgetsIt) {
    make_transverse_cylinder();
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    EXPECT_EQ(rulings.ruling_slot[1], 0);
    EXPECT_EQ(rulings.ruling_slot_count, 1);
    const int first_count = rulings.ruling_count[1];
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    EXPECT_EQ(rulings.ruling_slot[1], 0);
    EXPECT_EQ(rulings.ruling_slot_count, 1);
    EXPECT_EQ(rulings.ruling_count[1], first_count);

    load_example("planing.hud");
    for (int p = 0; p < RULING_PAIRS; ++p) {
        EXPECT_EQ(rulings.ruling_slot[p], -1) << p;
        EXPECT_EQ(rulings.ruling_count[p], 0) << p;
        EXPECT_EQ(pair_rulings(p), nullptr) << p;
    }
    EXPECT_EQ(rulings.ruling_slot_count, 0);
}

TEST(RulingStore, PairsGetSlotsInTheOrderTheyAreFirstEvaluatedAndTheSpareRowsHaveRoom) {
    load_example("planing.hud");
    ASSERT_GE(hull.line_count, 3);
    plate_settings.plate_line = 2;
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    const std::vector<RulingLine> chine(pair_rulings(2), pair_rulings(2) + pair_ruling_count(2));
    plate_settings.plate_line = 1;
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    EXPECT_EQ(rulings.ruling_slot[2], 0);
    EXPECT_EQ(rulings.ruling_slot[1], 1);
    // The first slot's rulings survived the block growing for the second.
    ASSERT_EQ(pair_ruling_count(2), int(chine.size()));
    EXPECT_GT(chine.size(), 2u);
    for (std::size_t i = 0; i < chine.size(); ++i) EXPECT_EQ(pair_rulings(2)[i].low_y, chine[i].low_y) << i;
    // The highest stringer pair, total_line_count + 2, has a table entry.
    EXPECT_EQ(ensure_ruling_slot(MAX_LINES + 2), 1);
    EXPECT_EQ(rulings.ruling_slot[MAX_LINES + 2], 2);
}

TEST(RulingStore, ATransomActiveHullHasItRestoredAfterEvaluation) {
    load_example("planing.hud");
    const int16_t active = hull.transom_active;
    plate_settings.plate_line = 2;
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    EXPECT_EQ(hull.transom_active, active);
    // A pair that does not exist fails, and leaves it as it was too.
    plate_settings.plate_line = 40;
    EXPECT_NE(evaluate_rulings().status, EvaluateStatus::done);
    EXPECT_EQ(hull.transom_active, active);
}

TEST(RulingStore, RemovingRulingsShiftsTheRestAndTheSternRulingFollows) {
    make_transverse_cylinder();
    ASSERT_EQ(ensure_ruling_slot(1), 1);
    RulingLine* r = pair_rulings(1);
    for (int i = 0; i < 6; ++i) r[i] = {float(i), 0, 0, float(i), 1, 0};
    rulings.ruling_count[1] = 6;
    rulings.stern_ruling[1] = 4;
    remove_rulings(1, 1, 2);
    EXPECT_EQ(rulings.ruling_count[1], 4);
    EXPECT_FLOAT_EQ(r[1].high_x, 3.0f);
    EXPECT_EQ(rulings.stern_ruling[1], 2);
    remove_rulings(1, 2, 1);  // the stern ruling itself, with no fan partner behind it
    EXPECT_EQ(rulings.stern_ruling[1], -1);
}

TEST(MatchRulings, RulingIJoinsTheLinesPointsCountedFromTheirEnds) {
    make_transverse_cylinder();
    const int n = match_rulings_by_index();
    ASSERT_GT(n, 5);
    const RulingLine* r = pair_rulings(1);
    EXPECT_EQ(pair_ruling_count(1), n);
    EXPECT_FLOAT_EQ(r[0].high_x, 5.0f);
    EXPECT_FLOAT_EQ(r[n - 1].high_x, 1.0f);
    for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(r[i].high_x, r[i].low_x) << i;
    hull.section_count = 0;
    EXPECT_EQ(match_rulings_by_index(), 0);
}

}  // namespace
