// The screen devices' operations and the pixel writers of each video memory layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

void screen_move_to(float u, float v);
void screen_draw_to(float u, float v);
void screen_open();
void screen_close();
void screen_clear();
void screen_set_colour(int role);
void screen_pen_up();
void screen_draw_text(std::string_view text);
// What screen_draw_to does for each point of a run whose device reals are known already, with the
// device's pen_up before point lifts[i]; the lines are drawn in one pen, set up once.
void screen_draw_mapped_run(const float* du, const float* dv, const std::size_t* lifts, int lift_count, int count);

// Hercules drives its own card: open, close, colour (the pen style is the role) and pen-up.
void hercules_open();
void hercules_close();
void hercules_set_colour(int role);
void hercules_pen_up();

// One 8-pixel byte of the frame: bit 7 is the leftmost pixel of byte column `byte_column`.
// Two-colour layouts OR the mask in (XOR when XOR drawing is on); the 16-colour planes and the
// 256-colour bytes take the current colour under the mask (or XOR it in).
void write_pixels_cga(int byte_column, int row, int mask);
void write_pixels_hercules(int byte_column, int row, int mask);
void write_pixels_ega_mono(int byte_column, int row, int mask);
void write_pixels_planar(int byte_column, int row, int mask);
void write_pixels_256(int byte_column, int row, int mask);

// The screen's frame as the raster may set it pixel by pixel, exactly as the writer above would
// under a one-pixel mask: one byte per pixel, rows of `width` bytes from `first`, each pixel set
// to `value` or XORed with it. Filled only when the current device writes with one of them.
struct DirectPixels {
    uint8_t* first = nullptr;
    int width = 0, height = 0;
    uint8_t value = 0;
    bool x_or = false;
};
bool direct_pixels(DirectPixels& out);

// Operations a device does not need.
void no_move(float u, float v);
void no_action();
void no_colour(int role);
void no_text(std::string_view text);
void no_pixels(int byte_column, int row, int mask);
