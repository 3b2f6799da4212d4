// A stringer's strip in the spare rows as the plate fits take it: the edge a width off the
// stringer on the stem as on the sections, and nothing left standing off once the strip is gone.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/hull_builder.h"
#include "plates/plate_chains.h"
#include "stringers/stringer_layout.h"
#include "stringers/stringer_store.h"
#include "stringers/stringer_strip.h"

namespace {

double apart(const PlateChain& a, int i, const PlateChain& b, int j) {
    return std::sqrt(std::pow(double(a.x[i]) - b.x[j], 2) + std::pow(double(a.y[i]) - b.y[j], 2) +
                     std::pow(double(a.z[i]) - b.z[j], 2));
}

TEST(StringerStrip, TheEdgeStandsAWidthOffTheStringerOnTheStemInBothFits) {
    load_example("trawler.hud");
    StringerSettings s;
    s.mode = 1, s.number = 3, s.fraction = 1.0f;
    ASSERT_TRUE(layout_stringers(3, s));  // the bilge, from the stem aft
    stringers.pairs[3].width = 0.1f;
    ASSERT_EQ(stringers[stringers.pairs[3].first].first_section, 0) << "carried to the stem";
    const int edge = hull.total_line_count + 1;
    {
        const StripRows rows(3, 0);
        // Rulings matched by index: both rows fitted from their stem ends, in one transverse plane.
        const PlateChains bare = build_bare_chains(rows.plate_line());
        ASSERT_EQ(bare.status, ChainStatus::ok);
        EXPECT_EQ(bare.high.x[0], bare.low.x[0]);
        EXPECT_NEAR(apart(bare.high, 0, bare.low, 0), 0.1, 1e-4);
        // Kilgore's start curve: straight across the strip's stem end, from the edge at t = 1 to
        // the stringer's own first point (entry n) at t = 0.
        const int n = 5;
        const PlateChains closed = build_plate_chains(rows.plate_line(), n);
        ASSERT_EQ(closed.status, ChainStatus::ok);
        for (int i = 0; i < n; ++i) {
            const double t = 1.0 - i * 0.999 / (n - 1);
            EXPECT_NEAR(apart(closed.high, i, closed.high, n), 0.1 * t, 1e-4) << i;
        }
    }
    EXPECT_EQ(hull.stem_standoff[edge], 0.0f) << "the edge row stands off the stem only while the strip lives";
}

}  // namespace
