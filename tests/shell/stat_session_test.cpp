// Whole sessions through the Stat menu: the statics summary of an example hull on the text grid,
// balancing after it, the Settings dialog in upward-positive heights, and the refusal to balance
// a design without displacement.
#include <regex>

#include "hydrostatics/commands/stat_commands.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/statics_summary.h"
#include "shell/session.h"
#include "ui/number_format.h"

namespace {

constexpr int LEFT = 22;           // the text area's first column
constexpr int VALUE_END = LEFT + 43;  // where each value's trailing blank falls
constexpr int FRAME_TOP_ROW = 1;      // the drawing area's top border runs through this row
constexpr int FRAME_COLUMN = 79;      // and its right border through this column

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
// further left when its unit would cross the frame's right border), the unit.
std::string shown_line(const SummaryLine& line) {
    std::string label = line.label;
    label.erase(0, label.find_last_of('\n') + 1);
    const std::string number = format_value_column(line.value);
    const int end = std::min(VALUE_END, FRAME_COLUMN - 1 - int(line.unit.size()));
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
    std::size_t row = FRAME_TOP_ROW + 1;
    for (const SummaryLine& line : summary_page(summary, page)) {
        row += std::size_t(std::count(line.label.begin(), line.label.end(), '\n'));
        EXPECT_EQ(text_area(rows, row), shown_line(line)) << "page " << page << " row " << row;
    }
    // Nothing of the page on the frame: its top row and its right column stay clear.
    EXPECT_EQ(text_area(rows, FRAME_TOP_ROW), "") << "page " << page;
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_LE(rows[r].size(), std::size_t(FRAME_COLUMN)) << "page " << page << " row " << r << ": " << rows[r];
}

TEST_F(Session, EvaluateStaticsShowsTheThreePagesOfTheExampleHull) {
    EXPECT_EQ(run("SE{Wait 400}G{Snap general}F{Snap form}C{Snap centres}{Esc}", example("planing.hud")), 2);
    // The hull opened balanced, so as it lies it displaces its stored displacement (within 0.1 %).
    const StaticsSummary s = compute_statics_summary(true);
    EXPECT_NEAR(s.statics.buoyant_mass, 4.2f, 4.2f * 0.001f);
    expect_page(snap("general"), 0);
    expect_page(snap("form"), 1);
    expect_page(snap("centres"), 2);
    // Upright, the righting moment is shown per degree.
    EXPECT_TRUE(has(lines_of(snap("general"))[6], "tonne m per deg.")) << snap("general");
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

namespace {

// What the hull file keeps of the floating condition (the displacement, LCG and VCG) is part of
// the design: Stat > Settings that changes it makes File > eXit ask; one that changes nothing
// kept, or is cancelled, does not.
TEST_F(Session, SettingsThatChangeTheStoredConditionMakeExitAsk) {
    const struct {
        const char* name;
        std::string settings;  // keys in the Settings dialog
        int status;            // 0: eXit ended the program; 2: it asked (and was cancelled)
        float displacement;
    } cases[] = {
        {"new displacement", "{Tab}{Tab}{Tab}200{Enter}", 2, 200.0f},
        {"new VCG", "{Tab}{Tab}{Tab}{Tab}{Tab}0.5{Enter}", 2, 190.0f},
        {"OK unchanged", "{Enter}", 0, 190.0f},
        {"heel only", "5{Enter}", 0, 190.0f},
        {"cancelled", "{Tab}{Tab}{Tab}200{Esc}", 0, 190.0f},
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run("SS" + c.settings + "{Esc}FX{Snap exit}{Esc}", example("trawler.hud")), c.status) << c.name;
        EXPECT_EQ(float_condition.displacement, c.displacement) << c.name;
        EXPECT_EQ(hull.design_changed, c.status == 2 ? 1 : 0) << c.name;
        if (c.status == 2) {
            EXPECT_TRUE(has(snap("exit"), "The design has been changed.")) << c.name;
        }
    }
}

// Evaluate statics takes the displacement and LCG of the hull as it floats at the waterline drawn:
// with the hull put level at sinkage 0 by hand it asks first, the pages keep their lines, and
// File > eXit then asks. Evaluated again in the same condition, nothing changes and nothing is asked.
TEST_F(Session, EvaluateStaticsAsksToReplaceTheConditionAndExitAsks) {
    EXPECT_EQ(run("SS{Tab}0{Tab}0{Enter}E{Snap question}{Enter}G{Snap general}{Esc}E{Snap again}{Esc}{Esc}FX{Snap exit}"
                  "{Esc}",
                  example("planing.hud")),
              2);
    EXPECT_TRUE(has(snap("question"), "Replace the displacement and LCG with the hull as it floats?"))
        << snap("question");
    expect_page(snap("general"), 0);
    EXPECT_FALSE(has(snap("again"), "Replace the displacement")) << snap("again");
    EXPECT_EQ(float_condition.displacement, evaluate_statics(0.0f).buoyant_mass);
    EXPECT_EQ(hull.design_changed, 1);
    EXPECT_TRUE(has(snap("exit"), "The design has been changed.")) << snap("exit");
}

// The minimum sheerline freeboard is taken on line 1 whatever line the prompt was given: the
// trawler's sheer above the waterline, not its chine (line 3) below it.
TEST_F(Session, MinimumSheerlineFreeboardIsTheSheersWhateverLineWasTyped) {
    // FREEBD against WATERL, line 3, section 0; WATERL stepped from 0 to 1 by 0.5; the freeboard
    // dialog left with OK on option 0, the minimum sheerline freeboard.
    // The hull opens balanced, trimmed a little: Settings puts it level first.
    EXPECT_EQ(run("SS{Tab}0{Enter}VFREEBD{Enter}WATERL{Enter}3{Enter}{Enter}{Enter}0{Enter}1{Enter}0.5{Enter}Y{Enter}",
                  example("trawler.hud")),
              2);
    EXPECT_EQ(variables_plot_state.request.freeboard.line, 3);
    const PlotPoints& p = variables_plot_state.points;
    ASSERT_EQ(p.size(), 3u);
    // Level and upright, the sheer's least freeboard is the sinkage less the sheer's deepest point.
    float deepest = -1.0e30f;
    for (int i = 0; i < hull.section_count; ++i)
        if (i >= hull.first_section[0] && i <= hull.last_section[0]) deepest = std::max(deepest, hull.z_offset[0][i]);
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_FLOAT_EQ(p.xs[k], 0.5f * float(k));
        EXPECT_NEAR(p.ys[k], p.xs[k] - deepest, 1.0e-5) << k;
        EXPECT_GT(p.ys[k], 0.0f) << k;
    }
}

}  // namespace
