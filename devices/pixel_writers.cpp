// The pixel writers of each video memory layout, on the host's indexed framebuffer. Two-colour
// screens hold 0 or 1 per pixel; the 16-colour planes hold the colour's four bits; the 256-colour
// modes a whole byte.
#include <bit>
#include <cstdint>

#include "devices/graphics_device.h"
#include "devices/screen_operations.h"
#include "platform/host.h"

namespace {

// Calls f(pixel) for each pixel of the byte under the mask that lies on the screen, left to right.
template <class F>
void each_masked_pixel(int byte_column, int row, int mask, F f) {
    Framebuffer& frame = host().frame;
    if (row < 0 || row >= frame.height() || byte_column < 0) return;
    const int width = frame.width(), left = byte_column * 8;
    uint8_t* line = &frame.pixel(0, row);
    for (unsigned bits = unsigned(mask) & 0xFFu; bits != 0;) {
        const int bit = std::countl_zero(uint8_t(bits));
        if (left + bit >= width) return;
        f(line[left + bit]);
        bits &= ~(0x80u >> bit);
    }
}

// OR (or XOR) the mask into a one-bit-per-pixel frame.
void write_one_bit(int byte_column, int row, int mask) {
    const bool x_or = current_device.xor_drawing;
    each_masked_pixel(byte_column, row, mask, [x_or](uint8_t& p) { p = x_or ? uint8_t(p ^ 1) : uint8_t(1); });
}

// The current colour under the mask, or XORed in.
void write_colour(int byte_column, int row, int mask, int colour_bits) {
    const uint8_t c = uint8_t(current_device.colour & colour_bits);
    const bool x_or = current_device.xor_drawing;
    each_masked_pixel(byte_column, row, mask, [c, x_or](uint8_t& p) { p = x_or ? uint8_t(p ^ c) : c; });
}

}  // namespace

void write_pixels_cga(int byte_column, int row, int mask) { write_one_bit(byte_column, row, mask); }
void write_pixels_hercules(int byte_column, int row, int mask) { write_one_bit(byte_column, row, mask); }
// Plane 0 through the OR (or XOR) function of the graphics controller.
void write_pixels_ega_mono(int byte_column, int row, int mask) { write_one_bit(byte_column, row, mask); }
// Write mode 2: the bit-mask register takes the mask, the colour goes to all four planes.
void write_pixels_planar(int byte_column, int row, int mask) { write_colour(byte_column, row, mask, 0x0F); }
void write_pixels_256(int byte_column, int row, int mask) { write_colour(byte_column, row, mask, 0xFF); }

void no_move(float, float) {}
void no_action() {}
void no_colour(int) {}
void no_text(std::string_view) {}
void no_pixels(int, int, int) {}
