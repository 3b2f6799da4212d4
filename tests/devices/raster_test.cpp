// Raster lines, spans and columns: exact pixel sets, pen styles, strict viewport clipping, XOR,
// and lines reaching far off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <vector>
#include <random>

#include "devices/raster.h"
#include "devices/screen_fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class Raster : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        open(7);
    }
};

// The line walk as described, written plainly: step along the longer axis, error term from half
// the longer extent, one pixel per step; for mostly horizontal lines the pixels of one row form a
// run. Returns the pixels, and for each pixel the length of its run (1 for vertical walks).
std::map<std::pair<int, int>, int> reference_line(int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> pts;
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const bool horizontal = dx > dy;
    const int longer = horizontal ? dx : dy, shorter = horizontal ? dy : dx;
    int err = longer / 2, x = x0, y = y0;
    for (int i = 0; i <= longer; ++i) {
        pts.push_back({x, y});
        err -= shorter;
        if (err < 0) {
            err += longer;
            if (horizontal) y += sy; else x += sx;
        }
        if (horizontal) x += sx; else y += sy;
    }
    std::map<std::pair<int, int>, int> out;
    for (std::size_t i = 0; i < pts.size();) {
        std::size_t j = i;
        while (horizontal && j + 1 < pts.size() && pts[j + 1].second == pts[i].second) ++j;
        for (std::size_t k = i; k <= j; ++k) out[pts[k]] = int(j - i + 1);
        i = j + 1;
    }
    return out;
}

// What the reference draws inside the viewport in the normal pen.
Pixels reference_visible(int x0, int y0, int x1, int y1) {
    const DeviceState& d = current_device;
    Pixels s;
    for (const auto& [p, run] : reference_line(x0, y0, x1, y1))
        if (p.first > d.viewport_x && p.first < d.viewport_width && p.second > d.viewport_y &&
            p.second < d.viewport_height)
            s.insert(p);
    return s;
}

