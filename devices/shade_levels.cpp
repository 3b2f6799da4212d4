// The shade levels of each display class and the grey palettes they load.
#include "devices/shade_levels.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "platform/host.h"

// Indexed by shade level, one byte for each of four rows.
const std::array<std::array<uint8_t, 4>, 16> MONO_DITHER{{
    {0x10, 0x00, 0x00, 0x00}, {0x10, 0x01, 0x10, 0x01}, {0x11, 0x04, 0x11, 0x40}, {0x11, 0x44, 0x11, 0x44},
    {0x49, 0x44, 0x92, 0x44}, {0x49, 0x92, 0x49, 0x24}, {0x49, 0x55, 0x92, 0x55}, {0xAA, 0x55, 0xAA, 0x55},
    {0xAA, 0x5B, 0x55, 0xDA}, {0x6B, 0xB6, 0xDA, 0xAD}, {0x77, 0xAD, 0x77, 0xAD}, {0x77, 0xDD, 0x77, 0xDD},
    {0x7F, 0xDD, 0xF7, 0xDD}, {0x7F, 0xF7, 0x7F, 0xF7}, {0x7F, 0xFF, 0xF7, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF},
}};

// Indexed by level; each entry's four bytes are in ShadePattern's plane and row order.
const std::array<std::array<uint8_t, 4>, 14> EGA_DITHER{{
    {0x00, 0x00, 0x00, 0x00}, {0x11, 0x00, 0x00, 0x00}, {0x44, 0x11, 0x00, 0x00}, {0x55, 0xAA, 0x00, 0x00},
    {0x77, 0xDD, 0x00, 0x00}, {0xFF, 0xFF, 0x00, 0x00}, {0xEE, 0xBB, 0x11, 0x44}, {0xAA, 0x55, 0x55, 0xAA},
    {0x22, 0x88, 0xDD, 0x77}, {0x00, 0x00, 0xFF, 0xFF}, {0x11, 0x44, 0xFF, 0xFF}, {0x55, 0xAA, 0xFF, 0xFF},
    {0xDD, 0x77, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF},
}};

namespace {

enum class ShadeClass { grey256, grey16, ega, mono };

// The device slot picks the class, and any slot not listed is treated as mono.
ShadeClass shade_class() {
    switch (current_device.slot) {
    case 8:
    case 9: return ShadeClass::grey256;
    case VGA_16_SLOT: return ShadeClass::grey16;
    case 5:
    case 6: return ShadeClass::ega;
    default: return ShadeClass::mono;
    }
}

// Level k is palette entry 8 + k on 256 colours, 8..71 in all, and entry 1 + k on VGA 16 colours,
// 1..15.
constexpr int GREY256_FIRST = 8, GREY16_FIRST = 1;

// A 0..63 DAC level converted to a display byte, the same in red, green and blue.
Rgb grey(int dac_level) {
    const uint8_t v = dac_to_display(uint8_t(dac_level));
    return {v, v, v};
}

}  // namespace

int shade_level_count() {
    switch (shade_class()) {
    case ShadeClass::grey256: return 64;
    case ShadeClass::grey16: return 15;
    case ShadeClass::ega: return 14;
    case ShadeClass::mono: return 16;
    }
    // Reached only if shade_class returns a value outside the four.
    return 16;
}

void prepare_shade_palette() {
    // Only screens change their palette.
    if (!is_screen_slot(current_device.slot)) return;
    auto& palette = host().frame.palette;
    switch (shade_class()) {
    case ShadeClass::grey256:
        for (int i = 0; i < 64; ++i) palette[std::size_t(GREY256_FIRST + i)] = grey(i);
        break;
    // Entries 1 to 15 take DAC levels 21, 24, ... up to 21 + 3 * 14 = 63.
    case ShadeClass::grey16:
        // Entry 0 keeps the background, so that the drawing area around the hull stays as it was.
        for (int i = 1; i <= 15; ++i) palette[std::size_t(i)] = grey(21 + 3 * (i - 1));
        break;
    // EGA and mono use dithers, so their palette is neither changed nor marked stale.
    default: return;
    }
    current_device.palette_stale = true;
}

ShadePattern shade_pattern(int level) {
    // Out-of-range levels are clamped: 70 on 256 colours becomes 63, which is palette entry 71.
    level = std::clamp(level, 0, shade_level_count() - 1);
    ShadePattern p;
    // Printers are tested before the display class and use the one-bit dither reversed, so level 0
    // takes MONO_DITHER[15].
    if (is_printer_slot(current_device.slot)) {
        p.kind = ShadePattern::Kind::mono;
        p.bytes = MONO_DITHER[std::size_t(15 - level)];
        return p;
    }
    switch (shade_class()) {
    case ShadeClass::grey256: p.colour = GREY256_FIRST + level; break;
    case ShadeClass::grey16: p.colour = GREY16_FIRST + level; break;
    case ShadeClass::ega:
        p.kind = ShadePattern::Kind::ega;
        p.bytes = EGA_DITHER[std::size_t(level)];
        break;
    case ShadeClass::mono:
        p.kind = ShadePattern::Kind::mono;
        p.bytes = MONO_DITHER[std::size_t(level)];
        break;
    }
    return p;
}
