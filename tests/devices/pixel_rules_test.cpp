// The pixel rule of each screen family: two-colour OR and XOR, 16-colour write and XOR of the
// colour's four bits, 256-colour store and XOR of the whole byte.
#include <gtest/gtest.h>

#include "devices/screen_fixture.h"

namespace {

class PixelRules : public ScreenTest {
protected:
    // A byte column is eight pixels, with mask bit 0x80 the leftmost: byte column 2 covers pixels
    // 16 to 23.
    void write(int byte_column, int row, int mask) { current_device.ops.write_pixels(byte_column, row, mask); }
};

TEST_F(PixelRules, TwoColourLayoutsOrTheMaskAndXorIt) {
    for (int slot : {1, 2, 3, 4}) {
        open(slot);
        current_device.xor_drawing = false;
        write(2, 5, 0xF0);
        write(2, 5, 0x3C);  // OR: the pixels already on stay on
        // 0xF0 | 0x3C is 0xFC, so pixels 0 to 5 of the byte are lit.
        for (int k = 0; k < 8; ++k) EXPECT_EQ(at(16 + k, 5), k < 6 ? 1 : 0) << "slot " << slot << " pixel " << k;
        current_device.xor_drawing = true;
        write(2, 5, 0x18);
        // 0x18 flips pixels 3 and 4, turning them off and leaving the other lit pixels as they
        // were.
        for (int k = 0; k < 8; ++k) EXPECT_EQ(at(16 + k, 5), (k < 6) != (k == 3 || k == 4)) << "slot " << slot;
    }
}

TEST_F(PixelRules, SixteenColourPlanesTakeTheColourUnderTheMask) {
    open(7);
    // Only the low four bits are kept: 0x1C lands as 0x0C, which is 12.
    current_device.colour = 0x1C;  // only four planes: 0x0C lands
    write(0, 3, 0xFF);
    current_device.colour = 5;
    // Mask 0x81 touches only pixels 0 and 7, so pixel 1 keeps the 12 written before.
    write(0, 3, 0x81);  // replaces, whatever was there
    EXPECT_EQ(at(0, 3), 5);
    EXPECT_EQ(at(1, 3), 12);
    EXPECT_EQ(at(7, 3), 5);
    current_device.xor_drawing = true;
    current_device.colour = 6;
    write(0, 3, 0xC0);
    EXPECT_EQ(at(0, 3), 5 ^ 6);
    EXPECT_EQ(at(1, 3), 12 ^ 6);
    // Pixel 2 is outside mask 0xC0, so it is not XORed.
    EXPECT_EQ(at(2, 3), 12);
}

TEST_F(PixelRules, TwoHundredFiftySixColoursStoreAndXorWholeBytes) {
    for (int slot : {8, 9}) {
        open(slot);
        current_device.xor_drawing = false;
        current_device.colour = 200;
        // Byte column 1 with mask 0x81 sets pixels 8 and 15; pixel 9 stays 0.
        write(1, 7, 0x81);
        EXPECT_EQ(at(8, 7), 200);
        EXPECT_EQ(at(9, 7), 0);
        EXPECT_EQ(at(15, 7), 200);
        current_device.xor_drawing = true;
        current_device.colour = 0x0F;
        write(1, 7, 0x80);
        EXPECT_EQ(at(8, 7), 200 ^ 0x0F);
    }
}

TEST_F(PixelRules, BytesOffTheScreenAreIgnored) {
    open(8);  // 320 x 200
    current_device.colour = 3;
    // 320 pixels are 40 byte columns, 0 to 39, and rows run 0 to 199: each write lies just past
    // one edge.
    write(40, 10, 0xFF);
    write(-1, 10, 0xFF);
    write(0, 200, 0xFF);
    write(39, -1, 0xFF);
    EXPECT_TRUE(lit().empty());
}

TEST_F(PixelRules, SetColourChoosesPenStyleOnTwoColourScreensAndColourOnOthers) {
    open(4);
    for (int role : {0, 1, 2, 3, 9}) {
        current_device.ops.set_colour(role);
        // Roles above 3 give pen style 3, as role 9 shows.
        EXPECT_EQ(current_device.pen_style, std::min(role, 3)) << role;
    }
    open(7);
    current_device.ops.set_colour(6);
    EXPECT_EQ(current_device.pen_style, PEN_NORMAL);
    EXPECT_EQ(current_device.colour, 6);
}

}  // namespace
