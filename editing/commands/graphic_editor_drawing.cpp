// The edited section drawn by exclusive-or: point crosses, the curves, the end tangents of the
// curves in Control mode and the curvature diagram; and what only the first drawing adds.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "devices/graphics_device.h"
#include "editing/commands/graphic_editor_state.h"
#include "plates/ruling_store.h"
#include "ui/mouse.h"
#include "views/drawing_context.h"
#include "views/project_point.h"
#include "views/section_drawing.h"

namespace {

constexpr int CURVATURE_STEPS = 10;  // the diagram samples each curve at 1.0, 0.9, ... 0.0

void line_to(float y0, float z0, float y1, float z1) {
    move_to_point(0.0f, y0, z0, END);
    project_point(0.0f, y1, z1, END);
}

// Half the size of a point's cross: the same on the screen however far the window is zoomed.
float cross_half_size(const GraphicEditor& e) {
    return 0.02f * e.box.size * (current_window_width() / e.fitted.width());
}

void cross(float y, float z, float c) {
    line_to(y - c, z, y + c, z);
    line_to(y, z - c, y, z + c);
}

void point_crosses(const GraphicEditor& e) {
    const float c = cross_half_size(e);
    for (int i = 0; i < e.line_count; ++i)
        if (line_exists_at(i, e.section)) cross(hull.y_offset[i][e.section], hull.z_offset[i][e.section], c);
}

void section_curves(const GraphicEditor& e) {
    SectionPoints points;
    section_points(e.section, 2, points);
    for (std::size_t r = 0; r < points.run_start.size(); ++r) {
        const std::size_t end = r + 1 < points.run_start.size() ? points.run_start[r + 1] : points.y.size();
        pen_up();
        for (std::size_t k = points.run_start[r]; k < end; ++k) project_point(0.0f, points.y[k], points.z[k], END);
    }
}

// Calls f(line, curve) for every curve of the section, walked down with the tangent carry.
template <class F>
void for_each_curve(const GraphicEditor& e, F f) {
    TangentCarry carry;
    for (int i = 1; i < e.line_count; ++i) {
        if (!line_exists_at(i, e.section)) continue;
        const SectionCurve c = section_curve(e.section, i, carry);
        carry = carry_tangent(c, carry);
        f(i, c);
    }
}

// Each end tangent runs from its end point through the control point and a quarter beyond, so
// that the two cross there.
void end_tangents(const GraphicEditor& e) {
    const int s = e.section;
    for_each_curve(e, [&](int i, const SectionCurve& c) {
        const WorldPoint p1 = control_point(c, i, s);
        const int u = upper_line(s, i);
        const float y0 = hull.y_offset[i][s], z0 = hull.z_offset[i][s];
        const float y2 = hull.y_offset[u][s], z2 = hull.z_offset[u][s];
        line_to(y0, z0, y0 + 1.25f * (p1.y - y0), z0 + 1.25f * (p1.z - z0));
        line_to(y2, z2, y2 + 1.25f * (p1.y - y2), z2 + 1.25f * (p1.z - z2));
    });
}

void curvature_diagram(const GraphicEditor& e) {
    const int s = e.section;
    for_each_curve(e, [&](int i, const SectionCurve& c) {
        pen_up();
        for (int k = CURVATURE_STEPS; k >= 0; --k) {
            const float sc = float(k) / float(CURVATURE_STEPS);
            float kappa = 0.0f;
            if (!curve_curvature(c, sc, kappa)) continue;
            const float deflection = kappa * e.kappa_scale;
            if (std::fabs(deflection) >= 100.0f) continue;
            project_point(0.0f, e.box.baseline + deflection, curve_z(c, hull.z_offset[i][s], sc), END);
        }
    });
}

float largest_curvature(const GraphicEditor& e) {
    float largest = 0.0f;
    for_each_curve(e, [&](int, const SectionCurve& c) {
        for (int k = CURVATURE_STEPS; k >= 0; --k) {
            float kappa = 0.0f;
            if (curve_curvature(c, float(k) / float(CURVATURE_STEPS), kappa)) largest = std::max(largest, std::fabs(kappa));
        }
    });
    return largest;
}

// The diagram's zero, from line 0's height to the last line's.
void curvature_baseline(const GraphicEditor& e) {
    const int s = e.section;
    int last = 0;
    for (int i = 0; i < e.line_count; ++i)
        if (line_exists_at(i, s)) last = i;
    line_to(e.box.baseline, hull.z_offset[0][s], e.box.baseline, hull.z_offset[last][s]);
}

void line_numbers(const GraphicEditor& e) {
    const float c = cross_half_size(e);
    for (int i = 0; i < e.line_count; ++i) {
        if (!line_exists_at(i, e.section)) continue;
        char text[16];
        std::snprintf(text, sizeof text, "%*d", 2, i + 1);
        move_to_point(0.0f, hull.y_offset[i][e.section] - 2.5f * c, hull.z_offset[i][e.section] - c, END);
        write_label(text);
    }
}

// Where the plate rulings of each evaluated pair cross the plane of the section, a cross of the
// given half size: for each ruling whose ends lie either side of the section, its point there.
void draw_ruling_crossings(const GraphicEditor& e, float c) {
    const float x = hull.section_x[e.section];
    for (int pair = 1; pair < RULING_PAIRS; ++pair) {
        const RulingLine* r = pair_rulings(pair);
        if (!r || pair >= hull.array_rows || !line_exists_at(pair, e.section)) continue;
        for (int i = 0; i < pair_ruling_count(pair); ++i) {
            const float a = r[i].high_x - x, b = r[i].low_x - x;
            if (!(a * b < 0.0f)) continue;
            const float f = a / (a - b);
            cross(r[i].high_y + f * (r[i].low_y - r[i].high_y), r[i].high_z + f * (r[i].low_z - r[i].high_z), c);
        }
    }
}

int section_colour() { return current_device.monochrome ? 2 : 3; }

}  // namespace

void toggle_section(const GraphicEditor& e) {
    push_pointer_hidden();
    set_viewport(true);
    current_device.xor_drawing = true;
    use_colour(section_colour());
    point_crosses(e);
    section_curves(e);
    if (e.mode == EditMode::control) end_tangents(e);
    curvature_diagram(e);
    current_device.xor_drawing = false;
    set_viewport(false);
    pop_pointer();
}

void draw_section_first(GraphicEditor& e) {
    const float width = current_window_width();
    e.kappa_scale = 0.15f * width / std::max(largest_curvature(e), 0.01f / width);
    push_pointer_hidden();
    set_viewport(true);
    use_colour(1);
    curvature_baseline(e);
    line_numbers(e);
    use_colour(section_colour());
    draw_ruling_crossings(e, 0.5f * cross_half_size(e));
    set_viewport(false);
    pop_pointer();
    toggle_section(e);
}
