// Readers of our own for the printer and terminal streams that Debian has no reader for: ESC/P and
// IBM bit-image bands, PCL raster rows back into a bitmap; Tektronix and ReGIS vectors back into
// line segments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedPage {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;  // one byte a pixel
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) ink[std::size_t(y * width + x)] = 1;
    }
    bool at(int x, int y) const { return ink[std::size_t(y * width + x)] != 0; }
};

// ESC/P (ESC * m, 8-pin modes and the 24-pin mode 39) and IBM (ESC K) bands; the paper advance
// of a line feed is ESC 3 n / 216 inch at 72 rows an inch (8-pin) or n / 180 inch at 180 rows an
// inch (24-pin): the printer's own vertical resolution, whatever the stream holds. Pages end
// with a form feed.
inline std::vector<DecodedPage> read_dot_matrix(const std::string& s, int width, int height, bool pins24) {
    std::vector<DecodedPage> pages;
    DecodedPage page{width, height, std::vector<uint8_t>(std::size_t(width * height), 0)};
    int y = 0, spacing = 36;
    bool inked = false;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        if (c == 0x1b) {
            const char command = s.at(i + 1);
            if (command == '@') {
                i += 2;
            } else if (command == '3') {
                spacing = static_cast<unsigned char>(s.at(i + 2));
                i += 3;
            } else if (command == '*' || command == 'K') {
                int mode = 0;
                std::size_t at = i + 2;
                if (command == '*') mode = static_cast<unsigned char>(s.at(at++));
                const int n = static_cast<unsigned char>(s.at(at)) | static_cast<unsigned char>(s.at(at + 1)) << 8;
                at += 2;
                const int groups = mode >= 32 ? 3 : 1;
                for (int x = 0; x < n; ++x)
                    for (int g = 0; g < groups; ++g) {
                        const unsigned char b = s.at(at++);
                        for (int k = 0; k < 8; ++k)
                            if (b & (0x80 >> k)) page.set(x, y + 8 * g + k), inked = true;
                    }
                i = at;
            } else {
                ADD_FAILURE() << "unknown escape " << command;
                return pages;
            }
        } else if (c == 0x0d) {
            ++i;
        } else if (c == 0x0a) {
            y += pins24 ? spacing : spacing / 3;
            ++i;
        } else if (c == 0x0c) {
            pages.push_back(page);
            page.ink.assign(page.ink.size(), 0);
            y = 0;
            inked = false;
            ++i;
        } else {
            ADD_FAILURE() << "stray byte " << int(c);
            return pages;
        }
    }
    if (inked) pages.push_back(page);
    return pages;
}

// PCL: ESC E, ESC * t n R, ESC * r n A, rows ESC * b n W and their bytes, skipped rows
// ESC * b n Y, ESC * r B, form feeds.
inline std::vector<DecodedPage> read_pcl(const std::string& s, int width, int height, int* dpi = nullptr) {
    std::vector<DecodedPage> pages;
    DecodedPage page{width, height, std::vector<uint8_t>(std::size_t(width * height), 0)};
    int y = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        if (c == 0x0c) {
            pages.push_back(page);
            page.ink.assign(page.ink.size(), 0);
            y = 0;
            ++i;
            continue;
        }
        if (c != 0x1b) {
            ADD_FAILURE() << "stray byte " << int(c);
            return pages;
        }
        if (s.at(i + 1) == 'E') {
            i += 2;
            continue;
        }
        // ESC * group value letter
        const char group = s.at(i + 2);
        std::size_t at = i + 3;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(s.at(at)))) value = value * 10 + (s[at++] - '0');
        const char letter = s.at(at++);
        if (group == 'b' && letter == 'W') {
            for (int k = 0; k < value; ++k) {
                const unsigned char b = s.at(at + std::size_t(k));
                for (int bit = 0; bit < 8; ++bit)
                    if (b & (0x80 >> bit)) page.set(k * 8 + bit, y);
            }
            at += std::size_t(value);
            ++y;
        } else if (group == 'b' && letter == 'Y') {
            y += value;
        } else if (group == 't' && letter == 'R' && dpi) {
            *dpi = value;
        }
        i = at;
    }
    return pages;
}

struct Segment {
    int x0, y0, x1, y1;
};

// Tektronix: GS begins a dark move, each further address draws; an address is high Y, an extra
// byte (told apart by a second low-Y-range byte after it), low Y, high X and low X.
inline std::vector<Segment> read_tektronix(const std::string& s) {
    std::vector<Segment> lines;
    bool graph = false, dark = true;
    int hi_y = 0, lo_y = 0, hi_x = 0, extra = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c == 0x1d) graph = true, dark = true;
        else if (c == 0x1f) graph = false;
        else if (c == 0x1b) ++i;  // ESC FF, ESC ` and ESC a take one more byte
        else if (!graph || c < 0x20) continue;
        else if (c < 0x40) {
            // High Y comes before the low Y of an address, high X after it.
            if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x60) hi_y = c & 0x1f;
            else hi_x = c & 0x1f;
        } else if (c >= 0x60) {
            if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x60) extra = c & 0x1f;
            else lo_y = c & 0x1f;
        } else {
            const int nx = (hi_x << 7) | ((c & 0x1f) << 2) | (extra & 3);
            const int ny = (hi_y << 7) | (lo_y << 2) | ((extra >> 2) & 3);
            if (!dark) lines.push_back({x, y, nx, ny});
            x = nx, y = ny, dark = false;
        }
    }
    return lines;
}

// ReGIS: P[x,y] moves, V[x,y] draws.
inline std::vector<Segment> read_regis(const std::string& s) {
    std::vector<Segment> lines;
    int x = 0, y = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if ((s[i] != 'P' && s[i] != 'V') || s[i + 1] != '[') continue;
        int nx = 0, ny = 0;
        if (std::sscanf(s.c_str() + i + 1, "[%d,%d]", &nx, &ny) != 2) continue;
        if (s[i] == 'V') lines.push_back({x, y, nx, ny});
        x = nx, y = ny;
    }
    return lines;
}
