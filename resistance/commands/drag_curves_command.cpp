// Drag > Plot drag curves: the curve menu, the range dialog, the passes over the range and the
// plot with its dashed second method, marked points outside the speed range, labels and legend.
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/commands/curve_plot.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"
#include "hydrostatics/wetted_surface.h"
#include "resistance/commands/drag_commands.h"
#include "resistance/commands/drag_curves.h"
#include "resistance/commands/drag_method_table.h"
#include "resistance/drag_preparation.h"
#include "ui/command_ui.h"
#include "ui/text_output.h"
#include "views/last_view.h"

namespace {

constexpr int CURVE_MENU_COLUMN = 1, CURVE_MENU_ROW = 8;
// Once the text cursor passes this row, print_line clears the area and starts again at the top.
constexpr int LAST_PRINT_ROW = TEXT_AREA_FIRST_ROW + CHARACTER_BUFFER_ROWS - 2;
constexpr float LEGEND_STEP = 3.0f;  // between legend lines, in plot units

struct CurvePair {
    DragMethod first;
    std::optional<DragMethod> second;
};

// Indexed by the curve menu's choice, so the order must match drag_curve_items.
constexpr CurvePair CURVE_PAIRS[] = {
    {DragMethod::gerritsma, std::nullopt},
    {DragMethod::holtrop_mennen, DragMethod::oortmerssen},
    {DragMethod::savitsky, DragMethod::savitsky_brown},
};

// The last curve set drawn, which a redraw repeats, and its curves.
std::optional<CurvePair> last_pair;
// Read back by last_drag_curve_passes and drawn again by redraw_drag_curves.
std::vector<DragCurvePass> last_passes;
// The pair, range mode and curves of the last plot drawn: what a hard copy draws again.
std::optional<CurvePair> plotted_pair;
// Non-zero when the plot was a range, which makes draw_plot label each pass.
int plotted_mode = 0;

// Everything the passes change, put back however the command ends: the whole floating condition,
// the statics and the record that Drag for one speed reads.
struct ConditionGuard {
    // Copies are taken on construction and restored by the destructor, so the displacement or LCG
    // that each pass sets and the statics it balances do not outlast the command.
    FloatCondition condition = float_condition;
    HullStatics statics = hull_statics;
    DragHull record = prepared_drag_hull;
    ~ConditionGuard() {
        float_condition = condition;
        hull_statics = statics;
        prepared_drag_hull = record;
    }
};

void print_line(const std::string& text) {
    // Long listings page over: the area is cleared and the text starts again at the frame's inside
    // row.
    if (text_cells.line > LAST_PRINT_ROW) {
        clear_drawing_area();
        set_text_position(text_cells.line_start_column, frame_inside_row());
    }
    write_text(text);
}

bool ask_range() {
    float start = drag_settings.range_start, end = drag_settings.range_end, increment = drag_settings.range_increment;
    int16_t mode = drag_settings.range_mode;
    const DialogField fields[] = {real_field(start), real_field(end), real_field(increment), option_field(mode)};
    // The dialog edits copies, so settings change only when it returns 1; a cancel leaves them as
    // they were.
    if (ui_dialog(drag_range_dialog(), fields) != 1) return false;
    drag_settings.range_start = start;
    drag_settings.range_end = end;
    drag_settings.range_increment = increment;
    drag_settings.range_mode = mode;
    return true;
}

std::string speed_label() {
    // Speed unit 1 is knots; any other unit is the length unit per second.
    if (drag_settings.speed_unit == 1) return "SPEED, kt";
    return std::string("SPEED, ") + length_unit(settings.units) + "/s";
}
std::string drag_label() { return std::string("DRAG, ") + mass_unit(settings.units); }

// Sets the range value and balances quietly; false when the hull then has no volume.
bool take_range_value(int mode, float r) {
    if (mode == 1) {
        // Mode 1 sets the displacement, which must be above zero; every other non-zero mode sets
        // the LCG.
        if (!(r > 0.0f)) return false;
        float_condition.displacement = r;
    } else {
        float_condition.lcg = r;
    }
    // Balances with no writer, so nothing is printed; the record is prepared again because the
    // statics changed.
    balance_hull(true, {});
    if (!(hull_statics.volume > 0.0f)) return false;
    prepared_drag_hull = prepare_drag_hull(hull_statics, total_wetted_surface(), drag_settings.shaft_inclination,
                                           drag_settings.shaft_offset);
    return true;
}

float data_x(float u) {
    const PlotAxis& a = last_plot_frame().x;
    // Maps plot units 0 to PLOT_SIZE onto the last frame's axis; on an axis from 0 to 20, half of
    // PLOT_SIZE gives 10. This lets the legend lines, drawn as data curves, sit at fixed plot
    // places.
    return a.min + u / PLOT_SIZE * (a.max - a.min);
}
float data_y(float v) {
    const PlotAxis& a = last_plot_frame().y;
    return a.min + v / PLOT_SIZE * (a.max - a.min);
}

// The curve in the style of its method, with a mark on each point outside the method's speed range;
// true when it marked one.
bool draw_curve(const DragCurve& curve, CurveStyle style) {
    std::vector<float> xs, ys;
    bool marked = false;
    for (const DragCurvePoint& p : curve.points) {
        // Points outside the speed range stay in the line and also get a mark.
        xs.push_back(p.speed);
        ys.push_back(p.drag);
        if (p.in_range) continue;
        const PlotPoint at = plot_position(p.speed, p.drag);
        plot_mark(at.u, at.v);
        marked = true;
    }
    add_plot_curve(xs, ys, style);
    return marked;
}

void legend_entry(float v, CurveStyle style, const char* name) {
    const float xs[] = {data_x(2.0f), data_x(7.0f)}, ys[] = {data_y(v), data_y(v)};
    add_plot_curve(xs, ys, style);
    plot_text(8.0f, v, name);
}

void legend_mark(float v) {
    plot_mark(4.5f, v);
    plot_text(8.0f, v, OUTSIDE_RANGE_LEGEND);
}

void draw_plot(const std::vector<DragCurvePass>& passes, const CurvePair& pair, int mode) {
    std::vector<float> xs, ys;
    // Collects every point of both curves in every pass so the frame's axes cover them all.
    for (const DragCurvePass& p : passes)
        for (const DragCurve* c : {&p.first, &p.second})
            for (const DragCurvePoint& q : c->points) {
                xs.push_back(q.speed);
                ys.push_back(q.drag);
            }
    // Nothing is drawn when the frame cannot be made.
    if (!plot_frame(xs, ys, speed_label(), drag_label(), 0.0f)) return;
    bool marked = false;
    for (const DragCurvePass& p : passes) {
        // draw_curve is called before the ||, so every curve is drawn even after a mark is found.
        marked = draw_curve(p.first, CurveStyle::solid) || marked;
        marked = draw_curve(p.second, CurveStyle::dashed) || marked;
        // In a range, each pass is labelled with its value half a plot unit right of the first
        // curve's last point.
        if (mode != 0 && p.first.points.size() >= 2) {
            const DragCurvePoint& end = p.first.points.back();
            const PlotPoint at = plot_position(end.speed, end.drag);
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", double(p.range_value));
            plot_text(at.u + 0.5f, at.v, text);
        }
    }
    // Legend lines go down from 47 by LEGEND_STEP: with one method the mark note is at 44; with
    // two, the second method is at 44 and the mark note at 41.
    float v = 47.0f;
    legend_entry(v, CurveStyle::solid, method_entry(pair.first).legend_name);
    if (pair.second) legend_entry(v -= LEGEND_STEP, CurveStyle::dashed, method_entry(*pair.second).legend_name);
    if (marked) legend_mark(v - LEGEND_STEP);
}

void redraw_drag_curves() {
    // Repeats the stored passes without running the methods again; it does nothing until a plot
    // has been drawn.
    if (plotted_pair) draw_plot(last_passes, *plotted_pair, plotted_mode);
}

}  // namespace

