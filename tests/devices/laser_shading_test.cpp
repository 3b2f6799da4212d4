// The laser printer's shaded triangles: 33 densities of an ordered dither, each a superset of the
// lighter ones, ink where the face is dark.
#include <gtest/gtest.h>

#include <bit>

#include "devices/hardcopy/laser_shading.h"

namespace {

int dots_of(const std::array<uint8_t, 4>& rows) {
    int n = 0;
    for (uint8_t r : rows) n += std::popcount(unsigned(r));
    return n;
}

TEST(LaserShading, EveryDensityInksItsDotsAndKeepsTheLighterOnes) {
    std::array<uint8_t, 4> lighter{};
    for (int dots = 0; dots <= 32; ++dots) {
        const std::array<uint8_t, 4> rows = laser_dither_rows(dots);
        EXPECT_EQ(dots_of(rows), dots);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(rows[std::size_t(r)] & lighter[std::size_t(r)], lighter[std::size_t(r)]) << dots;
        lighter = rows;
    }
    EXPECT_EQ(laser_dither_rows(32), (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(LaserShading, HalfADensitySpreadsOverEveryRowAndColumn) {
    const std::array<uint8_t, 4> rows = laser_dither_rows(16);
    for (uint8_t r : rows) EXPECT_EQ(std::popcount(unsigned(r)), 4);
    unsigned columns = 0;
    for (uint8_t r : rows) columns |= r;
    EXPECT_EQ(columns, 0xFFu);
}

}  // namespace
