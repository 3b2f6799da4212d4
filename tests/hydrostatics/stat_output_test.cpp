// Stat > Write variables and Tabular output: the files read back and checked against a box barge
// worked by hand, and the refusals and write failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "hydrostatics/hydrostatic_table.h"
#include "tests/hydrostatics/stat_fixture.h"
#include "tests/hydrostatics/test_hulls.h"

namespace fs = std::filesystem;

namespace {


// Reads the file line by line; a file that cannot be opened yields an empty vector, so later size
// checks fail rather than crash.
std::vector<std::string> lines_of(const fs::path& p) {
    std::ifstream f(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);) lines.push_back(line);
    return lines;
}

// Splits on any run of whitespace, so a unit such as "cu m" comes back as two words and has to be
// joined again by the caller.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The tolerance is relative to the expected value but never below 1e-3 absolute: for 82 it allows
// 0.082, for an expected 0 it allows 0.001.
bool near(double actual, double expected) { return std::fabs(actual - expected) <= 1.0e-3 * std::max(1.0, std::fabs(expected)); }

// Each test gets its own scratch folder, named by process id and test name so that concurrent runs
// cannot share files.
class StatOutput : public StatTest {
protected:
    void SetUp() override {
        StatTest::SetUp();
        folder = fs::temp_directory_path() / ("navilune_stat_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left behind by an earlier run with the same process id and test name
        // before the folder is made afresh.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        StatTest::TearDown();
    }
    // The box barge of the summary test: 20 x 4 x 2 m, sheer at depth 0, in metres and tonnes;
    // the reports go to a file in the test's folder.
    void box_barge(float sinkage) {
        box_hull(2.0f, 2.0f, 20.0f);
        settings.units = 1;
        settings.text_device = (folder / "report.txt").string();
        float_condition.sinkage = sinkage;
        float_condition.vcg = 0.5f;
        float_condition.lcg = 10.0f;
    }
    // Answers the draught-range dialog by writing start, end and increment into its first three
    // fields and accepting it; std::get throws if any of those fields does not target a float.
    static Answer range(float start, float end, float increment) {
        return [=](std::span<const DialogField> f) {
            *std::get<float*>(f[0].target) = start;
            *std::get<float*>(f[1].target) = end;
            *std::get<float*>(f[2].target) = increment;
            return 1;
        };
    }
    // The output-file dialog, taken with the name it offers.
    static Answer offered_name() {
        return [](std::span<const DialogField>) { return 1; };
    }
    fs::path folder;
};

TEST_F(StatOutput, TabularOutputReadsBackAsColumnsOfTheBargeHydrostatics) {
    box_barge(1.0f);
    // Kept so the test can show that writing the table leaves the floating condition as it found
    // it.
    const FloatCondition before = float_condition;
    answers = {range(0.5f, 1.5f, 0.25f), offered_name()};
    stat_tabular_output();
    // Dialogs are recorded by their first text: the range dialog first, then the output-file
    // dialog.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"0110", "0104"}));
    ASSERT_EQ(messages, std::vector<std::string>{std::string(TABLE_WRITTEN) + "\n" + settings.text_device});
    EXPECT_EQ(float_condition.sinkage, before.sinkage);
    EXPECT_EQ(float_condition.displacement, before.displacement);

    std::vector<std::vector<std::string>> table;
    for (const std::string& line : lines_of(settings.text_device))
        if (!line.empty() && line[0] != '#') table.push_back(words(line));
    // One header row plus five draughts: 0.5, 0.75, 1.0, 1.25 and 1.5.
    ASSERT_EQ(table.size(), 6u);
    const std::vector<std::string> header{"T_m",    "DISP_tonne", "LCB_m", "LCF_m", "VCB_m", "KM_m",
                                          "MCT_tonne.m/cm", "AW_m2", "WS_m2", "CB", "CP", "MPI_tonne/m"};
    EXPECT_EQ(table[0], header);
    for (std::size_t r = 1; r < table.size(); ++r) {
        ASSERT_EQ(table[r].size(), header.size());
        std::map<std::string, double> v;
        for (std::size_t c = 0; c < header.size(); ++c) v[header[c]] = std::stod(table[r][c]);
        // Row r holds draught 0.25 (r + 1): r = 1 gives 0.5, r = 5 gives 1.5.
        const double t = 0.25 * double(r + 1);
        SCOPED_TRACE("T = " + std::to_string(t));
        // The barge at draught t: bottom at depth 2, so B lies t/2 above it, BM = 4/(3t).
        const double vcb_depth = 2.0 - 0.5 * t, km_depth = vcb_depth - 4.0 / (3.0 * t), disp = 82.0 * t;
        EXPECT_TRUE(near(v["T_m"], t));
        EXPECT_TRUE(near(v["DISP_tonne"], disp)) << v["DISP_tonne"];
        EXPECT_TRUE(near(v["LCB_m"], 10.0));
        EXPECT_TRUE(near(v["LCF_m"], 10.0));
        EXPECT_TRUE(near(v["VCB_m"], -vcb_depth)) << v["VCB_m"];
        EXPECT_TRUE(near(v["KM_m"], -km_depth)) << v["KM_m"];
        // The barge's longitudinal inertia 4 * 20^3 / 12 times the density, less the displacement
        // times the rise of B above G (G at depth 0.5), spread over the 20 m length and taken per
        // centimetre.
        const double mct = (1.025 * 4.0 * 8000.0 / 12.0 - (vcb_depth - 0.5) * disp) / 20.0 * 0.01;
        EXPECT_TRUE(near(v["MCT_tonne.m/cm"], mct)) << v["MCT_tonne.m/cm"];
        EXPECT_TRUE(near(v["AW_m2"], 80.0));
        // The bottom's 80 m2 plus two sides of 20 t each; the ends are not counted.
        EXPECT_TRUE(near(v["WS_m2"], 40.0 * (2.0 + t))) << v["WS_m2"];
        EXPECT_TRUE(near(v["CB"], 1.0));
        EXPECT_TRUE(near(v["CP"], 1.0));
        EXPECT_TRUE(near(v["MPI_tonne/m"], 82.0));
    }
    // The columns line up: every number ends where its header name ends.
    const std::vector<std::string> all = lines_of(settings.text_device);
    // The header is the first line that does not start with "#"; every later line must match its
    // width.
    const auto header_line = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("#", 0) != 0; });
    ASSERT_NE(header_line, all.end());
    for (auto row = header_line + 1; row != all.end(); ++row) EXPECT_EQ(row->size(), header_line->size());
}

