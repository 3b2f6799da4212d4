// ESC/P, IBM graphics and PCL raster streams of a page bitmap: bands of 8 or 24 rows a column byte
// at a time for the dot-matrix printers, one row at a time for the LaserJet.
#include "devices/hardcopy/raster_printer_languages.h"

#include "devices/graphics_device.h"

namespace {

constexpr char ESC = 0x1b, CR = 0x0d, LF = 0x0a, FF = 0x0c;

struct BandFormat {
    int rows;             // pins a band prints: 8 or 24
    std::string command;  // the bit-image command before the column count: ESC * m, ESC K
    int line_spacing;     // ESC 3 n: the paper advance of one band
};

BandFormat band_format(int slot) {
    if (slot == EPSON_LQ_SLOT) return {24, std::string{ESC} + "*" + char(39), 24};  // 180 dpi, n/180 inch
    if (slot == IBM_SLOT) return {8, std::string{ESC} + "K", 24};                    // 60 dpi, n/216 inch
    return {8, std::string{ESC} + "*" + char(4), 24};                                // 80 dpi, n/216 inch
}

// The column byte of pins `first_pin`..+7 at column x: bit 7 the top pin.
int column_byte(const PageBitmap& page, int x, int top) {
    int b = 0;
    for (int k = 0; k < 8; ++k) {
        const int y = top + k;
        if (y < page.height && page.pixel(x, y)) b |= 0x80 >> k;
    }
    return b;
}

// A band prints only up to its last inked column; a blank band is a line feed alone.
void write_band(std::string& out, const PageBitmap& page, const BandFormat& f, int top) {
    const int groups = f.rows / 8;
    int last = -1;
    for (int x = 0; x < page.width; ++x)
        for (int g = 0; g < groups; ++g)
            if (column_byte(page, x, top + 8 * g)) last = x;
    if (last >= 0) {
        const int n = last + 1;
        out += f.command;
        out += char(n & 0xff);
        out += char(n >> 8);
        for (int x = 0; x < n; ++x)
            for (int g = 0; g < groups; ++g) out += char(column_byte(page, x, top + 8 * g));
    }
    out += CR;
    out += LF;
}

void write_bands(std::string& out, int slot, const PageBitmap& page) {
    const BandFormat f = band_format(slot);
    for (int top = 0; top < page.height; top += f.rows) write_band(out, page, f, top);
    out += FF;
}

int laser_dpi(int slot) { return slot == LASERJET_150_SLOT ? 150 : 300; }

// PCL raster graphics: each row's bytes up to its last inked one (ESC * b n W); a run of blank
// rows is one skip (ESC * b n Y), and the blank rows after the last inked one are not sent. The
// page starts at the cursor's left margin.
void write_pcl_page(std::string& out, int slot, const PageBitmap& page) {
    out += std::string{ESC} + "*t" + std::to_string(laser_dpi(slot)) + "R";
    out += std::string{ESC} + "*r1A";
    const int bytes = page.row_bytes();
    int blank = 0;
    for (int y = 0; y < page.height; ++y) {
        const uint8_t* row = &page.bits[std::size_t(y * bytes)];
        int n = bytes;
        while (n > 0 && row[n - 1] == 0) --n;
        if (n == 0) {
            ++blank;
            continue;
        }
        if (blank > 0) out += std::string{ESC} + "*b" + std::to_string(blank) + "Y";
        blank = 0;
        out += std::string{ESC} + "*b" + std::to_string(n) + "W";
        out.append(reinterpret_cast<const char*>(row), std::size_t(n));
    }
    out += std::string{ESC} + "*rB";
    out += FF;
}

bool is_laser(int slot) { return slot == LASERJET_150_SLOT || slot == LASERJET_300_SLOT; }

}  // namespace

void begin_raster_document(std::string& out, int slot) {
    out += ESC;
    if (is_laser(slot)) {
        out += 'E';
        return;
    }
    out += '@';
    const BandFormat f = band_format(slot);
    out += std::string{ESC} + "3" + char(f.line_spacing);
}

void end_raster_document(std::string& out, int slot) {
    out += ESC;
    out += is_laser(slot) ? 'E' : '@';
}

void write_raster_page(std::string& out, int slot, const PageBitmap& page) {
    if (is_laser(slot))
        write_pcl_page(out, slot, page);
    else
        write_bands(out, slot, page);
}
