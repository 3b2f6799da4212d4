// Whole sessions through the Tanks menu on the sailer and its fuel tank: the list, adding and
// deleting with Ctrl-Z, filling and balancing, the calibration plot and file, the summary file.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "core/hull_file.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "shell/session.h"

namespace {

class TanksSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
        loaded = write_hull_text();
        reset_everything();
        fs::copy_file(example("sailer.hud"), folder / "sailer.hud");
    }
    // Stat > Settings with the pitch 0: the hull level, at the sinkage it opened balanced at.
    static inline const std::string LEVEL = "SS{Tab}0{Enter}{Esc}";
    int run_sailer(const std::string& script) { return run(script, (folder / "sailer.hud").string()); }
    // The depth of the waterline at the centre of flotation: balancing trims about it.
    static double waterline_at_lcf() {
        const HullStatics s = evaluate_statics(float_condition.sinkage);
        return double(float_condition.sinkage) - double(s.lcf) * double(float_condition.tan_pitch);
    }

    std::string loaded;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST_F(TanksSession, ListTanksShowsTheFuelTankBehindTheHullLines) {
    EXPECT_EQ(run_sailer("TL{Snap list}{Esc}{Esc}"), 2);
    const std::string list = snap("list");
    for (const char* text : {"Number Lines Sections Side  Volume Sp.Grav. % Full,Contents",
                             "   1    5- 8   3- 5   Star  0.560  0.840     80.0, 0.448",
                             " Press any key to proceed ..."})
        EXPECT_TRUE(has(list, text)) << text << "\n" << list;
}

TEST_F(TanksSession, AddTankListsTheNewTankAndCtrlZTakesItBack) {
    EXPECT_EQ(run_sailer("TA{Snap dialog}{Enter}{Esc}TL{Snap list}{Esc}{Esc}{Ctrl-Z}{Snap undone}"), 2);
    const std::string dialog = snap("dialog");
    for (const char* text : {"Start section   [", "End section     [", "Number of lines ["})
        EXPECT_TRUE(has(dialog, text)) << text << "\n" << dialog;
    // From section 1 to the last, four new lines after the tank's.
    EXPECT_TRUE(has(snap("list"), "   2    9-12   1- 6   Star")) << snap("list");
    EXPECT_TRUE(has(snap("undone"), "Undone: Add tank")) << snap("undone");
    EXPECT_EQ(write_hull_text(), loaded);
}

TEST_F(TanksSession, AddTankRefusesATankPastTheLineLimit) {
    // 8 lines now: 25 more would make 33.
    EXPECT_EQ(run_sailer("TA{Tab}{Tab}25{Enter}{Snap refused}{Wait 400}{Esc}"), 2);
    EXPECT_TRUE(has(snap("refused"), "Out of allowed section range")) << snap("refused");
    EXPECT_EQ(hull.tanks.count, 1);
    EXPECT_EQ(hull.total_line_count, 8);
}

TEST_F(TanksSession, DeleteTankAsksWhichAndConfirmsAndCtrlZBringsItBack) {
    EXPECT_EQ(run_sailer("TD{Snap index}{Enter}{Snap confirm}{Enter}{Esc}"
                         "TL{Snap none}{Wait 400}{Esc}{Ctrl-Z}{Snap undone}"),
              2);
    EXPECT_TRUE(has(snap("index"), "Tank indices run from 1 to 1")) << snap("index");
    EXPECT_TRUE(has(snap("index"), "be deleted ........... [")) << snap("index");
    for (const char* text : {"Tank 1 has 4 lines, and extends", "from section 3 to section 5.",
                             "Is it the one you want to delete?"})
        EXPECT_TRUE(has(snap("confirm"), text)) << text << "\n" << snap("confirm");
    EXPECT_TRUE(has(snap("none"), "No tanks defined")) << snap("none");
    EXPECT_TRUE(has(snap("undone"), "Undone: Delete tank")) << snap("undone");
    EXPECT_EQ(write_hull_text(), loaded);
}

