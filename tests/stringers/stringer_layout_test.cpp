// The stringer layout: girths against a numeric arc length, both spacing rules and directions,
// the refusals, repeated layouts, skipped sections and the ends carried off the sections.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/hull_builder.h"
#include "stringers/girth.h"
#include "stringers/stringer_layout.h"
#include "stringers/stringer_store.h"

namespace {

// Magnitude of the section curve's derivative, the arc-length integrand: y' = ay1 + 2·ay2·t and z'
// likewise. The minus sign in curve_at's z does not matter here because only the length is taken.
double speed(const SectionCurve& c, double t) {
    return std::hypot(double(c.ay1) + 2.0 * double(c.ay2) * t, double(c.az1) + 2.0 * double(c.az2) * t);
}

// The arc from line a (t = 0) to t by Simpson's rule on 4000 intervals: independent of the
// closed form.
double numeric_arc(const SectionCurve& c, double t) {
    // Simpson's rule needs an even number of intervals. With t = 1 each step is 0.00025.
    const int n = 4000;
    const double h = t / n;
    double sum = speed(c, 0.0) + speed(c, t);
    // Odd interior points weigh 4 and even ones 2. The two ends were added with weight 1 just
    // above.
    for (int k = 1; k < n; ++k) sum += (k % 2 ? 4.0 : 2.0) * speed(c, k * h);
    return sum * h / 3.0;
}

// A point in a section plane, half-breadth y and height z.
struct Point {
    double y, z;
};

// At t = 0 this is line a's offset at section i. As t grows y moves out by the quadratic, while z
// is taken downward from line a.
Point curve_at(int i, int a, const SectionCurve& c, double t) {
    return {double(hull.y_offset[a][i]) + (double(c.ay2) * t + double(c.ay1)) * t,
            double(hull.z_offset[a][i]) - (double(c.az2) * t + double(c.az1)) * t};
}

// The point at the given share of the girth from line a, by bisection on the numeric arc.
Point at_share(int i, int a, double share) {
    // The target is a share of the whole girth, so share 0.5 looks for the middle of the arc.
    const SectionCurve c = line_curve_at_section(i, a);
    const double goal = share * numeric_arc(c, 1.0);
    double lo = 0.0, hi = 1.0;
    // Sixty halvings shrink [0, 1] to about 1e-18, below double resolution. The search relies on
    // the arc growing with t, which holds because speed is never negative. Each step runs a
    // 4000-interval Simpson sum.
    for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        (numeric_arc(c, mid) < goal ? lo : hi) = mid;
    }
    return curve_at(i, a, c, 0.5 * (lo + hi));
}

// Mode 1 takes a count of stringers plus a fraction. Direction 0 spaces from line a (see
// start_line below).
StringerSettings fixed(int number, float fraction, int direction = 0) {
    StringerSettings s;
    s.mode = 1;
    s.number = int16_t(number);
    s.fraction = fraction;
    s.direction = int16_t(direction);
    return s;
}

// Mode 0 spaces stringers by interval, with a separate first interval.
StringerSettings uniform(float interval, float first, int direction = 0) {
    StringerSettings s;
    s.mode = 0;
    s.interval = interval;
    s.first_interval = first;
    s.direction = int16_t(direction);
    return s;
}

class StringerLayout : public ::testing::Test {
protected:
    // The stringer store is shared global state, so it is cleared on both sides of every test to
    // keep layouts from leaking between tests.
    void SetUp() override { reset_stringers(); }
    void TearDown() override { reset_stringers(); }
};

