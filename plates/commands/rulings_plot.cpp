// Plate > Plot rulings: every evaluated pair in perspective, and the fan check that lets the user
// keep one ruling of several from one point.
#include "core/hull.h"
#include "devices/graphics_device.h"
#include "devices/raster.h"
#include "geometry/line_trace.h"
#include "geometry/quick_real.h"
#include "hydrostatics/float_condition.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_plot.h"
#include "plates/ruling_crossings.h"
#include "plates/ruling_store.h"
#include "ui/command_ui.h"
#include "ui/mouse.h"
#include "views/drawing_context.h"
#include "views/hull_extents.h"
#include "views/last_view.h"
#include "views/project_point.h"
#include "views/view_fit.h"
#include "views/view_transform.h"

namespace {

constexpr int LINE_COLOUR = 3, RULING_COLOUR = 2, HIGHLIGHT_COLOUR = 1, CROSSING_COLOUR = 6;

PlatePlot last_plot = nullptr;

// The plate lines are drawn whole, without the raked-transom cut-off; the cut-off of the raked
// transom is set again from the transom angle afterwards, on every way out.
struct WholeLines {
    WholeLines() { hull.transom_active = 0; }
    ~WholeLines() { hull.transom_active = hull.transom_angle != 0.0f ? 1 : 0; }
};

void draw_pair_lines(int pair) {
    WholeLines whole;
    use_colour(LINE_COLOUR);
    for (int line : {pair, pair - 1})
        trace_line(line, -1.0f, -1.0f, PERSPECTIVE, 0, 99, 99, nullptr, nullptr, nullptr, true);
}

void ruling_in(int pair, int r, int colour) {
    use_colour(colour);
    draw_ruling(pair, r);
}

void label_at_low_end(int pair, int r, const char* text) {
    const RulingLine& l = pair_rulings(pair)[r];
    move_to_point(l.low_x, -l.low_y, l.low_z, PERSPECTIVE);
    write_label(text);
}

int colour_of(const RulingCrossings& c, int r) {
    return r < int(c.crosses.size()) && c.crosses[std::size_t(r)] ? CROSSING_COLOUR : RULING_COLOUR;
}

// Both rulings of a fan in the highlight colour with their labels, or back again (the same
// drawings in reverse order, by exclusive-or).
void highlight_fan(int pair, int r, bool on, const RulingCrossings& c) {
    for (int k : {r - 1, r}) {
        if (on) ruling_in(pair, k, colour_of(c, k)), ruling_in(pair, k, HIGHLIGHT_COLOUR);
    }
    use_colour(HIGHLIGHT_COLOUR);
    label_at_low_end(pair, r - 1, "1st");
    label_at_low_end(pair, r, "2nd");
    for (int k : {r - 1, r}) {
        if (!on) ruling_in(pair, k, HIGHLIGHT_COLOUR), ruling_in(pair, k, colour_of(c, k));
    }
}

bool low_ends_coincide(const RulingLine& a, const RulingLine& b) {
    return quick_is_zero(quick_sub(a.low_x, b.low_x)) && quick_is_zero(quick_sub(a.low_y, b.low_y)) &&
           quick_is_zero(quick_sub(a.low_z, b.low_z));
}

void fit_plot_window() {
    const ViewWindow w = perspective_window(hull_extents(), area_ratio());
    set_window(w.x_min, w.x_max, w.y_min, w.y_max);  // what Zoom goes back to
    set_horizontal_range(w.x_min, w.x_max);
    set_vertical_range(w.y_min, w.y_max);
}

// The dialog is drawn plainly, over the whole screen, with the pointer shown; the plot's drawing
// state comes back afterwards.
int ask_fan_choice(int16_t& choice) {
    const bool xor_kept = current_device.xor_drawing, viewport_kept = current_device.viewport_on;
    current_device.xor_drawing = false;
    set_viewport(false);
    pop_pointer();
    const DialogField fields[] = {option_field(choice)};
    const int answered = ui_dialog(fan_choice_dialog(), fields);
    push_pointer_hidden();
    set_viewport(viewport_kept);
    current_device.xor_drawing = xor_kept;
    return answered;
}

// The fan check after ruling r: the user keeps the first, the second or neither; rulings that go
// are erased, and those drawn before that cross no longer take the ruling colour. The drawing goes
// on from the first ruling not yet drawn, or -1 when cancelled.
int check_fan(int pair, int r, RulingCrossings& c) {
    if (r < 1 || r > pair_ruling_count(pair) - 2) return r + 1;
    const RulingLine* l = pair_rulings(pair);
    if (!low_ends_coincide(l[r - 1], l[r])) return r + 1;
    highlight_fan(pair, r, true, c);
    int16_t choice = 0;
    const int answered = ask_fan_choice(choice);
    highlight_fan(pair, r, false, c);
    if (answered != 1) return -1;
    const int first = choice == 0 ? r : r - 1;
    const int count = choice == 2 ? 2 : 1;
    for (int k = first; k < first + count; ++k) ruling_in(pair, k, colour_of(c, k));
    const RulingCrossings before = c;
    remove_rulings(pair, first, count);
    // Of rulings 0 to r, all drawn, count went: the ruling after them is the first not drawn.
    const int drawn = r + 1 - count;
    c = recolour_plotted_rulings(pair, before, first, count, drawn);
    return drawn;
}

// The rulings of one pair, those that cross others in their own colour; false when a fan check was
// cancelled.
bool draw_pair_rulings(int pair, bool fan_check) {
    RulingCrossings c = find_crossing_rulings(pair);
    for (int r = 0; r < pair_ruling_count(pair);) {
        ruling_in(pair, r, colour_of(c, r));
        r = fan_check ? check_fan(pair, r, c) : r + 1;
        if (r < 0) return false;
    }
    return true;
}

}  // namespace