TEST_F(TanksSession, FillingToHalfThenBalancingRaisesTheHullByTheFuelTakenOut) {
    EXPECT_EQ(run_sailer("SB{Esc}{Esc}"), 2);
    const double before = waterline_at_lcf();
    const double stiffness = water_density() * evaluate_statics(float_condition.sinkage).waterplane_area;

    reset_everything();
    EXPECT_EQ(run_sailer("TF{Snap fill}{Tab}50{Enter}{Esc}SB{Esc}{Esc}"), 2);
    for (const char* text : {"Tank ............... [", "Volume/% full .. [", "specific Gravity [", "Port", "Starboard",
                             "Leaky", "fixed Volume", "% volume"})
        EXPECT_TRUE(has(snap("fill"), text)) << text << "\n" << snap("fill");
    EXPECT_EQ(hull.tanks.records[0].fill, 50.0f);
    EXPECT_EQ(hull.design_changed, 1) << "a new fill is a change to keep";
    // 30 % of 0.56 cubic metres of fuel at 0.84 tonnes a cubic metre came out: the waterline
    // lies that mass over the waterplane stiffness deeper in the hull.
    const double removed = 0.3 * 0.56 * 0.84;
    EXPECT_NEAR(waterline_at_lcf() - before, removed / stiffness, 0.03 * removed / stiffness);
}

