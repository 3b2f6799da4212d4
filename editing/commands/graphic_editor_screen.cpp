// The graphic section editor's screen: its window, the full redraw with scales, waterline, the
// sections plotted behind and the key bar, and the numbers shown at the right.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "editing/commands/graphic_editor_state.h"
#include "hydrostatics/float_condition.h"
#include "ui/text_output.h"
#include "ui/mouse.h"
#include "views/drawing_context.h"
#include "views/project_point.h"
#include "views/scale_bar.h"
#include "views/section_drawing.h"
#include "views/view_transform.h"

namespace {

constexpr const char* KEY_BAR = "&Offs &Cont &Foll &Doub &Half &Redr &Also &Undo &Zoom &ESC D=";
constexpr int KEY_BAR_ROW = 2;
constexpr int STEP_COLUMN = 72;
constexpr int VALUES_COLUMN = 70;

int bottom_text_row() {
    const DeviceState& d = current_device;
    return d.height / d.cell_height - 1;
}

void line_to(float y0, float z0, float y1, float z1) {
    move_to_point(0.0f, y0, z0, END);
    project_point(0.0f, y1, z1, END);
}

// Stroke text whose top left corner is at (y, z).
void label_at(float y, float z, const std::string& text) {
    move_to_point(0.0f, y, z, END);
    write_label(text);
}

std::string tick_label(float value, float spacing) {
    char text[32];
    std::snprintf(text, sizeof text, "%*.*f", 4, spacing < 1.0f ? 1 : 0, double(value));
    return text;
}

// The index of the first multiple of the spacing at or above a value; ticks are whole
// multiples, so that the one at zero is exactly zero.
long first_tick(float from, float spacing) { return long(std::ceil(from / spacing)); }

// Across the bottom margin: ticks at every multiple of the spacing inside the window, labels
// below them where they do not run into the one before.
void lateral_scale() {
    const ViewSettings& vs = view_settings;
    const float w = vs.window_x_max - vs.window_x_min, h = vs.window_y_max - vs.window_y_min;
    const float spacing = nice_interval(std::fabs(w) * 0.25f);
    const float axis = vs.window_y_min + 0.09f * h, tick = 0.015f * h;
    const float from = vs.window_x_min + 0.1f * w, to = vs.window_x_max - 0.05f * w;
    const float char_width = w / 64.0f;
    const long first = first_tick(from, spacing);
    float last = float(first) * spacing, label_end = -1.0e30f;
    for (long j = first; j < first + 200; ++j) {
        const float y = float(j) * spacing;
        if (y > to) break;
        last = y;
        line_to(y, axis, y, axis + tick);
        const std::string text = tick_label(y, spacing);
        const float start = y - 0.5f * float(text.size()) * char_width;
        if (start < label_end) continue;
        label_at(start, axis - 0.2f * tick, text);
        label_end = start + (float(text.size()) + 1.0f) * char_width;
    }
    line_to(float(first) * spacing, axis, last, axis);
}

// Up the left margin: ticks at every multiple of the spacing, labels at their left showing the
// height with the configured z sign.
void vertical_scale() {
    const ViewSettings& vs = view_settings;
    const float w = vs.window_x_max - vs.window_x_min, h = vs.window_y_max - vs.window_y_min;
    const float spacing = nice_interval(std::fabs(h) * 0.25f);
    const float axis = vs.window_x_min + 0.09f * w, tick = 0.015f * w;
    // Stored z grows downwards: the bottom of the window is its largest z.
    const float deepest = vs.window_y_min + 0.15f * h, highest = vs.window_y_max - 0.15f * h;
    const float char_width = w / 64.0f, char_height = h / 30.0f;
    const long first = first_tick(highest, spacing);
    float last = float(first) * spacing;
    for (long j = first; j < first + 200; ++j) {
        const float z = float(j) * spacing;
        if (z > deepest) break;
        last = z;
        line_to(axis, z, axis + tick, z);
        const std::string text = tick_label(z * settings.z_sign + 0.0f, spacing);
        label_at(axis - (float(text.size()) + 0.5f) * char_width, z + 0.5f * char_height, text);
    }
    line_to(axis, float(first) * spacing, axis, last);
}

// The waterline of the floating condition across the section, heeled, labelled "WL".
void waterline(const GraphicEditor& e) {
    const FloatCondition& f = float_condition;
    const int s = e.section;
    const float zw = f.sinkage - (f.tan_pitch * hull.section_x[s] + hull.waterline_offset[s]);
    const float sn = f.sin_heel, cs = f.cos_heel, y_max = e.box.y_max;
    const float y1 = y_max * cs - zw * sn, z1 = y_max * sn + zw * cs;
    line_to(-zw * sn, zw * cs, y1, z1);
    label_at(y1, z1, "WL");
}

void polyline_of(const SectionPoints& points) {
    for (std::size_t r = 0; r < points.run_start.size(); ++r) {
        const std::size_t end = r + 1 < points.run_start.size() ? points.run_start[r + 1] : points.y.size();
        pen_up();
        for (std::size_t k = points.run_start[r]; k < end; ++k) project_point(0.0f, points.y[k], points.z[k], END);
    }
}

void also_plotted_sections(const GraphicEditor& e) {
    SectionPoints points;
    for (int i = 0; i < hull.section_count && i < int(e.also.size()); ++i) {
        if (!e.also[std::size_t(i)] || i == e.section) continue;
        section_points(i, 2, points);
        polyline_of(points);
    }
}

void section_texts(const GraphicEditor& e) {
    char text[64];
    std::snprintf(text, sizeof text, "Section: %d", e.section);
    std::string line = text;
    std::snprintf(text, sizeof text, ", at %7.3f", double(hull.section_x[e.section]));
    text_at(editor_left_column(), bottom_text_row(), line + text);
}

}  // namespace

int editor_left_column() {
    const DeviceState& d = current_device;
    return d.area_left / d.cell_width;
}

void fit_editor_window(GraphicEditor& e) {
    e.box = section_box(e.section, e.line_count);
    e.fitted = section_window(e.box);
    // The fitted window is where the zoom box returns to.
    set_window(e.fitted.left, e.fitted.right, e.fitted.bottom, e.fitted.top);
    apply_current_window();
}

void apply_current_window() {
    const ViewSettings& vs = view_settings;
    set_horizontal_range(vs.window_x_min, vs.window_x_max);
    set_vertical_range(vs.window_y_min, vs.window_y_max);
}

float current_window_width() { return view_settings.window_x_max - view_settings.window_x_min; }

void full_redraw(GraphicEditor& e) {
    push_pointer_hidden();
    clear_drawing_area();
    section_texts(e);
    set_viewport(true);
    use_colour(1);
    lateral_scale();
    vertical_scale();
    waterline(e);
    use_colour(2);
    also_plotted_sections(e);
    set_viewport(false);
    text_at(editor_left_column(), KEY_BAR_ROW, KEY_BAR);
    draw_section_first(e);
    pop_pointer();
}

void show_step(const GraphicEditor& e) { text_at_real(STEP_COLUMN, KEY_BAR_ROW, "%7.4f", double(e.step)); }

void show_values(float y, float z) {
    text_at_real(VALUES_COLUMN, 3, "Y%8.4f", double(y));
    text_at_real(VALUES_COLUMN, 4, "Z%8.4f", double(z));
}

void show_selected_values(const GraphicEditor& e) {
    const int n = e.selected, s = e.section;
    if (e.mode == EditMode::control)
        show_values(hull.y_control[n][s], hull.z_control[n][s]);
    else
        show_values(hull.y_offset[n][s], hull.z_offset[n][s] * settings.z_sign);
}
