// The perspective: stem profile, sections placed by the rotation, waterlines from the flotation
// line down, diagonals and buttocks, lines and transom.
#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "geometry/degrees.h"
#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"
#include "views/contour_grid.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/line_groups.h"
#include "views/point_run.h"
#include "views/project_point.h"
#include "views/section_drawing.h"
#include "views/shaded_surface.h"
#include "views/shading_settings.h"
#include "views/stringer_seam.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

// The sides of the request, from side_from up in steps of 2.
template <typename F>
void for_each_side(const PerspectiveRequest& r, F&& f) {
    // Floats stepping by 2: from -1 to 1 gives -1 then 1, equal ends give one side, and from above
    // to gives none.
    for (float side = r.side_from; side <= r.side_to; side += 2.0f) f(side);
}

void set_floating_angles(const PerspectiveRequest& r) {
    FloatCondition& f = float_condition;
    f.pitch = r.pitch;
    // The tangent of the pitch and the sine and cosine of the heel are kept beside the angles;
    // later rotations in perspective_sections reuse this pitch and roll.
    f.tan_pitch = float(std::tan(r.pitch * DEGREES_TO_RADIANS));
    f.heel = r.heel;
    f.sin_heel = float(degree_sine(r.heel));
    f.cos_heel = float(degree_cosine(r.heel));
    // The roll is the heel turned by 180 degrees, and the first rotation has no translation.
    view_settings.roll = r.heel + 180.0f;
    set_rotation(0.0f, 0.0f, 0.0f, f.pitch, r.azimuth, view_settings.roll);
}

// Section 0's curves between the lines that start there, 11 points each, at the stem half-breadth.
void perspective_stem(const PerspectiveRequest& r, int code) {
    // Like the body plan, the stem is drawn at the stem line's half-breadth at section 1.
    const QuickReal w = hull.y_offset[hull.stem_line][1];
    const QuickReal x0 = hull.section_x[0];
    use_layer('S', 0);
    // The static run keeps its storage from one drawing to the next and is cleared before each
    // use.
    static PointRun run;
    run.clear();
    for_each_side(r, [&](float side) {
        run.pen_up();
        TangentCarry carry;
        for (int i = 1; i < hull.line_count; ++i) {
            if (!line_exists_at(i, 0)) continue;
            const SectionCurve c = section_curve(0, i, carry);
            // The tangent is carried through every existing line, including those that do not
            // start at section 0, so each curve is built from the line before it even when that
            // curve is not drawn.
            carry = carry_tangent(c, carry);
            if (hull.first_section[i] != 0) continue;
            // k from 10 down to 0 gives t from 1.0 to 0.0 in steps of 0.1, 11 points; a point
            // stands its curve y forward of section 0, at the side's half-breadth.
            for (int k = 10; k >= 0; --k) {
                const QuickReal t = float(k) / 10.0f;
                const QuickReal y = curve_y(c, hull.y_offset[i][0], t);
                const QuickReal z = curve_z(c, hull.z_offset[i][0], t);
                run.add(quick_sub(x0, y), quick_mul(side, w), z);
            }
        }
    });
    // The run is drawn once for both sides; the pen_up at the start of each side keeps the two
    // apart.
    run.draw(code);
}

// The side whose section numbers face the viewer.
float numbered_side(const PerspectiveRequest& r) {
    if (r.side_from == r.side_to) return r.side_from;
    // With both sides drawn, an azimuth below 0 numbers the +1 half and any other azimuth numbers
    // the -1 half.
    return r.azimuth < 0.0f ? 1.0f : -1.0f;
}

