// Whole sessions through Edit > New section, Delete a section, Partial line, Multiply / add and
// Units conversion: the dialogs as the user meets them, the design they leave, and Ctrl-Z.
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/hull_file.h"
#include "editing/section_delete.h"
#include "geometry/line_interpolation.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "shell/session.h"

namespace {

// The fixture for Edit menu sessions on the sailer. SetUp reads the sailer once to record
// reference values, then resets, so that each test's run starts from a fresh session. The tests
// compare what a scripted session leaves behind against these values.
class EditSections : public Session {
protected:
    // The sailer as loaded: its file text and its statics floating at the waterline z = 0.
    void SetUp() override {
        Session::SetUp();
        // If the sailer cannot be read, the whole test stops here, because every reference value
        // below depends on it.
        ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
        // These are the file text that refused or undone commands must leave exactly as it was.
        loaded = write_hull_text();
        // Only the first section_count positions are copied, so the vector's size is the loaded
        // section count. Later tests compare counts and positions against it.
        loaded_x.assign(hull.section_x.begin(), hull.section_x.begin() + hull.section_count);
        // Column 0 of each line's lateral row is taken as that line's rake. The multiply and units
        // tests check it separately from the section positions.
        for (int l = 0; l < hull.total_line_count; ++l) loaded_rake.push_back(hull.y_offset[l][0]);
        loaded_statics = statics_at_rest();
        // The reset must come after the reference values are taken, so that run() in each test
        // loads its own copy of the sailer.
        reset_everything();
    }
    static HullStatics statics_at_rest() {
        // The float condition is reset first, so the statics at z = 0 do not depend on whatever
        // condition an earlier session left behind.
        reset_float_condition();
        return evaluate_statics(0.0f);
    }
    int run_sailer(const std::string& script) { return run(script, example("sailer.hud")); }

