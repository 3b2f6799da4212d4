// The batch hydrostatics report: the upright table of Stat > Tabular output over a draught range.
#include <vector>

#include "hydrostatics/hydrostatic_table.h"
#include "reports/report_condition.h"
#include "reports/report_kinds.h"

namespace {

std::vector<HydrostaticRow> table_rows(const ReportOptions& o) {
    // Both the table report and the text report pass through here, so both refuse a hull without
    // sections.
    require_sections();
    const ValueRange& d = *o.draughts;
    // The range is checked again after it is narrowed to float, because the float values can give
    // a different row count than the parser's double check.
    const DraughtRange range{float(d.from), float(d.to), float(d.step)};
    if (table_row_count(range) <= 0 || table_row_count(range) > MAX_TABLE_ROWS)
        throw ReportError("--draughts: the range gives no rows or more than 200");
    return hydrostatic_table(range);
}

// "MCT_tonne.m/cm" is the column MCT in tonne.m/cm; "CB" a pure number.
ReportColumn column_from_header(const std::string& header) {
    // Only the first underscore splits the header, so any later underscores stay in the unit.
    const std::size_t cut = header.find('_');
    if (cut == std::string::npos) return {header, ""};
    return {header.substr(0, cut), header.substr(cut + 1)};
}

}  // namespace

Report hydrostatics_report(const ReportOptions& o) {
    const std::vector<HydrostaticRow> rows = table_rows(o);
    Report r;
    r.kind = "hydrostatics";
    r.facts = condition_facts();
    ReportTable t{"hydrostatics", {}, {}};
    // The columns come from the table's own header list.
    for (const std::string& header : hydrostatic_table_columns()) t.columns.push_back(column_from_header(header));
    // The cells must follow the header list's order one for one, or values land under the wrong
    // columns.
    for (const HydrostaticRow& h : rows)
        t.rows.push_back({h.draught, h.displacement, h.lcb, h.lcf, h.vcb, h.km, h.mct, h.waterplane_area,
                          h.wetted_surface, h.cb, h.cp, h.mass_per_immersion});
    r.tables.push_back(std::move(t));
    // The note names the axes the table's values are measured from.
    r.notes = {"T: deepest point below the waterline; LCB, LCF: x (aft); VCB, KM: above z = 0"};
    return r;
}

// The text path shares the row checks but skips the Report, its facts and its notes.
std::string hydrostatics_report_text(const ReportOptions& o) { return hydrostatic_table_text(table_rows(o)); }
