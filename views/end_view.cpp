// The body plan: stem, midship section, lines split at midships, transom, sections on their
// halves, waterlines, diagonals and buttocks as straight lines.
#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "geometry/degrees.h"
#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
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

// A straight line of the body plan from (y0, z0) to (y1, z1).
void end_line(float y0, float z0, float y1, float z1, int code) {
    // The body plan's projection takes y and z, so x is passed as 0; because move_to_point lifts
    // the pen, each straight line is a stroke of its own.
    move_to_point(0.0f, y0, z0, code);
    project_point(0.0f, y1, z1, code);
}

void end_stem(int code) {
    // The stem is drawn at one half-breadth, the stem line's offset at section 1, and at section
    // 0's x.
    const float w = hull.y_offset[hull.stem_line][1];
    use_layer('L', 0);
    pen_up();
    // Only lines that start at section 0 reach the stem; the pen is lifted once, so their
    // section-0 z offsets join in line order into one stroke.
    for (int j = 0; j < hull.line_count; ++j)
        if (hull.first_section[j] == 0) project_point(hull.section_x[0], w, hull.z_offset[j][0], code);
}

void end_lines(int midship, int code) {
    const int last = hull.section_count - 1;
    for (int l = 0; l < hull.line_count; ++l) {
        if (!line_is_selected(l)) continue;
        use_layer('L', l + 1);
        // Hull lines run over every section from half -1 to half +1 and split at the midship
        // section; layer numbers start at 1 so L0 stays the stem's.
        trace_line(l, -1.0f, 1.0f, code, 0, last, midship, nullptr, nullptr, nullptr, true);
    }
    if (!view_options.show_tanks) return;
    // Tank rows follow the hull lines, up to the count set_lines_to_draw gives when tanks are
    // shown.
    for (int l = hull.line_count; l < drawing.line_count; ++l) {
        if (!line_is_selected(l)) continue;
        // The body plan shows a tank on the half where its sections are drawn.
        const float side = tank_side_flag(line_tank(l)) ? -1.0f : 1.0f;
        use_layer('L', l + 1);
        // Both ends of the trace use the same side and no midship split (-1), so a tank covers
        // only its own sections on one half.
        trace_line(l, side, side, code, hull.first_section[l], hull.last_section[l], -1, nullptr, nullptr, nullptr,
                   true);
    }
}

void end_sections(int midship, float label_drop, int code) {
    // Section 0 is left to the stem. Sections before the midship use curve 0 on the +1 half; the
    // midship section itself counts as aft, so it is drawn again here on the -1 half.
    for (int i = 1; i < hull.section_count; ++i) {
        if (!section_is_selected(i)) continue;
        const bool fore = i < midship;
        const float side = fore ? 1.0f : -1.0f;
        draw_section(i, fore ? 0 : 1, side, code);
        if (view_options.show_frame_outlines) draw_frame_outline(i, view_options.skin_thickness, side, code);
        if (view_options.number_sections) {
            move_to_point(hull.section_x[i], hull.y_offset[0][i] * side, hull.z_offset[0][i] - label_drop, code);
            write_label(section_label(i));
        }
    }
}

void end_waterlines(float half_breadth, int code) {
    const float interval = view_options.waterline_interval;
    // The negated test also turns away NaN, not only zero and negative intervals.
    if (!(interval > 0.0f)) return;
    const LevelRange range = level_range(0.0f, interval);
    if (!levels_acceptable(range, interval)) return;
    use_colour(4);
    use_layer('W', 1);
    // Each waterline overhangs the widest section by 15% each side: a half-breadth of 2 gives a
    // line from y = -2.3 to 2.3.
    for (double v = range.first_level; v < range.max_level; v += interval)
        end_line(-1.15f * half_breadth, float(v), 1.15f * half_breadth, float(v), code);
}

