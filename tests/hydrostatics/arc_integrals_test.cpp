// The closed-form arc integrals against an exact double-precision reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/section_curve.h"
#include "hydrostatics/arc_integrals.h"

namespace {

// The arc and its waterline in double precision.
struct Reference {
    SectionArc arc;
    double sin, cos, c;

    double y(double s) const { return arc.y0 + arc.a1 * s + arc.a2 * s * s; }
    double z(double s) const { return arc.z0 - (arc.b1 * s + arc.b2 * s * s); }
    double d(double s) const { return y(s) * sin + z(s) * cos - c; }
    double t(double s) const { return y(s) * cos - z(s) * sin; }
    double dt(double s) const {
        return cos * (arc.a1 + 2 * arc.a2 * s) + sin * (arc.b1 + 2 * arc.b2 * s);
    }

    // Crossings of d = 0 inside (0, 1), in increasing order.
    std::vector<double> crossings() const {
        const double a = arc.a2 * sin - arc.b2 * cos, b = arc.a1 * sin - arc.b1 * cos, w = d(0);
        std::vector<double> roots;
        if (std::fabs(a) < 1e-12) {
            if (std::fabs(b) > 1e-12) roots.push_back(-w / b);
        } else {
            const double disc = b * b - 4 * a * w;
            if (disc >= 0) {
                roots.push_back((-b - std::sqrt(disc)) / (2 * a));
                roots.push_back((-b + std::sqrt(disc)) / (2 * a));
            }
        }
        std::vector<double> inside;
        for (double r : roots)
            if (r > 0 && r < 1) inside.push_back(r);
        std::sort(inside.begin(), inside.end());
        return inside;
    }

    // The integral of f over the wet parameter intervals, each by three-point Gauss (exact to degree 5).
    template <typename F>
    double over_wet(F f) const {
        std::vector<double> cuts{0.0};
        for (double r : crossings()) cuts.push_back(r);
        cuts.push_back(1.0);
        static const double node = std::sqrt(0.6);
        double total = 0;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double lo = cuts[i], hi = cuts[i + 1], mid = (lo + hi) / 2, half = (hi - lo) / 2;
            if (d(mid) < 0) continue;
            total += half * (5 * f(mid - half * node) + 8 * f(mid) + 5 * f(mid + half * node)) / 9;
        }
        return total;
    }
    double area() const { return over_wet([&](double s) { return d(s) * dt(s); }); }
    double lateral() const { return over_wet([&](double s) { return t(s) * d(s) * dt(s); }); }
    double depth() const { return over_wet([&](double s) { return 0.5 * d(s) * d(s) * dt(s); }); }
    // A start exactly on the waterline is immersed; an arc rising out of the water there leaves
    // it at its start.
    bool leaves_at_start() const { return d(0) == 0 && d(1e-6) < 0; }
    double breadth_sum() const {
        double sum = leaves_at_start() ? t(0) : 0;
        bool wet = d(0) >= 0 && !leaves_at_start();
        for (double r : crossings()) {
            sum += wet ? t(r) : -t(r);
            wet = !wet;
        }
        return sum;
    }
};

struct ArcCase {
    const char* what;
    SectionArc arc;
    double heel_degrees, c;
    bool start_wet;
    int crossings;
};