TEST_F(TanksSession, CalibrationByAQuarterOfTheTankPlotsAndWritesFourRows) {
    // Level, as the hand values below take the sailer (it opens balanced, trimmed 0.9 degrees).
    EXPECT_EQ(run_sailer(LEVEL + "TC{Snap dialog}{Tab}0.14{Tab}{Down}{Enter}{Snap plot}"), 2);
    for (const char* text : {"Tank number   [", "Interval [", "Show on-screen", "Plot", "Write to disk file",
                             "Level from volume", "level from % full", "Volume from level"})
        EXPECT_TRUE(has(snap("dialog"), text)) << text << "\n" << snap("dialog");
    expect_golden(screen->frame, "tank_calibration_plot");

    reset_everything();
    EXPECT_EQ(run_sailer(LEVEL + "TC{Tab}0.14{Tab}{Down}{Down}{Enter}{Enter}{Snap written}"), 2);
    EXPECT_TRUE(has(snap("written"), "Tank calibration written to")) << snap("written");
    const std::vector<std::string> rows = lines_of(file_text(folder / "sailer_calibration.txt"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Tank 1: volume, percent full, distance down from full ...");
    const char* percents[] = {"100.0", "75.0", "50.0", "25.0"};
    for (int k = 0; k < 4; ++k) {
        double volume = 0, percent = 0, distance = 0;
        ASSERT_EQ(std::sscanf(rows[std::size_t(k + 1)].c_str(), "%lf\t%lf\t%lf", &volume, &percent, &distance), 3);
        EXPECT_TRUE(has(rows[std::size_t(k + 1)], std::string("\t") + percents[k] + "\t")) << rows[std::size_t(k + 1)];
        EXPECT_NEAR(volume, 0.56 - 0.14 * k, 0.0015) << k;
        EXPECT_NEAR(distance, 0.35 * 0.25 * k, 0.001) << k;  // a box 0.35 deep
    }
    EXPECT_EQ(rows[1], "0.560\t100.0\t0.000");
}

TEST_F(TanksSession, CalibrationOnScreenShowsTheTableUnderItsTitle) {
    EXPECT_EQ(run_sailer("TC{Tab}0.14{Enter}{Snap table}"), 2);
    const std::string table = snap("table");
    for (const char* text : {"Tank 1: volume, percent full, distance down from full ...", "0.560 cu.m",
                             " 100.0%", " 0.000 m |", "0.140 cu.m", " 25.0%"})
        EXPECT_TRUE(has(table, text)) << text << "\n" << table;
}

TEST_F(TanksSession, StaticsSummaryWritesTheTankRowByRow) {
    EXPECT_EQ(run_sailer(LEVEL + "TS{Snap name}{Enter}{Snap written}"), 2);
    EXPECT_TRUE(has(snap("name"), "Write the tank statics summary to the file")) << snap("name");
    EXPECT_TRUE(has(snap("written"), "Tank statics summary written to")) << snap("written");
    const std::vector<std::string> rows = lines_of(file_text(folder / "sailer_tanks.txt"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Tank\tFract'n\tMass\tVCG\tVer.Mom\tLCG\tLCF\tLon.Mom\tTr.FSM.CL\tTr.FSM.own\tLo.FSM\tmoment");
    // The box of fuel, 0.4 by 0.35 by 4 from x 6 to 10 and y 0.3 to 0.7, 80 % full of fuel at
    // 0.84 tonnes a cubic metre, the sailer upright: the fuel lies from depth 0.07 to 0.35.
    const double mass = 0.56 * 0.8 * 0.84;
    const double expected[] = {1,
                               80.0,
                               mass,
                               0.21,
                               mass * 0.21,
                               8.0,
                               8.0,
                               mass * 8.0,
                               0.84 * 4.0 * (0.343 - 0.027) / 3.0,  // about the centreline
                               0.84 * 4.0 * 0.064 / 12.0,           // about its own fore-and-aft axis
                               0.84 * 0.4 * 64.0 / 12.0,            // about the surface's middle
                               -0.84 * 4.0 * 0.28 * 0.2};           // 1.12 cubic metres-worth 0.5 out
    const double tolerance[] = {0, 0.005, 0.005, 0.001, 0.001, 0.002, 0.002, 0.01, 0.005, 0.005, 0.005, 0.005};
    std::istringstream in(rows[1]);
    std::string field;
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        ASSERT_TRUE(std::getline(in, field, '\t')) << rows[1];
        EXPECT_NEAR(std::stod(field), expected[k], tolerance[k]) << "column " << k << ": " << rows[1];
    }
}

TEST_F(TanksSession, FillPositionClampsWhatTheTankCannotHold) {
    const struct {
        const char* keys;  // typed into the fill field of the sailer's percentage tank
        float fill;
    } cases[] = {{"150", 100.0f}, {"-5", 0.0f}, {"35", 35.0f}};
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run_sailer(std::string("TF{Tab}") + c.keys + "{Enter}{Esc}"), 2) << c.keys;
        EXPECT_EQ(hull.tanks.records[0].fill, c.fill) << c.keys;
    }
}

TEST_F(TanksSession, TheTankFillPositionShowsFirstIsStillThereAfterADelete) {
    // A second tank, chosen in Fill/position, then deleted: the dialog opens on tank 1 again.
    EXPECT_EQ(run_sailer("TA{Enter}F2{Enter}D{Enter}{Enter}F{Snap fill}{Esc}{Esc}"), 2);
    EXPECT_EQ(hull.tanks.count, 1);
    EXPECT_TRUE(has(snap("fill"), "Tank ............... [1")) << snap("fill");
    EXPECT_TRUE(has(snap("fill"), "Volume/% full .. [80")) << snap("fill");
}

TEST_F(TanksSession, UnitsConversionTurnsAFixedVolumeIntoCubicFeet) {
    // The sailer's tank holding a fixed 0.3 cubic metres.
    std::string text = file_text(folder / "sailer.hud");
    const std::size_t record = text.find("\n4 1 2 80 0.84\n");
    ASSERT_NE(record, std::string::npos);
    text.replace(record, 15, "\n4 1 1 0.3 0.84\n");
    write_file("sailer.hud", text);
    EXPECT_EQ(run_sailer("EU{Enter}{Esc}TL{Snap list}{Esc}{Esc}"), 2);
    const double cube = 3.28084 * 3.28084 * 3.28084;
    EXPECT_NEAR(hull.tanks.records[0].fill, 0.3 * cube, 1e-5 * 0.3 * cube);
    EXPECT_NEAR(hull.tanks.records[0].capacity, 0.56 * cube, 2e-3 * 0.56 * cube);
    // Still 0.3 / 0.56 of the tank.
    EXPECT_TRUE(has(snap("list"), "     53.6, 10.594")) << snap("list");
}