// Each curve is checked two ways. Girth's s difference must match Simpson's arc within 1e-9 plus
// 1e-7 relative. Girth::parameter, started at 0.5, must also invert that arc back to t within
// 1e-5.
TEST_F(StringerLayout, ClosedFormGirthMatchesTheNumericArc) {
    // Straight, gently and strongly curved, S-shaped, and straight but running back on itself.
    const SectionCurve curves[] = {{0.3f, 0.0f, 1.0f, 0.0f}, {0.5f, -0.2f, 0.8f, 0.1f}, {1.5f, -1.4f, 0.2f, 0.6f},
                                   {0.0f, 0.7f, 1.0f, -0.3f}, {2.0f, -2.0f, 0.0f, 0.0f}};
    for (const SectionCurve& c : curves) {
        const Girth g(c);
        for (double t : {0.1, 0.5, 0.9, 1.0}) {
            const double arc = g.at(t).s - g.at(0.0).s;
            EXPECT_NEAR(arc, numeric_arc(c, t), 1e-9 + 1e-7 * numeric_arc(c, t)) << c.ay1 << " " << c.ay2 << " at " << t;
            EXPECT_NEAR(g.parameter(g.at(0.0).s + arc, 0.5), t, 1e-5);
        }
    }
}

// Pairs are indexed by their higher line a, from 1 to line_count - 1. With fraction 1, stringer n
// should sit at share (n + 1)/4, so 1/4, 1/2 and 3/4 of the girth.
TEST_F(StringerLayout, FixedThreeWithFractionOneQuartersTheGirthOnEverySection) {
    load_example("sailer.hud");
    for (int a = 1; a < hull.line_count; ++a) {
        reset_stringers();
        ASSERT_TRUE(layout_stringers(a, fixed(3, 1.0f)));
        const StringerPair& p = stringers.pairs[a];
        int checked = 0;
        for (int n = 0; n < p.count; ++n) {
            const StringerRecord& r = stringers[p.first + n];
            // Section 0 is never checked, even when a stringer starts there.
            for (int i = std::max<int>(r.first_section, 1); i <= r.last_section; ++i) {
                // Ends carried off the sections lie elsewhere; only section points are quartered.
                if (!r.placed[std::size_t(i)] || (i == r.first_section && r.start_x != hull.section_x[i]) ||
                    (i == r.last_section && r.end_x != hull.section_x[i]))
                    continue;
                const SectionCurve c = line_curve_at_section(i, a);
                const double girth = numeric_arc(c, 1.0);
                // Both y and z are allowed an error of 1e-4 of that section's girth.
                const Point want = at_share(i, a, (n + 1) / 4.0);
                EXPECT_NEAR(r.y[std::size_t(i)], want.y, 1e-4 * girth) << "pair " << a << " stringer " << n << " section " << i;
                EXPECT_NEAR(r.z[std::size_t(i)], want.z, 1e-4 * girth) << "pair " << a << " stringer " << n << " section " << i;
                ++checked;
            }
        }
        // A pair may hold fewer than three, but checked > 0 stops the test passing with nothing
        // compared.
        EXPECT_LE(p.count, 3) << "pair " << a;
        EXPECT_GT(checked, 0) << "pair " << a;
    }
}

TEST_F(StringerLayout, UniformFirstIntervalZeroStartsOnTheStartingLineNeverOnTheFarOne) {
    load_example("planing.hud");
    const int a = 2;  // chine (line 1) and keel (line 2)
    for (int direction : {0, 1}) {
        reset_stringers();
        ASSERT_TRUE(layout_stringers(a, uniform(0.2f, 0.0f, direction)));
        const StringerPair& p = stringers.pairs[a];
        ASSERT_GT(p.count, 1);
        // Direction 0 starts spacing from line a and direction 1 from line a - 1. With a first
        // interval of 0, the first stringer lies on the start line, and no stringer's inner point
        // may come within 1e-4 of the far line.
        const int start_line = direction == 0 ? a : a - 1, far_line = direction == 0 ? a - 1 : a;
        for (int i = 1; i < hull.section_count; ++i) {
            const StringerRecord& first = stringers[p.first];
            if (!first.placed[std::size_t(i)] || (first.start_x != hull.section_x[i] && i == first.first_section))
                continue;
            // The section curve reaches the upper line within the reduced precision of its terms.
            EXPECT_NEAR(first.y[std::size_t(i)], hull.y_offset[start_line][i], 1e-4) << direction << " " << i;
            EXPECT_NEAR(first.z[std::size_t(i)], hull.z_offset[start_line][i], 1e-4) << direction << " " << i;
            for (int n = 0; n < p.count; ++n) {
                const StringerRecord& r = stringers[p.first + n];
                // A stringer's two end sections are left out, since they may be carried off the
                // sections.
                if (!r.placed[std::size_t(i)] || i == r.first_section || i == r.last_section) continue;
                EXPECT_GT(std::hypot(r.y[std::size_t(i)] - hull.y_offset[far_line][i],
                                     r.z[std::size_t(i)] - hull.z_offset[far_line][i]),
                          1e-4)
                    << "stringer " << n << " on the far line at section " << i;
            }
        }
    }
}

