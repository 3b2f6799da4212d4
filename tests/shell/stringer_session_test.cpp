// Whole sessions with stringers on the hard-chine planing hull: the layout through Edit >
// strinGers, the stringers in the body plan and the perspective, the stringer table, Ctrl-Z, the
// refusals, and one stringer developed and rolled out through the Plate menu.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/undo_stack.h"
#include "devices/dxf/dxf_writer.h"
#include "plates/plate_development.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"
#include "shell/session.h"
#include "support/ezdxf_polylines.h"
#include "stringers/commands/stringer_commands.h"
#include "stringers/girth.h"
#include "stringers/stringer_store.h"

namespace {

class StringerSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        fs::copy_file(example("planing.hud"), folder / "planing.hud");
    }
    int run_planing(const std::string& script) { return run(script, (folder / "planing.hud").string()); }
    // Edit > strinGers: three stringers, fixed number, on the bottom (higher-indexed line 3),
    // 0.06 wide, spaced up from the keel.
    static std::string three_on_the_bottom() { return "EG3{Tab}0.06{Tab}{Tab}{Tab}{Down}{Enter}3{Enter}"; }
};

TEST_F(StringerSession, LayoutPlacesThreeStringersAndTheViewsDrawThem) {
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}VN{Snap body}"), 2);
    ASSERT_EQ(stringers.pairs[2].count, 3);
    EXPECT_FLOAT_EQ(stringers.pairs[2].width, 0.06f);
    EXPECT_EQ(view_options.show_stringers, 1) << "a layout shows the stringers";
    EXPECT_EQ(hull.design_changed, 0) << "stringers are not kept in the hull file";
    expect_golden(screen->frame, "stringers_body_plan_planing");
}

TEST_F(StringerSession, ThePerspectiveShowsTheStringers) {
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}VF{Snap persp}"), 2);
    ASSERT_EQ(stringers.pairs[2].count, 3);
    expect_golden(screen->frame, "stringers_perspective_planing");
}

TEST_F(StringerSession, LayoutDialogShowsItsFieldsAndAMissingModeIsTold) {
    // Uniform intervals, its dialog cancelled: the mode is unset.
    EXPECT_EQ(run_planing("EG{Snap layout}{Tab}{Tab}{Tab}{Tab}{Enter}{Snap uniform}{Esc}{Snap unset}{Wait 400}{Esc}"), 2);
    for (const char* text : {"higher-indexed Line", "stringer Width", "stringer Thickness", "Select one spacing option",
                             "Back (up) from higher-indexed", "Forward (down) from lower-indexed", "Uniform intervals",
                             "Fixed number of stringers"})
        EXPECT_TRUE(has(snap("layout"), text)) << text << "\n" << snap("layout");
    for (const char* text : {"Interval", "First interval"})
        EXPECT_TRUE(has(snap("uniform"), text)) << text << "\n" << snap("uniform");
    EXPECT_TRUE(has(snap("unset"), "You must set the stringer mode")) << snap("unset");
    EXPECT_EQ(stringers.total, 0);
}

TEST_F(StringerSession, RefusesAPairOutsideTheHullAndANonPositiveInterval) {
    EXPECT_EQ(run_planing("EG7{Enter}{Snap pair}{Wait 400}{Esc}"
                          "EG3{Tab}{Tab}{Tab}{Tab}{Enter}0{Enter}{Snap interval}{Wait 400}{Esc}"),
              2);
    EXPECT_TRUE(has(snap("pair"), "There is no such line pair")) << snap("pair");
    EXPECT_TRUE(has(snap("interval"), STRINGER_BAD_INTERVAL)) << snap("interval");
    EXPECT_EQ(stringers.total, 0);
}

TEST_F(StringerSession, RefusesALayoutNeedingMoreStringersThanASectionTakesAndChangesNothing) {
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}"), 2);
    const std::string laid_out = stringer_store_bytes();
    // The bottom's girth is largest at its widest section: an interval of 0.0001 from the keel
    // needs about that girth over the interval there.
    double widest = 0.0;
    for (int i = 1; i < hull.section_count; ++i)
        widest = std::max(widest, std::fabs(Girth(line_curve_at_section(i, 2)).length()));
    struct Case {
        const char* name;
        std::string mode_keys;  // from the layout dialog's mode buttons on
        double needed;
    };
    const Case cases[] = {{"uniform", "{Enter}0.0001{Tab}0{Enter}", std::ceil(widest / double(0.0001f))},
                          {"fixed number", "{Down}{Enter}1500{Enter}", 1500.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_everything();
        // Three on the bottom, then the pair again, 0.2 wide, with far too many.
        EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}EG3{Tab}0.2{Tab}{Tab}{Tab}" + c.mode_keys +
                              "{Snap refused}{Wait 400}{Esc}"),
                  2);
        const std::string text = snap("refused");
        EXPECT_TRUE(has(text, "at most 1000 can be placed")) << text;
        const std::size_t at = text.find(" stringers on a section");
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t digits = text.find_last_not_of("0123456789", at - 1) + 1;
        const double shown = std::stod(text.substr(digits, at - digits));
        EXPECT_NEAR(shown, c.needed, 1.0) << text;  // within one of the last, cut short at the line
        EXPECT_EQ(stringer_store_bytes(), laid_out) << "the three stringers and their width as they were";
        EXPECT_EQ(stringers.pairs[2].count, 3);
        EXPECT_EQ(undo_step_count(), 1) << "only the first layout's step";
        EXPECT_EQ(hull.design_changed, 0);
    }
}

