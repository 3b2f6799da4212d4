// The pixel writers of each video memory layout, on the host's indexed framebuffer. Two-colour
// screens hold 0 or 1 per pixel; the 16-colour planes hold the colour's four bits; the 256-colour
// modes a whole byte.
#include <bit>
#include <cstdint>
#include <cstring>

#include "devices/graphics_device.h"
#include "devices/screen_operations.h"
#include "platform/host.h"

namespace {

// The pixels of the byte under the mask that lie on the screen, as a mask over the eight from
// `first` (the leftmost pixel is the top bit).
unsigned on_screen(int byte_column, int row, int mask, uint8_t*& first) {
    Framebuffer& frame = host().frame;
    if (row < 0 || row >= frame.height() || byte_column < 0) return 0;
    const int left = byte_column * 8, room = frame.width() - left;
    if (room <= 0) return 0;
    first = &frame.pixel(left, row);
    const unsigned visible = room >= 8 ? 0xFFu : (0xFF00u >> room) & 0xFFu;
    return unsigned(mask) & visible;
}

// The value into each pixel under the mask, or XORed in.
void put(int byte_column, int row, int mask, uint8_t value, bool x_or) {
    uint8_t* first = nullptr;
    unsigned bits = on_screen(byte_column, row, mask, first);
    if (bits == 0xFFu && !x_or) {
        std::memset(first, value, 8);
        return;
    }
    for (; bits != 0; bits &= bits - 1) {
        uint8_t& p = first[7 - std::countr_zero(bits)];
        p = x_or ? uint8_t(p ^ value) : value;
    }
}

// OR (or XOR) the mask into a one-bit-per-pixel frame.
void write_one_bit(int byte_column, int row, int mask) { put(byte_column, row, mask, 1, current_device.xor_drawing); }

// The current colour under the mask, or XORed in.
void write_colour(int byte_column, int row, int mask, int colour_bits) {
    put(byte_column, row, mask, uint8_t(current_device.colour & colour_bits), current_device.xor_drawing);
}

}  // namespace

void write_pixels_cga(int byte_column, int row, int mask) { write_one_bit(byte_column, row, mask); }
void write_pixels_hercules(int byte_column, int row, int mask) { write_one_bit(byte_column, row, mask); }
// Plane 0 through the OR (or XOR) function of the graphics controller.
void write_pixels_ega_mono(int byte_column, int row, int mask) { write_one_bit(byte_column, row, mask); }
// Write mode 2: the bit-mask register takes the mask, the colour goes to all four planes.
void write_pixels_planar(int byte_column, int row, int mask) { write_colour(byte_column, row, mask, 0x0F); }
void write_pixels_256(int byte_column, int row, int mask) { write_colour(byte_column, row, mask, 0xFF); }

bool direct_pixels(DirectPixels& out) {
    const auto writer = current_device.ops.write_pixels;
    const bool one_bit =
        writer == write_pixels_cga || writer == write_pixels_hercules || writer == write_pixels_ega_mono;
    const int colour_bits = writer == write_pixels_planar ? 0x0F : writer == write_pixels_256 ? 0xFF : 0;
    if (!one_bit && colour_bits == 0) return false;
    Framebuffer& frame = host().frame;
    if (frame.pixels.empty()) return false;
    out.first = frame.pixels.data();
    out.width = frame.width(), out.height = frame.height();
    out.value = one_bit ? uint8_t(1) : uint8_t(current_device.colour & colour_bits);
    out.x_or = current_device.xor_drawing;
    return true;
}

void no_move(float, float) {}
void no_action() {}
void no_colour(int) {}
void no_text(std::string_view) {}
void no_pixels(int, int, int) {}
