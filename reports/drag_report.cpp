// The batch drag report: one method's resistance and effective power over a speed range.
#include <string>
#include <vector>

#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"
#include "hydrostatics/wetted_surface.h"
#include "resistance/commands/drag_method_table.h"
#include "resistance/drag_preparation.h"
#include "resistance/validity_ranges.h"
#include "reports/report_condition.h"
#include "reports/report_kinds.h"

namespace {

// Any name not listed, "holtrop" included, gives Holtrop-Mennen. The parser has already refused
// names outside its known list.
DragMethod method_named(const std::string& name) {
    if (name == "oortmerssen") return DragMethod::oortmerssen;
    if (name == "gerritsma") return DragMethod::gerritsma;
    if (name == "savitsky") return DragMethod::savitsky;
    if (name == "savitsky-brown") return DragMethod::savitsky_brown;
    return DragMethod::holtrop_mennen;
}

// As the Drag menu prepares it: balanced at the displacement, or taken as it lies without one.
// `balanced` is false only when the balance did not settle.
DragHull prepared_hull(bool& balanced) {
    // Without a displacement, no balance runs and `balanced` stays true.
    balanced = true;
    if (float_condition.displacement > 0.0f) balanced = balance_condition();
    else evaluate_statics(float_condition.sinkage);
    // The statics used here are whatever the balance or evaluation just left in hull_statics.
    return prepare_drag_hull(hull_statics, total_wetted_surface(), 0.0, 0.0);
}

// Why there is no value, the parameters outside the method's range at this speed and the
// method's messages, on one line with "; " between them.
std::string warnings(DragMethod method, const DragResult& result) {
    // The order is fixed: the reason for a missing value, then the out-of-range parameters, then
    // the method's own messages.
    std::vector<std::string> said;
    if (!result.no_value.empty()) said.push_back(result.no_value);
    for (const std::string& line : outside_lines(method, result.parameters)) said.push_back(line);
    said.insert(said.end(), result.messages.begin(), result.messages.end());
    std::string out;
    for (const std::string& message : said) {
        std::string one_line = message;
        // Newlines become spaces so that each warning stays inside one table cell. For example,
        // "a\nb" and "c" give "a b; c".
        for (char& c : one_line)
            if (c == '\n') c = ' ';
        // The separator goes only between messages, so no warnings give an empty cell.
        out += (out.empty() ? "" : "; ") + one_line;
    }
    return out;
}

}  // namespace

Report drag_report(const ReportOptions& o) {
    require_sections();
    // o.method has already passed known_method in the parser.
    const DragMethod method = method_named(o.method);
    bool balanced = true;
    const DragHull h = prepared_hull(balanced);
    const bool feet = feet_design();
    // Speeds are given in knots with --knots, and otherwise in the design's speed unit.
    // `conversion` turns them into the unit run_drag_method takes.
    const double conversion = speed_conversion(h.units, o.knots ? 1 : 0);
    // The label follows the speeds as given, not the converted ones.
    const std::string speed_unit = o.knots ? "kn" : (feet ? "ft/s" : "m/s");
    Report r;
    r.kind = "drag";
    r.facts = condition_facts();
    r.facts.push_back({"method", std::string(method_entry(method).legend_name), ""});
    r.facts.push_back({"waterline length", h.lwl, length_unit_name()});
    r.facts.push_back({"wetted surface", h.wetted_surface, std::string("sq ") + length_unit_name()});
    // The drag column is in the design's mass unit, because the method's drag is a mass-force.
    ReportTable t{"drag",
                  {{"speed", speed_unit, 2}, {"drag", mass_unit_name(), 3}, {"power", power_unit(h.units), 3},
                   {"in_range", ""}, {"warnings", ""}},
                  {}};
    // The parser makes --speeds required for this kind and caps it at the report's row limit, so
    // the dereference and the loop are bounded.
    for (double speed : range_values(*o.speeds)) {
        const double v = speed * conversion;
        const DragResult result = run_drag_method(method, h, v, DragMode::curve);
        // A speed without a value is never in range, whatever its parameters.
        const bool in_range = result.has_value && within_speed_range(method, result.parameters);
        // The drag and power cells start empty and are filled only when the method gave a value.
        std::vector<ReportCell> row{speed, ReportCell(), ReportCell(), std::string(in_range ? "yes" : "no"),
                                    warnings(method, result)};
        if (result.has_value) {
            row[1] = result.drag;
            // Drag times g gives a force, and times the speed gives the effective power, which is
            // then converted to the report's power unit.
            row[2] = power_in_report_unit(v * result.drag * gravity(h.units), h.units);
        }
        t.rows.push_back(std::move(row));
    }
    r.tables.push_back(std::move(t));
    r.notes = {"Drag in the mass-force unit of the design; effective power v R g.",
               "in_range: the speed-dependent parameters lie within the method's data; warnings name each "
               "parameter outside its range.",
               "No drag or power: the method gives no value at that speed; warnings say why."};
    // The balance is stated only when one was tried, matching prepared_hull.
    if (float_condition.displacement > 0.0f) state_balance(r, balanced);
    return r;
}