TEST_F(StringerSession, CtrlZTakesTheLayoutBack) {
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}{Ctrl-Z}{Snap undone}"), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Stringers")) << snap("undone");
    EXPECT_EQ(stringers.pairs[2].count, 0);
    EXPECT_EQ(stringers.total, 0);
}

TEST_F(StringerSession, TheStringerTableGivesEveryPointWithItsGirth) {
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}FG{Enter}{Snap written}{Wait 400}{Esc}"), 2);
    EXPECT_TRUE(has(snap("written"), STRINGER_TABLE_WRITTEN)) << snap("written");
    std::ifstream in(folder / "planing_stringers.txt");
    ASSERT_TRUE(in.good());
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "pair stringer section        x (m)   girth (m)       y (m)       z (m)");
    int rows = 0, on_sections = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        std::string pair, girth;
        int n = 0, i = 0;
        double x = 0, y = 0, z = 0;
        row >> pair >> n >> i >> x >> girth >> y >> z;
        ASSERT_FALSE(row.fail()) << line;
        EXPECT_EQ(pair, "2-3") << line;
        const StringerRecord& r = stringers[stringers.pairs[2].first + n - 1];
        EXPECT_NEAR(y, r.y[std::size_t(i)], 1e-4) << line;
        EXPECT_NEAR(z, r.z[std::size_t(i)], 1e-4) << line;
        ++rows;
        if (girth == "end") continue;
        // Three stringers a quarter of the girth apart, from the keel (line 3) up.
        const double whole = std::fabs(Girth(line_curve_at_section(i, 2)).length());
        EXPECT_NEAR(std::stod(girth), n * whole / 4.0, 2e-3 * whole) << line;
        ++on_sections;
    }
    EXPECT_GT(on_sections, 10);
    EXPECT_GE(rows, on_sections);
}

TEST_F(StringerSession, AStringerDevelopedAsAStripRollsOutFlat) {
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}PG{Snap strip}{Enter}{Esc}PRC{Snap rollout}{Esc}{Esc}"), 2);
    for (const char* text : {"Number of higher-indexed line", "Index of stringer between pair",
                             "Beware - true development is unlikely", "False development", "True development"})
        EXPECT_TRUE(has(snap("strip"), text)) << text << "\n" << snap("strip");
    const int strip = hull.total_line_count + 2;
    EXPECT_EQ(plate_settings.plate_line, strip);
    EXPECT_GT(pair_ruling_count(strip), 2);
    // A strip 0.06 wide along the bottom: its flat area is the width times about its length.
    const double length = stringers[stringers.pairs[2].first].end_x - stringers[stringers.pairs[2].first].start_x;
    EXPECT_NEAR(develop_plate(strip).area, 0.06 * length, 0.15 * 0.06 * length);
    expect_golden(screen->frame, "stringer_strip_rollout_planing");
}

TEST_F(StringerSession, AStripOfAPairWithoutStringersIsRefused) {
    EXPECT_EQ(run_planing("PG{Enter}{Snap none}{Wait 400}{Esc}"), 2);
    EXPECT_TRUE(has(snap("none"), "No stringers defined")) << snap("none");
}

}  // namespace

namespace {

TEST_F(StringerSession, F1InTheLayoutDialogExplainsTheField) {
    EXPECT_EQ(run_planing("EG{F1}{Snap help}{Esc}{Esc}{Esc}"), 2);
    EXPECT_TRUE(has(snap("help"), "HIGHER-INDEXED LINE")) << snap("help");
}

}  // namespace

namespace {

TEST_F(StringerSession, TheThreeDimensionalDxfDrawingCarriesEachStringerOnLayerG0) {
    if (!ezdxf_available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    dxf_writer.layer_naming = 0;  // layers named by letter and number
    EXPECT_EQ(run_planing(three_on_the_bottom() + "{Esc}FD{Alt-3}{Enter}{Enter}{Wait 400}"), 2);
    const DxfPolylines d = read_dxf_polylines(folder / "planing.dxf");
    EXPECT_EQ(d.errors, 0);
    std::string layers;
    for (const auto& [name, lines] : d.by_layer) layers += name + " ";
    ASSERT_TRUE(d.by_layer.count("G0")) << "no stringer layer among " << layers;
    // Each stringer on each side of the hull, traced as one polyline.
    EXPECT_EQ(d.by_layer.at("G0").size(), 6u);
    // Traced along the hull like a line: many points each.
    for (const auto& polyline : d.by_layer.at("G0")) EXPECT_GE(polyline.size(), 7u);
}

}  // namespace