void drag_plot_curves() {
    const int choice = ui_popup_choice(drag_curve_items(), CURVE_MENU_COLUMN, CURVE_MENU_ROW, 0);
    // A cancelled menu or any index outside the table ends the command.
    if (choice < 0 || choice >= int(std::size(CURVE_PAIRS))) return;
    const CurvePair pair = CURVE_PAIRS[choice];
    // Set before the range dialog, so a pair stays recorded even when the dialog is cancelled.
    last_pair = pair;
    if (!ask_range()) return;
    const int mode = drag_settings.range_mode;
    const std::optional<std::vector<float>> values =
        range_values(mode, drag_settings.range_start, drag_settings.range_end, drag_settings.range_increment);
    if (!values) {
        // Every refusal other than a zero increment, a non-finite increment among them, is shown
        // as too many curves.
        ui_message(drag_settings.range_increment == 0.0f ? INCREMENT_IS_ZERO : TOO_MANY_CURVES);
        return;
    }
    // Made after the refusals, so the condition is restored only when passes can run.
    const ConditionGuard guard;
    const double conversion = speed_conversion(settings.units, drag_settings.speed_unit);
    clear_drawing_area();
    set_text_position(text_cells.line_start_column, frame_inside_row());
    std::vector<DragCurvePass> passes;
    for (float r : *values) {
        // A range value that leaves the hull without volume gives no pass. Mode 0 uses the record
        // prepared on entering the menu.
        if (mode != 0 && !take_range_value(mode, r)) continue;
        DragCurvePass p = drag_curve_pass(prepared_drag_hull, drag_settings.speed, conversion, pair.first,
                                          pair.second, print_line);
        p.range_value = r;
        passes.push_back(std::move(p));
    }
    // Drawn first, then kept; plotted_pair changes only when this point is reached.
    draw_plot(passes, pair, mode);
    last_passes = std::move(passes);
    plotted_pair = pair;
    plotted_mode = mode;
    record_last_drawing(redraw_drag_curves);
}

const std::vector<DragCurvePass>& last_drag_curve_passes() { return last_passes; }

void reset_drag_curves_for_tests() {
    // Clears all four pieces of stored state.
    last_pair.reset();
    last_passes.clear();
    plotted_pair.reset();
    plotted_mode = 0;
}
