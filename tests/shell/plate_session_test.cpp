// Whole sessions through the Plate menu on the hard-chine planing hull: the settings dialogs,
// Evaluate with its progress, Plot rulings with the fan check, Undo a ruling, Rollout, Zoom, the
// transom commands and the three plate files.
#include <cmath>
#include <string>
#include <vector>

#include "core/hull_file.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_plot.h"
#include "plates/plate_development.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"
#include "shell/session.h"
#include "support/ezdxf_polylines.h"

namespace {

// Each test works on a copy of the planing hull in the test folder, so the plate files that
// commands write land there and the example file is never touched.
class PlateSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        fs::copy_file(example("planing.hud"), folder / "planing.hud");
    }
    int run_planing(const std::string& script) { return run(script, (folder / "planing.hud").string()); }

    // Plate > Lines 2 (the topsides between sheer and chine) and Evaluate, from the menu bar.
    static std::string evaluate_topsides() { return "PL2{Enter}E"; }
    // Joins n copies of s. With n of 0 or less the result is empty.
    static std::string repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
};

// Counts consecutive rulings that share exactly the same low end. A fan of k rulings therefore
// counts k - 1. With low ends A, A, A, B, C it returns 2, because i goes from 1 only to count - 2
// and the last ruling is never compared with the one before it.
int fans(int pair) {
    const RulingLine* r = pair_rulings(pair);
    int n = 0;
    for (int i = 1; i < pair_ruling_count(pair) - 1; ++i)
        n += r[i].low_x == r[i - 1].low_x && r[i].low_y == r[i - 1].low_y && r[i].low_z == r[i - 1].low_z;
    return n;
}

// The lines dialog takes 3, which is stored as plate_line 2. Its next entry, 7, is refused with a
// message that ends in 3. The end points dialog takes 9, and the ignore dialog takes the range
// 3:4.
TEST_F(PlateSession, SettingsDialogsTakeTheirValuesAndRefuseWhatCannotBe) {
    EXPECT_EQ(run_planing("PL{Snap lines}3{Enter}L7{Enter}{Snap refused}{Wait 400}"
                          "T{Snap points}9{Enter}I{Snap ignore}3:4{Enter}{Esc}"),
              2);
    for (const char* text : {"Enter number of higher-", "indexed line [2   ]"})
        EXPECT_TRUE(has(snap("lines"), text)) << text << "\n" << snap("lines");
    EXPECT_TRUE(has(snap("refused"), std::string(LINE_NUMBER_REFUSED) + "3")) << snap("refused");
    EXPECT_EQ(plate_settings.plate_line, 2) << "3 was taken, 7 refused";
    EXPECT_TRUE(has(snap("points"), "Enter number required [5   ]")) << snap("points");
    EXPECT_EQ(plate_settings.end_curve_points, 9);
    EXPECT_TRUE(has(snap("ignore"), "Enter sections to ignore")) << snap("ignore");
    // Of the first seven sections, only 3 and 4 are flagged as ignored.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(hull.ignore_section[k], k == 3 || k == 4) << k;
}

// Pair 1, the topsides, goes into slot 0, the first slot.
TEST_F(PlateSession, EvaluateShowsItsStagesAndFillsTheSlotOfThePair) {
    EXPECT_EQ(run_planing(evaluate_topsides() + "{Snap done}{Esc}"), 2);
    EXPECT_TRUE(has(snap("done"), CALCULATION_COMPLETED)) << snap("done");
    EXPECT_EQ(rulings.ruling_slot[1], 0);
    EXPECT_GT(pair_ruling_count(1), 20);
    // Two, three and four rulings from shared points give 1 + 2 + 3 = 6 by the count in fans.
    EXPECT_EQ(fans(1), 6) << "the script below answers six fans";
}

TEST_F(PlateSession, PlotRulingsOffersEveryFanAndKeepsTheChosenRulings) {
    // Each of the six Enters keeps the first ruling offered, and the last one leaves no fan
    // unresolved.
    EXPECT_EQ(run_planing(evaluate_topsides() + "P{Snap fan}" + repeat("{Enter}", 6) + "{Esc}"), 2);
    const std::string fan = snap("fan");
    for (const char* text : {"chose 1st", "chose 2nd", "chose Neither"}) EXPECT_TRUE(has(fan, text)) << text << "\n" << fan;
    EXPECT_EQ(fans(1), 0) << "every fan resolved";
    expect_golden(screen->frame, "plate_rulings_planing");
}