// Arcs of a few metres in every wet pattern: wholly wet, wholly dry, leaving the water, entering
// it, and arcs wet at both ends or only in the middle.
const ArcCase cases[] = {
    {"straight side, wholly wet", {1.0f, 2.0f, 0.0f, 0.0f, 2.0f, 0.0f}, 0.0, -1.0, true, 0},
    {"straight side, wholly dry", {1.0f, 2.0f, 0.0f, 0.0f, 2.0f, 0.0f}, 0.0, 3.0, false, 0},
    {"straight side, leaves the water", {1.0f, 2.0f, 0.0f, 0.0f, 2.0f, 0.0f}, 0.0, 0.7, true, 1},
    {"bilge, leaves the water heeled", {0.0f, 2.0f, 2.4f, -0.9f, 0.3f, 1.6f}, 20.0, 1.1, true, 1},
    {"bilge, leaves the water heeled the other way", {0.0f, 2.0f, 2.4f, -0.9f, 0.3f, 1.6f}, -35.0, 0.2, true, 1},
    {"flared topside, leaves the water", {1.8f, 1.2f, 0.2f, 0.5f, 1.4f, -0.3f}, 10.0, 0.9, true, 1},
    {"flare heeled down, enters the water", {0.5f, 1.0f, 2.4f, -0.4f, 0.3f, 0.2f}, 40.0, 1.5, false, 1},
    {"hollow arc, wet at both ends", {2.0f, 1.0f, -2.0f, 2.0f, 0.0f, 0.0f}, 90.0, 1.6, true, 2},
    {"bulging arc, wet in the middle", {2.0f, 1.0f, 2.0f, -2.0f, 0.0f, 0.0f}, 90.0, 2.2, false, 2},
    {"bottom chord, heeled through the waterline", {0.0f, 2.2f, 1.5f, 0.0f, 0.0f, 0.0f}, 30.0, 2.2, false, 1},
    // Straight in depth, curved in breadth, a hundredth of a degree off upright: the crossing
    // just above the start is the small root of an almost linear equation.
    // Exactly on the waterline at its start (a keel at the sinkage's depth), then out of the water
    // or into it: a start of depth zero is immersed.
    {"starts on the waterline and rises out", {1.0f, 2.0f, 0.0f, 0.0f, 2.0f, 0.0f}, 0.0, 2.0, true, 0},
    {"starts on the waterline and goes down", {1.0f, 2.0f, 0.0f, 0.0f, -2.0f, 0.0f}, 0.0, 2.0, true, 0},
    {"nearly straight arc, barely heeled", {2.22981f, 0.733333f, 0.761337f, -0.668442f, 1.6333f, 0.0f}, 0.02,
     0.7175, true, 1},
    {"nearly straight arc, barely heeled the other way", {2.22981f, 0.733333f, 0.761337f, -0.668442f, 1.6333f, 0.0f},
     -0.02, 0.7175, true, 1},
};

// Each quick operation truncates to 16 significant bits (relative error below 2^-15, 3e-5). The
// integrals chain about ten such operations on terms of the size of the arc's extent L (a few
// metres) squared, or cubed for the moments: 1e-3 L^2 and 1e-3 L^3 bound the error with margin.
constexpr double EXTENT = 3.0;
constexpr double AREA_TOLERANCE = 1e-3 * EXTENT * EXTENT;
constexpr double MOMENT_TOLERANCE = 1e-3 * EXTENT * EXTENT * EXTENT;

Reference reference(const ArcCase& k) {
    const double phi = k.heel_degrees * 0.01745329;
    return Reference{k.arc, double(float(std::sin(phi))), double(float(std::cos(phi))), k.c};
}

WaterlineFrame frame(const Reference& r) { return WaterlineFrame{float(r.sin), float(r.cos), float(r.c)}; }

// The arc with its end point, as a section hands it on.
SectionArc ended(SectionArc a) {
    a.y1 = a.y0 + a.a1 + a.a2;
    a.z1 = a.z0 - (a.b1 + a.b2);
    return a;
}

CurveCrossings solve(const SectionArc& a, const WaterlineFrame& f) {
    return waterline_crossings(a, f, arc_start_depth(a, f));
}

}  // namespace

TEST(ArcIntegrals, TheCasesCoverEveryWetPattern) {
    for (const ArcCase& k : cases) {
        const Reference r = reference(k);
        EXPECT_EQ(r.d(0) >= 0, k.start_wet) << k.what;
        EXPECT_EQ(int(r.crossings().size()), k.crossings) << k.what;
    }
}

