// The transom laid flat and the transom-curve fix against the plate's stern ruling.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/section_curve.h"
#include "plates/evaluate_rulings.h"
#include "plates/transom_development.h"
#include "plates/transom_fix.h"
#include "plate_hulls.h"

namespace {

struct Outline {
    std::vector<float> x, y, z;
    TransomShape shape(float radius, float rake_degrees) const {
        TransomShape s;
        s.x = x.data(), s.y = y.data(), s.z = z.data();
        s.count = int(x.size());
        s.radius = radius;
        s.sin = float(std::sin(rake_degrees * 0.01745329));
        s.cos = float(std::cos(rake_degrees * 0.01745329));
        s.keel_z = z.back();
        s.x_last = 10.0f;
        s.end_half_breadth = y.back();
        return s;
    }
};

// Half-breadths 1.5 down to 1 from the top down, on a plane raked 20 degrees.
Outline raked_outline() {
    Outline o;
    for (int i = 0; i <= 5; ++i) {
        const float z = -1.0f + 0.2f * float(i);
        o.x.push_back(9.0f + 0.2f * float(i));
        o.y.push_back(1.5f - 0.1f * float(i));
        o.z.push_back(z);
    }
    return o;
}

TEST(TransomDevelopment, ACurvedTransomUnrollsAlongItsGirth) {
    Outline o;
    o.x = {9.0f}, o.y = {1.0f}, o.z = {0.0f};
    const DevelopedTransom d = develop_transom_shape(o.shape(2.0f, 30.0f));
    ASSERT_EQ(d.problem, TransomProblem::none);
    ASSERT_EQ(d.u.size(), 1u);
    EXPECT_NEAR(d.u[0], 1.0472f, 1e-4) << "R = 2, y = 1: 2 asin(1/2)";
}

TEST(TransomDevelopment, AFlatTransomDevelopsWithItsHalfBreadthsAndAStraightTop) {
    const Outline o = raked_outline();
    const DevelopedTransom d = develop_transom_shape(o.shape(0.0f, 20.0f));
    ASSERT_EQ(d.problem, TransomProblem::none);
    ASSERT_EQ(d.u.size(), o.y.size()) << "the outline lies wholly forward of the last section";
    for (std::size_t i = 0; i < o.y.size(); ++i) EXPECT_FLOAT_EQ(d.u[i], o.y[i]) << i;
    ASSERT_EQ(d.top_u.size(), 2u);
    EXPECT_FLOAT_EQ(d.top_v[0], d.v[0]);
    EXPECT_FLOAT_EQ(d.top_v[1], d.v[0]);
    EXPECT_FLOAT_EQ(d.top_u[1], d.u[0]);
    // The bottom edge runs from the last half-breadth in to the centre plane.
    EXPECT_FLOAT_EQ(d.bottom_u.front(), o.y.back());
    EXPECT_NEAR(d.bottom_u.back(), 0.0f, 1e-6);
}

TEST(TransomDevelopment, PointsAftOfTheLastSectionAreLeftOut) {
    Outline o = raked_outline();
    o.x[4] = o.x[5] = 10.5f;
    const DevelopedTransom d = develop_transom_shape(o.shape(0.0f, 20.0f));
    EXPECT_EQ(d.u.size(), 4u);
}

TEST(TransomDevelopment, ImpossibleTransomsAreRefusedWithNothingDrawn) {
    const Outline o = raked_outline();
    struct Case {
        const char* what;
        TransomShape shape;
        TransomProblem expected;
    };
    TransomShape none;
    TransomShape zero_breadth = o.shape(0.0f, 20.0f);
    zero_breadth.end_half_breadth = 0.0f;
    const Case cases[] = {
        {"no transom at all", none, TransomProblem::no_transom},
        {"a radius with rake 0", o.shape(3.0f, 0.0f), TransomProblem::no_rake},
        {"half-breadths wider than the radius", o.shape(1.2f, 20.0f), TransomProblem::radius_too_small},
        {"no breadth: the edges would never end", zero_breadth, TransomProblem::no_breadth},
    };
    for (const Case& c : cases) {
        const DevelopedTransom d = develop_transom_shape(c.shape);
        EXPECT_EQ(d.problem, c.expected) << c.what;
        EXPECT_TRUE(d.u.empty() && d.bottom_u.empty() && d.top_u.empty()) << c.what;
    }
}

// Pairs of the example hull that have a stern ruling after Evaluate.
int evaluated_pair_with_stern_ruling() {
    for (int pair = 1; pair < hull.line_count; ++pair) {
        plate_settings.plate_line = int16_t(pair);
        if (evaluate_rulings().status == EvaluateStatus::done && rulings.stern_ruling[pair] >= 0) return pair;
    }
    return -1;
}

// Only the lateral control of the higher line's curve at the last section changes, and its
// vertical control too when the curve was a straight piece (written as the same straight line with
// its control point halfway, so that the fix holds when made again).
TEST(TransomFix, RightAfterEvaluateOnlyTheHigherLinesLastControlsChange) {
    load_example("planing.hud");
    const int pair = evaluated_pair_with_stern_ruling();
    ASSERT_GT(pair, 0);
    const int last = hull.last_section[pair];
    const bool straight = is_straight_piece(last, pair);
    std::vector<float> before;
    for (int l = 0; l < hull.total_line_count; ++l)
        for (int k = 0; k < hull.section_count; ++k)
            before.insert(before.end(), {hull.y_offset[l][k], hull.z_offset[l][k], hull.y_control[l][k], hull.z_control[l][k]});
    ASSERT_EQ(fix_transom_curve_of(pair), TransomFixProblem::none);
    EXPECT_EQ(hull.design_changed, 1);
    std::size_t i = 0;
    int changed = 0;
    for (int l = 0; l < hull.total_line_count; ++l)
        for (int k = 0; k < hull.section_count; ++k)
            for (float now : {hull.y_offset[l][k], hull.z_offset[l][k], hull.y_control[l][k], hull.z_control[l][k]}) {
                const bool expected_here = l == pair && k == last && (i % 4 == 2 || (straight && i % 4 == 3));
                if (now != before[i]) {
                    ++changed;
                    EXPECT_TRUE(expected_here) << "line " << l << " section " << k << " value " << i % 4;
                }
                ++i;
            }
    EXPECT_LE(changed, straight ? 2 : 1);
}

TEST(TransomFix, UsesThePairItNamesAndRefusesWhatItCannotMatch) {
    load_example("planing.hud");
    plate_settings.plate_line = 1;
    EXPECT_EQ(fix_transom_curve_of(1), TransomFixProblem::no_rulings);
    const int pair = evaluated_pair_with_stern_ruling();
    ASSERT_GT(pair, 0);
    // Another pair evaluated afterwards keeps its own stern ruling; the first keeps its one.
    const int other = pair == 1 ? 2 : 1;
    plate_settings.plate_line = int16_t(other);
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    EXPECT_GE(rulings.stern_ruling[pair], 0);
    rulings.stern_ruling[pair] = -1;
    EXPECT_EQ(fix_transom_curve_of(pair), TransomFixProblem::no_stern_ruling);
}

}  // namespace
