// The 150-dpi laser printer's own fill of a shaded triangle: an ordered dither of 33 densities
// from the face's intensity, finer than the 16 levels the other devices share.
#pragma once

#include <array>
#include <cstdint>

// The four dither rows (high bit leftmost) that ink darkness (0 to 32 dots of 32) of a cell.
std::array<uint8_t, 4> laser_dither_rows(int dots);
// Fills the triangle on the page: the lit side pale, intensity 0 (a face turned from the light,
// or the dark side seen) full ink.
void laser_shaded_triangle(int column1, int row1, int column2, int row2, int column3, int row3, float intensity);
