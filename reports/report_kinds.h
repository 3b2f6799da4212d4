// The five batch reports, each built from the hull and floating condition in memory.
#pragma once

#include <stdexcept>
#include <string>

#include "reports/report_options.h"
#include "reports/report_table.h"

// A report that cannot be made; its message is one line.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The hydrostatic table over the draughts, the columns of Stat > Tabular output.
Report hydrostatics_report(const ReportOptions& options);
// The same table as the text Stat > Tabular output writes.
std::string hydrostatics_report_text(const ReportOptions& options);
// The three summary pages' values at the condition (balanced first with --balance).
Report statics_report(const ReportOptions& options);
// The righting lever curve and the general stability criteria.
Report gz_report(const ReportOptions& options);
// Resistance and effective power of one method over the speeds, with the validity warnings.
Report drag_report(const ReportOptions& options);
// The tank statics summary at the condition.
Report tanks_report(const ReportOptions& options);
