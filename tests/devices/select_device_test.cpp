// Selecting a slot: the flags, the device ratio, the character cell and the drawing area, and the
// extent the view transform is told.
#include <gtest/gtest.h>

#include "devices/screen_fixture.h"
#include "views/point_recorder.h"
#include "views/project_point.h"

namespace {

// Adds nothing to ScreenTest, so every test here runs with that fixture's setup.
class SelectDevice : public ScreenTest {};

// One slot's expected cell size and the inclusive corners of its drawing area.
struct ScreenGeometry {
    int slot;
    int cell_width, cell_height;
    int left, top, right, bottom;
};

// Cell width 9 on Hercules, 4 on the 320-wide mode, else 8; height min(16, (H + 4) / 25); the left
// quarter ((W + 1) / 4) and one text row stay for the menus.
const ScreenGeometry SCREENS[] = {
    {1, 8, 8, 160, 8, 639, 199},   {2, 9, 14, 180, 14, 719, 347}, {3, 8, 14, 160, 14, 639, 349},
    {4, 8, 16, 160, 16, 639, 479}, {5, 8, 8, 160, 8, 639, 199},   {6, 8, 14, 160, 14, 639, 349},
    {7, 8, 16, 160, 16, 639, 479}, {8, 4, 8, 80, 8, 319, 199},    {9, 8, 16, 160, 16, 639, 479},
};

// For slot 4 (640 by 480): left is (640 + 1) / 4 = 160, the cell height is min(16, 484 / 25 = 19)
// = 16, so top is 16, and right and bottom are 639 and 479.
TEST_F(SelectDevice, ScreenSlotsGiveTheirCellAndDrawingArea) {
    for (const ScreenGeometry& g : SCREENS) {
        // The reset comes before each slot, so a right edge kept from the previous slot cannot
        // leak into the next row.
        reset_device_for_tests();
        select_device(g.slot);
        const DeviceState& d = current_device;
        EXPECT_EQ(d.cell_width, g.cell_width) << "slot " << g.slot;
        EXPECT_EQ(d.cell_height, g.cell_height) << "slot " << g.slot;
        EXPECT_EQ(d.area_left, g.left) << "slot " << g.slot;
        EXPECT_EQ(d.area_top, g.top) << "slot " << g.slot;
        EXPECT_EQ(d.area_right, g.right) << "slot " << g.slot;
        EXPECT_EQ(d.area_bottom, g.bottom) << "slot " << g.slot;
        // The view transform is told right minus left, so slot 4 gives 639 - 160 = 479 rather than
        // the 480 pixels covered.
        EXPECT_EQ(view_settings.area_width, float(g.right - g.left)) << "slot " << g.slot;
        EXPECT_EQ(view_settings.area_height, float(g.bottom - g.top)) << "slot " << g.slot;
    }
}

TEST_F(SelectDevice, PrinterSlotsDrawOnTheWholeDevice) {
    select_device(14);
    const DeviceState& d = current_device;
    EXPECT_EQ(d.area_left, 0);
    EXPECT_EQ(d.area_top, 0);
    EXPECT_EQ(d.area_right, 7199);
    EXPECT_EQ(d.area_bottom, 7199);
    // Unlike the screens, the printer's extent is the full count 7200, one more than right minus
    // left.
    EXPECT_EQ(view_settings.area_width, 7200.0f);
    EXPECT_EQ(view_settings.area_height, 7200.0f);
}

TEST_F(SelectDevice, TheRightEdgeIsKeptWhileTheLeftEdgeIsSet) {
    select_device(7);
    current_device.area_right = 600;  // a saved setting
    // Slot 9 has the same right edge 639 as slot 7, so reading 600 shows the edge was kept rather
    // than recomputed.
    select_device(9);
    EXPECT_EQ(current_device.area_right, 600);
    select_device(11);  // a printer puts the left edge at 0 ...
    select_device(7);   // ... so the screen takes its full width again
    EXPECT_EQ(current_device.area_right, 639);
}

TEST_F(SelectDevice, FlagsFollowTheSlot) {
    struct Flags {
        int slot;
        bool mono, planar16, colour256, ega_mono_mcga, planar, fine_line;
    };
    const Flags table[] = {
        {1, true, false, false, false, false, false},  {3, true, false, false, true, true, false},
        {4, true, false, false, true, true, false},    {5, false, true, false, false, true, false},
        {7, false, true, false, false, true, false},   {8, false, false, true, false, false, false},
        {9, false, false, true, false, false, false},  {11, true, false, false, false, false, false},
        {20, true, false, false, false, false, true},  {21, true, false, false, false, false, true},
    };
    // No reset between rows, so each row also checks that the previous slot's flags were cleared.
    for (const Flags& f : table) {
        select_device(f.slot);
        const DeviceState& d = current_device;
        EXPECT_EQ(d.monochrome, f.mono) << f.slot;
        EXPECT_EQ(d.planar16, f.planar16) << f.slot;
        EXPECT_EQ(d.colour256, f.colour256) << f.slot;
        EXPECT_EQ(d.ega_mono_mcga, f.ega_mono_mcga) << f.slot;
        EXPECT_EQ(d.planar, f.planar) << f.slot;
        EXPECT_EQ(d.fine_line, f.fine_line) << f.slot;
    }
}

TEST_F(SelectDevice, DeviceRatioIsWidthOverHeightTimesAspect) {
    select_device(7);
    // These values fit one aspect factor of 0.75: 640 / 480 × 0.75 = 1.0 here, and 640 / 200 ×
    // 0.75 = 2.4 for slot 1.
    EXPECT_FLOAT_EQ(current_device.ratio, 1.0f);
    select_device(1);
    EXPECT_FLOAT_EQ(current_device.ratio, 2.4f);
    select_device(15);
    EXPECT_FLOAT_EQ(current_device.ratio, 1.0f);
}

TEST_F(SelectDevice, OutOfRangeSlotsMeanNoDevice) {
    select_device(24);  // one past the SVG file
    EXPECT_EQ(current_device.slot, 0);
    select_device(-3);
    EXPECT_EQ(current_device.slot, 0);
}

TEST_F(SelectDevice, AutomaticDetectionFindsTheSixteenColourVga) { EXPECT_EQ(detect_adapter(), 7); }

TEST_F(SelectDevice, BeginOutputOpensTheScreenAtItsSize) {
    // A result of 1 is expected, and the frame is 640 by 350, which matches slot 6's bottom edge
    // of 349 in the table.
    EXPECT_EQ(begin_output(6), 1);
    EXPECT_EQ(frame().width(), 640);
    EXPECT_EQ(frame().height(), 350);
    EXPECT_EQ(frame().text_columns, 80);
    EXPECT_EQ(frame().text_rows, 25);
}

TEST_F(SelectDevice, TheViewportStartsAtTheDrawingAreaOnlyOnScreens) {
    select_device(7);
    set_viewport(true);
    // On a screen the viewport's origin is the drawing area's corner (160, 16), but its size is
    // the whole 640 by 480 screen.
    EXPECT_EQ(current_device.viewport_x, 160);
    EXPECT_EQ(current_device.viewport_y, 16);
    EXPECT_EQ(current_device.viewport_width, 640);
    EXPECT_EQ(current_device.viewport_height, 480);
    // Turning the viewport off records that it was on and puts its origin back at 0.
    set_viewport(false);
    EXPECT_TRUE(current_device.viewport_was_on);
    EXPECT_EQ(current_device.viewport_x, 0);
    select_device(14);
    set_viewport(true);
    EXPECT_EQ(current_device.viewport_x, 0);
    EXPECT_EQ(current_device.viewport_y, 0);
}

TEST_F(SelectDevice, ProjectedPointsReachTheSelectedDevice) {
    open(7);
    set_viewport(true);
    // Ranges equal to the area's extent make one world unit one pixel, so the expected pixels can
    // be counted directly.
    set_horizontal_range(0.0f, view_settings.area_width);
    set_vertical_range(0.0f, view_settings.area_height);
    pen_up();
    // After pen_up the first point only sets the position.
    project_point(0.0f, 100.0f, 200.0f, END);  // moves only
    EXPECT_TRUE(lit().empty());
    project_point(0.0f, 110.0f, 200.0f, END);
    // (100, 200) is column 160 + 100, row 480 - 200.
    EXPECT_EQ(at(260, 280), 1);
    EXPECT_EQ(at(270, 280), 1);
    // The segment from column 260 to 270 on row 280 lights both ends and everything between, which
    // is 11 pixels.
    EXPECT_EQ(lit().size(), 11u);
}

}  // namespace
