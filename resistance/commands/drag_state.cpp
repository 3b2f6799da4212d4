// The Drag menu's remembered settings and its pre-calculation: balancing, the wetted surface of
// both sides and the methods' hull record.
#include <algorithm>

#include "core/hull.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/wetted_surface.h"
#include "resistance/commands/drag_commands.h"
#include "resistance/drag_preparation.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"

DragSettings drag_settings;
DragHull prepared_drag_hull;

namespace {

constexpr int BOX_COLUMN = 28, BOX_ROW = 12;

void write_on_text_screen(const std::string& text) { write_text(text); }

}  // namespace

void drag_precalculate() {
    if (hull.section_count <= 0 || hull.line_count <= 0) return;
    clear_drawing_area();
    set_text_position(text_cells.line_start_column, frame_inside_row());
    write_text("Balancing hull ...\n");
    // Without a displacement there is nothing to balance: the hull is taken as it lies.
    if (float_condition.displacement > 0.0f)
        balance_hull(false, write_on_text_screen);
    else
        evaluate_statics(float_condition.sinkage);
    clear_drawing_area();
    const int opened = open_window({PRE_CALCULATING_BOX[0], PRE_CALCULATING_BOX[1]}, BOX_COLUMN, BOX_ROW, -1);
    prepared_drag_hull = prepare_drag_hull(hull_statics, total_wetted_surface(), drag_settings.shaft_inclination,
                                           drag_settings.shaft_offset);
    if (opened) close_window();
}

void reset_drag_commands_for_tests() {
    drag_settings = DragSettings{};
    prepared_drag_hull = DragHull{};
    reset_drag_curves_for_tests();
}
