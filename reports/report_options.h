// The command line of a batch report: navilune --report KIND [options] HULL.hud.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/report_table.h"

enum class ReportKind { hydrostatics, statics, gz, drag, tanks };

inline constexpr int MAX_REPORT_ROWS = 200;

// FROM:TO:STEP, the end included within a hair of the step.
struct ValueRange {
    double from = 0.0, to = 0.0, step = 0.0;
};
// How many values a range holds: 0 when it is not one, MAX_REPORT_ROWS + 1 for any more.
int range_count(const ValueRange& range);
// The values of a range; empty when it is not one or holds too many.
std::vector<double> range_values(const ValueRange& range);

struct ReportOptions {
    ReportKind kind = ReportKind::statics;
    ReportFormat format = ReportFormat::text;
    std::string hull_file;
    std::optional<ValueRange> draughts, heels, speeds;
    bool knots = false;
    std::string method = "holtrop";
    // The floating condition, in the sense the Settings dialog shows (sinkage and VCG times z_sign).
    std::optional<double> heel, pitch, sinkage, displacement, lcg, vcg;
    bool balance = false;
    std::optional<double> flood_angle;  // degrees
};

struct ReportParse {
    ReportOptions options;
    std::string error;  // empty when the command line is understood
};

// Reads every argument of the command line (without the program name).
ReportParse parse_report_options(const std::vector<std::string>& arguments);

// Whether a command line asks for a batch report.
bool asks_for_report(int argc, char** argv);
