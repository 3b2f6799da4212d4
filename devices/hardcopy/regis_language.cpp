// ReGIS, the DEC terminals' graphics: P[x,y] moves, V[x,y] draws, S(E) erases the screen, W(P)
// sets the line pattern; y counts down from the top of the 540 x 480 device.
#include <algorithm>
#include <cmath>

#include "devices/graphics_device.h"
#include "devices/hardcopy/plot_language.h"

namespace {

constexpr char ESC = 0x1b;

class Regis : public PlotLanguage {
public:
    void begin_document(std::string& out, const PlotPage& page) override {
        width = page.width;
        height = page.height;
        out += ESC;
        out += "Pp\n";
    }
    void begin_page(std::string& out, int) override { out += "S(E)\n"; }
    void move(std::string& out, double x, double y) override { out += "P" + at(x, y) + "\n"; }
    void line(std::string& out, double x, double y) override { out += "V" + at(x, y) + "\n"; }
    // Pattern 1 is solid, pattern 4 dotted.
    void pen_style(std::string& out, int style, int) override { out += style == PEN_DOTTED ? "W(P4)\n" : "W(P1)\n"; }
    void end_page(std::string&) override {}
    void end_document(std::string& out, int) override {
        out += ESC;
        out += "\\\n";
    }

private:
    // The screen's addresses run from 0 to its extent less one; the drawing's far edges land on
    // the last ones.
    std::string at(double x, double y) const {
        const long ix = std::clamp(std::lround(x), 0L, long(width - 1));
        const long iy = std::clamp(std::lround(double(height - 1) - y), 0L, long(height - 1));
        return "[" + std::to_string(ix) + "," + std::to_string(iy) + "]";
    }
    int width = 540, height = 480;
};

}  // namespace

PlotLanguage& regis_language() {
    static Regis language;
    return language;
}
