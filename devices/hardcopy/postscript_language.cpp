// PostScript level 2: one page to each drawing, the device units scaled to the paper width,
// lines stroked in runs, dotted and thick styles.
#include <cstdio>

#include "devices/graphics_device.h"
#include "devices/hardcopy/plot_language.h"

namespace {

constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr double LINE_WIDTH_POINTS = 0.4, THICK_WIDTH_POINTS = 1.2;

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

class PostScript : public PlotLanguage {
public:
    void begin_document(std::string& out, const PlotPage& page) override {
        // Device units scale to points through millimetres: a 1000-unit width on 210 mm paper
        // gives 0.21 mm per unit, about 0.595 points; the box width rounds 595.77 to 595.
        units_to_points = page.mm_per_unit() * POINTS_PER_MM;
        width_points = int(page.paper_width_mm * POINTS_PER_MM + 0.5);
        height_points = int(page.paper_height_mm() * POINTS_PER_MM + 0.5);
        const std::string box = "0 0 " + std::to_string(width_points) + " " + std::to_string(height_points);
        out += "%!PS-Adobe-3.0\n%%Creator: Navilune\n%%LanguageLevel: 2\n%%Pages: (atend)\n";
        out += "%%BoundingBox: " + box + "\n%%EndComments\n";
        out += "%%BeginProlog\n/M {moveto} bind def\n/L {lineto} bind def\n/S {stroke} bind def\n%%EndProlog\n";
        out += "%%BeginSetup\n<< /PageSize [" + std::to_string(width_points) + " " + std::to_string(height_points) +
               "] >> setpagedevice\n%%EndSetup\n";
    }
    void begin_page(std::string& out, int number_of_page) override {
        const std::string n = std::to_string(number_of_page);
        // save and restore bracket each page so the scale and styles set on it do not carry into
        // the next page.
        out += "%%Page: " + n + " " + n + "\nsave\n" + number(units_to_points) + " dup scale\n";
        out += "1 setlinecap 1 setlinejoin\n";
        path = false;
    }
    void move(std::string& out, double x, double y) override {
        stroke(out);
        out += number(x) + " " + number(y) + " M\n";
    }
    void line(std::string& out, double x, double y) override {
        out += number(x) + " " + number(y) + " L\n";
        path = true;
    }
    void pen_style(std::string& out, int style, int) override {
        stroke(out);
        // The pen's width is in points, so it is divided back into the scaled device units: 0.4 /
        // 0.595 gives about 0.67 units. This uses the scale set by begin_document.
        const double width = (style == PEN_THICK ? THICK_WIDTH_POINTS : LINE_WIDTH_POINTS) / units_to_points;
        out += number(width) + " setlinewidth ";
        if (style == PEN_DOTTED)
            out += "[" + number(width) + " " + number(3.0 * width) + "] 0 setdash\n";
        else
            out += "[] 0 setdash\n";
    }
    void end_page(std::string& out) override {
        // The open path is stroked before restore, which would otherwise drop it unprinted.
        stroke(out);
        out += "restore\nshowpage\n";
    }
    void end_document(std::string& out, int pages) override {
        // This resolves the header's deferred page count with the count the caller passes.
        out += "%%Trailer\n%%Pages: " + std::to_string(pages) + "\n%%EOF\n";
    }

private:
    // A path is stroked before the pen moves away, so that no path grows past the interpreter's
    // limits and each run keeps its own style.
    void stroke(std::string& out) {
        // This is called by move, pen_style and end_page, so a line run is closed only when there
        // is something to stroke.
        if (path) out += "S\n";
        path = false;
    }
    double units_to_points = 1.0;
    int width_points = 595, height_points = 595;
    bool path = false;
};

}  // namespace

PlotLanguage& postscript_language() {
    // There is one shared instance: begin_document resets its scale and begin_page resets its path
    // flag.
    static PostScript language;
    return language;
}