TEST(ArcIntegrals, TheWaterlineCrossingsAreTheRootsInsideTheArc) {
    for (const ArcCase& k : cases) {
        const Reference r = reference(k);
        const CurveCrossings x = solve(k.arc, frame(r));
        std::vector<double> found;
        for (float s : {x.s_high, x.s_low})
            if (s > 0.0f && s <= 1.0f) found.push_back(s);
        std::sort(found.begin(), found.end());
        const std::vector<double> exact = r.crossings();
        ASSERT_EQ(found.size(), exact.size()) << k.what;
        for (std::size_t i = 0; i < exact.size(); ++i) EXPECT_NEAR(found[i], exact[i], 1e-3) << k.what;
    }
}

TEST(ArcIntegrals, WaterlineAreaFromZeroMatchesTheExactIntegral) {
    for (const ArcCase& k : cases) {
        const Reference r = reference(k);
        const WaterlineFrame f = frame(r);
        for (double s : {0.25, 0.5, 1.0}) {
            double exact = 0;  // over [0, s] regardless of wetness, as I(s) is defined
            const double node = std::sqrt(0.6), half = s / 2;
            auto g = [&](double u) { return r.d(u) * r.dt(u); };
            exact = half * (5 * g(half - half * node) + 8 * g(half) + 5 * g(half + half * node)) / 9;
            const float got = arc_waterline_area(float(s), f.sin, f.cos, arc_start_depth(k.arc, f), k.arc.a1,
                                                 k.arc.a2, k.arc.b1, k.arc.b2);
            EXPECT_NEAR(got, exact, AREA_TOLERANCE) << k.what << " at s = " << s;
        }
    }
}

TEST(ArcIntegrals, ImmersedAreaAndCrossingsMatchTheClippedIntegral) {
    for (const ArcCase& k : cases) {
        const Reference r = reference(k);
        const WaterlineFrame f = frame(r);
        const CurveCrossings x = solve(k.arc, f);
        WaterlineCrossings wl;
        const SectionArc arc = ended(k.arc);
        const float area = integrate_arc_immersed(x.s_high, x.s_low, arc_start_depth(arc, f), arc_end_depth(arc, f),
                                                  f.sin, f.cos, arc, wl);
        EXPECT_NEAR(area, r.area(), AREA_TOLERANCE) << k.what;
        EXPECT_NEAR(wl.breadth_sum, r.breadth_sum(), 1e-3 * EXTENT) << k.what;
        std::vector<double> roots = r.crossings();
        if (r.leaves_at_start()) roots.insert(roots.begin(), 0.0);
        EXPECT_EQ(wl.found, !roots.empty()) << k.what;
        if (!roots.empty()) {  // the topmost crossing (largest s) is the waterline point
            EXPECT_NEAR(wl.point_y, r.y(roots.back()), 1e-3 * EXTENT) << k.what;
            EXPECT_NEAR(wl.point_z, r.z(roots.back()), 1e-3 * EXTENT) << k.what;
        }
    }
}

TEST(ArcIntegrals, MomentsMatchTheClippedIntegrals) {
    for (const ArcCase& k : cases) {
        const Reference r = reference(k);
        const WaterlineFrame f = frame(r);
        const CurveCrossings x = solve(k.arc, f);
        const ArcMoments m = integrate_arc_moments(x.s_high, x.s_low, f, ended(k.arc));
        EXPECT_NEAR(m.area, r.area(), AREA_TOLERANCE) << k.what;
        EXPECT_NEAR(m.lateral, r.lateral(), MOMENT_TOLERANCE) << k.what;
        EXPECT_NEAR(m.depth, r.depth(), MOMENT_TOLERANCE) << k.what;
    }
}

TEST(ArcIntegrals, AWaterlinePointAlreadyFoundIsKept) {
    const ArcCase& k = cases[2];  // crosses the waterline
    const WaterlineFrame f = frame(reference(k));
    const CurveCrossings x = solve(k.arc, f);
    WaterlineCrossings wl;
    wl.found = true;
    wl.point_y = 7.0f;
    wl.point_z = 8.0f;
    const SectionArc arc = ended(k.arc);
    integrate_arc_immersed(x.s_high, x.s_low, arc_start_depth(arc, f), arc_end_depth(arc, f), f.sin, f.cos, arc, wl);
    EXPECT_EQ(wl.point_y, 7.0f);
    EXPECT_EQ(wl.point_z, 8.0f);
}

