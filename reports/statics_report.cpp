// The batch statics report: the values of the three summary pages at one floating condition.
#include <cctype>

#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/statics_summary.h"
#include "reports/report_condition.h"
#include "reports/report_kinds.h"

namespace {

std::string trimmed(const std::string& label) {
    std::size_t a = 0, b = label.size();
    while (a < b && std::isspace(static_cast<unsigned char>(label[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(label[b - 1]))) --b;
    return label.substr(a, b - a);
}

// "&Form coeff'ts" as a plain word.
std::string page_name(int page) {
    std::string name;
    for (const char* c = SUMMARY_PAGE_NAMES[page]; *c; ++c)
        if (*c != '&') name += *c;
    return trimmed(name);
}

// As Balance hull leaves it with --balance; otherwise as Evaluate statics: afloat as it lies.
// `balanced` is false only when a balance asked for did not settle.
StaticsSummary summary_at_condition(const ReportOptions& o, bool& balanced) {
    balanced = true;
    if (o.balance) {
        require_displacement();
        balanced = balance_condition();
        return compute_statics_summary(false);
    }
    float_as_it_lies(evaluate_statics(float_condition.sinkage));
    return compute_statics_summary(true);
}

}  // namespace

Report statics_report(const ReportOptions& o) {
    require_sections();
    bool balanced = true;
    const StaticsSummary summary = summary_at_condition(o, balanced);
    Report r;
    r.kind = "statics";
    r.facts = condition_facts();
    ReportTable t{"statics", {{"page", ""}, {"quantity", ""}, {"value", ""}, {"unit", ""}}, {}};
    for (int page = 0; page < SUMMARY_PAGE_COUNT; ++page) {
        std::string heading;  // the line a "- at" line belongs to
        for (const SummaryLine& line : summary_page(summary, page)) {
            std::string label = trimmed(line.label);
            if (label.rfind("- ", 0) == 0) label = heading + " " + label;
            else heading = label;
            t.rows.push_back({page_name(page), label, line.value, trimmed(line.unit)});
        }
    }
    r.tables.push_back(std::move(t));
    if (!o.balance)
        r.notes = {"Evaluated where the hull lies: the displacement is the buoyancy at the sinkage, the LCG the "
                   "LCB, and the righting moment is given per degree"};
    else if (balanced)
        r.notes = {"Balanced in sinkage and pitch at the displacement and LCG"};
    if (o.balance) state_balance(r, balanced);
    return r;
}
