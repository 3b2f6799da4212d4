// Whole sessions on the condition a hull opens in: balanced in sinkage and pitch to the
// displacement and LCG its file keeps, by every way a design arrives, and Evaluate statics asking
// before it replaces that loading.
#include <cmath>
#include <regex>

#include "hydrostatics/commands/opening_condition.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "shell/session.h"

namespace {

// The value a statics page shows on the row holding label, or NaN.
double page_value(const std::string& grid, const std::string& label) {
    std::istringstream rows(grid);
    const std::regex number(R"((-?[0-9]+\.[0-9]+))");
    for (std::string row; std::getline(rows, row);) {
        const std::size_t at = row.find(label);
        if (at == std::string::npos) continue;
        std::smatch m;
        const std::string rest = row.substr(at + label.size());
        if (std::regex_search(rest, m, number)) return std::stod(m[1]);
    }
    return std::nan("");
}

// The mass the hull floats where it now lies, beside the displacement it should float.
double floating_mass() { return evaluate_statics(float_condition.sinkage).buoyant_mass; }

// An example opened and evaluated where it lies floats the displacement its file keeps: the
// General page shows it (the volume times the water's density, and the displacement), Evaluate
// statics asks nothing, and File > eXit ends without a question. Before the hull was balanced on
// opening, the trawler showed 364.5 t at sinkage 0 where its file says 190 t.
TEST_F(Session, TheExamplesOpenFloatingTheirStoredDisplacement) {
    const struct {
        const char* file;
        double displacement;  // the first number of the file
        bool tanks;           // the volume then floats the contents too
    } cases[] = {{"planing.hud", 4.2, false}, {"trawler.hud", 190.0, false}, {"sailer.hud", 14.5, true}};
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run("SE{Snap evaluated}G{Snap general}{Esc}{Esc}FX", example(c.file)), 0) << c.file;
        EXPECT_FALSE(has(snap("evaluated"), "Replace the displacement")) << c.file;
        EXPECT_EQ(hull.design_changed, 0) << c.file;
        EXPECT_EQ(float_condition.displacement, float(c.displacement)) << c.file;
        EXPECT_NE(float_condition.sinkage, 0.0f) << c.file;
        EXPECT_NEAR(floating_mass(), c.displacement, c.displacement * 0.001) << c.file;
        // The page's displacement is the mass the volume floats; with a tank the ship's own follows.
        const std::string general = snap("general");
        const double floated = page_value(general, "Volume displaced is") * water_density();
        EXPECT_NEAR(page_value(general, "Displacement is"), floated, floated * 0.001) << general;
        const char* ship = c.tanks ? "- ship's displacement" : "Displacement is";
        EXPECT_NEAR(page_value(general, ship), c.displacement, c.displacement * 0.001) << general;
    }
}

// File > Open and the command line float the hull the same way, whatever condition the design
// before it was left in; neither changes the design.
TEST_F(Session, OpeningByFileOpenBalancesAsTheCommandLineDoes) {
    fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    EXPECT_EQ(run("FOtrawler{Enter}", (folder / "trawler.hud").string()), 2);
    const FloatCondition from_command_line = float_condition;
    reset_everything();
    // The planing hull balanced first: File > Open must not start from its sinkage and pitch.
    EXPECT_EQ(run("FOtrawler{Enter}", example("planing.hud")), 2);
    EXPECT_EQ(hull.hull_name, "TRAWLER");
    EXPECT_EQ(hull.design_changed, 0);
    EXPECT_EQ(float_condition.sinkage, from_command_line.sinkage);
    EXPECT_EQ(float_condition.pitch, from_command_line.pitch);
    EXPECT_NEAR(floating_mass(), 190.0, 0.19);
}