void record_plate_plot(PlatePlot plot) { last_plot = plot; }
PlatePlot last_plate_plot() { return last_plot; }
void reset_plate_plots_for_tests() { last_plot = nullptr; }

const DialogBox& fan_choice_dialog() {
    static const DialogBox box{{"0110", "chose &1st    ", "chose &2nd", "chose &Neither", ""}};
    return box;
}

RulingCrossings recolour_plotted_rulings(int pair, RulingCrossings before, int first, int count, int drawn) {
    before.crosses.erase(before.crosses.begin() + first, before.crosses.begin() + first + count);
    RulingCrossings after = find_crossing_rulings(pair);
    const bool xor_kept = current_device.xor_drawing, viewport_kept = current_device.viewport_on;
    current_device.xor_drawing = true;
    set_viewport(true);
    for (int k = 0; k < drawn; ++k) {
        if (colour_of(before, k) == colour_of(after, k)) continue;
        ruling_in(pair, k, colour_of(before, k));
        ruling_in(pair, k, colour_of(after, k));
    }
    set_viewport(viewport_kept);
    current_device.xor_drawing = xor_kept;
    return after;
}

int plotted_ruling_colour(int pair, int r) { return colour_of(find_crossing_rulings(pair), r); }

void draw_ruling(int pair, int r) {
    const RulingLine& l = pair_rulings(pair)[r];
    move_to_point(l.high_x, -l.high_y, l.high_z, PERSPECTIVE);
    project_point(l.low_x, -l.low_y, l.low_z, PERSPECTIVE);
}

RulingPixels ruling_pixels(int pair, int r) {
    const RulingLine& l = pair_rulings(pair)[r];
    // Placed as the plot placed them: inside the drawing area's viewport.
    set_viewport(true);
    set_rotation(0.0f, 0.0f, -l.high_x, float_condition.pitch, view_settings.azimuth, view_settings.roll);
    const DevicePoint a = world_to_device(-l.high_y, l.high_z);
    set_rotation(0.0f, 0.0f, -l.low_x, float_condition.pitch, view_settings.azimuth, view_settings.roll);
    const DevicePoint b = world_to_device(-l.low_y, l.low_z);
    const RulingPixels p{device_column(a.u), device_row(a.v), device_column(b.u), device_row(b.v)};
    set_viewport(false);
    return p;
}

void draw_rulings_plot(bool fan_check) {
    refresh_elevation_trig();
    set_viewport(true);
    push_pointer_hidden();
    for (int pair = 1; pair < RULING_PAIRS && pair <= hull.total_line_count + 2; ++pair) {
        if (!pair_rulings(pair)) continue;
        draw_pair_lines(pair);
        current_device.xor_drawing = true;
        const bool go_on = draw_pair_rulings(pair, fan_check);
        current_device.xor_drawing = false;
        if (!go_on) break;
    }
    pop_pointer();
    set_viewport(false);
}

// The rulings plot again, as a hard copy repeats it: fitted afresh, without the fan check's questions.
void repeat_rulings_plot() {
    PlateRoll roll;
    set_rotation(0.0f, 0.0f, 0.0f, float_condition.pitch, view_settings.azimuth, view_settings.roll);
    fit_plot_window();
    clear_drawing_area();
    draw_rulings_plot(false);
}

void plate_plot_rulings() {
    record_plate_plot(plate_plot_rulings);
    record_last_drawing(repeat_rulings_plot);
    PlateRoll roll;
    set_rotation(0.0f, 0.0f, 0.0f, float_condition.pitch, view_settings.azimuth, view_settings.roll);
    if (view_settings.refit) fit_plot_window();
    clear_drawing_area();
    draw_rulings_plot(true);
    view_settings.refit = 1;
}
