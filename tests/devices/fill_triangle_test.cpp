// The triangle fill against a plain per-pixel inside test, its clipping, and the shade levels of
// each display class.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "devices/fill_triangle.h"
#include "devices/shade_levels.h"
#include "devices/screen_fixture.h"

namespace {

// Signed distances of a pixel centre from the three edges, positive inside; the smallest.
double inside_distance(DevicePixel a, DevicePixel b, DevicePixel c, int x, int y) {
    const double area = double(b.x - a.x) * double(c.y - a.y) - double(b.y - a.y) * double(c.x - a.x);
    const double sign = area > 0 ? 1.0 : -1.0;
    auto edge = [&](DevicePixel p, DevicePixel q) {
        const double ex = double(q.x - p.x), ey = double(q.y - p.y);
        const double len = std::hypot(ex, ey);
        return sign * (ex * double(y - p.y) - ey * double(x - p.x)) / len;
    };
    return std::min({edge(a, b), edge(b, c), edge(c, a)});
}

class FillTriangleTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        open(9);  // 640 x 480, a byte a pixel: the fill's colour is read back as it was written
        set_viewport(true);
    }
    ShadePattern solid(int colour) {
        ShadePattern p;
        p.colour = colour;
        return p;
    }
    bool in_viewport(int x, int y) const {
        const DeviceState& d = current_device;
        return y > d.viewport_y && y < d.viewport_height && x > d.viewport_x && x < d.viewport_width;
    }
    // Pixels well inside must be filled; pixels filled must lie within a pixel of the triangle.
    void expect_matches_inside_test(DevicePixel a, DevicePixel b, DevicePixel c) {
        int missing = 0, stray = 0;
        for (int y = 0; y < frame().height(); ++y)
            for (int x = 0; x < frame().width(); ++x) {
                const double dist = inside_distance(a, b, c, x, y);
                const bool filled = at(x, y) == 5;
                if (!filled && dist >= 1.0 && in_viewport(x, y)) ++missing;
                if (filled && (dist < -1.0 || !in_viewport(x, y))) ++stray;
            }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(stray, 0);
    }
};

TEST_F(FillTriangleTest, RandomTrianglesMatchThePerPixelInsideTest) {
    std::mt19937 random(20);
    std::uniform_int_distribution<int> across(-100, 740), down(-100, 580);
    for (int k = 0; k < 60; ++k) {
        std::fill(frame().pixels.begin(), frame().pixels.end(), 0);
        const DevicePixel a{across(random), down(random)}, b{across(random), down(random)},
            c{across(random), down(random)};
        SCOPED_TRACE(::testing::Message() << a.x << "," << a.y << " " << b.x << "," << b.y << " " << c.x << ","
                                          << c.y);
        fill_triangle(a, b, c, solid(5));
        expect_matches_inside_test(a, b, c);
    }
}

// A vertex a billion pixels away: the visible part is filled as the inside test says, at once.
TEST_F(FillTriangleTest, FarVerticesAreClippedBeforeTheWalk) {
    const DevicePixel cases[][3] = {
        {{320, -1000000000}, {-1000000000, 1000000000}, {1000000000, 1000000000}},
        {{100, 100}, {2000000000, 150}, {120, 300}},
        {{-5, -5}, {-3, 470}, {-1, 200}},  // wholly left of the viewport: nothing
    };
    for (const auto& t : cases) {
        std::fill(frame().pixels.begin(), frame().pixels.end(), 0);
        fill_triangle(t[0], t[1], t[2], solid(5));
        expect_matches_inside_test(t[0], t[1], t[2]);
    }
}

TEST_F(FillTriangleTest, FlatAndDegenerateTrianglesStayOnTheirRowAndColumn) {
    fill_triangle({210, 50}, {240, 50}, {225, 50}, solid(5));  // one row
    fill_triangle({260, 20}, {260, 90}, {260, 40}, solid(5));  // one column
    for (int y = 0; y < frame().height(); ++y)
        for (int x = 0; x < frame().width(); ++x) {
            const bool expected = (y == 50 && x >= 210 && x <= 240) || (x == 260 && y >= 20 && y <= 90);
            ASSERT_EQ(at(x, y) == 5, expected) << x << "," << y;
        }
}