TEST_F(Raster, LinesInEveryOctantLightTheirBresenhamPixels) {
    struct Case {
        int x0, y0, x1, y1;
        Pixels expected;
    };
    const Case cases[] = {
        // dx 4, dy 2: the error starts at 2 and goes below zero after the 2nd and 4th pixels, so
        // the minor axis steps there; each direction walks from its own start.
        {10, 10, 14, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {14, 12, 10, 10, {{14, 12}, {13, 12}, {12, 11}, {11, 11}, {10, 10}}},
        {10, 12, 14, 10, {{10, 12}, {11, 12}, {12, 11}, {13, 11}, {14, 10}}},
        {14, 10, 10, 12, {{14, 10}, {13, 10}, {12, 11}, {11, 11}, {10, 12}}},
        // dy 4, dx 2, and the diagonal, walk as vertical lines.
        {10, 10, 12, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
        {12, 14, 10, 10, {{12, 14}, {12, 13}, {11, 12}, {11, 11}, {10, 10}}},
        {10, 14, 12, 10, {{10, 14}, {10, 13}, {11, 12}, {11, 11}, {12, 10}}},
        {12, 10, 10, 14, {{12, 10}, {12, 11}, {11, 12}, {11, 13}, {10, 14}}},
        {20, 20, 23, 23, {{20, 20}, {21, 21}, {22, 22}, {23, 23}}},
        {30, 5, 30, 5, {{30, 5}}},
    };
    for (const Case& c : cases) {
        frame().reset(frame().mode);
        draw_line(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(lit(), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST_F(Raster, RandomLinesMatchThePlainWalkInsideTheViewport) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-300, 900);
    set_viewport(true);
    for (int n = 0; n < 300; ++n) {
        const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        frame().reset(frame().mode);
        draw_line(x0, y0, x1, y1);
        ASSERT_EQ(lit(), reference_visible(x0, y0, x1, y1)) << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

TEST_F(Raster, ClippingIsStrictAtTheViewportBorder) {
    set_viewport(true);  // origin (160, 16), size 640 x 480
    draw_line(160, 100, 170, 100);
    EXPECT_EQ(at(160, 100), 0);
    EXPECT_EQ(at(161, 100), 1);
    frame().reset(frame().mode);
    draw_line(200, 16, 200, 20);
    EXPECT_EQ(at(200, 16), 0);
    EXPECT_EQ(at(200, 17), 1);
    frame().reset(frame().mode);
    draw_span(150, 170, 16);  // a row on the border
    draw_column(160, 30, 40, 0x80);  // a column on the border
    EXPECT_TRUE(lit().empty());
}

TEST_F(Raster, DottedSpansSkipEveryOtherPixelButAOnePixelSpanIsSolid) {
    current_device.pen_style = PEN_DOTTED;
    draw_span(16, 23, 50);
    for (int x = 16; x <= 23; ++x) EXPECT_EQ(at(x, 50), (x & 1) ? 1 : 0) << x;
    draw_span(40, 40, 60);  // even column: the dotted mask would miss it
    EXPECT_EQ(at(40, 60), 1);
    draw_span(42, 43, 60);  // two pixels are dotted
    EXPECT_EQ(at(42, 60), 0);
    EXPECT_EQ(at(43, 60), 1);
}

TEST_F(Raster, DottedVerticalLinesStartOnTheNextEvenRow) {
    current_device.pen_style = PEN_DOTTED;
    draw_column(100, 31, 38, 0x80 >> (100 & 7));
    EXPECT_EQ(lit(), (Pixels{{100, 32}, {100, 34}, {100, 36}, {100, 38}}));
    frame().reset(frame().mode);
    draw_line(50, 10, 50, 15);
    EXPECT_EQ(lit(), (Pixels{{50, 10}, {50, 12}, {50, 14}}));
    // A line of no length is a column of one row: nothing on an odd row, its pixel on an even one;
    // a row two pixels long is a dotted span.
    frame().reset(frame().mode);
    draw_line(61, 11, 61, 11);
    draw_line(63, 12, 63, 12);
    draw_line(64, 13, 65, 13);
    EXPECT_EQ(lit(), (Pixels{{63, 12}, {65, 13}}));
}

TEST_F(Raster, XorDrawingTwiceRestoresTheFrameBitForBit) {
    for (int y = 100; y < 140; ++y) draw_span(100, 180, y);
    current_device.colour = 5;
    draw_line(90, 95, 200, 150);
    const std::vector<uint8_t> before = frame().pixels;
    current_device.xor_drawing = true;
    current_device.colour = 9;
    for (int k = 0; k < 2; ++k) {
        draw_line(80, 150, 210, 90);
        draw_line(120, 80, 130, 160);
    }
    EXPECT_EQ(frame().pixels, before);
}

TEST_F(Raster, FarLinesAreClippedBeforeTheyAreWalked) {
    set_viewport(true);
    // A reference walk 200000 pixels long still fits a test; the clipped walk must agree.
    draw_line(-100000, -39920, 100000, 40080);
    EXPECT_EQ(lit(), reference_visible(-100000, -39920, 100000, 40080));
    EXPECT_FALSE(lit().empty());
    // Ends a thousand million pixels away: only the visible part costs anything.
    frame().reset(frame().mode);
    draw_line(-1073741824, 240, 1073741824, 250);
    const Pixels p = lit();
    ASSERT_EQ(p.size(), 479u);  // columns 161 to 639
    EXPECT_EQ(p.begin()->first, 161);
}

TEST_F(Raster, ThickPenDoublesPixelsOnTwoColourCards) {
    open(1);  // CGA: each pixel also sets its left neighbour
    current_device.ops.set_colour(3);
    draw_span(21, 21, 50);
    EXPECT_EQ(lit(), (Pixels{{20, 50}, {21, 50}}));
    open(4);  // MCGA: each byte again on the next row
    current_device.ops.set_colour(3);
    draw_span(21, 21, 50);
    EXPECT_EQ(lit(), (Pixels{{21, 50}, {21, 51}}));
    open(2);  // Hercules: both
    current_device.ops.set_colour(3);
    draw_span(21, 21, 50);
    EXPECT_EQ(lit(), (Pixels{{20, 50}, {21, 50}, {20, 51}, {21, 51}}));
}

// The screens' lines and spans set pixels in the frame themselves; a writer the raster does not
// know takes every byte through the device's writer. Both must leave the same frame, for every
// memory layout, pen, colour, drawing mode and viewport, on and far off the screen.
void (*wrapped_writer)(int, int, int) = nullptr;
void through_the_writer(int byte_column, int row, int mask) { wrapped_writer(byte_column, row, mask); }

TEST_F(Raster, FramePenLeavesTheFrameTheDevicesWriterLeaves) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> coord(-200, 900), colour(0, 255), coin(0, 1);
    for (int slot : {1, 3, 7, 9}) {
        for (int style : {PEN_SOLID, PEN_DOTTED, PEN_NORMAL}) {
            open(slot);
            const bool viewport = coin(rng), x_or = coin(rng);
            // Every fourth line long, the others short as a drawing's segments are.
            std::vector<std::array<int, 5>> strokes;
            for (int n = 0; n < 200; ++n) {
                const int x0 = coord(rng), y0 = coord(rng);
                const int reach = n % 4 == 0 ? 1000 : 12;
                strokes.push_back({x0, y0, x0 + coord(rng) % reach, y0 + coord(rng) % reach, colour(rng)});
            }
            std::vector<uint8_t> frames[2];
            for (int pass = 0; pass < 2; ++pass) {
                frame().reset(frame().mode);
                wrapped_writer = current_device.ops.write_pixels;
                if (pass == 1) current_device.ops.write_pixels = through_the_writer;
                set_viewport(viewport);
                current_device.pen_style = style, current_device.xor_drawing = x_or;
                for (const auto& [x0, y0, x1, y1, c] : strokes) {
                    current_device.colour = c;
                    draw_line(x0, y0, x1, y1);
                    draw_span(x0, x1, y1 + 240);
                }
                frames[pass] = frame().pixels;
                current_device.ops.write_pixels = wrapped_writer;
            }
            ASSERT_EQ(frames[0], frames[1]) << "slot " << slot << " style " << style << " viewport " << viewport
                                            << " xor " << x_or;
            EXPECT_NE(std::count(frames[0].begin(), frames[0].end(), 0), std::ptrdiff_t(frames[0].size()));
        }
    }
}

}  // namespace
