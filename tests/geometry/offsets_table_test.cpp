// The offsets tables' numbers against the section curves themselves: waterline half-breadths
// found by sampling the curves densely, girths as the length of a fine polyline along them, and
// a quarter circle whose girth and crossings are known exactly.
#include "geometry/offsets_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hull.h"
#include "geometry/section_curve.h"
#include "hull_builder.h"

namespace {

constexpr int SAMPLES = 20000;

// The largest y where some curve of the section passes the level, by bisection between samples
// that straddle it.
std::optional<float> sampled_half_breadth(int section, float level) {
    std::optional<float> widest;
    for (int j = 1; j < hull.line_count; ++j) {
        if (!line_exists_at(j, section)) continue;
        const SectionCurve c = line_curve_at_section(section, j);
        const float y_j = hull.y_offset[j][section], z_j = hull.z_offset[j][section];
        auto z_at = [&](double s) { return double(z_j) - (double(c.az1) * s + double(c.az2) * s * s); };
        auto y_at = [&](double s) { return double(y_j) + double(c.ay1) * s + double(c.ay2) * s * s; };
        for (int k = 0; k < SAMPLES; ++k) {
            double a = double(k) / SAMPLES, b = double(k + 1) / SAMPLES;
            if ((z_at(a) - level) * (z_at(b) - level) > 0.0) continue;
            for (int n = 0; n < 40; ++n) {
                const double m = (a + b) / 2.0;
                ((z_at(a) - level) * (z_at(m) - level) <= 0.0 ? b : a) = m;
            }
            const float y = float(y_at(a));
            if (!widest || y > *widest) widest = y;
        }
    }
    return widest;
}

double polyline_girth(int section, int line) {
    double girth = 0.0;
    for (int j = line; j > 0; j = upper_line(section, j)) {
        const SectionCurve c = line_curve_at_section(section, j);
        double y0 = 0.0, z0 = 0.0;
        for (int k = 1; k <= SAMPLES; ++k) {
            const double s = double(k) / SAMPLES;
            const double y = double(c.ay1) * s + double(c.ay2) * s * s, z = double(c.az1) * s + double(c.az2) * s * s;
            girth += std::hypot(y - y0, z - z0);
            y0 = y, z0 = z;
        }
    }
    return girth;
}

TEST(OffsetsTable, HalfBreadthsAndGirthsOfExampleHullsAreTheSectionCurves) {
    for (const char* name : {"planing.hud", "trawler.hud", "sailer.hud"}) {
        SCOPED_TRACE(name);
        load_example(name);
        const float base = hull_base_depth();
        const float top = hull.z_offset[0][1];
        std::vector<float> levels;
        for (int k = 1; k < 6; ++k) levels.push_back(top + (base - top) * float(k) / 6.0f);
        const std::vector<SectionOffsets> table = offsets_table(levels);
        ASSERT_EQ(int(table.size()), hull.section_count - 1);
        for (int i : {1, hull.section_count / 2, hull.section_count - 1}) {
            const SectionOffsets& row = table[std::size_t(i - 1)];
            EXPECT_EQ(row.section, i);
            EXPECT_EQ(row.x, hull.section_x[i]);
            for (std::size_t k = 0; k < levels.size(); ++k) {
                const std::optional<float> want = sampled_half_breadth(i, levels[k]);
                ASSERT_EQ(row.at_levels[k].has_value(), want.has_value()) << "section " << i << " level " << k;
                if (want) {
                    EXPECT_NEAR(*row.at_levels[k], *want, 1e-4) << "section " << i << " level " << k;
                }
            }
            for (int j = 0; j < hull.line_count; ++j) {
                const LineOffsets& l = row.lines[std::size_t(j)];
                ASSERT_EQ(l.present, line_exists_at(j, i));
                if (!l.present) continue;
                EXPECT_EQ(l.half_breadth, hull.y_offset[j][i]);
                EXPECT_EQ(l.depth, hull.z_offset[j][i]);
                EXPECT_NEAR(l.girth, polyline_girth(i, j), 1e-4) << "section " << i << " line " << j;
            }
        }
    }
}

// A straight side from the sheer at (1, 0) down to the keel at (0, 1): its girth is the
// diagonal, and a level half way down cuts it half way out.
TEST(OffsetsTable, AStraightSideHasItsExactGirthAndCrossings) {
    make_hull(2, 2);
    set_point(0, 1, 1.0f, 0.0f);
    set_point(1, 1, 0.0f, 1.0f, 0.0f, 1.0f);  // straight from (0, 1) up to (1, 0)
    EXPECT_NEAR(girth_from_top(1, 1), std::sqrt(2.0), 1e-5);
    EXPECT_EQ(girth_from_top(1, 0), 0.0);
    // Half way down the straight side the half-breadth is a half; above the sheer there is none.
    ASSERT_TRUE(half_breadth_at_level(1, 0.5f).has_value());
    EXPECT_NEAR(*half_breadth_at_level(1, 0.5f), 0.5f, 1e-5);
    EXPECT_FALSE(half_breadth_at_level(1, -0.1f).has_value());
    EXPECT_FALSE(half_breadth_at_level(1, 1.1f).has_value());
    EXPECT_EQ(hull_base_depth(), 1.0f);
}

}  // namespace
