// The laser printer's shaded triangles.
#include "devices/hardcopy/laser_shading.h"

#include <algorithm>
#include <cmath>

#include "devices/fill_triangle.h"

namespace {

// A 4 x 8 ordered-dither threshold matrix: each of 0 to 31 once, neighbours far apart in order,
// so that every density spreads its dots evenly over the cell.
constexpr std::array<std::array<int, 8>, 4> THRESHOLDS{{
    {0, 16, 4, 20, 1, 17, 5, 21},
    {24, 8, 28, 12, 25, 9, 29, 13},
    {6, 22, 2, 18, 7, 23, 3, 19},
    {30, 14, 26, 10, 31, 15, 27, 11},
}};

}  // namespace

std::array<uint8_t, 4> laser_dither_rows(int dots) {
    std::array<uint8_t, 4> rows{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            if (THRESHOLDS[std::size_t(r)][std::size_t(c)] < dots) rows[std::size_t(r)] |= uint8_t(0x80u >> c);
    return rows;
}

void laser_shaded_triangle(int column1, int row1, int column2, int row2, int column3, int row3, float intensity) {
    const float lit = std::clamp(std::isfinite(intensity) ? intensity : 0.0f, 0.0f, 1.0f);
    ShadePattern pattern;
    pattern.kind = ShadePattern::Kind::mono;
    pattern.bytes = laser_dither_rows(int(std::lround((1.0f - lit) * 32.0f)));
    fill_triangle({column1, row1}, {column2, row2}, {column3, row3}, pattern);
}
