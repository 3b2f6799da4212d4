// Tektronix 4010/4014 vector graphics: GS starts a dark move, each address after it draws; 12-bit
// addresses (the 4014's extra byte) cover the 4096 x 3072 device; ESC FF clears the screen.
#include <algorithm>
#include <cmath>

#include "devices/graphics_device.h"
#include "devices/hardcopy/plot_language.h"

namespace {

constexpr char ESC = 0x1b, GS = 0x1d, US = 0x1f, FF = 0x0c;
constexpr int MAX_X = 4095, MAX_Y = 3071;

// High Y, extra (the two low bits of each), low Y, high X, low X: always all five bytes, so that
// a reader needs no memory of the previous address.
std::string address(double x, double y) {
    const int ix = std::clamp(int(std::lround(x)), 0, MAX_X), iy = std::clamp(int(std::lround(y)), 0, MAX_Y);
    std::string a;
    a += char(0x20 | ((iy >> 7) & 0x1f));
    a += char(0x60 | ((iy & 3) << 2) | (ix & 3));
    a += char(0x60 | ((iy >> 2) & 0x1f));
    a += char(0x20 | ((ix >> 7) & 0x1f));
    a += char(0x40 | ((ix >> 2) & 0x1f));
    return a;
}

class Tektronix : public PlotLanguage {
public:
    void begin_document(std::string&, const PlotPage&) override {}
    void begin_page(std::string& out, int) override {
        out += ESC;
        out += FF;
    }
    void move(std::string& out, double x, double y) override {
        out += GS;
        out += address(x, y);
    }
    void line(std::string& out, double x, double y) override { out += address(x, y); }
    // The 4014's line styles: ESC ` solid, ESC a dotted.
    void pen_style(std::string& out, int style, int) override {
        out += ESC;
        out += style == PEN_DOTTED ? 'a' : '`';
    }
    // Back to alpha mode, the cursor below the drawing.
    void end_page(std::string& out) override {
        out += US;
        out += "\r\n";
    }
    void end_document(std::string&, int) override {}
};

}  // namespace

PlotLanguage& tektronix_language() {
    static Tektronix language;
    return language;
}