void perspective_sections(const PerspectiveRequest& r, float label_drop, int code) {
    // Section 0 is the stem's, so sections start at 1 at the earliest and end at the hull's last
    // section at the latest.
    const int last_drawn = std::min<int>(r.last_section, hull.section_count - 1);
    const int section_code = view_code(END);
    static SectionPoints points;
    for (int i = std::max(r.first_section, 1); i <= last_drawn; ++i) {
        // The request's last section is drawn even when unselected, as long as it lies within the
        // hull.
        if (!section_is_selected(i) && i != r.last_section) continue;
        // The rotation places the plane section at its x through the translation.
        if (code == PERSPECTIVE) set_rotation(0.0f, 0.0f, -hull.section_x[i], float_condition.pitch, r.azimuth,
                                              view_settings.roll);
        // Only on the device does code equal PERSPECTIVE, so sections are drawn with the END code
        // through a rotation translated to -x. In DXF output the code is PERSPECTIVE plus 4, so
        // sections keep it and no rotation is set.
        const int sc = code == PERSPECTIVE ? section_code : code;
        prepare_section_drawing();
        bool found = false;
        for_each_side(r, [&](float side) {
            use_colour(2);
            // Both sides draw the same points unless a tank group makes them sided.
            if (!found || points.sided) section_points(i, side > 0.0f ? 1 : 0, points);
            found = true;
            draw_section_points(i, points, side, sc);
            if (view_options.show_frame_outlines) draw_frame_outline(i, view_options.skin_thickness, side, sc);
            if (view_options.number_sections && side == numbered_side(r)) {
                move_to_point(hull.section_x[i], hull.y_offset[0][i] * side, hull.z_offset[0][i] - label_drop, sc);
                write_label(section_label(i));
            }
        });
    }
}

void perspective_waterlines(const PerspectiveRequest& r, int code) {
    const float interval = r.waterline_interval;
    if (!(interval > 0.0f)) return;
    LevelRange range = level_range(0.0f, interval);
    // The first level is replaced by the sinkage, so the acceptance check and the waterlines start
    // at the flotation line.
    range.first_level = float_condition.sinkage;
    if (!levels_acceptable(range, interval)) return;
    use_colour(4);
    use_layer('W', 0);
    const ContourSides sides;
    for_each_side(r, [&](float side) { trace_contours(side, float_condition.sinkage, interval, code); });
}

void perspective_lines(const PerspectiveRequest& r, int code) {
    for (int l = 0; l < r.line_count; ++l) {
        if (!line_is_selected(l)) continue;
        const LineSides sides = tank_line_sides(l, {r.side_from, r.side_to});
        use_layer('L', l + 1);
        trace_line(l, sides.first, sides.last, code, r.first_section, r.last_section, 99, nullptr, nullptr, nullptr,
                   true);
    }
}

}  // namespace

void draw_perspective(const PerspectiveRequest& r) {
    // A negative first section draws nothing.
    if (hull.section_count < 1 || r.first_section < 0) return;
    const int code = view_code(PERSPECTIVE);
    set_horizontal_range(r.window[0], r.window[1]);
    set_vertical_range(r.window[2], r.window[3]);
    const float label_drop = std::fabs(r.window[1] - r.window[0]) * float(settings.font_size) / 480.0f;
    set_floating_angles(r);
    // Only the device has its drawing area cleared; DXF output gets no clear.
    if (drawing_on_device()) clear_drawing_area();
    set_viewport(true);
    // Shading happens only on the device. In shade-only mode the drawing ends after the surface,
    // before line_count is changed, so nothing needs restoring.
    if (drawing_on_device() && shading_settings.mode != SHADE_OUTLINE) {
        draw_shaded_surface(r.side_from, r.side_to, r.line_count);
        if (shading_settings.mode == SHADE_ONLY) {
            pen_up();
            set_viewport(false);
            return;
        }
    }
    // The request's line count replaces the context's for this drawing and is restored at the end,
    // so later views see the count set_lines_to_draw gave.
    const int saved_count = drawing.line_count;
    drawing.line_count = r.line_count;
    use_colour(3);
    if (r.first_section == 0) perspective_stem(r, code);
    perspective_sections(r, label_drop, code);
    perspective_waterlines(r, code);
    use_colour(6);
    use_layer('D', 0);
    for_each_side(r, [&](float side) { draw_contour_family(r.diagonal_interval, r.diagonal_angle, code, side); });
    use_colour(5);
    use_layer('B', 0);
    for_each_side(r, [&](float side) { draw_contour_family(r.buttock_interval, 90.0f, code, side); });
    use_colour(3);
    perspective_lines(r, code);
    use_colour(2);
    use_layer('T', 0);
    draw_transom_outline(r.side_from, r.side_to, code);
    use_layer('G', 0);
    draw_view_stringers(code, r.side_from, r.side_to, 99);
    drawing.line_count = saved_count;
    pen_up();
    // The viewport opened above is closed here, on the same path as the shade-only return.
    set_viewport(false);
}