TEST_F(FillTriangleTest, EdgeWalkersAgreeWithTheRoundedEdgeColumn) {
    // A long thin sliver: each row's span runs exactly between the two rounded edge columns.
    const DevicePixel a{217, 30}, b{603, 41}, c{221, 400};  // inside the viewport
    fill_triangle(a, b, c, solid(5));
    for (int y = 31; y < 400; ++y) {
        const int64_t left = edge_column(a, c, y);
        const int64_t right = y <= 41 ? edge_column(a, b, y) : edge_column(b, c, y);
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(at(x, y) == 5, x >= std::min(left, right) && x <= std::max(left, right)) << x << "," << y;
    }
}

struct ClassLevels {
    int slot, levels;
};

TEST_F(FillTriangleTest, EachDisplayClassHasItsLevels) {
    for (const ClassLevels c : {ClassLevels{1, 16}, {2, 16}, {3, 16}, {4, 16}, {5, 14}, {6, 14}, {7, 15}, {8, 64},
                                {9, 64}, {11, 16}, {19, 16}}) {
        reset_device_for_tests();
        begin_output(c.slot);
        EXPECT_EQ(shade_level_count(), c.levels) << "slot " << c.slot;
    }
}

TEST_F(FillTriangleTest, GreyPalettesAreLoadedAndMarkedStale) {
    prepare_shade_palette();
    EXPECT_TRUE(current_device.palette_stale);
    EXPECT_EQ(frame().palette[8], (Rgb{0, 0, 0}));
    EXPECT_EQ(frame().palette[71], (Rgb{255, 255, 255}));
    EXPECT_EQ(frame().palette[40].r, dac_to_display(32));
    EXPECT_EQ(shade_pattern(63).colour, 71);
    EXPECT_EQ(shade_pattern(99).colour, 71);  // clamped to the brightest level

    reset_device_for_tests();
    open(VGA_16_SLOT);
    const Rgb background = frame().palette[0];
    prepare_shade_palette();
    EXPECT_EQ(frame().palette[0], background);
    EXPECT_EQ(frame().palette[1].r, dac_to_display(21));
    EXPECT_EQ(frame().palette[15].r, dac_to_display(63));
    EXPECT_EQ(shade_pattern(0).colour, 1);
    EXPECT_EQ(shade_pattern(14).colour, 15);
    clear_drawing_area();
    EXPECT_FALSE(current_device.palette_stale);
    EXPECT_EQ(frame().palette[1], ega_colour_rgb(settings.colours[1] & 63));
}

// Counts the lit pixels of every 8 x 4 cell of a filled rectangle on a one-bit screen.
TEST_F(FillTriangleTest, MonochromeBrightestIsSolidAndDarkestOneDotPerCell) {
    reset_device_for_tests();
    open(4);  // MCGA, two colours
    set_viewport(true);
    for (const int level : {0, 15}) {
        std::fill(frame().pixels.begin(), frame().pixels.end(), 1);  // what was there is replaced
        fill_triangle({0, 0}, {639, 0}, {639, 479}, shade_pattern(level));
        fill_triangle({0, 0}, {0, 479}, {639, 479}, shade_pattern(level));
        const int first_y = (current_device.viewport_y + 4) / 4 * 4;
        const int first_x = (current_device.viewport_x + 8) / 8 * 8;
        for (int cy = first_y; cy < 400; cy += 4)
            for (int cx = first_x; cx < 600; cx += 8) {
                int count = 0;
                for (int y = cy; y < cy + 4; ++y)
                    for (int x = cx; x < cx + 8; ++x) count += at(x, y);
                ASSERT_EQ(count, level == 15 ? 32 : 1) << "level " << level << " cell " << cx << "," << cy;
            }
    }
}

TEST_F(FillTriangleTest, EgaDitherUsesColoursEightToElevenFromTwoPlanes) {
    reset_device_for_tests();
    open(6);
    set_viewport(true);
    fill_triangle({0, 0}, {639, 0}, {639, 349}, shade_pattern(7));  // AA 55 / 55 AA
    // Even rows: plane 0 AA, plane 1 55; odd rows the reverse: colours 9 and 10 alternate.
    EXPECT_EQ(at(600, 100), 9);
    EXPECT_EQ(at(601, 100), 10);
    EXPECT_EQ(at(600, 101), 10);
    EXPECT_EQ(at(601, 101), 9);
    fill_triangle({0, 0}, {639, 0}, {639, 349}, shade_pattern(13));
    EXPECT_EQ(at(600, 100), 11);
}

TEST_F(FillTriangleTest, PrintersInvertTheLevel) {
    reset_device_for_tests();
    begin_output(11);
    EXPECT_EQ(shade_pattern(15).bytes, MONO_DITHER[0]);
    EXPECT_EQ(shade_pattern(0).bytes, MONO_DITHER[15]);
}

}  // namespace