// Diagonals: z = (c + y sin t) / cos t from the centre plane (or the top of the box) out to
// 1.15 half-breadths (or the bottom of the box), on both halves.
void end_diagonals(float half_breadth, LevelRange box, int code) {
    const float interval = view_options.diagonal_interval;
    const float angle = view_options.diagonal_angle;
    const double s = degree_sine(angle), c = degree_cosine(angle);
    // Both the sine and the cosine divide the levels below, so an angle with either one zero draws
    // nothing.
    if (!(interval > 0.0f) || s == 0.0 || c == 0.0) return;
    const LevelRange range = level_range(-angle, interval);
    if (!levels_acceptable(range, interval)) return;
    const double z_top = box.first_level, z_bottom = box.max_level;
    use_layer('D', 0);
    for (double level = range.first_level; level < range.max_level; level += interval) {
        double y0 = 0.0, z0 = level / c;
        // A start above the box top slides out along the diagonal to z_top. At 45 degrees with
        // level 1, z0 is 1.414; with z_top 1.5, y0 becomes (1.5 × 0.7071 - 1) / 0.7071 ≈ 0.086.
        if (z0 < z_top) y0 = (z_top * c - level) / s, z0 = z_top;
        double y1 = 1.15 * half_breadth, z1 = (level + y1 * s) / c;
        // The same clip at the outer end: level 1, half-breadth 2 and 45 degrees give y1 = 2.3 and
        // z1 ≈ 3.71; with z_bottom 3, y1 becomes ≈ 1.586 and z1 = 3.
        if (z1 > z_bottom) y1 = (z_bottom * c - level) / s, z1 = z_bottom;
        for (float side : {1.0f, -1.0f})
            end_line(side * float(y0), float(z0), side * float(y1), float(z1), code);
    }
}

void end_buttocks(LevelRange box, int code) {
    const float interval = view_options.buttock_interval;
    if (!(interval > 0.0f)) return;
    // The 90-degree level range gives the buttocks' distances out from the centre plane.
    const LevelRange range = level_range(90.0f, interval);
    if (!levels_acceptable(range, interval)) return;
    use_colour(5);
    use_layer('B', 0);
    for (double v = range.first_level; v < range.max_level; v += interval)
        for (float side : {1.0f, -1.0f})
            end_line(side * float(v), box.max_level, side * float(v), box.first_level, code);
}

}  // namespace

void draw_end_view(float x_min, float x_max, float y_min, float y_max) {
    // At least one section is needed, since the stem and section x positions are read at section
    // 0.
    if (hull.section_count < 1) return;
    const int code = view_code(END);
    set_horizontal_range(x_min, x_max);
    set_vertical_range(y_min, y_max);
    // The label drop grows with the window width and the font size: a window 240 wide with font
    // size 12 gives 240 × 12 / 480 = 6.
    const float label_drop = std::fabs(x_max - x_min) * float(settings.font_size) / 480.0f;
    set_viewport(true);
    use_colour(3);
    end_stem(code);
    // The midship section is drawn first, on the +1 half in colour 2; end_sections later adds its
    // -1 half.
    const Midship m = midship_section();
    if (section_is_selected(m.section)) {
        use_colour(2);
        draw_section(m.section, 0, 1.0f, code);
        if (view_options.show_frame_outlines) draw_frame_outline(m.section, view_options.skin_thickness, 1.0f, code);
    }
    use_colour(3);
    end_lines(m.section, code);
    use_colour(2);
    use_layer('T', 0);
    draw_transom_outline(-1.0f, -1.0f, code);
    end_sections(m.section, label_drop, code);
    end_waterlines(m.half_breadth, code);
    use_colour(6);
    // The z box from the horizontal level range at a 0.01 step bounds the diagonals and the
    // buttocks.
    const LevelRange box = level_range(0.0f, 0.01f);
    end_diagonals(m.half_breadth, box, code);
    end_buttocks(box, code);
    // The colour is set again because end_buttocks switched to colour 5.
    use_colour(6);
    use_layer('G', 0);
    draw_view_stringers(code, -1.0f, 1.0f, m.section);
    // The pen is lifted at the end so that the next drawing does not join on to the last stringer
    // point.
    pen_up();
}
