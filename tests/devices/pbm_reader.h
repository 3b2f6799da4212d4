// Reading the PBM images that ghostscript and hp2xx write (plain or raw, comments skipped).
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// A plain PBM (P1 or P4) image: 1 is ink.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
    // Off the bitmap it answers false, so neighbourhood searches may reach past the edges without
    // checking bounds.
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[std::size_t(y * width + x)]; }
    int count() const {
        int n = 0;
        // read_pbm stores only 0 or 1, so for its bitmaps the sum is the number of inked pixels.
        for (uint8_t b : ink) n += b;
        return n;
    }
};

inline Bitmap read_pbm(const std::string& bytes) {
    Bitmap b;
    std::istringstream in(bytes);
    std::string magic;
    in >> magic;
    // Skips whitespace and whole '#' comment lines before each header number; a missing number
    // reads as 0.
    auto next_number = [&in] {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            in >> std::ws;
        }
        int n = 0;
        in >> n;
        return n;
    };
    b.width = next_number();
    b.height = next_number();
    b.ink.assign(std::size_t(b.width * b.height), 0);
    if (magic == "P4") {
        // Consumes the single whitespace byte after the height, so the first row starts on the
        // next byte.
        in.get();
        // Rows are padded to whole bytes: width 10 takes 2 bytes, and the bit check drops the last
        // 6 bits.
        const int row_bytes = (b.width + 7) / 8;
        for (int y = 0; y < b.height; ++y)
            for (int k = 0; k < row_bytes; ++k) {
                const int byte = in.get();
                for (int bit = 0; bit < 8 && k * 8 + bit < b.width; ++bit)
                    b.ink[std::size_t(y * b.width + k * 8 + bit)] = (byte >> (7 - bit)) & 1;
            }
    } else {
        // In the plain form each non-space character is one pixel; `>>` skips the whitespace
        // between them.
        for (auto& v : b.ink) {
            char c;
            in >> c;
            v = c == '1';
        }
    }
    return b;
}
