// The 24 device slots: menu texts, extents and aspects, and which slots have screen operations.
#include <gtest/gtest.h>

#include <cstring>

#include "devices/graphics_device.h"
#include "devices/screen_operations.h"

namespace {

// One expected row per device slot: the menu text and the width, height and aspect the table must
// hold.
struct Row {
    int slot;
    const char* text;
    int width, height;
    float aspect;
};

// Sizing the array by DEVICE_SLOTS means a table smaller than these 24 rows fails to compile,
// since the initializers would be too many.
const Row EXPECTED[DEVICE_SLOTS] = {
    {0, "", 1, 1, 1.0f},
    {1, "&CGA        2 col/200 line", 640, 200, 0.75f},
    {2, "&Hercules   2 col/348 line", 720, 348, 0.75f},
    {3, "EGA m&Ono   2 col/350 line", 640, 350, 0.75f},
    {4, "&MCGA       2 col/480 line", 640, 480, 0.75f},
    {5, "&Low EGA   16 col/200 line", 640, 200, 0.75f},
    {6, "&EGA       16 col/350 line", 640, 350, 0.75f},
    {7, "&VGA       16 col/480 line", 640, 480, 0.75f},
    {8, "&200 line/256 col VGA", 320, 200, 0.75f},
    {9, "&480 line/256 col VGA", 640, 480, 0.75f},
    {10, "&NONE", 1, 1, 1.0f},
    {11, "&Epson 80 dpi", 640, 576, 1.0f},
    {12, "epson l&Q series 180 dpi", 1440, 1440, 1.0f},
    {13, "&IBM graphics", 480, 576, 1.0f},
    {14, "&Hewlett-Packard", 7200, 7200, 1.0f},
    {15, "&Tektronix 4010", 4096, 3072, 0.75f},
    {16, "&Bidirectional Tektronix", 4096, 3072, 0.75f},
    {17, "&ReGIS", 540, 480, 0.75f},
    {18, "&Postscript", 576, 576, 1.0f},
    {19, "&Laserjet 150 dpi", 1200, 1200, 1.0f},
    {20, "laserjet &300 dpi", 2400, 2400, 1.0f},
    {21, "&DXF file", 1000, 1000, 1.0f},
    // Beyond the original table: the PDF and SVG files.
    {22, "pd&F file", 2000, 2000, 1.0f},
    {23, "&SVG file", 2000, 2000, 1.0f},
};

// The aspect is compared exactly: 0.75 and 1.0 are exact in a float, so no tolerance is needed.
TEST(DeviceTable, EverySlotHasItsTextExtentAndAspect) {
    for (const Row& r : EXPECTED) {
        const GraphicsDevice& d = device_table[std::size_t(r.slot)];
        EXPECT_STREQ(d.menu_text, r.text) << "slot " << r.slot;
        EXPECT_EQ(d.width, r.width) << "slot " << r.slot;
        EXPECT_EQ(d.height, r.height) << "slot " << r.slot;
        EXPECT_EQ(d.aspect, r.aspect) << "slot " << r.slot;
    }
}

// Even the empty slot 0 and the NONE slot 10 must have all nine function pointers set, so no
// operation pointer in any slot is null.
TEST(DeviceTable, EverySlotFillsAllNineOperations) {
    for (const GraphicsDevice& d : device_table) {
        const DeviceOps& o = d.ops;
        EXPECT_TRUE(o.move_to && o.draw_to && o.open && o.close && o.clear && o.set_colour && o.pen_up &&
                    o.draw_text && o.write_pixels)
            << d.menu_text;
    }
}

// The nine screen slots share one line-drawing routine, while slots 0 and 10 point at the no_move
// and no_pixels operations.
TEST(DeviceTable, ScreenSlotsDrawAndNoDeviceSlotsDoNothing) {
    for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(device_table[std::size_t(slot)].ops.draw_to, &screen_draw_to);
    for (int slot : {0, 10}) {
        EXPECT_EQ(device_table[std::size_t(slot)].ops.draw_to, &no_move);
        EXPECT_EQ(device_table[std::size_t(slot)].ops.write_pixels, &no_pixels);
    }
}

// Hercules is checked against the 16-colour VGA slot: four of its operations are its own, but it
// draws lines with the same routine.
TEST(DeviceTable, HerculesHasItsOwnOpenCloseColourAndPenUp) {
    const DeviceOps& h = device_table[HERCULES_SLOT].ops;
    const DeviceOps& v = device_table[VGA_16_SLOT].ops;
    EXPECT_NE(h.open, v.open);
    EXPECT_NE(h.close, v.close);
    EXPECT_NE(h.set_colour, v.set_colour);
    EXPECT_NE(h.pen_up, v.pen_up);
    EXPECT_EQ(h.draw_to, v.draw_to);
}

}  // namespace
