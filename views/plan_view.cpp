// The plan view: stem, hull and tank lines, transom, sections, diagonals, waterlines, buttocks.
#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "devices/graphics_device.h"
#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
#include "geometry/section_curve.h"
#include "views/contour_grid.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/hull_extents.h"
#include "views/line_groups.h"
#include "views/project_point.h"
#include "views/section_drawing.h"
#include "views/stringer_seam.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

// The stem in plan: a fore-and-aft line from section_x[0] less s_max to section_x[0] less s_min,
// at the stem line's half-breadth taken at section 1.
void plan_stem(int code) {
    const StemOffsets s = stem_offsets();
    const float w = hull.y_offset[hull.stem_line][1];
    const float x0 = hull.section_x[0];
    move_to_point(x0 - s.s_max, w, 0.0f, code);
    project_point(x0 - s.s_min, w, 0.0f, code);
    // Both halves of the stem run between the same two points.
    if (w != 0.0f) {
        // A zero half-breadth would put the mirrored line on top of the first one, so it is drawn
        // only when w is non-zero.
        move_to_point(x0 - s.s_max, -w, 0.0f, code);
        project_point(x0 - s.s_min, -w, 0.0f, code);
    }
}

// Traces each selected line over sections 0 to the last. tank_line_sides decides which of the two
// sides the line goes on. Line l is drawn on layer l + 1, which leaves layer 0 for the stem.
void plan_lines(int code) {
    const int last = hull.section_count - 1;
    for (int l = 0; l < drawing.line_count; ++l) {
        if (!line_is_selected(l)) continue;
        const LineSides sides = tank_line_sides(l, {-1.0f, 1.0f});
        use_layer('L', l + 1);
        trace_line(l, sides.first, sides.last, code, 0, last, 99, nullptr, nullptr, nullptr, true);
    }
}

// Where the section numbers go: beyond the half-breadth end that lies lower on the screen (the
// numbers hang down from their point), a little clear of it, so that they stand off the lines.
struct NumberPlace {
    float side = 1.0f, gap = 0.0f;
};

// Example: y_min = -2 and y_max = 3 give side -1 and a gap of 0.02 * 5 = 0.1. A section of
// half-breadth 1.5 then gets its number at y = -1.6.
NumberPlace number_place(float y_min, float y_max) {
    return {y_max > y_min ? -1.0f : 1.0f, 0.02f * std::fabs(y_max - y_min)};
}

void plan_sections(int code, const NumberPlace& numbers) {
    select_last_section();
    for (int i = 1; i < hull.section_count; ++i) {
        if (!section_is_selected(i)) continue;
        // The start value marks a section where no line exists yet. The maximum over the existing
        // lines gives the widest half-breadth, and such a section is skipped below.
        float half = -1.0e30f;
        for (int j = 0; j < hull.line_count; ++j)
            if (line_exists_at(j, i)) half = std::max(half, hull.y_offset[j][i]);
        if (half < -1.0e29f) continue;
        use_layer('S', i);
        // In plan, a section is one straight line across the hull at its x, from -half to +half.
        move_to_point(hull.section_x[i], -half, 0.0f, code);
        project_point(hull.section_x[i], half, 0.0f, code);
        if (!view_options.number_sections) continue;
        move_to_point(hull.section_x[i], numbers.side * (half + numbers.gap), 0.0f, code);
        write_label(section_label(i));
    }
}

// In plan, buttocks are straight lines at y = +v and y = -v, from the stem's forward end to the
// last section. An interval that is zero, negative or NaN fails the test and draws nothing.
void plan_buttocks(int code) {
    const float interval = view_options.buttock_interval;
    if (!(interval > 0.0f)) return;
    const LevelRange range = level_range(90.0f, interval);
    if (!levels_acceptable(range, interval)) return;
    use_colour(5);
    use_layer('B', 0);
    const float x_from = hull.section_x[0] - stem_offsets().s_max;
    const float x_to = hull.section_x[hull.section_count - 1];
    // Example: first_level 0.5, interval 0.5 and max_level 1.6 give the levels 0.5, 1.0 and 1.5,
    // each drawn on both halves.
    for (double v = range.first_level; v < range.max_level; v += interval) {
        move_to_point(x_from, float(v), 0.0f, code);
        project_point(x_to, float(v), 0.0f, code);
        move_to_point(x_from, float(-v), 0.0f, code);
        project_point(x_to, float(-v), 0.0f, code);
    }
}

}  // namespace

void draw_plan_view(float x_min, float x_max, float y_min, float y_max) {
    // Without a section there is no section_x[0] to place the stem or buttocks from.
    if (hull.section_count < 1) return;
    const int code = view_code(PLAN);
    set_horizontal_range(x_min, x_max);
    set_vertical_range(y_min, y_max);
    set_viewport(true);
    use_colour(3);
    use_layer('L', 0);
    plan_stem(code);
    plan_lines(code);
    use_colour(2);
    use_layer('T', 0);
    draw_transom_outline(-1.0f, 1.0f, code);
    plan_sections(code, number_place(y_min, y_max));
    use_colour(6);
    use_layer('D', 0);
    {
        const ContourSides sides;
        // The diagonals are drawn on each half in turn, first -1 and then +1.
        for (float side : {-1.0f, 1.0f})
            draw_contour_family(view_options.diagonal_interval, view_options.diagonal_angle, code, side);
    }
    use_colour(4);
    use_layer('W', 0);
    {
        const ContourSides sides;
        // In plan, waterlines are the contour family at angle 0, drawn on both halves.
        for (float side : {-1.0f, 1.0f}) draw_contour_family(view_options.waterline_interval, 0.0f, code, side);
    }
    plan_buttocks(code);
    use_layer('G', 0);
    draw_view_stringers(code, -1.0f, 1.0f, 99);
    // Lifts the pen so that the next drawing does not join on to the last stringer point.
    pen_up();
}
