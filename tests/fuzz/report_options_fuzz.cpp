// Fuzz target for the batch report's command line: any arguments are read safely, and a command
// line that is understood holds ranges the report can walk (finite, a positive step, at most the
// report's rows) and finite condition values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "reports/report_options.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "report_options_fuzz: %s\n", what);
    std::abort();
}

void check_range(const std::optional<ValueRange>& r) {
    if (!r) return;
    const std::vector<double> values = range_values(*r);
    if (values.size() > std::size_t(MAX_REPORT_ROWS)) fail("a range longer than a report");
    for (double v : values)
        if (!std::isfinite(v)) fail("a range value that is not finite");
}

void check_real(const std::optional<double>& v) {
    if (v && !std::isfinite(*v)) fail("a condition value that is not finite");
}

}  // namespace

// The input is the arguments, separated by zero bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size && arguments.size() < 64; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(char(data[i]));
    }
    const ReportParse p = parse_report_options(arguments);
    if (!p.error.empty()) return 0;
    const ReportOptions& o = p.options;
    for (const auto* r : {&o.draughts, &o.heels, &o.speeds}) check_range(*r);
    for (const auto* v : {&o.heel, &o.pitch, &o.sinkage, &o.displacement, &o.lcg, &o.vcg, &o.flood_angle}) check_real(*v);
    return 0;
}
