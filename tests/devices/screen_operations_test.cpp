// The screen's pen operations through the view transform, the stroke font's format and text,
// and the clamp of mapped points far beyond the screen.
#include <gtest/gtest.h>

#include <limits>

#include "devices/raster.h"
#include "devices/screen_fixture.h"
#include "devices/stroke_font.h"

namespace {

class ScreenOperations : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        open(7);
        set_viewport(true);
        // One world unit a device unit, from the drawing area's bottom left.
        set_horizontal_range(0.0f, view_settings.area_width);
        set_vertical_range(0.0f, view_settings.area_height);
    }
};

TEST_F(ScreenOperations, MappedPointsAreTheViewportOriginPlusUAndTheHeightLessV) {
    current_device.ops.move_to(10.0f, 20.0f);
    EXPECT_EQ(current_device.point_x, 170);
    EXPECT_EQ(current_device.point_y, 460);
    EXPECT_FALSE(current_device.pen_is_up);
    // Truncation goes towards zero on both sides.
    current_device.ops.move_to(-2.7f, 3.9f);
    EXPECT_EQ(current_device.point_x, 158);
    EXPECT_EQ(current_device.point_y, 477);
}

TEST_F(ScreenOperations, AfterPenUpTheNextDrawOnlyMoves) {
    current_device.ops.pen_up();
    current_device.ops.draw_to(10.0f, 20.0f);
    EXPECT_TRUE(lit().empty());
    current_device.ops.draw_to(15.0f, 20.0f);
    EXPECT_EQ(lit().size(), 6u);
    EXPECT_EQ(current_device.point_x, 175);
}

TEST_F(ScreenOperations, PointsBeyondTheIntegerRangeAreClampedBeforeTruncation) {
    EXPECT_EQ(device_column(3.0e38f), 160 + 1073741824);
    EXPECT_EQ(device_column(-std::numeric_limits<float>::infinity()), 160 - 1073741824);
    EXPECT_EQ(device_row(std::numeric_limits<float>::quiet_NaN()), 480);
    // A perspective point just in front of the eye maps enormously far; the line to it is drawn
    // across the visible part and ends.
    view_settings.sin_elevation = 0.0f;
    view_settings.cos_elevation = 1.0f;
    view_settings.eye_y = 0.0f;
    view_settings.eye_z = 1000.0f;
    current_device.ops.pen_up();
    current_device.ops.draw_to(200.0f, 200.0f);
    set_rotation(0.0f, 0.0f, 999.99f, 0.0f, 0.0f, 0.0f);
    current_device.ops.draw_to(200.0f, 200.0f);
    EXPECT_FALSE(lit().empty());
}

TEST(StrokeFont, IndexHoldsRunningTotalsOfNinetyFiveCharacters) {
    const StrokeFont& f = stroke_font();
    EXPECT_EQ(f.index[0], 0);
    EXPECT_EQ(f.index[96], 0);
    int total = 0;
    for (int k = 1; k <= 95; ++k) {
        total += stroke_byte_count(k + 31);
        EXPECT_EQ(f.index[std::size_t(k)], total) << "entry " << k;
    }
    EXPECT_EQ(std::size_t(total), f.bytes.size());
    EXPECT_EQ(stroke_byte_count(' '), 0);
    // Every printable character but the space draws something, and no glyph starts or ends by
    // lifting the pen.
    for (int c = 33; c <= 126; ++c) {
        const int from = f.index[std::size_t(c - 32)], to = f.index[std::size_t(c - 31)];
        ASSERT_GT(to - from, 1) << char(c);
        EXPECT_NE(f.bytes[std::size_t(from)], 0) << char(c);
        EXPECT_NE(f.bytes[std::size_t(to - 1)], 0) << char(c);
    }
}

TEST_F(ScreenOperations, StrokeTextAdvancesAFixedCellAndSkipsControlCodes) {
    current_device.ops.move_to(100.0f, 200.0f);
    const float start = current_device.text_u;
    current_device.ops.draw_text("A\x01\x7f\xc8");  // A, a control code, 127, a code above 127
    // A and character 127 advance; the others are ignored.
    EXPECT_NEAR(current_device.text_u - start, 2.0f * view_settings.area_width / 64.0f, 0.05f);
    // The glyph lies right of and below the text position, within one cell.
    const float cell_w = view_settings.area_width / 64.0f, cell_h = view_settings.area_height / 30.0f;
    for (const auto& [x, y] : lit()) {
        EXPECT_GE(x, 260);
        EXPECT_LE(x, 260 + int(cell_w));
        EXPECT_GE(y, 280);
        EXPECT_LE(y, 280 + int(cell_h) + 1);
    }
    EXPECT_GT(lit().size(), 10u);
}

}  // namespace