    std::string loaded;
    std::vector<float> loaded_x, loaded_rake;
    HullStatics loaded_statics;
};

// Formats a distance with three decimals, for example 7.6 gives "7.600". This is the form the
// Delete dialog uses for its distance.
std::string section_text(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

// The point the line's own trace draws at x, halfway between two of its sections.
struct TracedAt {
    bool found = false;
    float y = 0, z = 0;
};
// Traces the line with one point between each pair of its sections, so the traced points include
// the midpoints. It then looks for the point whose x equals the given value exactly. If no point
// matches, it returns found = false.
TracedAt traced_halfway(int line, float x) {
    // All three arrays are sized by interpolation_capacity(1), the same capacity passed to
    // interpolate_line, so that one point between sections fits.
    float xs[interpolation_capacity(1)], ys[interpolation_capacity(1)], zs[interpolation_capacity(1)];
    InterpolationRequest r;
    r.line = line;
    r.first = hull.first_section[line];
    r.last = hull.last_section[line];
    r.y_row = hull.y_offset[line];
    r.z_row = hull.z_offset[line];
    r.rake = hull.y_offset[line][0];
    r.stem = stem_tangent(line);
    r.radius = hull.stem_radius[line];
    r.points_between = 1;
    const InterpolatedLine traced = interpolate_line(r, xs, ys, zs, interpolation_capacity(1), nullptr, nullptr, nullptr);
    for (int i = 0; i < traced.count; ++i)
        if (xs[i] == x) return {true, ys[i], zs[i]};
    return {};
}

// Inserting a section at x = 5 should give each line the offset its own trace already drew there.
// The statics should then barely move: buoyant mass within 0.5%, and LCB within 0.2% of the
// waterline length.
TEST_F(EditSections, NewSectionBetweenTwoSectionsKeepsTheShape) {
    // The traced points halfway between sections 2 and 3 (x = 4 and 6) before the section is there.
    ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
    std::vector<TracedAt> before;
    for (int l = 0; l < hull.total_line_count; ++l) before.push_back(traced_halfway(l, 5.0f));
    reset_everything();

    EXPECT_EQ(run_sailer("EN{Snap dialog}5{Enter}{Snap told}{Wait 400}{Esc}"), 2);
    const std::string dialog = snap("dialog");
    for (const char* text : {"Position for new section  [", "Ignore sections [", "NONE",
                             "Stations are located as follows:", "  2:  4.000", "  6: 12.000"})
        EXPECT_TRUE(has(dialog, text)) << text << "\n" << dialog;
    EXPECT_TRUE(has(snap("told"), "'Edit a Section' facility to finish")) << snap("told");

    // The new section lies between x = 4 and x = 6, so it takes index 3 and the old sections 3 to
    // 6 shift up by one.
    ASSERT_EQ(hull.section_count, int(loaded_x.size()) + 1);
    EXPECT_EQ(hull.section_x[3], 5.0f);
    for (int l = 0; l < hull.total_line_count; ++l) {
        // Only lines whose section range spans the new index 3 get an interpolated offset there.
        // Every other line is skipped.
        if (!(hull.first_section[l] < 3 && 3 <= hull.last_section[l])) continue;
        ASSERT_TRUE(before[std::size_t(l)].found) << l;
        EXPECT_NEAR(hull.y_offset[l][3], before[std::size_t(l)].y, 2e-4f) << "line " << l;
        EXPECT_NEAR(hull.z_offset[l][3], before[std::size_t(l)].z, 2e-4f) << "line " << l;
    }
    const HullStatics after = statics_at_rest();
    EXPECT_NEAR(after.buoyant_mass, loaded_statics.buoyant_mass, 0.005f * loaded_statics.buoyant_mass);
    EXPECT_NEAR(after.lcb, loaded_statics.lcb, 0.002f * loaded_statics.lwl);
}

// The sailer's sections lie from 0 to 12. Positions 0 and -1 are at or ahead of section 0, 13 is
// aft of section 6, and 6 falls on section 3. Each refusal must leave the file text unchanged and
// design_changed at 0.
TEST_F(EditSections, NewSectionAtOrAheadOfSectionZeroOrAftOfTheLastIsRefused) {
    struct Case {
        const char* position;
        const char* message;
    } cases[] = {{"0", "CANNOT INSERT AT OR FORWARD OF SECTION 0"},
                 {"-1", "CANNOT INSERT AT OR FORWARD OF SECTION 0"},
                 {"13", "CANNOT INSERT AFT OF THE LAST SECTION"},
                 {"6", "CANNOT INSERT ONTO EXISTING SECTION"}};
    for (const Case& c : cases) {
        reset_everything();
        EXPECT_EQ(run_sailer(std::string("EN") + c.position + "{Enter}{Snap refused}{Wait 400}{Esc}"), 2);
        EXPECT_TRUE(has(snap("refused"), c.message)) << c.position << "\n" << snap("refused");
        EXPECT_EQ(write_hull_text(), loaded) << c.position;
        EXPECT_EQ(hull.design_changed, 0) << c.position;
    }
}

// Tab moves to the second field, so F1 shows that field's help, IGNORE SECTIONS.
TEST_F(EditSections, HelpInTheNewSectionDialogIsTheFieldsOwn) {
    // The list of stations under the dialog takes no part in the help contexts.
    EXPECT_EQ(run_sailer("EN{Tab}{F1}{Snap help} {Esc}{Esc}"), 2);
    EXPECT_TRUE(has(snap("help"), "IGNORE SECTIONS")) << snap("help");
}

// The first Enter accepts the offered 99. The dialog is then opened again with 0, and its stem
// question is confirmed.
TEST_F(EditSections, DeleteStartsAt99AndAsksAboutTheStem) {
    EXPECT_EQ(run_sailer("ED{Snap asked}{Enter}{Snap ninety_nine}{Esc}ED0{Enter}{Snap stem}{Enter}{Esc}"), 2);
    const std::string asked = snap("asked");
    EXPECT_TRUE(has(asked, "Enter station [99")) << asked;
    EXPECT_TRUE(has(asked, "Stations are located as follows:")) << asked;
    // 99 is no section: nothing was deleted, and no question asked.
    EXPECT_FALSE(has(snap("ninety_nine"), "Do you")) << snap("ninety_nine");
    const std::string stem = snap("stem");
    EXPECT_TRUE(has(stem, "Do you really mean to")) << stem;
    EXPECT_TRUE(has(stem, " to delete the stem?")) << stem;
    // Confirmed: every section moved forward by one.
    ASSERT_EQ(hull.section_count, int(loaded_x.size()) - 1);
    // After section 0 is deleted, section k holds what was section k + 1.
    for (int k = 0; k < hull.section_count; ++k) EXPECT_EQ(hull.section_x[std::size_t(k)], loaded_x[std::size_t(k + 1)]);
}

// The distance shown, 7.6, is section 3's x = 6 plus the 1.6 by which the foremost line end lies
// ahead of section 0.
TEST_F(EditSections, DeleteNamesTheStationAndItsDistanceFromTheStemEnd) {
    EXPECT_EQ(run_sailer("ED3{Enter}{Snap named}{Enter}{Esc}"), 2);
    const std::string named = snap("named");
    EXPECT_TRUE(has(named, "Do you mean station 3,")) << named;
    // Section 3 at x = 6, the foremost line end 1.6 ahead of section 0.
    EXPECT_TRUE(has(named, "at   7.600 m")) << named;
    EXPECT_TRUE(has(named, "from the stem end?")) << named;
    ASSERT_EQ(hull.section_count, int(loaded_x.size()) - 1);
    EXPECT_EQ(hull.section_x[3], loaded_x[4]);
}

// The lengthwise multiply (the third choice, two Downs) by 5000 enlarges all positions. The
// trailing Escs cancel the delete, so the section count stays as loaded.
TEST_F(EditSections, ALongDistanceIsShownWhole) {
    // Lengths five thousand times over: the distance needs more than the seven places of the line.
    EXPECT_EQ(run_sailer("EM{Tab}5000{Tab}{Down}{Down}{Enter}{Esc}ED3{Enter}{Snap named}{Esc}{Esc}"), 2);
    const std::string expected = "at " + section_text(distance_from_stem_end(3)) + " m";
    // This guards that the case really needs more room than a fixed seven-place field would give.
    ASSERT_GT(expected.size(), std::string("at xxxxxxx xx").size());
    EXPECT_TRUE(has(snap("named"), expected)) << expected << "\n" << snap("named");
    EXPECT_EQ(hull.section_count, int(loaded_x.size()));
}

TEST_F(EditSections, DeleteIsRefusedWhenALineWouldVanish) {
    // Line 2 made to exist at section 3 only, then section 3 asked for.
    EXPECT_EQ(run_sailer("EP2{Tab}3{Tab}3{Enter}{Esc}ED3{Enter}{Snap refused}{Wait 400}{Esc}"), 2);
    EXPECT_TRUE(has(snap("refused"), "LINE 2 EXISTS")) << snap("refused");
    EXPECT_EQ(hull.section_count, int(loaded_x.size()));
    EXPECT_EQ(hull.first_section[1], 3);
    EXPECT_EQ(hull.last_section[1], 3);
}

// The typed line number, 2, is kept in edit_remembered, so the dialog opened again offers it as
// its default.
TEST_F(EditSections, PartialLineSetsTheRangeAndKeepsTheLineNumberTyped) {
    EXPECT_EQ(run_sailer("EP{Snap opened}2{Tab}1{Tab}5{Enter}{Esc}EP{Snap again}{Enter}{Esc}"), 2);
    const std::string opened = snap("opened");
    for (const char* text : {"Line number   [", "First section [", "Last section  ["})
        EXPECT_TRUE(has(opened, text)) << text << "\n" << opened;
    EXPECT_EQ(hull.first_section[1], 1);
    EXPECT_EQ(hull.last_section[1], 5);
    EXPECT_TRUE(has(snap("again"), "Line number   [2")) << snap("again");
    EXPECT_EQ(edit_remembered.partial_line, 2);
}

TEST_F(EditSections, PartialLineRefusesARangeOutsideTheSectionsOrReversed) {
    // The three ranges are 5 to 3 (reversed), 0 to 7 (past the last section, 6), and -1 to 3
    // (below section 0).
    for (const char* range : {"5{Tab}3", "0{Tab}7", "-1{Tab}3"}) {
        reset_everything();
        EXPECT_EQ(run_sailer(std::string("EP2{Tab}") + range + "{Enter}{Snap refused}{Wait 400}{Esc}"), 2);
        EXPECT_TRUE(has(snap("refused"), "IMPROPER SECTION RANGE FOR LINE 2")) << range << "\n" << snap("refused");
        EXPECT_EQ(write_hull_text(), loaded) << range;
    }
}

TEST_F(EditSections, MultiplyVerticallyDoublesDraughtAndVolume) {
    // With no Down key the first choice stays selected, so this multiplies vertical dimensions by
    // 2.
    EXPECT_EQ(run_sailer("EM{Snap dialog}{Tab}2{Tab}{Enter}{Esc}"), 2);
    const std::string dialog = snap("dialog");
    for (const char* text : {"Select lines [ALL", "Use value             [1", "multiply Vertical dimensions",
                             "shift lines Up/down"})
        EXPECT_TRUE(has(dialog, text)) << text << "\n" << dialog;
    const HullStatics after = statics_at_rest();
    EXPECT_NEAR(after.draught, 2.0f * loaded_statics.draught, 2e-4f * loaded_statics.draught);
    EXPECT_NEAR(after.volume, 2.0f * loaded_statics.volume, 1e-3f * loaded_statics.volume);
}

// Doubling transversely doubles the waterline beam but leaves column 0 of each lateral row, the
// rake, as it was.
TEST_F(EditSections, MultiplyTransverselyDoublesTheBeamAndKeepsTheRakes) {
    EXPECT_EQ(run_sailer("EM{Tab}2{Tab}{Down}{Enter}{Esc}"), 2);
    const HullStatics after = statics_at_rest();
    EXPECT_NEAR(after.bwl, 2.0f * loaded_statics.bwl, 2e-4f * loaded_statics.bwl);
    for (int l = 0; l < hull.total_line_count; ++l) EXPECT_EQ(hull.y_offset[l][0], loaded_rake[std::size_t(l)]) << l;
}

// Doubling lengthwise doubles section positions and rakes exactly, so exact equality is expected.
TEST_F(EditSections, MultiplyLengthwiseDoublesPositionsAndRakes) {
    EXPECT_EQ(run_sailer("EM{Tab}2{Tab}{Down}{Down}{Enter}{Esc}"), 2);
    for (int k = 0; k < hull.section_count; ++k) EXPECT_EQ(hull.section_x[std::size_t(k)], 2.0f * loaded_x[std::size_t(k)]);
    for (int l = 0; l < hull.total_line_count; ++l)
        EXPECT_EQ(hull.y_offset[l][0], 2.0f * loaded_rake[std::size_t(l)]) << l;
}

// Each case's choice keys come after the factor. A factor of 0 is refused for the vertical and
// transverse choices, while the lengthwise choice refuses both 0 and -2 with its own message.
TEST_F(EditSections, MultiplyByZeroAndLengthwiseByLessAreRefused) {
    const struct {
        const char* choice;  // keys from the first choice, multiply vertical
        const char* factor;
        const char* message;
    } cases[] = {
        {"", "0", "THE FACTOR MUST BE"},
        {"{Down}", "0", "THE FACTOR MUST BE"},
        {"{Down}{Down}", "0", "THE LENGTHWISE FACTOR MUST BE"},
        {"{Down}{Down}", "-2", "THE LENGTHWISE FACTOR MUST BE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " by " + c.factor);
        reset_everything();
        const std::string keys = std::string("EM{Tab}") + c.factor + "{Tab}" + c.choice;
        EXPECT_EQ(run_sailer(keys + "{Enter}{Snap refused}{Wait 400}{Esc}"), 2);
        EXPECT_TRUE(has(snap("refused"), c.message)) << snap("refused");
        EXPECT_EQ(write_hull_text(), loaded);
    }
}

// The first conversion goes to feet and the second back to metres. Units must end at 1, with
// positions and rakes within one part in a million of the loaded values.
TEST_F(EditSections, UnitsConversionTwiceReturnsTheLengths) {
    EXPECT_EQ(run_sailer("EU{Snap asked}{Enter}{Esc}EU{Snap back}{Enter}{Esc}"), 2);
    EXPECT_TRUE(has(snap("asked"), "Perform conversion to ft and ton")) << snap("asked");
    EXPECT_TRUE(has(snap("back"), "Perform conversion to m and tonne")) << snap("back");
    EXPECT_EQ(settings.units, 1);
    for (int k = 0; k < hull.section_count; ++k)
        EXPECT_NEAR(hull.section_x[std::size_t(k)], loaded_x[std::size_t(k)], 1e-6f * std::fabs(loaded_x[std::size_t(k)]));
    for (int l = 0; l < hull.total_line_count; ++l)
        EXPECT_NEAR(hull.y_offset[l][0], loaded_rake[std::size_t(l)], 1e-6f * std::fabs(loaded_rake[std::size_t(l)]));
}

// A wave's heights are lengths: the hull displaces the same in feet as in metres, and back.
TEST_F(EditSections, UnitsConversionCarriesTheDynamicWaterline) {
    // The wave has the same height, 0.5, at x = 0 and x = 40.
    write_file("wave.txt", "0 0.5\n40 0.5\n");
    const std::string wave = "FYwave.txt{Enter}{Esc}{Esc}";
    std::vector<double> volumes;
    // These give zero, one and two conversions. The volume in feet, multiplied by a cubic foot,
    // must match the metric volume, and two conversions must give the metric volume back.
    for (const char* conversions : {"", "EU{Enter}{Esc}", "EU{Enter}{Esc}EU{Enter}{Esc}"}) {
        reset_everything();
        EXPECT_EQ(run(wave + conversions, example("trawler.hud")), 2);
        EXPECT_NE(hull.waterline_offset[0], 0.0f) << "the wave was read";
        // The statics are taken at the sinkage the session's float condition left, not at z = 0.
        volumes.push_back(evaluate_statics(float_condition.sinkage).volume);
    }
    const double cubic_foot = 0.3048 * 0.3048 * 0.3048;
    EXPECT_NEAR(volumes[1] * cubic_foot, volumes[0], 1e-4 * volumes[0]) << "in feet";
    EXPECT_NEAR(volumes[2], volumes[0], 1e-4 * volumes[0]) << "in metres again";
}

// Each command is followed by one Ctrl-Z. The message must name the command, and the file text
// must match the loaded file exactly.
TEST_F(EditSections, CtrlZRestoresTheDesignAfterEachCommand) {
    struct Case {
        const char* script;
        const char* undone;
    } cases[] = {
        {"EN5{Enter}{Wait 400}{Esc}", "Undone: New section"},
        {"ED3{Enter}{Enter}{Esc}", "Undone: Delete a section"},
        {"EP2{Tab}1{Tab}5{Enter}{Esc}", "Undone: Partial line"},
        {"EM{Tab}2{Tab}{Down}{Enter}{Esc}", "Undone: Multiply / add"},
        {"EU{Enter}{Esc}", "Undone: Units conversion"},
    };
    for (const Case& c : cases) {
        reset_everything();
        EXPECT_EQ(run_sailer(std::string(c.script) + "{Ctrl-Z}{Snap undone}"), 2);
        EXPECT_TRUE(has(snap("undone"), c.undone)) << c.script << "\n" << snap("undone");
        EXPECT_EQ(write_hull_text(), loaded) << c.script;
    }
}

}  // namespace