TEST_F(PlateSession, AFanOfThreeIsOfferedTwiceAndEveryFanOnceForEachRulingAfterItsFirst) {
    // The topsides' fans: two rulings from one point, three from another, four from a third:
    // 1 + 2 + 3 offers when the first is kept each time.
    EXPECT_EQ(run_planing(evaluate_topsides() + "P" + repeat("{Enter}", 5) + "{Snap sixth}{Enter}{Snap after}{Esc}"), 2);
    EXPECT_TRUE(has(snap("sixth"), "chose Neither")) << snap("sixth");
    EXPECT_FALSE(has(snap("after"), "chose Neither")) << snap("after");
}

// One Enter resolves one of the six fans. Esc then ends the check, and the other five stay in the
// store.
TEST_F(PlateSession, CancellingTheFanCheckEndsThePlotAndKeepsTheRulings) {
    EXPECT_EQ(run_planing(evaluate_topsides() + "P{Enter}{Esc}{Esc}"), 2);
    EXPECT_EQ(fans(1), 5) << "one fan resolved before the cancel";
}

TEST_F(PlateSession, ChoosingNeitherRemovesBothRulingsOfTheFan) {
    EXPECT_EQ(run_planing(evaluate_topsides()), 2);
    const int before = pair_ruling_count(1);
    reset_everything();
    // Two Downs move from "chose 1st" past "chose 2nd" to "chose Neither", which drops both
    // rulings of the first fan.
    EXPECT_EQ(run_planing(evaluate_topsides() + "P{Down}{Down}{Enter}{Esc}{Esc}"), 2);
    EXPECT_EQ(pair_ruling_count(1), before - 2);
}

TEST_F(PlateSession, UndoARulingPicksWithTheArrowsAndRemovesAfterConfirmation) {
    EXPECT_EQ(run_planing(evaluate_topsides()), 2);
    const int before = pair_ruling_count(1);
    const RulingLine third = pair_rulings(1)[2];
    reset_everything();
    // Up from nothing selects ruling 0, twice more ruling 2; Enter asks, Enter confirms.
    EXPECT_EQ(run_planing(evaluate_topsides() + "P" + repeat("{Enter}", 6) + "U{Up}{Up}{Up}{Enter}{Enter}{Esc}"), 2);
    // The six fan answers remove one ruling each, and the Undo removes one more, so seven in all.
    EXPECT_EQ(pair_ruling_count(1), before - 6 - 1);
    EXPECT_NE(pair_rulings(1)[2].low_x, third.low_x);
    // Esc leaves the store as it was.
    const int kept = pair_ruling_count(1);
    reset_everything();
    EXPECT_EQ(run_planing(evaluate_topsides() + "P" + repeat("{Enter}", 6) + "U{Up}{Esc}{Esc}"), 2);
    // The kept count was taken after a removal, and Esc at the confirmation removes nothing, so
    // this session holds one ruling more.
    EXPECT_EQ(pair_ruling_count(1), kept + 1);
}

TEST_F(PlateSession, RolloutDrawsTheFlatPlateWithItsArea) {
    EXPECT_EQ(run_planing(evaluate_topsides() + "P" + repeat("{Enter}", 6) + "RC{Snap rollout}{Esc}{Esc}"), 2);
    // The area written on the plot is that of the triangles between the rulings as they lie in
    // space.
    const RulingLine* r = pair_rulings(1);
    double in_space = 0;
    // The area is half the length of the cross product of two edges. The three-argument hypot
    // takes that length directly.
    auto triangle = [](float ax, float ay, float az, float bx, float by, float bz, float cx, float cy, float cz) {
        const double ux = bx - ax, uy = by - ay, uz = bz - az, vx = cx - ax, vy = cy - ay, vz = cz - az;
        return 0.5 * std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
    };
    // Each pair of neighbouring rulings bounds a quadrilateral, which is split along a diagonal
    // into two triangles. The tolerance is 0.1 % of the sum.
    for (int i = 1; i < pair_ruling_count(1); ++i) {
        const RulingLine &a = r[i - 1], &b = r[i];
        in_space += triangle(a.low_x, a.low_y, a.low_z, a.high_x, a.high_y, a.high_z, b.high_x, b.high_y, b.high_z) +
                    triangle(b.high_x, b.high_y, b.high_z, a.low_x, a.low_y, a.low_z, b.low_x, b.low_y, b.low_z);
    }
    EXPECT_NEAR(develop_plate(1).area, in_space, 1e-3 * in_space);
    expect_golden(screen->frame, "plate_rollout_planing");
}

