// The profile view: stem, lines, sections cut by the transom, transom, diagonals, buttocks, the
// static waterline and the waterlines.
#include <algorithm>

#include "core/hull.h"
#include "devices/graphics_device.h"
#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"
#include "views/contour_grid.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/hull_extents.h"
#include "views/project_point.h"
#include "views/section_drawing.h"
#include "views/stringer_seam.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

// Both side arguments are 1 because the profile code draws (x, z) and ignores y, so a line looks
// the same from either side.
void profile_lines(int code) {
    const int last = hull.section_count - 1;
    for (int l = 0; l < drawing.line_count; ++l) {
        if (!line_is_selected(l)) continue;
        use_layer('L', l + 1);
        trace_line(l, 1.0f, 1.0f, code, 0, last, 99, nullptr, nullptr, nullptr, true);
    }
}

// Each section as the vertical run through its lines, below the transom where it cuts.
void profile_sections(int code) {
    select_last_section();
    for (int i = 1; i < hull.section_count; ++i) {
        if (!section_is_selected(i)) continue;
        const float x = hull.section_x[i];
        float z_c = 0.0f;
        // The cut needs a non-zero transom_sin, because z_c divides by it.
        const bool cut = hull.transom_active && hull.transom_sin != 0.0f;
        // The height where the transom plane x*cos - z*sin = offset crosses this section. Example:
        // cos 0.8, sin 0.6, offset 4 and x = 8 give z_c = (6.4 - 4) / 0.6 = 4.
        if (cut) z_c = (x * hull.transom_cos - hull.transom_plane_offset) / hull.transom_sin;
        use_layer('S', i);
        // Lifts the pen so that this section's first point only moves, instead of joining the
        // previous section.
        pen_up();
        for (int j = 0; j < hull.line_count; ++j) {
            if (!line_exists_at(j, i)) continue;
            float z = hull.z_offset[j][i];
            // With transom_sin > 0, points below z_c are raised to it; otherwise points above it
            // are lowered.
            if (cut) z = hull.transom_sin > 0.0f ? std::max(z, z_c) : std::min(z, z_c);
            project_point(x, 0.0f, z, code);
        }
        if (view_options.number_sections) write_label(section_label(i));
    }
}

void static_waterline(int code) {
    const int last = hull.section_count - 1;
    // The line starts at the stem's forward end and then passes through every section.
    const float x_s = hull.section_x[0] - stem_offsets().s_max;
    use_layer('W', 0);
    move_to_point(x_s, 0.0f, static_waterline_z(x_s, 0), code);
    for (int i = 0; i <= last; ++i) project_point(hull.section_x[i], 0.0f, static_waterline_z(hull.section_x[i], i), code);
    // The line runs on 5 % of the length beyond the last section.
    const float x_e = 1.05f * hull.section_x[last] - 0.05f * x_s;
    // Example: x_s = -1 and a last section at 10 give x_e = 10.5 + 0.05 = 10.55, which is 5 % of
    // the length 11 beyond the last section.
    project_point(x_e, 0.0f, static_waterline_z(x_e, last), code);
}

void profile_waterlines(int code) {
    const float interval = view_options.waterline_interval;
    if (!(interval > 0.0f)) return;
    const LevelRange range = level_range(0.0f, interval);
    if (!levels_acceptable(range, interval)) return;
    const float tan_pitch = float_condition.tan_pitch;
    const float x_s = hull.section_x[0] - stem_offsets().s_max;
    const float x_last = hull.section_x[hull.section_count - 1];
    use_layer('W', 1);
    for (double v = range.first_level; v < range.max_level; v += interval) {
        // Each waterline is a straight line tilted by the pitch: z = v - tan_pitch * x. Example: v
        // = 1, tan_pitch 0.01 and x_last = 10 give z = 0.9 at the last section.
        move_to_point(x_s, 0.0f, float(v) - tan_pitch * x_s, code);
        project_point(x_last, 0.0f, float(v) - x_last * tan_pitch, code);
    }
}

}  // namespace

void draw_profile_view(float x_min, float x_max, float y_min, float y_max) {
    if (hull.section_count < 1) return;
    const int code = view_code(PROFILE);
    set_horizontal_range(x_min, x_max);
    set_vertical_range(y_min, y_max);
    set_viewport(true);
    use_colour(3);
    draw_stem_profile(code);
    profile_lines(code);
    use_colour(2);
    profile_sections(code);
    use_layer('T', 0);
    draw_transom_outline(1.0f, 1.0f, code);
    use_colour(6);
    use_layer('D', 0);
    draw_contour_family(view_options.diagonal_interval, view_options.diagonal_angle, code, -1.0f);
    use_colour(5);
    use_layer('B', 0);
    // Buttocks are the contour family at 90 degrees. One side is enough in a side view.
    draw_contour_family(view_options.buttock_interval, 90.0f, code, -1.0f);
    use_colour(4);
    static_waterline(code);
    profile_waterlines(code);
    use_layer('G', 0);
    draw_view_stringers(code, 1.0f, 1.0f, 99);
    pen_up();
}