TEST_F(StringerLayout, LayingOutAPairTwiceLeavesOneSetAndOtherPairsInPlace) {
    load_example("planing.hud");
    ASSERT_TRUE(layout_stringers(1, fixed(2, 1.0f)));
    ASSERT_TRUE(layout_stringers(2, fixed(3, 1.0f)));
    // This is a copy, not a reference, so it survives the records shifting in the store.
    const StringerRecord second_pair_first = stringers[stringers.pairs[2].first];
    ASSERT_TRUE(layout_stringers(1, fixed(4, 1.0f)));
    ASSERT_TRUE(layout_stringers(1, fixed(4, 1.0f)));
    // Counts of 4 + 3 = 7 show that laying out pair 1 again replaced its set rather than appending
    // to it.
    EXPECT_EQ(stringers.pairs[1].count, 4);
    EXPECT_EQ(stringers.pairs[2].count, 3);
    EXPECT_EQ(stringers.total, 7);
    // Pair 2's stringers moved up when pair 1's went, and are the same.
    const StringerRecord& moved = stringers[stringers.pairs[2].first];
    EXPECT_EQ(moved.first_section, second_pair_first.first_section);
    EXPECT_EQ(moved.y, second_pair_first.y);
}

TEST_F(StringerLayout, RefusesLayoutsThatCouldNotEnd) {
    load_example("planing.hud");
    // The refusals are a zero or negative interval, a count of 0, and pairs 0 and line_count,
    // which lie outside 1 to line_count - 1.
    EXPECT_EQ(layout_refusal(2, uniform(0.0f, 0.1f)), LayoutRefusal::bad_interval);
    EXPECT_EQ(layout_refusal(2, uniform(-0.5f, 0.1f)), LayoutRefusal::bad_interval);
    EXPECT_EQ(layout_refusal(2, fixed(0, 0.0f)), LayoutRefusal::bad_number);
    EXPECT_EQ(layout_refusal(0, fixed(3, 1.0f)), LayoutRefusal::bad_pair);
    EXPECT_EQ(layout_refusal(hull.line_count, fixed(3, 1.0f)), LayoutRefusal::bad_pair);
    EXPECT_EQ(layout_refusal(2, fixed(3, 1.0f)), LayoutRefusal::none);
    // A refused layout leaves the store alone.
    ASSERT_TRUE(layout_stringers(2, fixed(3, 1.0f)));
    // layout_stringers still returns true on a refused layout. Only the unchanged count of 3 shows
    // that nothing was done.
    ASSERT_TRUE(layout_stringers(2, uniform(0.0f, 0.1f)));
    EXPECT_EQ(stringers.pairs[2].count, 3);
}