TEST_F(PlateSession, RolloutOfAPairWithoutRulingsSaysSo) {
    // No Evaluate runs first, so the current pair has no rulings to roll out.
    EXPECT_EQ(run_planing("PRC{Snap none}{Esc}{Esc}"), 2);
    EXPECT_TRUE(has(snap("none"), NOTHING_TO_ROLL_OUT)) << snap("none");
}

TEST_F(PlateSession, TransomCommandsOnAHullWithoutTransomTellWhy) {
    EXPECT_EQ(run_planing("PRT{Snap transom}{Wait 400}F{Snap fix}{Esc}"), 2);
    EXPECT_TRUE(has(snap("transom"), NO_TRANSOM_TO_DEVELOP)) << snap("transom");
    EXPECT_TRUE(has(snap("fix"), "No rulings defined yet.")) << snap("fix");
}

TEST_F(PlateSession, FixTransomCurveChangesTheCurveAtTheLastSectionAndCtrlZTakesItBack) {
    const std::string loaded = loaded_text(example("planing.hud"));
    reset_everything();
    // PL3 and Evaluate give pair 3 its rulings, and F fixes the transom curve. The design is then
    // marked changed, and its written text differs from the loaded file.
    EXPECT_EQ(run_planing("PL3{Enter}EF{Esc}{Snap fixed}"), 2);
    EXPECT_EQ(hull.design_changed, 1);
    EXPECT_NE(write_hull_text(), loaded);
    reset_everything();
    EXPECT_EQ(run_planing("PL3{Enter}EF{Esc}{Ctrl-Z}{Snap undone}"), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Fix transom curve")) << snap("undone");
    EXPECT_EQ(write_hull_text(), loaded);
}

// A straight piece fixed into the plate's plane stays there: fixing again (and again) changes
// nothing beyond the arithmetic's resolution.
TEST_F(PlateSession, FixingATransomCurveTwiceChangesNothingTheSecondTime) {
    // The transom is set through the ET dialog, and the angle of 15 is checked after the loop.
    // Each later run repeats the whole session with one more F.
    const std::string transom = "ET0.3{Tab}15{Tab}0{Enter}{Esc}";
    std::vector<std::pair<float, float>> controls;  // line 3's at the last section, after each fix
    for (const char* fixes : {"F", "FF", "FFF"}) {
        reset_everything();
        EXPECT_EQ(run(transom + "PL3{Enter}E" + fixes + "{Esc}", example("trawler.hud")), 2);
        const int last = hull.last_section[2];
        controls.emplace_back(hull.y_control[2][last], hull.z_control[2][last]);
    }
    ASSERT_EQ(hull.transom_angle, 15.0f);
    EXPECT_NE(controls[0].first, 0.0f) << "the first fix moved the curve";
    for (std::size_t k = 1; k < controls.size(); ++k) {
        // The lateral value may drift only within 1e-4 from fix to fix, while the vertical value
        // must stay exactly the same.
        EXPECT_NEAR(controls[k].first, controls[0].first, 1e-4f) << k + 1 << " fixes";
        EXPECT_EQ(controls[k].second, controls[0].second) << k + 1 << " fixes";
    }
}

TEST_F(PlateSession, ACurvedRakedTransomDevelopsAndAPairWithoutSternRulingIsNotFixed) {
    fs::copy_file(example("sailer.hud"), folder / "sailer.hud");
    const std::string sailer = (folder / "sailer.hud").string();
    // Unlike the planing hull, the sailer has a transom, so PRT draws a developed outline rather
    // than refusing.
    EXPECT_EQ(run("PRT{Esc}", sailer), 2);
    // The outline, its edges and the scale bar are drawn in the drawing area.
    const PixelArea a = drawing_area();
    int lit = 0;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) lit += screen->frame.pixel(x, y) != 0;
    EXPECT_GT(lit, 500);
    expect_golden(screen->frame, "plate_transom_sailer");
    reset_everything();
    // On pair 2 the fix is refused with the message about the stern-end ruling.
    EXPECT_EQ(run("PL2{Enter}EF{Snap fix}{Esc}", sailer), 2);
    EXPECT_TRUE(has(snap("fix"), "No ruling from stern end of upper line ...")) << snap("fix");
}

