// Unfolding a ruling strip flat: areas of known plates, lengths kept, the turn, section marks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plates/evaluate_rulings.h"
#include "plates/plate_development.h"
#include "plates/section_marks.h"
#include "plate_hulls.h"

namespace {

struct P3 {
    double x, y, z;
};
double dist(P3 a, P3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
double flat_dist(float u0, float v0, float u1, float v1) { return std::hypot(double(u1 - u0), double(v1 - v0)); }
P3 high_of(const RulingLine& r) { return {r.high_x, r.high_y, r.high_z}; }
P3 low_of(const RulingLine& r) { return {r.low_x, r.low_y, r.low_z}; }
double triangle_area(P3 a, P3 b, P3 c) {
    const P3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return 0.5 * std::hypot(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}
// The strip's own area: two triangles per ruling, as they lie in space.
double strip_area(const std::vector<RulingLine>& r) {
    double a = 0;
    for (std::size_t i = 1; i < r.size(); ++i)
        a += triangle_area(low_of(r[i - 1]), high_of(r[i - 1]), high_of(r[i])) +
             triangle_area(high_of(r[i]), low_of(r[i - 1]), low_of(r[i]));
    return a;
}

// Every side of every unfolded triangle has its length in space, to the given fraction of the
// pair's longest side (the quick square roots leave about 1e-4 of it; sides of rulings fanning
// from one point are near zero).
void expect_sides_kept(const std::vector<RulingLine>& r, const FlatPlate& p, double fraction) {
    for (std::size_t i = 1; i < r.size(); ++i) {
        const P3 h0 = high_of(r[i - 1]), l0 = low_of(r[i - 1]), h1 = high_of(r[i]), l1 = low_of(r[i]);
        const struct {
            P3 a, b;
            double flat;
        } sides[] = {
            {h0, h1, flat_dist(p.high_u[i - 1], p.high_v[i - 1], p.high_u[i], p.high_v[i])},
            {l0, h1, flat_dist(p.low_u[i - 1], p.low_v[i - 1], p.high_u[i], p.high_v[i])},
            {h1, l1, flat_dist(p.high_u[i], p.high_v[i], p.low_u[i], p.low_v[i])},
            {l0, l1, flat_dist(p.low_u[i - 1], p.low_v[i - 1], p.low_u[i], p.low_v[i])},
        };
        double longest = 0;
        for (const auto& s : sides) longest = std::max(longest, dist(s.a, s.b));
        for (const auto& s : sides)
            EXPECT_NEAR(s.flat, dist(s.a, s.b), fraction * longest) << "triangle pair " << i;
    }
}

// A flat w x h rectangle in the plane z = 0, rulings across it every step, from the far end.
std::vector<RulingLine> rectangle(float w, float h, int steps) {
    std::vector<RulingLine> r;
    for (int i = 0; i <= steps; ++i) {
        const float x = w - w * float(i) / float(steps);
        r.push_back({x, 0.0f, 0.0f, x, h, 0.0f});
    }
    return r;
}

TEST(PlateDevelopment, AFlatTwoByOnePlateHasAreaTwo) {
    const auto r = rectangle(2.0f, 1.0f, 8);
    const FlatPlate p = develop_rulings(r.data(), int(r.size()));
    EXPECT_NEAR(p.area, 2.0f, 1e-4);
    EXPECT_NEAR(p.u_max - p.u_min, 2.0f, 5e-4) << "turned to run horizontally";
    EXPECT_NEAR(p.v_max - p.v_min, 1.0f, 5e-4);
    // Ruling 0 ends up right of the last ruling, on one horizontal through both mid-points.
    EXPECT_GT(p.high_u[0], p.high_u[8]);
    EXPECT_NEAR(p.high_v[0] + p.low_v[0], p.high_v[8] + p.low_v[8], 1e-4);
}

TEST(PlateDevelopment, APlanePlateTiltedInSpaceRollsOutToItsArea) {
    // A trapezoid in the plane y = z, with fanning rulings, any way up.
    std::vector<RulingLine> r;
    for (int i = 0; i <= 10; ++i) {
        const float x = 4.0f - 0.4f * float(i);
        r.push_back({x, 0.0f, 0.0f, x * 0.9f - 0.2f, 1.0f + 0.1f * x, 1.0f + 0.1f * x});
    }
    const FlatPlate p = develop_rulings(r.data(), int(r.size()));
    EXPECT_NEAR(p.area, strip_area(r), 1e-3 * strip_area(r));
    expect_sides_kept(r, p, 1e-3);
}

TEST(PlateDevelopment, AConicalPlateKeepsItsEdgeLengths) {
    // Rulings on one cone, all through the apex (0, 0, 0): the high edge at slant 2, the low at 1.
    std::vector<RulingLine> r;
    double high_edge = 0, low_edge = 0;
    for (int i = 0; i <= 20; ++i) {
        const double a = 1.2 - 0.06 * i;
        const P3 d{1.0, 0.6 * std::cos(a), 0.6 * std::sin(a)};
        r.push_back({float(2 * d.x), float(2 * d.y), float(2 * d.z), float(d.x), float(d.y), float(d.z)});
        if (i > 0) {
            high_edge += dist(high_of(r[i - 1]), high_of(r[i]));
            low_edge += dist(low_of(r[i - 1]), low_of(r[i]));
        }
    }
    const FlatPlate p = develop_rulings(r.data(), int(r.size()));
    double flat_high = 0, flat_low = 0;
    for (int i = 1; i <= 20; ++i) {
        flat_high += flat_dist(p.high_u[i - 1], p.high_v[i - 1], p.high_u[i], p.high_v[i]);
        flat_low += flat_dist(p.low_u[i - 1], p.low_v[i - 1], p.low_u[i], p.low_v[i]);
    }
    EXPECT_NEAR(flat_high, high_edge, 1e-3 * high_edge);
    EXPECT_NEAR(flat_low, low_edge, 1e-3 * low_edge);
    // Developed, the rulings still meet at one apex: each flat ruling, stretched to twice its
    // length beyond its low end, ends at the same point.
    const float au = 2 * p.low_u[0] - p.high_u[0], av = 2 * p.low_v[0] - p.high_v[0];
    for (int i = 1; i <= 20; ++i) {
        EXPECT_NEAR(2 * p.low_u[i] - p.high_u[i], au, 2e-3) << i;
        EXPECT_NEAR(2 * p.low_v[i] - p.high_v[i], av, 2e-3) << i;
    }
    EXPECT_NEAR(p.area, strip_area(r), 1e-3 * strip_area(r));
}

TEST(PlateDevelopment, AZeroLengthFirstRulingAndTwoRulingPlates) {
    // The usual case: ruling 0 has both ends at the far corner; then a plate of two rulings only.
    const std::vector<RulingLine> r = {{2, 0, 0, 2, 0, 0}, {0, 0, 0, 0, 1, 0}};
    const FlatPlate p = develop_rulings(r.data(), 2);
    EXPECT_NEAR(p.area, 1.0f, 1e-5) << "one triangle of base 2 and height 1, the other of no area";
    expect_sides_kept(r, p, 1e-4);
}

TEST(PlateDevelopment, TheChinePlateOfTheExampleKeepsEveryTrianglesSides) {
    load_example("planing.hud");
    plate_settings.plate_line = 2;
    ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
    const std::vector<RulingLine> r(pair_rulings(2), pair_rulings(2) + pair_ruling_count(2));
    ASSERT_GT(r.size(), 20u);
    const FlatPlate p = develop_plate(2);
    expect_sides_kept(r, p, 1e-3);
    EXPECT_NEAR(p.area, strip_area(r), 1e-3 * strip_area(r));
    EXPECT_TRUE(develop_plate(1).high_u.empty()) << "a pair without a slot develops nothing";
}

TEST(SectionMarks, MarksLieOnlyBetweenRulingEnds) {
    make_transverse_cylinder();  // sections at x = 0 .. 5
    // An edge from x = 3.5 forward to x = 1.5, its flat u running with x.
    const float x[] = {3.5f, 2.5f, 1.5f}, u[] = {3.5f, 2.5f, 1.5f}, v[] = {0, 0, 0};
    const std::vector<SectionMark> marks = section_marks(x, u, v, 3);
    ASSERT_EQ(marks.size(), 2u) << "sections 5 and 4 lie aft of the edge, 1 and 0 forward of it";
    EXPECT_EQ(marks[0].section, 3);
    EXPECT_FLOAT_EQ(marks[0].u, 3.0f);
    EXPECT_EQ(marks[1].section, 2);
    EXPECT_FLOAT_EQ(marks[1].u, 2.0f);
    // Ends of equal x never give a mark between them.
    const float same[] = {2.0f, 2.0f};
    EXPECT_TRUE(section_marks(same, u, v, 2).empty());
}

}  // namespace
