// Whole sessions through the Stat menu: the statics summary of an example hull on the text grid,
// balancing after it, the Settings dialog in upward-positive heights, and the refusal to balance
// a design without displacement.
#include <regex>

#include "hydrostatics/float_condition.h"
#include "hydrostatics/statics_summary.h"
#include "shell/session.h"
#include "ui/number_format.h"

namespace {

constexpr int LEFT = 22;           // the text area's first column
constexpr int VALUE_END = LEFT + 43;  // where each value's trailing blank falls
constexpr int COLUMNS = 80;

std::vector<std::string> lines_of(const std::string& grid) {
    std::vector<std::string> lines;
    std::istringstream in(grid);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text area's part of a row (the menus and popups stay left of it).
std::string text_area(const std::vector<std::string>& rows, std::size_t r) {
    return r < rows.size() && rows[r].size() > std::size_t(LEFT) ? rows[r].substr(LEFT) : "";
}

// A summary line as the page shows it: the label, the value ending at the value column (or
// further left when its unit would run off the screen), the unit.
std::string shown_line(const SummaryLine& line) {
    std::string label = line.label;
    label.erase(0, label.find_last_of('\n') + 1);
    const std::string number = format_value_column(line.value);
    const int end = std::min(VALUE_END, COLUMNS - 1 - int(line.unit.size()));
    std::string text = label;
    text.resize(std::size_t(end + 1 - int(number.size()) - LEFT), ' ');
    text += number + line.unit;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void expect_page(const std::string& grid, int page) {
    const std::vector<std::string> rows = lines_of(grid);
    // The values the evaluation gives for the hull as the session left it.
    const StaticsSummary summary = compute_statics_summary(true);
    std::size_t row = 1;
    for (const SummaryLine& line : summary_page(summary, page)) {
        row += std::size_t(std::count(line.label.begin(), line.label.end(), '\n'));
        EXPECT_EQ(text_area(rows, row), shown_line(line)) << "page " << page << " row " << row;
    }
}

TEST_F(Session, EvaluateStaticsShowsTheThreePagesOfTheExampleHull) {
    EXPECT_EQ(run("SEG{Snap general}F{Snap form}C{Snap centres}{Esc}", example("planing.hud")), 2);
    // Evaluate statics floats the hull as it lies: its displacement is what it displaces.
    const StaticsSummary s = compute_statics_summary(true);
    EXPECT_EQ(float_condition.displacement, s.statics.buoyant_mass);
    expect_page(snap("general"), 0);
    expect_page(snap("form"), 1);
    expect_page(snap("centres"), 2);
    // Upright, the righting moment is shown per degree.
    EXPECT_TRUE(has(lines_of(snap("general"))[5], "tonne m per deg.")) << snap("general");
    EXPECT_TRUE(has(snap("general"), "Form coeff'ts"));  // the popup of the pages stays open
}

TEST_F(Session, BalanceHullAfterEvaluateStaticsConvergesAtOnce) {
    EXPECT_EQ(run("SE{Esc}B{Snap balance}{Esc}", example("planing.hud")), 2);
    const std::vector<std::string> rows = lines_of(snap("balance"));
    EXPECT_EQ(text_area(rows, 2), "Bow and stern waterline offset changes:");
    EXPECT_TRUE(std::regex_match(text_area(rows, 3), std::regex(R"(: *-?0\.000 *-?0\.000 :)"))) << text_area(rows, 3);
    EXPECT_EQ(text_area(rows, 4), "");
}

TEST_F(Session, SettingsWithUpwardHeightsShowSinkageAndVcgNegatedAndKeepThem) {
    // Conf > Z-positive direction: upwards; then Stat > Settings, left with OK unchanged.
    EXPECT_EQ(run("CZU{Enter}{Esc}SS{Snap settings}{Enter}", example("planing.hud")), 2);
    EXPECT_EQ(settings.z_sign, -1.0f);
    EXPECT_EQ(float_condition.vcg, -0.1f);  // as the hull file gives it
    const std::vector<std::string> rows = lines_of(snap("settings"));
    auto field_after = [&](const std::string& label) {
        for (std::size_t r = 0; r + 1 < rows.size(); ++r)
            if (has(rows[r], label)) return rows[r + 1];
        return std::string();
    };
    EXPECT_TRUE(has(field_after("Z-centre of mass (VCG)"), "[" + format_real(0.1f))) << snap("settings");
    std::string sinkage_row;
    for (const std::string& r : rows)
        if (has(r, "Sinkage")) sinkage_row = r;
    EXPECT_TRUE(has(sinkage_row, "[" + format_real(-float_condition.sinkage))) << sinkage_row;
}

TEST_F(Session, BalanceHullWithoutDisplacementSaysSo) {
    std::ifstream in(example("planing.hud"));
    std::stringstream text;
    text << in.rdbuf();
    std::string hull_text = text.str();
    hull_text.replace(0, hull_text.find(' '), "0");  // the displacement, first on the first line
    write_file("empty.hud", hull_text);
    EXPECT_EQ(run("SB{Snap message}{Wait 400}", (folder / "empty.hud").string()), 2);
    const std::string shown = snap("message");
    EXPECT_TRUE(has(shown, "Design has no displacement.")) << shown;
    EXPECT_TRUE(has(shown, "You must set the displacement and LCG"));
    EXPECT_TRUE(has(shown, "before using this menu option"));
    EXPECT_EQ(float_condition.displacement, 0.0f);
}

}  // namespace
