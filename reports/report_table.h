// A batch report as data: facts about the run, tables of values and notes, written as aligned
// text, CSV or JSON.
#pragma once

#include <string>
#include <variant>
#include <vector>

enum class ReportFormat { text, csv, json };

// A cell holds a number, a word, or nothing (a value that could not be found).
using ReportCell = std::variant<std::monostate, double, std::string>;

struct ReportColumn {
    std::string name;
    std::string unit;  // empty for a pure number or a word
    int decimals = 4;
};

struct ReportTable {
    std::string name;  // the key of the table in JSON and its heading in text
    std::vector<ReportColumn> columns;
    std::vector<std::vector<ReportCell>> rows;
};

// A single value the report states once (the hull, the condition it was computed in).
struct ReportFact {
    std::string name;
    ReportCell value;
    std::string unit;
};

struct Report {
    std::string kind;  // hydrostatics, statics, gz, drag, tanks
    std::string hull_name;
    std::vector<ReportFact> facts;
    std::vector<ReportTable> tables;
    std::vector<std::string> notes;
    // False when the condition asked for could not be reached (a balance that did not settle):
    // the report is still written, and the command fails.
    bool condition_reached = true;
};

// Text: '#' lines with the kind, hull, facts and notes, then each table under a header row of
// right-aligned columns ("NAME_unit").
std::string report_text(const Report& report);
// CSV: each table with a header row ("NAME (unit)"), tables separated by an empty line; the facts
// and notes are left out so that a spreadsheet reads the first table from the first row.
std::string report_csv(const Report& report);
// JSON: an object with the kind, hull, facts (each with its unit), notes, and each table as a map
// of the column units and a list of rows keyed by column name; a missing value is null.
std::string report_json(const Report& report);

std::string formatted_report(const Report& report, ReportFormat format);
