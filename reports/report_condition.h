// The floating condition a batch report works in: the hull file's, with the command line's
// values put over it.
#pragma once

#include <vector>

#include "reports/report_options.h"
#include "reports/report_table.h"

// Puts the given heel, pitch, sinkage, displacement, LCG and VCG into float_condition (sinkage
// and VCG in the sense the Settings dialog shows them, z_sign times the stored depth).
void apply_report_condition(const ReportOptions& options);

// Balances the hull in sinkage and pitch at the displacement and LCG, quietly, as Balance hull
// does; whether it settled within its passes.
bool balance_condition();
// Says in the report whether the balance settled: a "balanced" fact, and when it did not, a note
// and the report marked as short of its condition.
void state_balance(Report& report, bool balanced);

// The condition as report facts, in the displayed sense.
std::vector<ReportFact> condition_facts();

// The design's length and mass unit names.
const char* length_unit_name();
const char* mass_unit_name();
bool feet_design();

// Refuses a hull without sections, and without displacement when the report needs one.
void require_sections();
void require_displacement();