TEST_F(PlateSession, WriteOutlineGivesAClosedDxfOutlineOfTheRolledOutArea) {
    // read_dxf_polylines relies on python3-ezdxf, so without it the test is skipped rather than
    // failed.
    if (!ezdxf_available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(run_planing(evaluate_topsides() + "P" + repeat("{Enter}", 6) + "O{Snap name}{Enter}{Snap told}{Esc}"), 2);
    EXPECT_TRUE(has(snap("name"), "planing_plate2_outline.dxf")) << snap("name");
    const fs::path file = folder / "planing_plate2_outline.dxf";
    ASSERT_TRUE(fs::exists(file)) << snap("told");
    const DxfPolylines dxf = read_dxf_polylines(file);
    EXPECT_EQ(dxf.errors, 0);
    // Layer O1 holds the outline as exactly one polyline, R1 holds one polyline for each ruling,
    // and S1 holds the section marks.
    ASSERT_EQ(dxf.by_layer.count("O1"), 1u);
    ASSERT_EQ(dxf.by_layer.at("O1").size(), 1u);
    const std::vector<DxfPoint>& outline = dxf.by_layer.at("O1")[0];
    ASSERT_GT(outline.size(), 4u);
    EXPECT_DOUBLE_EQ(outline.front().x, outline.back().x) << "closed";
    EXPECT_DOUBLE_EQ(outline.front().y, outline.back().y) << "closed";
    // The shoelace sum over the closed polyline gives twice the signed area. Taking fabs makes it
    // independent of the direction the outline runs.
    double twice_area = 0;
    for (std::size_t i = 1; i < outline.size(); ++i)
        twice_area += outline[i - 1].x * outline[i].y - outline[i].x * outline[i - 1].y;
    const double area = std::fabs(twice_area) / 2;
    EXPECT_NEAR(area, develop_plate(1).area, 1e-3 * area);
    EXPECT_EQ(dxf.by_layer.at("R1").size(), std::size_t(pair_ruling_count(1)));
    ASSERT_EQ(dxf.by_layer.count("S1"), 1u) << "section marks";
}

TEST_F(PlateSession, WriteSectionsAndEndpointsGiveTheirTextTables) {
    EXPECT_EQ(run_planing(evaluate_topsides() + "S{Enter}N{Enter}{Esc}"), 2);
    const std::string sections = file_text(folder / "planing_plate2_sections.txt");
    EXPECT_TRUE(has(sections, "Section marks of plate 2 (lines 1 and 2)")) << sections;
    EXPECT_TRUE(has(sections, "edge of line 2\n")) << sections;
    EXPECT_TRUE(has(sections, "\n 5:")) << sections;
    const std::string ends = file_text(folder / "planing_plate2_endpoints.txt");
    EXPECT_TRUE(has(ends, "ends in m\nruling    high x")) << ends;
    int rows = 0;
    // Every line of the table ends in a newline. Counting them gives the two header rows plus one
    // row for each ruling.
    for (char c : ends) rows += c == '\n';
    EXPECT_EQ(rows, 2 + pair_ruling_count(1));
}

TEST_F(PlateSession, ZoomRedrawsTheLastPlatePlotInTheChosenBox) {
    EXPECT_EQ(run_planing(evaluate_topsides() + "RC{Snap whole}Z{Enter}{Snap zoomed}{Esc}{Esc}"), 2);
    const float width = view_settings.window_x_max - view_settings.window_x_min;
    // The expected full width is 1.5 times the span from the first section to the last. If the
    // sections span 10, full is 15, and the zoomed width must be 7.5 within 0.75.
    const float full = 2.0f * 0.75f * (hull.section_x[hull.section_count - 1] - hull.section_x[0]);
    EXPECT_NEAR(width, 0.5f * full, 0.05f * full) << "the first box is half the area wide";
}

TEST_F(PlateSession, TheGraphicSectionEditorMarksWhereTheRulingsCrossItsSection) {
    EXPECT_EQ(run_planing("EE2{Enter}"), 2);
    const Framebuffer plain = screen->frame;
    reset_everything();
    EXPECT_EQ(run_planing(evaluate_topsides() + "{Esc}EE2{Enter}"), 2);
    // Small crosses are added; the rest of the drawing is the same.
    const PixelArea a = drawing_area();
    int differing = 0;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) differing += screen->frame.pixel(x, y) != plain.pixel(x, y);
    // The crosses change more than 4 pixels but fewer than 400, so the rest of the drawing stays
    // the same.
    EXPECT_GT(differing, 4);
    EXPECT_LT(differing, 400);
}

