// A section's segment points in lanes against the plain forward differences segment by segment,
// bit for bit: odd numbers of segments, no steps to forty, zero and tiny differences.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/quick_lanes_arrays.h"
#include "geometry/quick_real.h"
#include "views/segment_point_lanes.h"

namespace {

TEST(SegmentPointLanes, MatchThePlainForwardDifferences) {
    // The lane routine needs AVX2, so on a processor without it the test is skipped rather than
    // failed.
    if (!quick_lanes_available()) GTEST_SKIP() << "this processor has no AVX2";
    // A fixed seed makes every trial, and any mismatch it finds, reproducible.
    std::mt19937 rng(17);
    auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    int differing = 0, compared = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int segments = 1 + int(rng() % 35u), steps = int(rng() % 41u);
        std::vector<float> v[8];
        for (std::vector<float>& a : v) a.resize(std::size_t(segments));
        std::vector<int> at;
        // Each segment reserves steps + 1 slots, one for its line point and then its computed
        // points, so with 3 steps the points start at 1, 5 and 9.
        int next = 1;  // each segment's points follow its line point
        for (int s = 0; s < segments; ++s) {
            for (int q = 0; q < 8; ++q) v[q][std::size_t(s)] = any(-3.0f, 3.0f);
            // Every fifth segment gets a zero second difference in y and a tiny first one, so
            // those cases are always tested.
            if (s % 5 == 0) v[4][std::size_t(s)] = 0.0f, v[2][std::size_t(s)] = 1e-30f;
            at.push_back(next);
            next += steps + 1;
        }
        std::vector<float> y(static_cast<std::size_t>(next)), z(y.size());
        const SegmentStarts in{v[0].data(), v[1].data(), v[2].data(), v[3].data(), v[4].data(),
                               v[5].data(), v[6].data(), v[7].data(), at.data()};
        segment_points_lanes(in, segments, steps, y.data(), z.data());
        for (int s = 0; s < segments; ++s) {
            QuickReal vy = v[0][std::size_t(s)], vz = v[1][std::size_t(s)];
            QuickReal dy = v[2][std::size_t(s)], dz = v[3][std::size_t(s)];
            // In the reference loop the value moves by the old difference before the difference
            // itself advances, so the first point uses the starting difference.
            for (int k = 0; k < steps; ++k) {
                vy = quick_add(vy, dy), vz = quick_add(vz, dz);
                dy = quick_add(dy, v[4][std::size_t(s)]), dz = quick_add(dz, v[5][std::size_t(s)]);
                const std::size_t i = std::size_t(at[std::size_t(s)] + k);
                ++compared;
                // Bit patterns are compared, so even a last-bit rounding difference counts as a
                // mismatch.
                if (std::bit_cast<uint32_t>(y[i]) != std::bit_cast<uint32_t>(quick_add(v[6][std::size_t(s)], vy)) ||
                    std::bit_cast<uint32_t>(z[i]) != std::bit_cast<uint32_t>(quick_sub(v[7][std::size_t(s)], vz)))
                    ++differing;
            }
        }
    }
    EXPECT_GT(compared, 100000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
