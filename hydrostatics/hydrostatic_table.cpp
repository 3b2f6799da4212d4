// The hydrostatic table and the variables list: their values and their text.
#include "hydrostatics/hydrostatic_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/hull.h"
#include "core/settings.h"
#include "hydrostatics/derived_statics.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/hull_stations.h"
#include "hydrostatics/restore_condition.h"

namespace {

// Each value is right-aligned in this width after one blank; longer text is not cut and widens its
// column.
constexpr int COLUMN_WIDTH = 14;

// Clamped to 0 to 3 whatever the setting holds, as the index into the unit name arrays.
int unit_index() { return std::clamp<int>(settings.units, 0, 3); }

// A height above z = 0 from a depth; the sentinel of a hull without displacement stays as it is.
double height(float depth) { return depth == HEEL_SENTINEL ? double(HEEL_SENTINEL) : -double(depth); }

// Text past 95 characters is cut by snprintf.
std::string printed(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "KM_m" (4 characters) gets 10 blanks of padding plus the leading one: 15 characters in all.
std::string column(const std::string& text) {
    const std::size_t pad = text.size() < COLUMN_WIDTH ? COLUMN_WIDTH - text.size() : 0;
    return " " + std::string(pad, ' ') + text;
}

// The displacement is set to the buoyant mass before the heel evaluation, which reads it from
// float_condition, so each row is the hull weighing what it displaces.
HydrostaticRow table_row(const HullStations& stations, double draught, float sinkage) {
    FloatCondition& f = float_condition;
    f.sinkage = sinkage;
    const HullStatics s = evaluate_statics(stations, sinkage);
    f.displacement = s.buoyant_mass;
    const HeelResults heel = evaluate_heel(stations, s);
    const DerivedStatics d = derive_statics(s, heel);
    HydrostaticRow r;
    r.draught = draught;
    r.displacement = s.buoyant_mass;
    r.lcb = s.lcb;
    r.lcf = s.lcf;
    r.vcb = height(heel.vcb);
    r.km = height(heel.km);
    r.mct = d.mct;
    r.waterplane_area = s.waterplane_area;
    r.wetted_surface = d.wetted_surface;
    r.cb = d.cb;
    r.cp = d.cp;
    r.mass_per_immersion = d.mass_per_immersion;
    return r;
}

}  // namespace

// Start 1, end 2 and increment 0.25 give 4 steps and 5 rows; the 1.0e-4 lets a quotient such as
// 3.99999 still count 4. More than a million steps returns one past the limit, so the caller
// refuses it without the quotient being converted to int.
int table_row_count(const DraughtRange& r) {
    if (!std::isfinite(r.start) || !std::isfinite(r.end) || !std::isfinite(r.increment)) return 0;
    if (!(r.increment > 0.0f) || r.end < r.start) return 0;
    const double steps = (double(r.end) - r.start) / r.increment;
    if (steps > 1.0e6) return MAX_TABLE_ROWS + 1;
    return int(std::floor(steps + 1.0e-4)) + 1;
}

std::vector<HydrostaticRow> hydrostatic_table(const DraughtRange& range) {
    std::vector<HydrostaticRow> rows;
    const int n = table_row_count(range);
    if (n <= 0 || n > MAX_TABLE_ROWS || hull.section_count <= 0 || hull.line_count <= 0) return rows;
    // Held for the whole table, since each row writes the sinkage and displacement into
    // float_condition.
    RestoreCondition restore;
    const HullStations stations = prepare_hull_stations();
    // The draught is the deepest point's depth below the waterline; at a fixed heel and pitch
    // that point stays the same, so the draught falls by exactly what the sinkage rises.
    const float s0 = float_condition.sinkage;
    // The deepest point's depth in the hull's frame: a draught of 1.2 at sinkage 0.3 gives 1.5,
    // and a row at draught 1.0 is then floated at sinkage 0.5.
    const double keel = double(evaluate_statics(stations, s0).draught) + s0;
    for (int k = 0; k < n; ++k) {
        const double t = double(range.start) + double(k) * range.increment;
        rows.push_back(table_row(stations, t, float(keel - t)));
    }
    return rows;
}

std::vector<std::string> hydrostatic_table_columns() {
    const std::string l = LENGTH_UNIT_NAMES[unit_index()], m = MASS_UNIT_NAMES[unit_index()];
    // Units 0 and 1 take centimetres, 2 and 3 inches.
    const std::string per = unit_index() / 2 == 0 ? "cm" : "in";
    return {"T_" + l,        "DISP_" + m,  "LCB_" + l,  "LCF_" + l,  "VCB_" + l, "KM_" + l,
            "MCT_" + m + "." + l + "/" + per, "AW_" + l + "2", "WS_" + l + "2", "CB", "CP", "MPI_" + m + "/" + l};
}

std::string hydrostatic_table_text(const std::vector<HydrostaticRow>& rows) {
    const FloatCondition& f = float_condition;
    const std::string l = LENGTH_UNIT_NAMES[unit_index()];
    std::string text = "# Navilune hydrostatic table: " + hull.hull_name + "\n";
    // VCG is held as a depth and printed negated, as a height.
    text += "# heel " + printed("%.3f", f.heel) + " deg, pitch " + printed("%.3f", f.pitch) + " deg, VCG " +
            printed("%.4f", -double(f.vcg)) + " " + l + " above z = 0, water density " +
            printed("%.6g", water_density()) + " " + MASS_UNIT_NAMES[unit_index()] + "/cu " + l + "\n";
    text += "# T: deepest point below the waterline; LCB, LCF: x (aft); VCB, KM: above z = 0\n";
    for (const std::string& name : hydrostatic_table_columns()) text += column(name);
    text += "\n";
    for (const HydrostaticRow& r : rows) {
        for (double v : {r.draught, r.displacement, r.lcb, r.lcf, r.vcb, r.km, r.mct, r.waterplane_area,
                         r.wetted_surface, r.cb, r.cp, r.mass_per_immersion})
            text += column(printed("%.4f", v));
        text += "\n";
    }
    return text;
}

std::string statics_variables_text(const StaticsVariableValues& values) {
    std::string text = "# Navilune hydrostatic variables: " + hull.hull_name + "\n";
    for (int k = 0; k < STATICS_VARIABLE_COUNT; ++k) {
        char line[160];
        // The name is left-aligned in 8 characters and the value takes 16 with six decimals; a
        // longer line is cut at 159 characters.
        std::snprintf(line, sizeof line, "%-8s %16.6f  %s\n", STATICS_VARIABLE_NAMES[k], values[std::size_t(k)],
                      statics_variable_unit(k).c_str());
        text += line;
    }
    return text;
}

StaticsVariableValues current_statics_variables(const FreeboardChoice& freeboard) {
    RestoreCondition restore;
    const HullStatics s = evaluate_statics(float_condition.sinkage);
    // Set after the statics so the variables take the hull weighing what it displaces.
    float_condition.displacement = s.buoyant_mass;
    return statics_variables(s, all_variable_needs(), freeboard);
}