TEST_F(PlateSession, UndoARulingTakesTheRulingClickedOn) {
    const std::string plotted = evaluate_topsides() + "P" + repeat("{Enter}", 6) + "{Esc}";
    EXPECT_EQ(run_planing(plotted), 2);
    // Where ruling 10 lies on the screen: a point a third of the way along it.
    const int before = pair_ruling_count(1);
    // The tenth and eleventh rulings are copied before the reset, and the store is compared with
    // them after the click.
    const RulingLine tenth = pair_rulings(1)[10], eleventh = pair_rulings(1)[11];
    RulingPixels p{};
    {
        // ruling_pixels is called while a PlateRoll is alive. Its own scope ends that PlateRoll
        // before the reset.
        PlateRoll roll;
        p = ruling_pixels(1, 10);
    }
    // The click goes a third of the way along the ruling, away from its ends, where the rulings of
    // a fan meet.
    const int x = p.x0 + (p.x1 - p.x0) / 3, y = p.y0 + (p.y1 - p.y0) / 3;
    reset_everything();
    EXPECT_EQ(run_planing(plotted + "PU{Click " + std::to_string(x) + " " + std::to_string(y) + "}{Snap asked}{Enter}{Esc}"),
              2);
    EXPECT_EQ(pair_ruling_count(1), before - 1);
    // Removing the tenth ruling moves the eleventh down into index 10.
    EXPECT_EQ(pair_rulings(1)[10].low_x, eleventh.low_x) << "the ruling clicked on went, the next moved down";
    EXPECT_NE(pair_rulings(1)[10].high_x, tenth.high_x);
}

TEST_F(PlateSession, ViewingPositionOpensTheViewsDialogLowerDownAndMovesTheEye) {
    EXPECT_EQ(run_planing("PV{Snap eye}{Tab}2{Enter}{Esc}"), 2);
    // The box's frame on row 7, its first field on row 8.
    const std::string eye = snap("eye");
    std::vector<std::string> rows;
    // The snapshot is split at each newline, and the last row is kept even without one.
    for (std::size_t at = 0, next; at < eye.size(); at = next + 1) {
        next = eye.find('\n', at);
        if (next == std::string::npos) next = eye.size();
        rows.push_back(eye.substr(at, next - at));
    }
    ASSERT_GT(rows.size(), 8u);
    EXPECT_TRUE(has(rows[8], "Azimuth [")) << eye;
    // The Tab skips the first field, and the 2 typed into the next field becomes eye_y.
    EXPECT_FLOAT_EQ(view_settings.eye_y, 2.0f);
    EXPECT_TRUE(view_settings.eye_set_by_user);
}

TEST_F(PlateSession, EndCurvePointsBeyondTheChainsRoomAreRefused) {
    // 300 end curve points are refused, and the setting keeps its value of 5.
    EXPECT_EQ(run_planing("PT300{Enter}{Snap refused}{Esc}"), 2);
    EXPECT_TRUE(has(snap("refused"), END_POINTS_REFUSED)) << snap("refused");
    EXPECT_EQ(plate_settings.end_curve_points, 5);
}

}  // namespace
