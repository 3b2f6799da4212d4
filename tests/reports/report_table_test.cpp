// The report writer: awkward words, missing values and negative zeros in each format, the CSV and
// JSON read back by Python's own readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "reports/report_table.h"

namespace {

namespace fs = std::filesystem;

// The report packs in the cases each writer must escape or mark: quotes and a comma in the hull
// name, a negative zero, missing cells (a default ReportCell), a newline, a tab and quotes in a
// word, and a backslash in a note. Each column's third number is its decimals in text, so speed 4
// prints as 4.0, drag 0.25 as 0.250 and n 1 as 1.
Report awkward_report() {
    Report r;
    r.kind = "drag";
    r.hull_name = "A \"QUOTED\", HULL";
    r.facts = {{"method", std::string("Holtrop & Mennen"), ""}, {"speed", -0.0, "kn"}, {"lost", ReportCell(), "m"}};
    r.tables = {{"first",
                 {{"speed", "kn", 1}, {"drag", "tonne", 3}, {"warnings", ""}},
                 {{4.0, 0.25, std::string("L/B 2.80 outside 3.9 - 14.9, \"Fn\" high\nsecond line")},
                  {5.0, ReportCell(), std::string()},
                  {6.0, -0.0001, std::string("tab\there")}}},
                {"second", {{"n", "", 0}}, {{1.0}, {2.0}}}};
    r.notes = {"a note with \\ and \""};
    return r;
}

// Python runs the script on the text; its output (empty when the script failed).
std::string python(const std::string& text, const std::string& script) {
    // The process id in the file name keeps test processes that run at the same time from sharing
    // one input file.
    const fs::path in = fs::temp_directory_path() / ("navilune_table_" + std::to_string(::getpid()));
    // Binary mode writes the bytes unchanged, which matters for hull names that are not UTF-8.
    std::ofstream(in, std::ios::binary) << text;
    std::string out;
    // The script sits inside single quotes for the shell, so a script must use only double quotes,
    // as every script here does.
    if (FILE* pipe = ::popen(("/usr/bin/python3 -c '" + script + "' <" + in.string()).c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        // A failing script returns empty output, so the comparison fails instead of matching
        // partial output.
        if (::pclose(pipe) != 0) out.clear();
    }
    fs::remove(in);
    return out;
}

}  // namespace

TEST(ReportTable, CsvReadsBackWordForWordWithEmptyCellsForMissingValues) {
    const std::string rows = python(report_csv(awkward_report()),
                                    "import csv,sys\n"
                                    "for r in csv.reader(sys.stdin): print(repr(r))\n");
    // Each header reads "name (unit)", with the bare name when the unit is empty. A missing value
    // becomes an empty cell, and the blank line between tables reads back as an empty row.
    EXPECT_EQ(rows,
              "['speed (kn)', 'drag (tonne)', 'warnings']\n"
              "['4', '0.25', 'L/B 2.80 outside 3.9 - 14.9, \"Fn\" high\\nsecond line']\n"
              "['5', '', '']\n"
              "['6', '-0.0001', 'tab\\there']\n"
              "[]\n"
              "['n']\n['1']\n['2']\n");
}

TEST(ReportTable, JsonReadsBackWithNullsForMissingValuesAndTheUnitsOfEachColumn) {
    const std::string read = python(report_json(awkward_report()),
                                    "import json,sys\n"
                                    "d=json.load(sys.stdin)\n"
                                    "print(d[\"hull\"])\n"
                                    "print(d[\"facts\"][\"method\"], d[\"facts\"][\"speed\"], d[\"facts\"][\"lost\"])\n"
                                    "t=d[\"tables\"][\"first\"]\n"
                                    "print(t[\"units\"])\n"
                                    "for r in t[\"rows\"]: print(r)\n"
                                    "print(d[\"tables\"][\"second\"][\"rows\"], d[\"notes\"])\n");
    // Each fact reads back as a value and a unit, and a missing one as None. The negative zero
    // speed reads as 0, whole numbers such as 4.0 read as integers, and each row reads as an
    // object keyed by column name.
    EXPECT_EQ(read,
              "A \"QUOTED\", HULL\n"
              "{'value': 'Holtrop & Mennen', 'unit': ''} {'value': 0, 'unit': 'kn'} {'value': None, 'unit': 'm'}\n"
              "{'speed': 'kn', 'drag': 'tonne', 'warnings': ''}\n"
              "{'speed': 4, 'drag': 0.25, 'warnings': 'L/B 2.80 outside 3.9 - 14.9, \"Fn\" high\\nsecond line'}\n"
              "{'speed': 5, 'drag': None, 'warnings': ''}\n"
              "{'speed': 6, 'drag': -0.0001, 'warnings': 'tab\\there'}\n"
              "[{'n': 1}, {'n': 2}] ['a note with \\\\ and \"']\n");
}

// A hull name is a file name, in whatever encoding the file system holds: Python's strict UTF-8
// decoder and JSON reader take the report, well-formed characters as they are and each stray byte
// as U+FFFD.
TEST(ReportTable, JsonTakesANameThatIsNotUtf8AsReplacementCharacters) {
    const struct {
        std::string name;
        const char* read;  // the name as Python reads it, in ASCII
    } cases[] = {
        {"B\xc3\x85T \xe2\x82\xac \xf0\x9f\x9a\xa2", "'B\\xc5T \\u20ac \\U0001f6a2'"},  // Å, €, a ship
        {"B\xe9" "ATEAU", "'B\\ufffdATEAU'"},                  // Latin-1 é
        {"\x80\xbf", "'\\ufffd\\ufffd'"},                      // stray continuation bytes
        {"A\xc3", "'A\\ufffd'"},                               // cut short at the end
        {"\xe2\x82X", "'\\ufffd\\ufffdX'"},                      // cut short inside
        {"\xc0\xaf", "'\\ufffd\\ufffd'"},                      // overlong '/'
        {"\xed\xa0\x80", "'\\ufffd\\ufffd\\ufffd'"},            // a surrogate
        {"\xf4\x90\x80\x80", "'\\ufffd\\ufffd\\ufffd\\ufffd'"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        Report r = awkward_report();
        r.hull_name = c.name;
        // A byte that is not valid UTF-8 in the JSON would make the strict decode raise; the
        // script then fails, its output is empty and the case fails.
        const char* const read_strictly =
            "import json,sys\n"
            "print(ascii(json.loads(sys.stdin.buffer.read().decode(\"utf-8\"))[\"hull\"]))\n";
        EXPECT_EQ(python(report_json(r), read_strictly), std::string(c.read) + "\n") << c.read;
    }
}

TEST(ReportTable, TextAlignsNumbersRightAndWordsLeftUnderNamedUnits) {
    Report r = awkward_report();
    // The multi-line warning is replaced so that each row of the text table stays on one line.
    r.tables[0].rows[0][2] = std::string("ok");
    r.tables[0].rows[2][2] = std::string("fine");
    const std::string text = report_text(r);
    // Numbers are right-aligned in 15 characters and words are left-aligned. A missing value
    // prints as -, and -0.0001 at 3 decimals prints as 0.000 without its sign.
    EXPECT_EQ(text,
              "# Navilune drag report: A \"QUOTED\", HULL\n"
              "# method: Holtrop & Mennen\n"
              "# speed: 0.0000 kn\n"
              "# lost: - m\n"
              "       speed_kn     drag_tonne warnings\n"
              "            4.0          0.250 ok\n"
              "            5.0              -\n"
              "            6.0          0.000 fine\n"
              "\n# second\n"
              "              n\n"
              "              1\n"
              "              2\n"
              "\n# a note with \\ and \"\n");
}