TEST_F(StatOutput, WriteVariablesListsTheTwentyFourVariablesWithTheirUnits) {
    box_barge(1.0f);
    float_condition.displacement = 82.0f;
    answers = {offered_name()};
    stat_write_variables();
    ASSERT_EQ(messages, std::vector<std::string>{std::string(VARIABLES_WRITTEN) + "\n" + settings.text_device});
    const std::vector<std::string> lines = lines_of(settings.text_device);
    // A leading "# " comment line followed by exactly one line per variable.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0].rfind("# ", 0), 0u);
    // GM is the VCG depth 0.5 less the KM depth 1.5 - 4/3 at draught 1; MCT is worked as in the
    // table test with the displacement 82 and BG = 1.
    const double gm = 0.5 - (1.5 - 4.0 / 3.0), mct = (1.025 * 4.0 * 8000.0 / 12.0 - 82.0) / 20.0 * 0.01;
    const struct {
        const char* name;
        double value;
        const char* unit;
    } expected[] = {
        {"WATERL", 1.0, "m"},      {"HEEL", 0.0, "deg"},      {"DISPLA", 82.0, "tonne"},  {"PITCH", 0.0, "deg"},
        {"XCOFM", 10.0, "m"},      {"VOLUME", 80.0, "cu m"},  {"LCB", 0.5, "-"},          {"LCF", 0.5, "-"},
        {"GZ", 0.0, "m"},          {"GM", gm, "m"},           {"M", 1.0 - (1.5 - 4.0 / 3.0), "m"},
        {"MCT", mct, "tonne m per cm"},                       {"MPI", 82.0, "tonne/m"},   {"WPLANE", 80.0, "sq m"},
        {"WETSUR", 120.0, "sq m"}, {"LOA", 20.0, "m"},        {"LWL", 20.0, "m"},         {"BMAX", 4.0, "m"},
        {"BWL", 4.0, "m"},         {"DRAFT", 1.0, "m"},       {"FREEBD", 1.0, "m"},       {"CM", 1.0, "-"},
        {"CP", 1.0, "-"},          {"CB", 1.0, "-"},
    };
    for (std::size_t k = 0; k < 24; ++k) {
        const std::vector<std::string> w = words(lines[k + 1]);
        SCOPED_TRACE(lines[k + 1]);
        ASSERT_GE(w.size(), 3u);
        EXPECT_EQ(w[0], expected[k].name);
        EXPECT_TRUE(near(std::stod(w[1]), expected[k].value));
        std::string unit = w[2];
        // Rejoins the unit words split by whitespace, so "tonne m per cm" compares as one string.
        for (std::size_t j = 3; j < w.size(); ++j) unit += " " + w[j];
        EXPECT_EQ(unit, expected[k].unit);
    }
    // Writing does not move the hull.
    EXPECT_EQ(float_condition.sinkage, 1.0f);
}

