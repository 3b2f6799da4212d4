// Drag > Drag for one speed: the method menu, the shaft or propeller dialog, the report.
#include <cmath>

#include "hydrostatics/hull_statics.h"
#include "resistance/commands/drag_commands.h"
#include "resistance/commands/drag_method_table.h"
#include "resistance/commands/drag_report_page.h"
#include "resistance/drag_preparation.h"
#include "ui/command_ui.h"

namespace {

constexpr int METHOD_MENU_COLUMN = 1, METHOD_MENU_ROW = 7;

// The shaft of the planing prediction; false when cancelled.
bool ask_shaft() {
    float inclination = drag_settings.shaft_inclination, offset = drag_settings.shaft_offset;
    const DialogField fields[] = {real_field(inclination), real_field(offset)};
    if (ui_dialog(shaft_dialog(), fields) != 1) return false;
    // A non-finite value ends the command like a cancel, with no message.
    if (!std::isfinite(inclination) || !std::isfinite(offset)) return false;
    drag_settings.shaft_inclination = inclination;
    drag_settings.shaft_offset = offset;
    // Updates the prepared record in place, so the prediction uses the new shaft without preparing
    // everything again.
    prepared_drag_hull.shaft_inclination = inclination;
    prepared_drag_hull.planing = planing_form(hull_statics, inclination, offset);
    return true;
}

// The propeller of the propulsion factors, its diameter by default the given share of L; false
// when cancelled or refused.
bool ask_propeller(double default_share, PropellerInputs& p) {
    float diameter = drag_settings.propeller_diameter;
    // A diameter of zero or less takes the share of L; for example L 40 with share 0.03 gives 1.2.
    // A pitch ratio of zero or less starts at 3.
    if (!(diameter > 0.0f)) diameter = float(default_share * prepared_drag_hull.lwl);
    float pitch = drag_settings.pitch_ratio;
    if (!(pitch > 0.0f)) pitch = 3.0f;
    int16_t twin = drag_settings.twin_screw;
    const DialogField fields[] = {real_field(diameter), real_field(pitch), yes_no_field(twin)};
    if (ui_dialog(propeller_dialog(), fields) != 1) return false;
    // p is filled before the check, but the settings keep only accepted values.
    p = PropellerInputs{diameter, pitch, twin != 0};
    if (const std::optional<std::string> refusal = propeller_refusal(p)) {
        ui_message(*refusal);
        return false;
    }
    drag_settings.propeller_diameter = diameter;
    drag_settings.pitch_ratio = pitch;
    drag_settings.twin_screw = twin;
    return true;
}

void run_one(DragMethod method) {
    // Converts with the units the record was prepared in.
    const double v = double(drag_settings.speed) * speed_conversion(prepared_drag_hull.units, drag_settings.speed_unit);
    PropellerInputs propeller;
    const PropellerInputs* with = nullptr;
    // Savitsky asks for the shaft, and the two propulsion methods ask for the propeller with
    // default diameters of 3% and 5% of L; the other methods run at once.
    if (method == DragMethod::savitsky && !ask_shaft()) return;
    if (method == DragMethod::holtrop_mennen || method == DragMethod::oortmerssen) {
        if (!ask_propeller(method == DragMethod::holtrop_mennen ? 0.03 : 0.05, propeller)) return;
        with = &propeller;
    }
    show_drag_result(method, run_drag_method(method, prepared_drag_hull, v, DragMode::report, with));
}

}  // namespace

void drag_for_one_speed() {
    int choice = 0;
    for (;;) {
        // The menu reopens after each report with the last method preselected, until it is
        // cancelled.
        choice = ui_popup_choice(drag_method_items(), METHOD_MENU_COLUMN, METHOD_MENU_ROW, choice);
        if (choice < 0 || choice >= int(std::size(DRAG_METHODS))) return;
        run_one(DRAG_METHODS[std::size_t(choice)].method);
    }
}
