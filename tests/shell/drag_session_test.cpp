// Whole sessions through the Drag menu: each method's report at one speed on an example hull
// with its validity lines, a method's negative drag shown as no value, the drag curves of two
// methods and a Savitsky curve marked below planing speed (goldens), a displacement range that
// leaves the condition as it was, and the refusals of the Speed and range dialogs.
#include <regex>

#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"
#include "resistance/commands/drag_commands.h"
#include "resistance/commands/drag_curves.h"
#include "resistance/commands/drag_method_table.h"
#include "resistance/commands/drag_report_page.h"
#include "resistance/oortmerssen.h"
#include "shell/session.h"

namespace {

constexpr int LEFT = 22;  // the text area's first column

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string text_area(const std::vector<std::string>& rows, std::size_t r) {
    return r < rows.size() && rows[r].size() > std::size_t(LEFT) ? rows[r].substr(LEFT) : "";
}

// The page as the program shows it: every line of the report and the validity lines, from the
// first row inside the frame, trailing blanks trimmed as the snapshots keep them.
void expect_report_page(const std::string& grid, const std::string& page) {
    const std::vector<std::string> rows = lines_of(grid);
    std::size_t row = 2;
    for (std::string line : lines_of(page)) {
        line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_EQ(text_area(rows, row), line) << "row " << row;
        ++row;
    }
}

struct OneSpeedCase {
    const char* name;
    const char* hull;
    const char* keys;  // after the Drag menu: Speed, then Drag for one speed and the method
    DragMethod method;
    const char* first_line;
    double speed_knots;
};

TEST_F(Session, DragForOneSpeedShowsEachMethodsReportWithItsValidityLines) {
    const OneSpeedCase cases[] = {
        {"Gerritsma", "sailer.hud", "S6{Enter}DG", DragMethod::gerritsma, "Using I.T.T.C. formula:", 6.0},
        {"Oortmerssen", "trawler.hud", "S10{Enter}DO{Enter}", DragMethod::oortmerssen, "For speed", 10.0},
        {"Holtrop", "trawler.hud", "S10{Enter}DH{Enter}", DragMethod::holtrop_mennen, "For speed", 10.0},
        {"Savitsky", "planing.hud", "S25{Enter}DS{Enter}", DragMethod::savitsky, "Values used:  LCG", 25.0},
        {"Savitsky & Brown", "planing.hud", "S12{Enter}DB", DragMethod::savitsky_brown,
         "Based on the empirical formulation of Savitsky and Brown", 12.0},
    };
    for (const OneSpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_everything();
        EXPECT_EQ(run(std::string("D") + c.keys + "{Snap report}{Esc}{Esc}", example(c.hull)), 2);
        EXPECT_FLOAT_EQ(drag_settings.speed, float(c.speed_knots));
        const std::string grid = snap("report");
        const double v = c.speed_knots * speed_conversion(settings.units, 1);
        PropellerInputs propeller{0.0, 3.0, false};
        propeller.diameter = (c.method == DragMethod::oortmerssen ? 0.05 : 0.03) * prepared_drag_hull.lwl;
        propeller.diameter = double(float(propeller.diameter));
        const DragResult r = run_drag_method(c.method, prepared_drag_hull, v, DragMode::report, &propeller);
        ASSERT_TRUE(r.has_value) << grid;
        const std::string page = report_page_text(c.method, r);
        EXPECT_EQ(lines_of(page)[0].rfind(c.first_line, 0), 0u) << lines_of(page)[0];
        expect_report_page(grid, page);
        EXPECT_TRUE(has(page, "for this method") || has(page, "All parameters within the method's range")) << page;
    }
}

// Oortmerssen's regression, run on the sailer (B/T 6.4, outside its data) at 4.5 m/s, finds a
// negative drag: the page says there is no value and why, and shows no drag or power.
TEST_F(Session, OortmerssenOnTheSailerAt4_5MetresASecondGivesNoValueWithTheReason) {
    EXPECT_EQ(run("DS4.5{Alt-M}{Enter}DO{Enter}{Snap report}{Esc}{Esc}", example("sailer.hud")), 2);
    EXPECT_EQ(drag_settings.speed_unit, 0);
    const std::string grid = snap("report");
    PropellerInputs propeller{double(float(0.05 * prepared_drag_hull.lwl)), 3.0, false};
    const DragResult r = run_drag_method(DragMethod::oortmerssen, prepared_drag_hull, 4.5, DragMode::report, &propeller);
    EXPECT_FALSE(r.has_value);
    EXPECT_LT(oortmerssen_drag(prepared_drag_hull, 4.5, DragMode::report, &propeller).drag, 0.0);
    expect_report_page(grid, report_page_text(DragMethod::oortmerssen, r));
    EXPECT_TRUE(has(grid, "Oortmerssen gives no value at this speed:")) << grid;
    EXPECT_TRUE(has(grid, "is not above zero.")) << grid;
    // The beam over the draught the fuel in its tank floats the sailer at.
    EXPECT_TRUE(std::regex_search(grid, std::regex(R"(B/T 6\.\d\d outside 1\.9 - 4 for this method)"))) << grid;
    EXPECT_FALSE(has(grid, "power needed")) << grid;
}

TEST_F(Session, SpeedAndRangeRefuseWhatWouldNeverEnd) {
    EXPECT_EQ(run("DS0{Enter}{Snap speed}{Wait 400}P{Down}{Enter}{Tab}{Tab}0{Alt-D}{Enter}{Snap range}{Wait 400}{Esc}",
                  example("trawler.hud")),
              2);
    EXPECT_TRUE(has(snap("speed"), SPEED_NOT_POSITIVE)) << snap("speed");
    EXPECT_FLOAT_EQ(drag_settings.speed, 6.0f);
    EXPECT_TRUE(has(snap("range"), INCREMENT_IS_ZERO)) << snap("range");
}

TEST_F(Session, PlotDragCurvesDrawsTwoMethodsWithTheDashedSecondAndTheLegend) {
    EXPECT_EQ(run("DS10{Enter}PH{Enter}{Snap curves}{Esc}", example("trawler.hud")), 2);
    expect_golden(screen->frame, "drag_curves_holtrop_oortmerssen", nullptr);
}

// Up to 20 kn the planing hull runs below its planing speed (Cv 1 at 10 kn) for the first half of
// the Savitsky curve: those points carry the mark the legend explains.
TEST_F(Session, ASavitskyCurveBelowPlaningSpeedIsDrawnMarked) {
    EXPECT_EQ(run("DS20{Enter}PS{Enter}{Snap curves}{Esc}", example("planing.hud")), 2);
    const std::vector<DragCurvePass>& passes = last_drag_curve_passes();
    ASSERT_EQ(passes.size(), 1u);
    const std::vector<DragCurvePoint>& points = passes[0].first.points;
    ASSERT_EQ(points.size(), 20u);
    for (const DragCurvePoint& p : points) EXPECT_EQ(p.in_range, p.speed > 9.99f) << p.speed;
    expect_golden(screen->frame, "drag_curves_savitsky_below_planing", nullptr);
}

TEST_F(Session, DisplacementRangeDrawsLabelledCurvesAndLeavesTheConditionAsItWas) {
    // Entering the Drag menu balances; what the range changes must come back.
    EXPECT_EQ(run("D{Snap entered}{Esc}", example("trawler.hud")), 2);
    const FloatCondition before = float_condition;
    const HullStatics statics = hull_statics;
    const DragHull record = prepared_drag_hull;
    reset_everything();
    EXPECT_EQ(run("DS10{Enter}PH140{Tab}240{Tab}50{Alt-D}{Enter}{Snap curves}{Esc}", example("trawler.hud")), 2);
    EXPECT_EQ(drag_settings.range_mode, 1);
    EXPECT_EQ(float_condition.displacement, before.displacement);
    EXPECT_EQ(float_condition.lcg, before.lcg);
    EXPECT_EQ(float_condition.sinkage, before.sinkage);
    EXPECT_EQ(float_condition.pitch, before.pitch);
    EXPECT_EQ(hull_statics.volume, statics.volume);
    EXPECT_EQ(prepared_drag_hull.wetted_surface, record.wetted_surface);
    EXPECT_EQ(prepared_drag_hull.lcb_percent, record.lcb_percent);
    // A curve for each displacement from the end value down, each long enough to carry its label.
    const std::vector<DragCurvePass>& passes = last_drag_curve_passes();
    ASSERT_EQ(passes.size(), 3u);
    for (std::size_t k = 0; k < passes.size(); ++k) {
        EXPECT_EQ(passes[k].range_value, 240.0f - 50.0f * float(k));
        EXPECT_GE(passes[k].first.points.size(), 2u);
    }
    // Heavier, more drag at the top speed.
    EXPECT_GT(passes[0].first.points.back().drag, passes[2].first.points.back().drag);
}

TEST_F(Session, TheMethodMenuSpellsEachMethodAsItsAuthors) {
    EXPECT_EQ(run("DS10{Enter}D{Snap methods}{Esc}{Esc}", example("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("methods"), "Oortmerssen")) << snap("methods");
    EXPECT_FALSE(has(snap("methods"), "Oortmerrssen")) << snap("methods");
}

}  // namespace
