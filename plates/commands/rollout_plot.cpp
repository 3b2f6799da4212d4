// Plate > Rollout > Current line pair: the flat plate with its rulings, edges, section marks and
// area.
#include <string>
#include <vector>

#include "core/hull.h"
#include "devices/graphics_device.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_plot.h"
#include "plates/commands/plate_screen.h"
#include "plates/plate_development.h"
#include "plates/plate_settings.h"
#include "plates/section_marks.h"
#include "ui/command_ui.h"
#include "ui/mouse.h"
#include "views/drawing_context.h"
#include "views/last_view.h"
#include "views/project_point.h"
#include "views/view_fit.h"
#include "views/view_transform.h"

namespace {

constexpr int PLATE_COLOUR = 2;
constexpr float WINDOW_FACTOR = 0.75f, MARK_FACTOR = 0.03f;

void point(float u, float v) { project_point(u, v, 0.0f, PLAN); }
void move(float u, float v) { move_to_point(u, v, 0.0f, PLAN); }

float window_width() { return view_settings.window_x_max - view_settings.window_x_min; }
float window_half_height() { return 0.5f * (view_settings.window_y_max - view_settings.window_y_min); }

void draw_marks(const std::vector<float>& x, const std::vector<float>& u, const std::vector<float>& v, float m) {
    for (const SectionMark& k : section_marks(x.data(), u.data(), v.data(), int(x.size()))) {
        move(k.u, k.v);
        if (k.section % 5 == 0) {
            point(k.u, k.v + 2.0f * m);
            write_label(section_label(k.section));
        } else {
            point(k.u, k.v + m);
        }
    }
}

// The plot window: three quarters of the hull's length either side of the plate's middle, in the
// drawing area's proportions.
void fit_rollout_window(const FlatPlate& p) {
    const float a = WINDOW_FACTOR * (hull.section_x[hull.section_count - 1] - hull.section_x[0]);
    const float cu = (p.u_min + p.u_max) * 0.5f, cv = (p.v_min + p.v_max) * 0.5f;
    const float h = a / area_ratio();
    set_window(cu - a, cu + a, cv - h, cv + h);  // what Zoom goes back to
    set_horizontal_range(cu - a, cu + a);
    set_vertical_range(cv - h, cv + h);
}

// The area at the window's lower left, and above it the warning where rulings cross. On the screen
// they are written into the text cells there instead, so that they can be read off the screen's
// text as well as seen.
void write_area(const FlatPlate& p) {
    const float h = window_half_height();
    std::vector<std::string> lines;
    if (p.rulings_cross) lines.push_back(NOT_DEVELOPABLE);
    lines.push_back(plate_area_text(p.shown_area(), !view_settings.hard_copy));
    if (!view_settings.hard_copy) {
        if (drawing_on_device()) lower_left_text(lines);
        return;
    }
    float v = view_settings.window_y_min + 0.1f * h * float(lines.size());
    for (const std::string& line : lines) {
        move(view_settings.window_x_min + 0.05f * h, v);
        write_label(line);
        v -= 0.1f * h;
    }
}

}  // namespace

void draw_rollout_plot() {
    const int pair = plate_settings.plate_line;
    const FlatPlate p = develop_plate(pair);
    const int n = int(p.high_u.size());
    if (n < 1) return;
    const RulingLine* r = pair_rulings(pair);
    std::vector<float> hx(n), lx(n);
    for (int i = 0; i < n; ++i) hx[i] = r[i].high_x, lx[i] = r[i].low_x;
    set_perspective(false);
    set_viewport(true);
    push_pointer_hidden();
    use_colour(PLATE_COLOUR);
    for (int i = 0; i < n; ++i) move(p.high_u[i], p.high_v[i]), point(p.low_u[i], p.low_v[i]);
    pen_up();
    for (int i = 0; i < n; ++i) point(p.high_u[i], p.high_v[i]);
    pen_up();
    for (int i = 0; i < n; ++i) point(p.low_u[i], p.low_v[i]);
    const float m = MARK_FACTOR * window_width();
    draw_marks(hx, p.high_u, p.high_v, -m);
    draw_marks(lx, p.low_u, p.low_v, m);
    write_area(p);
    pop_pointer();
    set_viewport(false);
}

void plate_rollout() {
    record_plate_plot(plate_rollout);
    const int pair = plate_settings.plate_line;
    if (pair_ruling_count(pair) < 1) {
        ui_message(NOTHING_TO_ROLL_OUT);
        return;
    }
    record_last_drawing(plate_rollout);
    if (view_settings.refit) fit_rollout_window(develop_plate(pair));
    clear_drawing_area();
    draw_rollout_plot();
    view_settings.refit = 1;
}