TEST(ArcIntegrals, TheNoCrossingMarkersNeverCount) {
    const SectionArc arc{1.0f, 2.0f, 0.0f, 0.0f, 2.0f, 0.0f};
    WaterlineCrossings wet, dry;
    EXPECT_NEAR(integrate_arc_immersed(NO_CROSSING, -NO_CROSSING, 1.0f, 1.0f, 0.0f, 1.0f, arc, wet),
                arc_waterline_area(1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 2.0f, 0.0f), 1e-6);
    EXPECT_EQ(integrate_arc_immersed(NO_CROSSING, -NO_CROSSING, -1.0f, -1.0f, 0.0f, 1.0f, arc, dry), 0.0f);
    EXPECT_FALSE(wet.found || dry.found);
    EXPECT_EQ(wet.breadth_sum, 0.0f);
}

TEST(ArcIntegrals, BothSidesAtOnceGiveEachSidesOwnTerms) {
    for (const ArcCase& k : cases) {
        const WaterlineFrame f = frame(reference(k));
        const SectionArc arc = ended(k.arc);
        ArcHeel first, mirrored;
        arc_heel(arc, f.sin, f.cos, first, mirrored);
        for (const auto& [both, single] : {std::pair{first, arc_heel(arc, f.sin, f.cos)},
                                           std::pair{mirrored, arc_heel(arc, quick_neg(f.sin), f.cos)}}) {
            EXPECT_EQ(both.start, single.start) << k.what;
            EXPECT_EQ(both.end, single.end) << k.what;
            EXPECT_EQ(both.l, single.l) << k.what;
            EXPECT_EQ(both.g, single.g) << k.what;
            EXPECT_EQ(both.q1, single.q1) << k.what;
            EXPECT_EQ(both.q2, single.q2) << k.what;
            EXPECT_EQ(both.whole.dt, single.whole.dt) << k.what;
            EXPECT_EQ(both.whole.half_dd, single.whole.half_dd) << k.what;
            EXPECT_EQ(both.whole.chord, single.whole.chord) << k.what;
            EXPECT_EQ(both.whole.bulge, single.whole.bulge) << k.what;
        }
        // The whole arc's span finishes to I(1).
        const QuickReal w = arc_start_depth(arc, f);
        EXPECT_EQ(span_area(first.whole, w), arc_waterline_area(1.0f, f.sin, f.cos, w, arc.a1, arc.a2, arc.b1, arc.b2))
            << k.what;
    }
}

TEST(ArcIntegrals, TwoRootsThatDisagreeWithTheEndsGainTheEndAsAThirdCrossing) {
    // Controls near the end of the range give roots that the ends' own depths contradict: a wet
    // start and a dry end with two crossings between them. The end nearer the waterline is then
    // the third crossing, kept beside both roots.
    const SectionArc arc = ended(SectionArc{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f});
    struct Case {
        const char* what;
        float s_high, s_low, w, w_end, top;
        bool top_at_high_root;
    };
    const Case cases[] = {
        {"roots in the start's half, the end nearer the waterline", 0.3f, 0.2f, 1.0f, -0.5f, 1.0f, false},
        {"roots in the end's half, the start nearer the waterline", 0.7f, 0.6f, 0.5f, -1.0f, 0.7f, true},
    };
    for (const Case& k : cases) {
        WaterlineCrossings wl;
        bool top_at_high = !k.top_at_high_root;
        const float area = integrate_arc_immersed(k.s_high, k.s_low, k.w, k.w_end, 0.0f, 1.0f, arc, wl, &top_at_high);
        EXPECT_TRUE(std::isfinite(area)) << k.what;
        EXPECT_TRUE(wl.found) << k.what;
        EXPECT_NEAR(wl.point_y, k.top, 1e-4) << k.what << ": the topmost crossing";
        EXPECT_EQ(top_at_high, k.top_at_high_root) << k.what;
    }
}
