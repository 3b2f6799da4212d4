// Reading the glyph art into bit rows, and choosing the font for a cell size.
#include "devices/bitmap_fonts.h"

#include <sstream>
#include <string>
#include <vector>

BitmapFont::BitmapFont(const char* art, int glyph_width, int glyph_height, int x, int y)
    : width(glyph_width), height(glyph_height), x_offset(x), y_offset(y) {
    std::istringstream in(art);
    std::vector<std::string> lines;
    // Empty lines and lines starting with ';' are skipped, so each block is exactly height glyph
    // rows.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';') lines.push_back(line);
    int first = 0;  // the character code - 32 of the block's first glyph
    for (std::size_t block = 0; block + std::size_t(height) <= lines.size(); block += std::size_t(height)) {
        // Glyphs stand side by side with one blank column between, so a row of L characters holds
        // (L + 1) / (width + 1) glyphs: width 5 and 35 characters give 6.
        const int count = int(lines[block].size() + 1) / (width + 1);
        for (int r = 0; r < height; ++r) {
            const std::string& line = lines[block + std::size_t(r)];
            // Glyphs past index 94 (code 126) are dropped. Column x sets bit width - 1 - x, so the
            // leftmost column is the highest bit.
            for (int g = 0; g < count && first + g < 95; ++g)
                for (int x = 0; x < width; ++x)
                    if (line[std::size_t(g * (width + 1) + x)] == '#')
                        rows[std::size_t(first + g)][std::size_t(r)] |= uint16_t(1u << (width - 1 - x));
        }
        first += count;
    }
}

bool BitmapFont::lit(char c, int x, int y) const {
    const int code = static_cast<unsigned char>(c);
    // The offsets place the glyph inside the cell: with y_offset 2, cell row 2 is glyph row 0, and
    // cell pixels outside the glyph are blank.
    const int gx = x - x_offset, gy = y - y_offset;
    if (code < 32 || code > 126 || gx < 0 || gy < 0 || gx >= width || gy >= height) return false;
    return (rows[std::size_t(code - 32)][std::size_t(gy)] >> (width - 1 - gx)) & 1u;
}

const BitmapFont& font_for_cell(int cell_width, int cell_height) {
    static const BitmapFont font_8x16(GLYPHS_7X12, 7, 12, 0, 2);
    static const BitmapFont font_8x14(GLYPHS_7X12, 7, 12, 0, 1);
    static const BitmapFont font_9x14(GLYPHS_7X12, 7, 12, 1, 1);
    static const BitmapFont font_8x8(GLYPHS_5X8, 5, 8, 1, 0);
    static const BitmapFont font_4x8(GLYPHS_3X8, 3, 8, 0, 0);
    // The order settles overlaps: a 4-wide cell takes 4x8 at any height, an 8-high cell takes 8x8,
    // and only then do 9-wide cells get 9x14.
    if (cell_width <= 4) return font_4x8;
    if (cell_height <= 8) return font_8x8;
    if (cell_width >= 9) return font_9x14;
    return cell_height >= 16 ? font_8x16 : font_8x14;
}