// Without a text device the hull's name is offered, in the hull's folder; the graphics output
// port (perhaps a drawing) is never written.
TEST_F(StatOutput, WithoutATextDeviceTheHullsNameIsOfferedAndThePortLeftAlone) {
    box_barge(1.0f);
    hull.hull_path = (folder / "barge.hud").string();
    // A name of blanks counts as no text device.
    settings.text_device = "  ";
    settings.output_port = (folder / "drawing.dxf").string();
    answers = {offered_name()};
    stat_write_variables();
    // The offered name is the hull file's stem with "_variables.txt", in the hull's own folder.
    EXPECT_TRUE(fs::exists(folder / "barge_variables.txt"));
    EXPECT_FALSE(fs::exists(folder / "drawing.dxf"));
    EXPECT_EQ(messages, std::vector<std::string>{std::string(VARIABLES_WRITTEN) + "\n" + (folder / "barge_variables.txt").string()});
}

TEST_F(StatOutput, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    box_barge(1.0f);
    // The parent folder does not exist, so opening the file fails.
    settings.text_device = (folder / "missing" / "report.txt").string();
    answers = {offered_name()};
    stat_write_variables();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string(WRITE_FAILED) + "\n" + settings.text_device);

    // A folder standing where the file should be: the write fails and the folder is untouched.
    const fs::path taken = folder / "taken.txt";
    fs::create_directories(taken / "inside");
    settings.text_device = taken.string();
    // Range, then the file name, then the second answer accepting a write over the existing entry.
    answers = {range(0.5f, 1.0f, 0.5f), offered_name(), offered_name()};  // the name, then write over it
    stat_tabular_output();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], std::string(WRITE_FAILED) + "\n" + taken.string());
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
}

TEST_F(StatOutput, TabularOutputRefusesRangesWithoutRowsOrWithTooMany) {
    box_barge(1.0f);
    // The first range ends before it starts, the second has a zero increment, the third would give
    // 2001 rows; the fourth call is cancelled and adds no message.
    answers = {range(1.0f, 0.5f, 0.1f), range(0.5f, 1.0f, 0.0f), range(0.0f, 2.0f, 0.001f), cancel_answer()};
    stat_tabular_output();
    stat_tabular_output();
    stat_tabular_output();
    stat_tabular_output();
    EXPECT_EQ(messages, (std::vector<std::string>{NO_DRAUGHT_RANGE, NO_DRAUGHT_RANGE, TOO_MANY_ROWS}));
    // None of the four calls leaves a report file behind.
    EXPECT_FALSE(fs::exists(settings.text_device));
    // Ten steps of 0.1 plus the starting draught make 11 rows.
    EXPECT_EQ(table_row_count({0.0f, 1.0f, 0.1f}), 11);  // the end value is reached whatever the rounding
    // A NaN increment yields no rows at all.
    EXPECT_EQ(table_row_count({0.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()}), 0);
}

}  // namespace
