// Plate > Rollout > Transom and Plate > Fix transom curve.
#include <algorithm>

#include "core/undo_stack.h"
#include "devices/graphics_device.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_plot.h"
#include "views/last_view.h"
#include "plates/plate_settings.h"
#include "plates/transom_development.h"
#include "plates/transom_fix.h"
#include "tanks/tank_statics.h"
#include "ui/command_ui.h"
#include "ui/mouse.h"
#include "views/drawing_context.h"
#include "views/project_point.h"
#include "views/scale_bar.h"
#include "views/view_fit.h"
#include "views/view_transform.h"

namespace {

// The window's half-width and half-height are this fraction of the shape's extent: u from 0 to 2
// gives w = 1.4, a window from -0.4 to 2.4.
constexpr float WINDOW_FACTOR = 0.7f;

const char* transom_message(TransomProblem p) {
    switch (p) {
    case TransomProblem::no_transom: return NO_TRANSOM_TO_DEVELOP;
    case TransomProblem::no_rake: return CURVED_TRANSOM_WITHOUT_RAKE;
    case TransomProblem::radius_too_small: return TRANSOM_RADIUS_TOO_SMALL;
    case TransomProblem::no_breadth: return TRANSOM_WITHOUT_BREADTH;
    case TransomProblem::none: break;
    }
    // TransomProblem::none, and any value not listed, gives an empty message.
    return "";
}

const char* fix_message(TransomFixProblem p) {
    switch (p) {
    case TransomFixProblem::no_rulings: return "No rulings defined yet.\nUse the Evaluate menu item";
    case TransomFixProblem::no_stern_ruling: return "No ruling from stern end of upper line ...\nnothing to match curve to.";
    case TransomFixProblem::no_lateral_normal:
        return "Can not fix transom curve.\nTry relocating control point on stern section";
    case TransomFixProblem::none: break;
    }
    return "";
}

void polyline(const std::vector<float>& u, const std::vector<float>& v, bool lift) {
    // Lifting the pen starts a separate curve; without it the points join on from the last one
    // drawn, as the bottom edge does from the end of the outline.
    if (lift) pen_up();
    for (std::size_t i = 0; i < u.size(); ++i) project_point(u[i], v[i], 0.0f, PLAN);
}

struct TransomWindow {
    float cu, cv, w, h;
};

TransomWindow transom_window(const DevelopedTransom& d) {
    float w = (d.u_max - d.u_min) * WINDOW_FACTOR, h = (d.v_max - d.v_min) * WINDOW_FACTOR;
    const float m = area_ratio();
    // Whichever side is short for the drawing area's proportions is widened: w = 1.4, h = 0.7, m =
    // 1.5 gives h·m = 1.05 < w, so h becomes 1.4 / 1.5 ≈ 0.933.
    if (w < h * m)
        w = h * m;
    else
        h = w / m;
    return {(d.u_min + d.u_max) * 0.5f, (d.v_min + d.v_max) * 0.5f, w, h};
}

}  // namespace

void draw_transom_plot() {
    const DevelopedTransom d = develop_transom_shape(hull_transom_shape());
    // A problem draws nothing here; plate_rollout_transom is where the user is told.
    if (d.problem != TransomProblem::none) return;
    const TransomWindow t = transom_window(d);
    set_perspective(false);
    set_viewport(true);
    push_pointer_hidden();
    // The settings are copied before the ranges change, so the refit flag and the window are read
    // as they were on entry.
    const ViewSettings kept = view_settings;
    // The scale bar is drawn in a plain 0 to 2w by 0 to 1 range, before the window's ranges
    // replace it.
    set_horizontal_range(0.0f, 2.0f * t.w);
    set_vertical_range(0.0f, 1.0f);
    draw_scale_bar(0.0f, 2.0f * t.w, 0.0f, 1.0f);
    if (kept.refit) {
        // v grows downwards, as z does.
        set_window(t.cu - t.w, t.cu + t.w, t.cv + t.h, t.cv - t.h);
        set_horizontal_range(t.cu - t.w, t.cu + t.w);
        set_vertical_range(t.cv + t.h, t.cv - t.h);
    } else {
        set_horizontal_range(kept.window_x_min, kept.window_x_max);
        set_vertical_range(kept.window_y_min, kept.window_y_max);
    }
    use_colour(2);
    polyline(d.u, d.v, true);
    polyline(d.bottom_u, d.bottom_v, false);
    polyline(d.top_u, d.top_v, true);
    pop_pointer();
    set_viewport(false);
}

void plate_rollout_transom() {
    // Recorded before the check, so Zoom tries this plot even after a problem; the drawing to
    // repeat is recorded only on success.
    record_plate_plot(plate_rollout_transom);
    const DevelopedTransom d = develop_transom_shape(hull_transom_shape());
    if (d.problem != TransomProblem::none) {
        ui_message(transom_message(d.problem));
        return;
    }
    record_last_drawing(plate_rollout_transom);
    clear_drawing_area();
    draw_transom_plot();
    view_settings.refit = 1;
}

void plate_fix_transom_curve() {
    UndoStep step("Fix transom curve");
    const TransomFixProblem p = fix_transom_curve_of(plate_settings.plate_line);
    if (p != TransomFixProblem::none) {
        ui_message(fix_message(p));
        return;
    }
    // Capacities are worked out again from the changed transom before the undo step is kept; a
    // failed fix returns before either.
    tank_capacities();
    step.keep_if_changed();
}