TEST_F(StringerLayout, AsManyStringersAsASectionTakesAreLaidOutAndOneMoreIsRefused) {
    // A straight pair 1.0 deep on every section: targets from the starting line at n x interval
    // lie inside while short of 0.9999 of the girth.
    make_hull(2, 5);
    // Both lines sit at y 1, with z at 0 and -1, so every section's girth is exactly 1.0.
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f, 0.0f);
        set_point(1, k, 1.0f, -1.0f);
    }
    struct Case {
        const char* name;
        StringerSettings s;
        double needed;
    };
    // From the line, targets at 0, 0.001, … 0.999 stay under 0.9999, which makes 1000. With
    // 0.000999 the count becomes ceil(0.9999 / 0.000999) = 1001.
    const Case cases[] = {
        {"an interval of 0.001 from the line", uniform(0.001f, 0.0f), 1000.0},
        {"an interval of 0.000999", uniform(0.000999f, 0.0f), 1001.0},
        {"the same, spaced back", uniform(0.000999f, 0.0f, 1), 1001.0},
        {"a thousand", fixed(1000, 1.0f), 1000.0},
        {"a thousand and one", fixed(1001, 1.0f), 1001.0},
        {"an interval of 1e-9", uniform(1e-9f, 0.0f), std::ceil(0.9999 / double(1e-9f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_stringers();
        // A pair laid out beforehand gives a refused layout something to leave untouched.
        ASSERT_TRUE(layout_stringers(1, fixed(2, 1.0f)));
        const std::string before = stringer_store_bytes();
        EXPECT_NEAR(stringers_needed(1, c.s), c.needed, 1e-6 * c.needed);
        // Whether a case fits depends only on the needed count against MAX_STRINGERS_ON_SECTION.
        const bool fits = c.needed <= MAX_STRINGERS_ON_SECTION;
        EXPECT_EQ(layout_refusal(1, c.s), fits ? LayoutRefusal::none : LayoutRefusal::too_many);
        ASSERT_TRUE(layout_stringers(1, c.s));
        if (fits) {
            EXPECT_EQ(stringers.pairs[1].count, c.needed) << "every one laid out";
        } else {
            EXPECT_EQ(stringer_store_bytes(), before) << "a refused layout leaves the store alone";
        }
    }
}

TEST_F(StringerLayout, ASectionNarrowerThanTheFirstIntervalIsSkippedAndMarked) {
    // Two lines, five sections; the pair is 1.0 deep but only 0.05 at section 2.
    make_hull(2, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f, 0.0f);
        set_point(1, k, 1.0f, k == 2 ? -0.05f : -1.0f);
    }
    // The first interval of 0.3 is wider than section 2's depth of 0.05, so no stringer is placed
    // there. Elsewhere the targets 0.3, 0.6 and 0.9 fit, while 1.2 would pass the 1.0 girth.
    ASSERT_TRUE(layout_stringers(1, uniform(0.3f, 0.3f)));
    const StringerPair& p = stringers.pairs[1];
    ASSERT_EQ(p.count, 3);
    for (int n = 0; n < 3; ++n) {
        const StringerRecord& r = stringers[p.first + n];
        EXPECT_EQ(r.placed[2], 0) << n;
        for (int i : {1, 3, 4}) {
            EXPECT_EQ(r.placed[std::size_t(i)], 1) << n << " " << i;
            EXPECT_NEAR(r.z[std::size_t(i)], -1.0f + 0.3f * float(n + 1), 1e-5) << n << " " << i;
        }
    }
}

TEST_F(StringerLayout, UndoBytesPutTheStoreBackExactly) {
    load_example("planing.hud");
    ASSERT_TRUE(layout_stringers(2, fixed(3, 1.0f)));
    // The byte snapshot taken here is what an undo restores.
    const std::string before = stringer_store_bytes();
    ASSERT_TRUE(layout_stringers(1, fixed(2, 0.5f)));
    EXPECT_NE(stringer_store_bytes(), before);
    restore_stringer_store(before);
    EXPECT_EQ(stringer_store_bytes(), before);
    EXPECT_EQ(stringers.pairs[1].count, 0);
    EXPECT_EQ(stringers.pairs[2].count, 3);
    // A byte string that is too short leaves the store empty, with a total of 0.
    restore_stringer_store("short");
    EXPECT_EQ(stringers.total, 0);
}

}  // namespace
