// The vector hard-copy devices' operations: pen moves, lines, styles and stroke text through the
// view transform into the device's page language, a page to each drawing.
#include <string>

#include "devices/graphics_device.h"
#include "devices/hardcopy/hard_copy_operations.h"
#include "devices/hardcopy/hard_copy_output.h"
#include "devices/hardcopy/plot_language.h"
#include "devices/stroke_font.h"
#include "geometry/quick_real.h"
#include "views/view_transform.h"

namespace {

DeviceState& d = current_device;

struct VectorState {
    PlotLanguage* language = nullptr;
    bool page_open = false;
    int pages = 0;
    int role = 1;
    // Where the pen is, so that text (drawn with pen moves of its own) can put it back.
    double x = 0.0, y = 0.0;
};
VectorState pen;

std::string& out() { return hard_copy_output(); }

void ensure_page() {
    if (pen.page_open || !pen.language) return;
    pen.language->begin_page(out(), ++pen.pages);
    pen.language->pen_style(out(), d.pen_style, pen.role);
    pen.page_open = true;
}

void move_pen(double x, double y) {
    ensure_page();
    if (pen.language) pen.language->move(out(), x, y);
    pen.x = x;
    pen.y = y;
}

void line_pen(double x, double y) {
    ensure_page();
    if (pen.language) pen.language->line(out(), x, y);
    pen.x = x;
    pen.y = y;
}

// One glyph of the stroke font from the text position, with the screen's proportions: the cell
// is 1/64 of the area wide and 1/30 of it high.
void draw_glyph(const StrokeFont& font, int code) {
    const QuickReal x_scale = quick_div(view_settings.area_width, 20480.0f);
    const QuickReal y_scale = quick_div(view_settings.area_height, 480.0f);
    bool lifted = true;
    for (int k = font.index[std::size_t(code - 32)]; k < font.index[std::size_t(code - 31)]; ++k) {
        const int b = font.bytes[std::size_t(k)];
        if (b == 0) {
            lifted = true;
            continue;
        }
        const double u = quick_add(d.text_u, quick_mul(float((b >> 4) * 16), x_scale));
        const double v = quick_add(d.text_v, quick_mul(float((b & 15) - 16), y_scale));
        if (lifted)
            move_pen(u, v);
        else
            line_pen(u, v);
        lifted = false;
    }
}

}  // namespace

void vector_open() {
    out().clear();
    pen = VectorState{};
    pen.language = &plot_language(d.slot);
    d.pen_is_up = true;
    d.pen_style = PEN_NORMAL;
    pen.language->begin_document(out(), PlotPage{d.width, d.height, page_width_mm()});
}

void vector_close() {
    if (!pen.language) return;
    if (pen.page_open) pen.language->end_page(out());
    pen.language->end_document(out(), pen.pages);
    pen = VectorState{};
}

void vector_clear() {
    if (pen.page_open && pen.language) pen.language->end_page(out());
    pen.page_open = false;
}

void vector_move_to(float u, float v) {
    d.pen_is_up = false;
    const DevicePoint p = world_to_device(u, v);
    d.text_u = p.u;
    d.text_v = p.v;
    move_pen(p.u, p.v);
}

void vector_draw_to(float u, float v) {
    const DevicePoint p = world_to_device(u, v);
    d.text_u = p.u;
    d.text_v = p.v;
    if (d.pen_is_up) {
        d.pen_is_up = false;
        move_pen(p.u, p.v);
    } else {
        line_pen(p.u, p.v);
    }
}

// Paper has one colour of ink: the roles become line styles as on a monochrome screen.
void vector_set_colour(int role) {
    d.pen_style = role < 0 ? 0 : role > PEN_THICK ? PEN_THICK : role;
    d.colour = role;
    pen.role = role;
    if (pen.page_open && pen.language) pen.language->pen_style(out(), d.pen_style, role);
}

void vector_pen_up() { d.pen_is_up = true; }

void vector_draw_text(std::string_view text) {
    const StrokeFont& font = stroke_font();
    const QuickReal advance = quick_div(view_settings.area_width, 64.0f);
    const double x = pen.x, y = pen.y;
    bool drew = false;
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        if (code < 32 || code >= 128) continue;
        draw_glyph(font, code);
        drew = true;
        d.text_u = quick_add(d.text_u, advance);
    }
    // A line drawn after the text goes on from where the pen was, as on the screen.
    if (drew) move_pen(x, y);
}

PlotLanguage& plot_language(int slot) {
    switch (slot) {
    case HPGL_SLOT: return hpgl_language();
    case TEKTRONIX_SLOT:
    case TEKTRONIX_BIDIRECTIONAL_SLOT: return tektronix_language();
    case REGIS_SLOT: return regis_language();
    case PDF_SLOT: return pdf_language();
    case SVG_SLOT: return svg_language();
    default: return postscript_language();
    }
}
