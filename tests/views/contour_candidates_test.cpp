// The edges sorted by level: every edge that crosses a level, as the quick comparison decides it,
// is among that level's candidates, in the spiral's order; node levels on and next to the levels
// (where truncation and rounding decide), zero, tiny, huge, infinite and NaN levels included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/quick_below.h"
#include "views/contour_candidates.h"

namespace {

float with_bits(uint32_t b) { return std::bit_cast<float>(b); }

// A node level near level k: on it, a few units of the last place either side, or its truncation.
float near_level(std::mt19937& rng, float level) {
    const uint32_t b = std::bit_cast<uint32_t>(level);
    switch (rng() % 5u) {
    case 0: return level;
    case 1: return with_bits(b + (rng() % 600u));
    case 2: return with_bits(b - (rng() % 600u));
    case 3: return with_bits(b & 0xFFFFFF00u);
    default: return level + std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng);
    }
}

float odd_level(std::mt19937& rng) {
    const float odd[] = {0.0f, -0.0f, 1.0e-39f, -3.0e-36f, 2.0e38f, INFINITY, -INFINITY, NAN};
    return odd[rng() % 8u];
}

struct Family {
    double first, interval;
    int last;
};

TEST(ContourCandidates, EveryCrossingEdgeIsACandidateInSpiralOrder) {
    std::mt19937 rng(77);
    const Family families[] = {{-2.0, 0.25, 40}, {-0.75, 0.25, 12}, {0.1, 0.013, 300}, {1000.0, 0.001, 60},
                               {-5.0e-3, 1.0e-3, 20}};
    for (const Family& f : families) {
        std::vector<float> levels(3000);
        std::vector<double> at(std::size_t(f.last) + 1);
        double b = f.first;
        for (double& v : at) v = b, b += f.interval;
        for (float& l : levels) {
            const std::size_t k = rng() % at.size();
            l = rng() % 20u == 0 ? odd_level(rng) : near_level(rng, float(at[k]));
        }
        std::vector<GridEdge> edges(6000);
        for (GridEdge& e : edges) e = {uint32_t(rng() % levels.size()), uint32_t(rng() % levels.size())};
        ContourCandidates candidates;
        ASSERT_TRUE(candidates.build(edges, levels.data(), f.first, f.interval, f.last));
        for (int k = 0; k <= f.last; ++k) {
            const float level = float(at[std::size_t(k)]);
            if (!quick_detail::plain_comparable(level) && level != 0.0f) continue;  // every edge is looked at
            std::vector<bool> listed(edges.size(), false);
            long previous = -1;
            candidates.for_level(k, [&](std::size_t e) {
                EXPECT_GT(long(e), previous);
                previous = long(e);
                listed[e] = true;
            });
            int missing = 0;
            for (std::size_t e = 0; e < edges.size(); ++e) {
                const bool crosses = quick_below(levels[edges[e].a], level) != quick_below(levels[edges[e].b], level);
                if (crosses && !listed[e]) ++missing;
            }
            EXPECT_EQ(missing, 0) << f.first << " level " << k;
        }
    }
}

TEST(ContourCandidates, AFamilyTooDenseIsNotSorted) {
    std::vector<float> levels = {1.0f, 1000.0f};
    std::vector<GridEdge> edges(20000, GridEdge{0, 1});
    ContourCandidates candidates;
    EXPECT_FALSE(candidates.build(edges, levels.data(), 0.0, 2.0, 500));
}

}  // namespace
