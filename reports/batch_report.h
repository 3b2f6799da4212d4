// navilune --report KIND [options] HULL.hud: a report on standard output, no window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reports/report_options.h"

struct BatchOutcome {
    int status = 0;      // 0 with the report, 1 with the error
    std::string output;  // the report, also with status 1 when it could not reach its condition
    std::string error;   // one line
};

// Reads the configuration from the folders as the program does at start, the hull file, and
// makes the report the options ask for.
BatchOutcome batch_report(const ReportOptions& options, const std::vector<std::filesystem::path>& data_folders);

// The whole command: parses argv, writes the report to standard output and/or one line to standard
// error, and returns the exit status.
int run_report(int argc, char** argv, const std::vector<std::filesystem::path>& data_folders);
