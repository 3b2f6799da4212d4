// The batch tanks report: the tank statics summary at the floating condition.
#include "core/hull.h"
#include "core/settings.h"
#include "reports/report_condition.h"
#include "reports/report_kinds.h"
#include "tanks/tank_summary.h"

// The floating condition is balanced first only when asked; each tank from tank_summary_rows then
// becomes one row, and its vertical and longitudinal moments are worked out here as mass times VCG
// and mass times LCG.
Report tanks_report(const ReportOptions& o) {
    require_sections();
    bool balanced = true;
    if (o.balance) {
        require_displacement();
        balanced = balance_condition();
    }
    const std::string l = length_unit_name(), m = mass_unit_name(), moment = m + "." + l;
    Report r;
    r.kind = "tanks";
    r.facts = condition_facts();
    ReportTable t{"tanks",
                  {{"tank", "", 0}, {"fill", "%", 2}, {"mass", m, 2}, {"VCG", l, 3}, {"vertical_moment", moment, 3},
                   {"LCG", l, 3}, {"LCF", l, 3}, {"longitudinal_moment", moment, 2}, {"transverse_FSM", moment, 2},
                   {"transverse_FSM_own_axis", moment, 2}, {"longitudinal_FSM", moment, 2}, {"heeling_moment", moment, 2}},
                  {}};
    // VCG is multiplied by z_sign, and the vertical moment uses the flipped value, so both read in
    // the sense the settings show.
    const double z_sign = settings.z_sign;
    // Tanks are numbered from 1 in the order the summary lists them; the number is a double that
    // the 0-decimal column prints as "1", "2".
    int number = 0;
    for (const TankSummaryRow& row : tank_summary_rows()) {
        const double vcg = z_sign * row.vcg + 0.0;  // no "-0.000" for an empty tank
        t.rows.push_back({double(++number), row.percent, row.mass, vcg, row.mass * vcg, row.lcg, row.lcf,
                          row.mass * row.lcg, row.transverse_fsm, row.own_axis_fsm, row.longitudinal_fsm, row.heeling_moment});
    }
    r.tables.push_back(std::move(t));
    if (hull.tanks.count == 0) r.notes.push_back("The design has no tanks.");
    if (o.balance) state_balance(r, balanced);
    return r;
}
