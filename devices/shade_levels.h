// Shade levels of the shaded surfaces on each display class: how many there are and how a level
// is shown (a grey palette entry, an EGA two-plane dither or a one-bit dither).
#pragma once

#include <array>
#include <cstdint>

struct ShadePattern {
    enum class Kind { solid, mono, ega } kind = Kind::solid;
    int colour = 0;                   // solid: the palette entry
    std::array<uint8_t, 4> bytes{};   // mono: rows 0-3; ega: plane 0 even, odd, plane 1 even, odd
};

// The one-bit ordered dither, 16 levels, one byte a row (row mod 4), high bit leftmost.
extern const std::array<std::array<uint8_t, 4>, 16> MONO_DITHER;
// The EGA two-plane dither, 14 levels.
extern const std::array<std::array<uint8_t, 4>, 14> EGA_DITHER;

// The levels of the current device: 64 on the 256-colour screens, 15 on VGA 16-colour, 14 on the
// EGA 16-colour screens, 16 on the two-colour screens and on hard copy.
int shade_level_count();
// Loads the grey ramp (256 colours) or the grey palette (VGA 16 colours) and marks the palette
// stale, so that the next clear brings the role colours back. Other devices keep their palette.
void prepare_shade_palette();
// The pattern of a level (clamped to the device's levels); on printers and plotters the level is
// inverted so that light faces stay pale on paper.
ShadePattern shade_pattern(int level);
