// Screen rectangles (save, restore, clear, invert) with the text grid, the block layout they
// save, the palette's EGA-to-DAC rule, and clearing the drawing area.
#include <gtest/gtest.h>

#include "devices/raster.h"
#include "devices/screen_fixture.h"
#include "devices/screen_rects.h"
#include "devices/text_cells.h"

namespace {

class Rects : public ScreenTest {
protected:
    // Something in every colour and a few characters, so that a lost bit shows.
    void scribble() {
        for (int y = 0; y < frame().height(); ++y)
            for (int x = 0; x < frame().width(); ++x)
                frame().pixel(x, y) = uint8_t((x * 7 + y * 3) % (current_device.monochrome ? 2 : current_device.colour256 ? 256 : 16));
        for (int c = 0; c < 20; ++c) draw_cell_character(c, 3, char('A' + c), 1);
    }
};

TEST_F(Rects, SaveAndRestoreRoundTripInEveryFamilyWithTheText) {
    for (int slot : {1, 2, 4, 6, 7, 8, 9}) {
        open(slot);
        scribble();
        const Framebuffer before = frame();
        const int cw = current_device.cell_width, ch = current_device.cell_height;
        // From just past the middle of cell 1 to just past the middle of cell 12.
        const int left = cw + cw / 2 + 1, right = 12 * cw + cw / 2 + 1;
        const SavedRect saved = save_rect(left, 2 * ch + 3, right, 5 * ch);
        clear_rect(0, 0, frame().width() - 1, frame().height() - 1);
        EXPECT_EQ(frame().text_line(3), "") << "slot " << slot;
        ASSERT_EQ(restore_rect(saved), 1);
        // Only the saved block comes back: compare inside it.
        for (int y = 2 * ch + 3; y <= 5 * ch; ++y)
            for (int x = saved.left; x <= right; ++x)
                ASSERT_EQ(frame().pixel(x, y), before.pixel(x, y)) << "slot " << slot << " at " << x << "," << y;
        // Cells 2 to 12 have their middles inside the rectangle (cell 1 too where it widens to
        // whole bytes); cells 0 and 13 never.
        const std::string row = frame().text_line(3);
        EXPECT_NE(row.find("CDEFGHIJKLM"), std::string::npos) << "slot " << slot << ": " << row;
        EXPECT_EQ(row.find('A'), std::string::npos) << "slot " << slot;
        EXPECT_EQ(row.find('N'), std::string::npos) << "slot " << slot;
    }
}

TEST_F(Rects, SavedBlocksHoldRowsAndByteWidthThenTheLayoutsBytes) {
    struct Case {
        int slot;
        std::size_t size;  // 4 + rows * bytes * planes
    };
    // Columns 13..30 are bytes 1..3 on the one-bit layouts; 18 pixels on the 256-colour ones.
    const Case cases[] = {{4, 4 + 10 * 3}, {7, 4 + 10 * 3 * 4}, {9, 4 + 10 * 18}};
    for (const Case& c : cases) {
        open(c.slot);
        const SavedRect s = save_rect(13, 20, 30, 29);
        EXPECT_EQ(s.block.size(), c.size) << c.slot;
        EXPECT_EQ(saved_rect_size(13, 30, 10), c.size) << c.slot;
        EXPECT_EQ(s.block[0] | s.block[1] << 8, 10);
    }
    open(7);
    frame().pixel(8, 20) = 0b1010;  // the first pixel of byte 1: planes 1 and 3
    const SavedRect s = save_rect(8, 20, 15, 20);
    ASSERT_EQ(s.block.size(), 8u);
    EXPECT_EQ((std::vector<uint8_t>(s.block.begin() + 4, s.block.end())), (std::vector<uint8_t>{0x00, 0x80, 0x00, 0x80}));
}

TEST_F(Rects, RestoreElsewhereMovesTheTextByWholeCells) {
    open(7);
    text_cells.column = 0;
    draw_cell_character(2, 4, 'Q', 1);
    const SavedRect s = save_rect(16, 64, 31, 79);  // cells 2-3 of row 4
    ASSERT_EQ(restore_rect_at(s, 16 + 40 * 8, 64 + 3 * 16), 1);
    EXPECT_EQ(frame().cell(42, 7), 'Q');
    EXPECT_EQ(frame().pixel(16 + 320 + 1, 64 + 48 + 5), frame().pixel(17, 69));
}

TEST_F(Rects, AShortBlockIsRefused) {
    open(7);
    SavedRect s = save_rect(0, 0, 15, 3);
    s.block.resize(s.block.size() - 1);
    frame().pixel(0, 0) = 9;
    EXPECT_EQ(restore_rect(s), 0);
    EXPECT_EQ(frame().pixel(0, 0), 9);
    s.block.clear();
    EXPECT_EQ(restore_rect(s), 0);
}

TEST_F(Rects, ClearIsPixelExactAndBlanksTheCellsInside) {
    open(9);
    for (int c = 0; c < 10; ++c) draw_cell_character(c, 1, 'x', 1);
    frame().pixels.assign(frame().pixels.size(), 7);
    clear_rect(10, 16, 37, 31);
    EXPECT_EQ(at(9, 20), 7);
    EXPECT_EQ(at(10, 20), 0);
    EXPECT_EQ(at(37, 31), 0);
    EXPECT_EQ(at(38, 31), 7);
    EXPECT_EQ(at(20, 32), 7);
    // Middles at 4, 12, 20, 28, 36: cells 1 to 4 are inside columns 10..37.
    EXPECT_EQ(frame().text_line(1), "x    xxxxx");
}

TEST_F(Rects, InvertComplementsAndTwiceRestores) {
    open(7);
    frame().pixel(5, 5) = 1;
    invert_rect(0, 0, 9, 9);
    EXPECT_EQ(at(5, 5), 14);
    EXPECT_EQ(at(0, 0), 15);
    EXPECT_EQ(at(10, 0), 0);
    invert_rect(0, 0, 9, 9);
    EXPECT_EQ(at(5, 5), 1);
    open(4);
    invert_rect(0, 0, 3, 0);
    EXPECT_EQ(lit().size(), 4u);
    open(9);
    frame().pixel(1, 1) = 1;
    invert_rect(0, 0, 1, 1);
    EXPECT_EQ(at(1, 1), 14);  // the highlight stays among the role colours' complements
}

TEST(EgaColours, EachLevelComesFromItsPrimaryAndSecondaryBit) {
    struct Case {
        int colour;
        uint8_t r, g, b;
    };
    const Case cases[] = {
        {0, 0x00, 0x00, 0x00},  {1, 0x00, 0x00, 0x2A},  {8, 0x00, 0x00, 0x15},  {9, 0x00, 0x00, 0x3F},
        {2, 0x00, 0x2A, 0x00},  {16, 0x00, 0x15, 0x00}, {4, 0x2A, 0x00, 0x00},  {32, 0x15, 0x00, 0x00},
        {7, 0x2A, 0x2A, 0x2A},  {56, 0x15, 0x15, 0x15}, {63, 0x3F, 0x3F, 0x3F}, {36, 0x3F, 0x00, 0x00},
        {18, 0x00, 0x3F, 0x00}, {5, 0x2A, 0x00, 0x2A},  {62, 0x3F, 0x3F, 0x15}, {27, 0x00, 0x3F, 0x3F},
    };
    for (const Case& c : cases) {
        const auto l = ega_dac_levels(c.colour);
        EXPECT_EQ(l[0], c.r) << c.colour;
        EXPECT_EQ(l[1], c.g) << c.colour;
        EXPECT_EQ(l[2], c.b) << c.colour;
    }
    EXPECT_EQ(dac_to_display(0x3F), 255);
    EXPECT_EQ(dac_to_display(0x2A), 170);
    EXPECT_EQ(dac_to_display(0x15), 85);
}

TEST_F(Rects, SetPaletteShowsEachRoleInItsEgaColour) {
    open(7);
    settings.colours[3] = 36;
    settings.colours[12] = 100;  // out of range: only its six colour bits count
    set_palette();
    EXPECT_EQ(frame().palette[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(frame().palette[1], (Rgb{255, 255, 255}));
    EXPECT_EQ(frame().palette[3], (Rgb{255, 0, 0}));
    EXPECT_EQ(frame().palette[12], ega_colour_rgb(100 & 63));
    open(4);
    const Rgb on = frame().palette[1];
    settings.colours[1] = 4;
    set_palette();
    EXPECT_EQ(frame().palette[1], on);  // two-colour screens keep their colours
}

TEST_F(Rects, ClearingTheDrawingAreaClearsInsideDrawsTheFrameAndRestoresAStalePalette) {
    open(7);
    frame().pixels.assign(frame().pixels.size(), 3);
    frame().palette[2] = {1, 2, 3};
    current_device.palette_stale = true;
    text_cells.column = 50;
    clear_drawing_area();
    EXPECT_EQ(at(159, 100), 3);   // left of the area
    EXPECT_EQ(at(160, 100), 11);  // the frame, in the borders role
    EXPECT_EQ(at(161, 100), 0);
    EXPECT_EQ(at(300, 16), 11);
    EXPECT_EQ(at(639, 479), 11);
    EXPECT_EQ(at(300, 15), 3);
    EXPECT_EQ(frame().palette[2], ega_colour_rgb(settings.colours[2]));
    EXPECT_FALSE(current_device.palette_stale);
    EXPECT_EQ(text_cells.column, TEXT_AREA_COLUMN);
}

TEST_F(Rects, WaitsRunOnTheHostClockAndEndEarlyOnInput) {
    open(7);
    const long long start = clock_centiseconds();
    wait_centiseconds(150);
    EXPECT_EQ(clock_centiseconds() - start, 150);
    screen.type_keys({'x'});
    wait_centiseconds(300);
    EXPECT_EQ(clock_centiseconds() - start, 150);
}

}  // namespace