// A displacement the hull cannot float (it goes under before it floats it): one message, the
// hull level at sinkage 0 with its loading kept, and nothing changed in the design.
TEST_F(Session, AHullThatCannotFloatItsLoadingOpensLevelAndSaysSoOnce) {
    std::string text = file_text(example("planing.hud"));
    text.replace(0, text.find(' '), "4200");
    write_file("heavy.hud", text);
    EXPECT_EQ(run("{Snap message}{Wait 400}{Snap later}FX", (folder / "heavy.hud").string()), 0);
    EXPECT_TRUE(has(snap("message"), "HULL NOT BALANCED")) << snap("message");
    EXPECT_FALSE(has(snap("later"), "HULL NOT BALANCED")) << snap("later");
    EXPECT_EQ(float_condition.sinkage, 0.0f);
    EXPECT_EQ(float_condition.pitch, 0.0f);
    EXPECT_EQ(float_condition.tan_pitch, 0.0f);
    EXPECT_EQ(float_condition.displacement, 4200.0f);
    EXPECT_EQ(hull.design_changed, 0);
}

// Evaluate statics answered No, with the hull put level at sinkage 0 by hand: the stored
// displacement and LCG stay, the pages are still shown, and File > eXit asks nothing.
TEST_F(Session, EvaluateStaticsAnsweredNoKeepsTheStoredLoading) {
    EXPECT_EQ(run("SS{Tab}0{Tab}0{Enter}E{Snap question}{Esc}G{Snap general}{Esc}{Esc}FX", example("planing.hud")), 0);
    EXPECT_TRUE(has(snap("question"), "Replace the displacement and LCG with the hull as it floats?"))
        << snap("question");
    EXPECT_TRUE(has(snap("general"), "Volume displaced is")) << snap("general");
    EXPECT_EQ(float_condition.sinkage, 0.0f);
    EXPECT_EQ(float_condition.displacement, 4.2f);
    EXPECT_EQ(float_condition.lcg, 5.6f);
    EXPECT_EQ(hull.design_changed, 0);
}

// File > New: the draft typed defines the new hull's loading, not the loading of the design it
// replaces; the hull stays at that draft, level.
TEST_F(Session, ANewHullFloatsAtTheDraftTyped) {
    EXPECT_EQ(run("FN{Enter}{Enter}", example("trawler.hud")), 2);
    ASSERT_EQ(hull.section_count, 3);
    EXPECT_EQ(float_condition.sinkage, -0.75f);  // the keel as baseline, draft 0.75 (15 m hull)
    EXPECT_EQ(float_condition.pitch, 0.0f);
    const HullStatics s = evaluate_statics(-0.75f);
    EXPECT_EQ(float_condition.displacement, s.buoyant_mass);
    EXPECT_EQ(float_condition.lcg, s.lcb);
    EXPECT_GT(s.buoyant_mass, 1.0f);
    // The keel line lies on the centre plane exactly.
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(hull.y_offset[hull.line_count - 1][j], 0.0f) << j;
}

// Conf > Read configuration: water of another density floats the hull at another waterline, so
// it is balanced again; the same water keeps a waterline the user put by hand.
TEST_F(Session, ReadConfigurationBalancesAgainOnlyInOtherWater) {
    Settings metric = settings;  // planing.hud is in m and tonne
    metric.units = 1;
    metric.points_between_sections = 2;
    Settings pounds = metric;
    pounds.units = 2;  // ft and lb: the hull's numbers in feet, its 4.2 in pounds
    const struct {
        const Settings* file;
        std::string keys;
        bool balanced;
    } cases[] = {{&pounds, "CR", true}, {&metric, "SS{Tab}{Tab}0.1{Enter}{Esc}CR", false}};
    for (const auto& c : cases) {
        reset_everything();
        write_file(CONFIGURATION_FILE_NAME, *configuration_text(*c.file));
        // Start-up reads the configuration before the hull file, which brings its own units.
        EXPECT_EQ(run(c.keys, example("planing.hud")), 2) << c.keys;
        EXPECT_EQ(settings.units, c.file->units);
        if (c.balanced) {
            EXPECT_NEAR(floating_mass(), 4.2, 4.2 * 0.001);
        } else {
            EXPECT_EQ(float_condition.sinkage * settings.z_sign, 0.1f);
        }
    }
}

}  // namespace
