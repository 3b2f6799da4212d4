// The hydrostatic table (one row per draught) and the list of the variables, as text files.
#pragma once

#include <string>
#include <vector>

#include "hydrostatics/statics_variables.h"

constexpr int MAX_TABLE_ROWS = 200;

struct DraughtRange {
    float start = 0.0f, end = 0.0f, increment = 0.0f;
};

// Rows from start to end by increment (the end included within a hair of the increment); 0 when
// the range is not a range (increment not above 0, end below start, a value not finite).
int table_row_count(const DraughtRange& range);

struct HydrostaticRow {
    double draught = 0.0;       // the deepest point of the hull below the waterline
    double displacement = 0.0;  // the buoyant mass
    double lcb = 0.0, lcf = 0.0;  // x positions
    double vcb = 0.0, km = 0.0;   // heights above z = 0 (positive upwards)
    double mct = 0.0, waterplane_area = 0.0, wetted_surface = 0.0;
    double cb = 0.0, cp = 0.0, mass_per_immersion = 0.0;
};

// The hull floated at each draught of the range in the current heel and pitch, weighing what it
// displaces, its centre of mass at the condition's VCG. The floating condition is restored.
std::vector<HydrostaticRow> hydrostatic_table(const DraughtRange& range);

// The table as aligned, blank-separated columns under a header row, after '#' comment lines that
// name the hull and the condition.
std::string hydrostatic_table_text(const std::vector<HydrostaticRow>& rows);
// The header row's column names, in the units of the design.
std::vector<std::string> hydrostatic_table_columns();

// One line per variable: its name, its value and its unit, after a '#' comment line.
std::string statics_variables_text(const StaticsVariableValues& values);

// The variables of the hull where it lies in the current condition: statics at the condition's
// sinkage, the hull weighing what it displaces. The floating condition is restored.
StaticsVariableValues current_statics_variables(const FreeboardChoice& freeboard);
