// Crossing rulings found from the order of their ends, and the area flat triangles cover.
#include <gtest/gtest.h>

#include <vector>

#include "plates/flat_cover.h"
#include "plates/plate_development.h"
#include "plates/ruling_crossings.h"

namespace {

// A ruling at x, from (x_high, 0, 0) to (x_low, 1, 0), its ends at the given chain positions.
RulingLine at(float high_at, float low_at, float x_high, float x_low) {
    RulingLine r{x_high, 0, 0, x_low, 1, 0};
    r.high_at = high_at, r.low_at = low_at;
    return r;
}

TEST(RulingCrossings, OrderAlongBothChainsDecidesAndAFanDoesNotCross) {
    struct Case {
        const char* what;
        std::vector<RulingLine> rulings;
        std::vector<bool> crosses;
    };
    const std::vector<Case> cases = {
        {"in order", {at(9, 9, 9, 9), at(5, 6, 5, 6), at(2, 3, 2, 3), at(0, 0, 0, 0)}, {false, false, false, false}},
        {"a fan from one low point",
         {at(9, 9, 9, 9), at(7, 5, 7, 5), at(4, 5, 4, 5), at(0, 0, 0, 0)},
         {false, false, false, false}},
        {"rulings sharing a high end",
         {at(9, 9, 9, 9), at(5, 7, 5, 7), at(5, 3, 5, 3), at(0, 0, 0, 0)},
         {false, false, false, false}},
        {"a later ruling further aft on the high chain",
         {at(9, 9, 9, 9), at(3, 7, 3, 7), at(6, 5, 6, 5), at(2, 2, 2, 2), at(0, 0, 0, 0)},
         {false, true, true, false, false}},
        {"a fan whose later ruling crosses the next point's",
         {at(9, 9, 9, 9), at(8, 6, 8, 6), at(2, 6, 2, 6), at(5, 4, 5, 4), at(0, 0, 0, 0)},
         {false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        const RulingCrossings found = find_crossing_rulings(c.rulings.data(), int(c.rulings.size()));
        EXPECT_EQ(found.crosses, c.crosses) << c.what;
        int count = 0;
        for (bool b : c.crosses) count += b;
        EXPECT_EQ(found.count, count) << c.what;
        EXPECT_EQ(found.any(), count > 0) << c.what;
    }
    const std::vector<RulingLine> r = cases[3].rulings;
    const RulingCrossings found = find_crossing_rulings(r.data(), int(r.size()));
    EXPECT_EQ(found.first, 1);
    EXPECT_EQ(found.last, 2);
    EXPECT_FLOAT_EQ(found.x_min, 3.0f);
    EXPECT_FLOAT_EQ(found.x_max, 7.0f);
}

TEST(FlatCover, OverlapsCountOnceAndDisjointPiecesAddUp) {
    const FlatTriangle unit{{0, 1, 0}, {0, 0, 1}};           // area 0.5
    const FlatTriangle shifted{{0.5, 1.5, 0.5}, {0, 0, 1}};  // overlaps unit in a triangle of 0.125
    const FlatTriangle inside{{0.1, 0.3, 0.1}, {0.1, 0.1, 0.3}};
    const FlatTriangle far{{5, 7, 5}, {5, 5, 8}};  // area 3
    const FlatTriangle upper{{1, 1, 0}, {0, 1, 1}};
    // Two triangles of area 2, the second the first turned half round its centroid.
    const FlatTriangle star_a{{0, 2, 1}, {0, 0, 2}}, star_b{{2, 0, 1}, {4.0 / 3, 4.0 / 3, -2.0 / 3}};
    struct Case {
        const char* what;
        std::vector<FlatTriangle> t;
        double area;
    };
    const std::vector<Case> cases = {
        {"one", {unit}, 0.5},
        {"two overlapping", {unit, shifted}, 0.875},
        {"one inside another", {unit, inside}, 0.5},
        {"the same twice", {unit, unit}, 0.5},
        {"apart", {unit, far}, 3.5},
        {"a square of two", {unit, upper}, 1.0},
        // A six-pointed star: the common hexagon, two thirds of either, counted once.
        {"a star", {star_a, star_b}, 2.0 + 2.0 - 2.0 * 2.0 / 3.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(covered_area(c.t), c.area, 1e-9) << c.what;
}

TEST(PlateDevelopment, RulingsThatCrossGiveTheCoveredAreaBesideTheSum) {
    // A unit square strip whose middle ruling runs back across the one before it: the unfolded
    // triangles overlap, and the area they cover is less than their sum.
    std::vector<RulingLine> r = {at(4, 4, 4, 4), at(3, 3, 3, 3), at(3.5f, 2, 3.5f, 2), at(1, 1, 1, 1), at(0, 0, 0, 0)};
    const FlatPlate p = develop_rulings(r.data(), int(r.size()));
    EXPECT_TRUE(p.rulings_cross);
    EXPECT_LT(p.covered_area, p.area - 0.01f);
    EXPECT_FLOAT_EQ(p.shown_area(), p.covered_area);
    r[2] = at(2, 2, 2, 2);
    const FlatPlate straight = develop_rulings(r.data(), int(r.size()));
    EXPECT_FALSE(straight.rulings_cross);
    EXPECT_NEAR(straight.shown_area(), 4.0f, 1e-4f);
}

}  // namespace
