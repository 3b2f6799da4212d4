// The view commands: the common steps (proportions, lines to draw, last view, fit or keep the
// window), the orthogonal views and the perspectives.
#include "views/commands/view_commands.h"

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "geometry/degrees.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/last_view.h"
#include "views/scale_bar.h"
#include "views/view_fit.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

ViewWindow current_window() {
    const ViewSettings& vs = view_settings;
    return {vs.window_x_min, vs.window_x_max, vs.window_y_min, vs.window_y_max};
}

void use_window(const ViewWindow& w) { set_window(w.x_min, w.x_max, w.y_min, w.y_max); }

// The X-positive direction as a sign: a setting of 0 (which only a configuration file can give)
// means the stem to the left, as -1 does, rather than a window of no width.
float x_sign() { return settings.x_direction > 0.0f ? 1.0f : -1.0f; }

// Steps every view command begins with; false when there is nothing to draw.
bool begin_view(ViewCommand self, bool orthogonal) {
    // With no section or no line nothing is drawn, and neither the last view nor the perspective
    // flag is touched.
    if (hull.section_count < 1 || hull.line_count < 1) return false;
    // The order matters: lines are chosen and this command is recorded as the last view before
    // anything is drawn, and an orthogonal view turns perspective off so its window is read
    // without the eye's projection.
    set_lines_to_draw();
    record_last_view(self);
    if (orthogonal) set_perspective(false);
    return true;
}

// The window of an orthogonal view: fitted, kept (zoom), or widened to the page (hard copy).
ViewWindow orthogonal_window(const ViewWindow& fitted) {
    const float m = area_ratio();
    // A hard copy keeps the window the screen had, as use_plot_scale may have rescaled it, widened
    // to the page's proportions; the fitted window is ignored.
    if (view_settings.hard_copy) {
        const ViewWindow w = widened_to_ratio(current_window(), m);
        use_window(w);
        return w;
    }
    // Zoom clears refit before repeating the view, so the window it chose is kept; otherwise the
    // fitted window replaces it.
    if (view_settings.refit) use_window(fitted);
    return current_window();
}

// Refit goes back to 1 so the next command fits again unless zoom clears it first.
void end_view_command() {
    set_viewport(false);
    view_settings.refit = 1;
}

void run_perspective(ViewCommand self, float side_from, float side_to) {
    // The sides are stored before the checks, so they change even when nothing is drawn: -1 to 1
    // for both sides, -1 to -1 for port only, 1 to 1 for starboard only.
    view_options.side_from = side_from;
    view_options.side_to = side_to;
    if (!begin_view(self, false)) return;
    const SectionSpan span = sections_in_front(view_settings.azimuth, view_settings.eye_z);
    // A negative first index means no section lies in front of the eye at this azimuth and height;
    // the area is cleared so no stale drawing is left under the message.
    if (span.first < 0) {
        clear_drawing_area();
        ui_message(NO_SECTION_IN_VIEW);
        end_view_command();
        return;
    }
    const float m = area_ratio();
    // The same three cases as the orthogonal views, except that the fitted window comes from the
    // perspective's own fit of the hull's extents.
    if (view_settings.hard_copy)
        use_window(widened_to_ratio(current_window(), m));
    else if (view_settings.refit)
        use_window(perspective_window(hull_extents(), m));
    ViewSettings& vs = view_settings;
    // Sine and cosine of the elevation are taken afresh each time, since the viewing-position
    // dialog may have changed the elevation.
    vs.sin_elevation = float(degree_sine(vs.elevation));
    vs.cos_elevation = float(degree_cosine(vs.elevation));
    PerspectiveRequest r;
    // Read after the window may have been replaced above, so the request carries the window
    // actually used.
    r.window = {vs.window_x_min, vs.window_x_max, vs.window_y_min, vs.window_y_max};
    r.first_section = span.first;
    r.last_section = span.last;
    r.line_count = drawing.line_count;
    r.side_from = side_from;
    r.side_to = side_to;
    r.heel = float_condition.heel;
    r.pitch = float_condition.pitch;
    r.azimuth = vs.azimuth;
    r.waterline_interval = view_options.waterline_interval;
    r.diagonal_interval = view_options.diagonal_interval;
    r.diagonal_angle = view_options.diagonal_angle;
    r.buttock_interval = view_options.buttock_interval;
    clear_drawing_area();
    draw_perspective(r);
    end_view_command();
}

}  // namespace

void view_general_orthogonal() {
    if (!begin_view(view_general_orthogonal, true)) return;
    // The window is always set to the arrangement's plan box, so neither a zoomed window nor a
    // hard copy's widened window survives this view.
    const GeneralArrangement a = general_arrangement(hull_extents(), area_ratio(), x_sign());
    use_window(a.plan);
    clear_drawing_area();
    draw_profile_view(a.profile.x_min, a.profile.x_max, a.profile.y_min, a.profile.y_max);
    draw_end_view(a.body_plan.x_min, a.body_plan.x_max, a.body_plan.y_min, a.body_plan.y_max);
    // The centre-line axis spans the body plan's width only.
    draw_axis(a.body_plan.x_min, a.body_plan.x_max);
    draw_plan_view(a.plan.x_min, a.plan.x_max, a.plan.y_min, a.plan.y_max);
    draw_scale_bar(a.plan.x_min, a.plan.x_max, a.plan.y_min, a.plan.y_max);
    end_view_command();
}

void view_top() {
    if (!begin_view(view_top, true)) return;
    // The top and elevation windows take the stem's side from x_sign; the end elevation's window
    // does not depend on it.
    const ViewWindow w = orthogonal_window(top_view_window(hull_extents(), area_ratio(), x_sign()));
    clear_drawing_area();
    draw_plan_view(w.x_min, w.x_max, w.y_min, w.y_max);
    draw_scale_bar(w.x_min, w.x_max, w.y_min, w.y_max);
    end_view_command();
}

void view_elevation() {
    if (!begin_view(view_elevation, true)) return;
    const ViewWindow w = orthogonal_window(elevation_window(hull_extents(), area_ratio(), x_sign()));
    clear_drawing_area();
    draw_profile_view(w.x_min, w.x_max, w.y_min, w.y_max);
    draw_scale_bar(w.x_min, w.x_max, w.y_min, w.y_max);
    end_view_command();
}

void view_end_elevation() {
    if (!begin_view(view_end_elevation, true)) return;
    const ViewWindow w = orthogonal_window(end_elevation_window(hull_extents(), area_ratio()));
    clear_drawing_area();
    draw_end_view(w.x_min, w.x_max, w.y_min, w.y_max);
    draw_scale_bar(w.x_min, w.x_max, w.y_min, w.y_max);
    // Drawn last, across the whole window's width.
    draw_axis(w.x_min, w.x_max);
    end_view_command();
}

void view_full_perspective() { run_perspective(view_full_perspective, -1.0f, 1.0f); }
void view_port_perspective() { run_perspective(view_port_perspective, -1.0f, -1.0f); }
void view_starboard_perspective() { run_perspective(view_starboard_perspective, 1.0f, 1.0f); }
