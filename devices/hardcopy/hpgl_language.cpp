// HP-GL: plotter units of 0.025 mm scaled to the paper width, pens for the colour roles and line
// types for the dotted style, a new sheet to each further drawing.
#include <cmath>

#include "devices/graphics_device.h"
#include "devices/hardcopy/plot_language.h"

namespace {

constexpr double PLOTTER_UNITS_PER_MM = 40.0;
constexpr int PENS = 8;

class Hpgl : public PlotLanguage {
public:
    void begin_document(std::string& out, const PlotPage& page) override {
        scale = page.mm_per_unit() * PLOTTER_UNITS_PER_MM;
        out += "IN;\n";
    }
    void begin_page(std::string& out, int number) override {
        if (number > 1) out += "PG;\n";
        pen_down = false;
    }
    void move(std::string& out, double x, double y) override {
        out += "PU" + at(x, y) + ";\n";
        pen_down = false;
    }
    void line(std::string& out, double x, double y) override {
        out += (pen_down ? "PA" : "PD") + at(x, y) + ";\n";
        pen_down = true;
    }
    // Pen 1 is black on most plotters: the text and background roles draw with it, the others
    // each have a pen of their own.
    void pen_style(std::string& out, int style, int role) override {
        const int pen = role <= 1 ? 1 : (role - 1) % PENS + 1;
        out += "SP" + std::to_string(pen) + ";";
        out += style == PEN_DOTTED ? "LT1,1;\n" : "LT;\n";
        pen_down = false;
    }
    void end_page(std::string& out) override { out += "PU;\n"; }
    void end_document(std::string& out, int) override { out += "SP0;\n"; }

private:
    std::string at(double x, double y) const {
        return std::to_string(std::lround(x * scale)) + "," + std::to_string(std::lround(y * scale));
    }
    double scale = 1.0;
    bool pen_down = false;
};

}  // namespace

PlotLanguage& hpgl_language() {
    static Hpgl language;
    return language;
}
