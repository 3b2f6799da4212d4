// The batch GZ report: the righting lever curve over heel and the general stability criteria.
#include <string>

#include "reports/gz_curve.h"
#include "reports/report_condition.h"
#include "reports/report_kinds.h"
#include "reports/stability_criteria.h"
#include "tanks/tank_statics.h"

namespace {

// With no --heels, the curve runs from 0 to 90 degrees in steps of 5, which gives 19 heels.
constexpr ValueRange DEFAULT_HEELS{0.0, 90.0, 5.0};

// A missing value becomes an empty cell, not a zero.
ReportCell cell(const std::optional<double>& value) { return value ? ReportCell(*value) : ReportCell(); }

ReportTable curve_table(const GzCurve& curve) {
    const std::string l = length_unit_name();
    // GZ and sinkage take the design's length unit and default decimals; pitch is shown to three
    // places.
    ReportTable t{"gz", {{"heel", "deg", 1}, {"GZ", l}, {"sinkage", l}, {"pitch", "deg", 3}, {"balanced", ""}}, {}};
    for (const GzPoint& p : curve.points)
        t.rows.push_back({p.heel, p.gz, p.sinkage, p.pitch, std::string(p.balanced ? "yes" : "no")});
    return t;
}

ReportTable criteria_table(const StabilityCriteria& c) {
    ReportTable t{"criteria",
                  {{"criterion", ""}, {"clause", ""}, {"value", ""}, {"required", ""}, {"unit", ""}, {"result", ""}},
                  {}};
    for (const CriterionLine& line : c.lines)
        t.rows.push_back({line.name, line.clause, cell(line.value), line.required, line.unit,
                          std::string(verdict_word(line.verdict))});
    return t;
}

}  // namespace

Report gz_report(const ReportOptions& o) {
    // Both checks come before gz_curve, which needs a displacement above 0.
    require_sections();
    require_displacement();
    const GzCurve curve = gz_curve(range_values(o.heels.value_or(DEFAULT_HEELS)));
    // The flood angle is passed only if given, so the criteria can tell it was absent.
    const StabilityCriteria c = stability_criteria(curve, feet_design(), o.flood_angle);
    const std::string l = length_unit_name();
    Report r;
    r.kind = "gz";
    r.facts = condition_facts();
    // The GM0 shown first treats the tank contents as solid.
    r.facts.push_back({"GM0", curve.gm0_solid, l});
    // The free-surface figure is added only when tanks hold liquid, because otherwise it equals
    // the solid one.
    if (tanks_hold_liquid()) r.facts.push_back({"GM0 corrected for free surface", curve.gm0, l});
    r.facts.push_back({"maximum GZ", cell(c.max_gz), l});
    r.facts.push_back({"angle of maximum GZ", cell(c.max_gz_angle), "deg"});
    r.facts.push_back({"angle of vanishing stability", cell(c.vanishing_angle), "deg"});
    if (o.flood_angle) r.facts.push_back({"down-flooding angle", *o.flood_angle, "deg"});
    r.tables = {curve_table(curve), criteria_table(c)};
    r.notes.push_back("Each heel balanced in sinkage and pitch at the displacement, LCG and VCG above.");
    r.notes.push_back("Areas by trapezoids between the heels given; the largest GZ is the largest point.");
    if (tanks_hold_liquid()) r.notes.push_back(FREE_SURFACE_NOTE);
    // An absent vanishing angle means GZ stays on one side of zero over the heels given, not that
    // it never vanishes.
    if (!c.vanishing_angle) r.notes.push_back("GZ does not vanish within the heels given.");
    for (const CriterionLine& line : c.lines)
        if (line.verdict == Verdict::not_judged) r.notes.push_back(line.name + " not judged: " + line.note + ".");
    r.notes.push_back(CRITERIA_SCOPE_NOTE);
    return r;
}
