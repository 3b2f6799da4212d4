// The batch report command: configuration, hull, condition, report, and its exit status.
#include "reports/batch_report.h"

#include <cstdio>

#include "core/config_file.h"
#include "core/floating_point_error.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "core/one_line.h"
#include "reports/report_condition.h"
#include "reports/report_kinds.h"

namespace {

// The error line for a report that was made but is short of its condition; its output is still
// written.
const char* const NOT_BALANCED = "the hull could not be balanced at the displacement and LCG (see the report)";

// The order matters: the arrays must exist before the configuration is read, and the hull file
// must be loaded before the command line's condition values are put over the file's.
void load_design(const ReportOptions& o, const std::vector<std::filesystem::path>& folders) {
    create_hull_arrays();
    locate_configuration(folders);
    read_configuration(configuration_path);
    const HullFileResult loaded = load_hull_file(o.hull_file);
    // A failed load throws, joining the loader's message into one line after the file name.
    if (!loaded.ok) throw ReportError(o.hull_file + ": " + one_line(loaded.message));
    apply_report_condition(o);
}

// The report as written; `reached` false when the condition asked for could not be reached.
std::string report_output(const ReportOptions& o, bool& reached) {
    // Starts as true so that the text hydrostatics path, which has no Report, counts as reached.
    reached = true;
    // Hydrostatics as text is written by the table's own text writer, not by formatted_report.
    if (o.kind == ReportKind::hydrostatics && o.format == ReportFormat::text) return hydrostatics_report_text(o);
    Report r;
    switch (o.kind) {
    case ReportKind::hydrostatics: r = hydrostatics_report(o); break;
    case ReportKind::statics: r = statics_report(o); break;
    case ReportKind::gz: r = gz_report(o); break;
    case ReportKind::drag: r = drag_report(o); break;
    case ReportKind::tanks: r = tanks_report(o); break;
    }
    // The hull name is set here once, for every report kind.
    r.hull_name = hull.hull_name;
    // condition_reached is false only when state_balance found an unsettled balance.
    reached = r.condition_reached;
    return formatted_report(r, o.format);
}

}  // namespace

// Every failure path gives status 1. Only the unreached condition keeps its output alongside the
// error.
BatchOutcome batch_report(const ReportOptions& o, const std::vector<std::filesystem::path>& folders) {
    BatchOutcome out;
    try {
        load_design(o, folders);
        bool reached = true;
        out.output = report_output(o, reached);
        // The report is kept as output while the status and error mark it as unbalanced.
        if (!reached) out = {1, out.output, NOT_BALANCED};
    } catch (const ReportError& e) {
        out = {1, "", e.what()};
    } catch (const FloatingPointError&) {
        // Arithmetic that traps during loading or reporting ends here, with no output.
        out = {1, "", "floating point error in the calculation: the condition cannot be floated"};
    }
    // Every error is folded to a single line before it goes to standard error.
    out.error = one_line(out.error);
    return out;
}

int run_report(int argc, char** argv, const std::vector<std::filesystem::path>& folders) {
    // argv + 1 skips the program name.
    const ReportParse parsed = parse_report_options(std::vector<std::string>(argv + 1, argv + argc));
    // A command line that does not parse gives exit status 1 and writes nothing to standard
    // output.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "navilune: %s\n", parsed.error.c_str());
        return 1;
    }
    const BatchOutcome out = batch_report(parsed.options, folders);
    // A report short of its condition is written all the same, for what it shows.
    const bool written = std::fwrite(out.output.data(), 1, out.output.size(), stdout) == out.output.size();
    // The flush is checked so that a failure inside the buffered write also counts as not written.
    if (!written || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "navilune: the report could not be written to standard output\n");
        return 1;
    }
    // Output comes first, and the error line follows only for a nonzero status.
    if (out.status != 0) std::fprintf(stderr, "navilune: %s\n", out.error.c_str());
    return out.status;
}
