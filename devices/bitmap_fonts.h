// The bitmap fonts of the text cells: our own glyphs, chosen by the cell size of the screen mode.
#pragma once

#include <array>
#include <cstdint>

// A font drawn into cells: glyph art of one size placed at an offset inside the cell.
class BitmapFont {
public:
    BitmapFont(const char* art, int glyph_width, int glyph_height, int x_offset, int y_offset);
    // Whether pixel (x, y) of the cell is lit for character c (32 to 126; others are blank).
    bool lit(char c, int x, int y) const;
    int glyph_width() const { return width; }
    int glyph_height() const { return height; }

private:
    int width, height, x_offset, y_offset;
    std::array<std::array<uint16_t, 16>, 95> rows{};  // bit (width - 1 - x) of row y
};

// 8 x 16 and 8 x 14 cells (VGA, MCGA, EGA), 9 x 14 (Hercules), 8 x 8 (200-line), 4 x 8 (320-wide).
const BitmapFont& font_for_cell(int cell_width, int cell_height);

extern const char* const GLYPHS_7X12;
extern const char* const GLYPHS_5X8;
extern const char* const GLYPHS_3X8;
