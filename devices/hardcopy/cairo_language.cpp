// PDF and SVG files drawn through cairo: vector lines on a page as wide as the paper width, the
// device units scaled to points with y up, dotted and thick styles.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "devices/graphics_device.h"
#include "devices/hardcopy/plot_language.h"

namespace {

// 72 points to the inch over 25.4 mm to the inch.
constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr double LINE_WIDTH_POINTS = 0.4, THICK_WIDTH_POINTS = 1.2;

// cairo's stream writer appends each chunk to the string given as closure, so the file builds in
// the caller's output; it always reports success.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

class CairoLanguage : public PlotLanguage {
public:
    explicit CairoLanguage(bool pdf) : pdf(pdf) {}
    ~CairoLanguage() override { release(); }

    void begin_document(std::string& out, const PlotPage& page) override {
        // Finishes any earlier surface first. The string passed as out must live until
        // end_document, since the surface keeps writing into it.
        release();
        scale = page.mm_per_unit() * POINTS_PER_MM;
        width = page.paper_width_mm * POINTS_PER_MM;
        height = page.paper_height_mm() * POINTS_PER_MM;
        surface = pdf ? cairo_pdf_surface_create_for_stream(append, &out, width, height)
                      : cairo_svg_surface_create_for_stream(append, &out, width, height);
        if (!pdf) cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
        cr = cairo_create(surface);
    }
    void begin_page(std::string&, int) override {
        // The transform is reset on each page: the origin moves to the page bottom, and the
        // negative y scale makes device y run upward in device units.
        cairo_identity_matrix(cr);
        cairo_translate(cr, 0.0, height);
        cairo_scale(cr, scale, -scale);
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        path = false;
    }
    void move(std::string&, double x, double y) override {
        // Strokes the lines so far before a new subpath, so each run is stroked with the style
        // that drew it.
        stroke();
        cairo_move_to(cr, x, y);
    }
    void line(std::string&, double x, double y) override {
        cairo_line_to(cr, x, y);
        path = true;
    }
    void pen_style(std::string&, int style, int) override {
        double x = 0.0, y = 0.0;
        // Stroking clears the current point, so it is saved and restored; a line after a style
        // change continues from where the pen was.
        const bool placed = cairo_has_current_point(cr);
        if (placed) cairo_get_current_point(cr, &x, &y);
        stroke();
        // The width is in device units under the scale, so dividing by scale keeps 0.4 or 1.2
        // points on paper. A dotted pen draws dots of w with gaps of 3w, and a count of 0 turns
        // dashing off.
        const double w = (style == PEN_THICK ? THICK_WIDTH_POINTS : LINE_WIDTH_POINTS) / scale;
        cairo_set_line_width(cr, w);
        const double dots[] = {w, 3.0 * w};
        cairo_set_dash(cr, dots, style == PEN_DOTTED ? 2 : 0, 0.0);
        if (placed) cairo_move_to(cr, x, y);
    }
    void end_page(std::string&) override {
        stroke();
        // Stroking before show_page keeps the last lines on this page.
        cairo_show_page(cr);
    }
    void end_document(std::string&, int) override { release(); }

private:
    void stroke() {
        if (path) cairo_stroke(cr);
        path = false;
    }
    // Finishing the surface writes the rest of the file.
    void release() {
        if (cr) cairo_destroy(cr);
        if (surface) {
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
        }
        cr = nullptr;
        surface = nullptr;
    }
    bool pdf;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    double scale = 1.0, width = 595.0, height = 595.0;
    bool path = false;
};

}  // namespace

PlotLanguage& pdf_language() {
    // One instance per format, built on first use and shared by every later call.
    static CairoLanguage language(true);
    return language;
}

PlotLanguage& svg_language() {
    static CairoLanguage language(false);
    return language;
}
