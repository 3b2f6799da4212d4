// The contour grid's points in lanes against the plain working point by point, bit for bit: rows
// of sections and of the stem, heeled and trimmed, with rows of odd lengths.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/quick_lanes_arrays.h"
#include "geometry/quick_real.h"
#include "views/grid_point_lanes.h"

namespace {

struct Point {
    float x, y, z, level;
};

// Works one grid point with the scalar quick operations, in the grouping the lanes must match bit
// for bit; t runs along the curve between lines, and each offset is a quadratic in t taken as
// y_line + t (ay1 + t ay2), with z taken off its line the same way.
Point worked_alone(const GridRowInputs& r, float y_line, float ay1, float ay2, float z_line, float az1, float az2,
                   float t) {
    const QuickReal cy = quick_add(y_line, quick_mul(t, quick_add(ay1, quick_mul(t, ay2))));
    const QuickReal z = quick_sub(z_line, quick_mul(t, quick_add(az1, quick_mul(t, az2))));
    // On a stem row the curve value moves x back from the row's x and y stays the stem
    // half-breadth; on other rows it is y itself.
    const QuickReal x = r.stem_row ? quick_sub(r.x, cy) : r.x;
    const QuickReal y = r.stem_row ? r.stem_half_breadth : cy;
    const QuickReal across = quick_add(quick_mul(z, r.cos_heel), quick_mul(y, r.side_sin_heel));
    // Level = z cos heel + y side_sin_heel + (x tan_pitch + waterline_offset), summed in this
    // order.
    return {x, y, z, quick_add(across, quick_add(quick_mul(x, r.tan_pitch), r.waterline_offset))};
}

TEST(GridPointLanes, MatchThePlainWorkingPointByPoint) {
    if (!quick_lanes_available()) GTEST_SKIP() << "this processor has no AVX2";
    std::mt19937 rng(31);
    auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    int differing = 0;
    for (int trial = 0; trial < 200; ++trial) {
        GridRowInputs row;
        // Every fifth row is a stem row, every seventh has no stem half-breadth and every third no
        // heel term, so each case recurs over the 200 trials.
        row.stem_row = trial % 5 == 0;
        row.x = any(-1.0f, 40.0f), row.stem_half_breadth = trial % 7 == 0 ? 0.0f : any(0.0f, 0.3f);
        row.cos_heel = any(0.5f, 1.0f), row.side_sin_heel = trial % 3 == 0 ? 0.0f : any(-0.8f, 0.8f);
        row.tan_pitch = any(-0.05f, 0.05f), row.waterline_offset = any(-1.0f, 1.0f);
        // Lengths from 1 to 61, many of them odd.
        const int n = 1 + int(rng() % 61u);
        std::vector<float> c[7];
        for (std::vector<float>& v : c) v.resize(std::size_t(n));
        for (int k = 0; k < n; ++k) {
            c[0][k] = any(0.0f, 6.0f), c[1][k] = any(-2.0f, 2.0f), c[2][k] = any(-1.0f, 1.0f);
            c[3][k] = any(-3.0f, 3.0f), c[4][k] = any(-2.0f, 2.0f), c[5][k] = any(-1.0f, 1.0f);
            // Every ninth t is exactly zero.
            c[6][k] = k % 9 == 0 ? 0.0f : any(0.0f, 1.0f);
        }
        std::vector<float> x(static_cast<std::size_t>(n)), y(x), z(x), level(x);
        grid_points_lanes(row, {c[0].data(), c[1].data(), c[2].data(), c[3].data(), c[4].data(), c[5].data(), c[6].data()},
                          x.data(), y.data(), z.data(), level.data(), n);
        for (int k = 0; k < n; ++k) {
            const Point w = worked_alone(row, c[0][k], c[1][k], c[2][k], c[3][k], c[4][k], c[5][k], c[6][k]);
            // Compared by bits, so 0 against -0 counts as a difference.
            const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
            if (!same(x[k], w.x) || !same(y[k], w.y) || !same(z[k], w.z) || !same(level[k], w.level)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
