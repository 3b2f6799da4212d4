// Tests of the hull file reader: every format level, its defaults, and every refused input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "support/hull_file_support.h"
#include "hydrostatics/float_condition.h"
#include "views/view_options.h"

namespace {

using namespace hull_file_test;

// Resetting before and after each test keeps global design state from one load out of the next
// test.
class HullFileRead : public ::testing::Test {
protected:
    void SetUp() override { reset_hull_for_tests(); }
    void TearDown() override { reset_hull_for_tests(); }

    // An ASSERT inside a helper returns only from the helper, so the calling test continues after
    // a failed load.
    static void load_fixture(const std::string& name) {
        const HullFileResult r = load_hull_file(fixture_path(name));
        ASSERT_TRUE(r.ok) << name << ": " << r.message;
    }
    // Compares the four stored values of one point exactly. The trace names the line and slot in
    // any failure.
    static void expect_point(int line, int slot, float y, float z, float yc, float zc) {
        SCOPED_TRACE("line " + std::to_string(line) + " slot " + std::to_string(slot));
        EXPECT_EQ(hull.y_offset[line][slot], y);
        EXPECT_EQ(hull.z_offset[line][slot], z);
        EXPECT_EQ(hull.y_control[line][slot], yc);
        EXPECT_EQ(hull.z_control[line][slot], zc);
    }
    static void expect_extents(const std::vector<std::pair<int, int>>& extents) {
        for (std::size_t i = 0; i < extents.size(); ++i) {
            EXPECT_EQ(hull.first_section[i], extents[i].first) << "line " << i;
            EXPECT_EQ(hull.last_section[i], extents[i].second) << "line " << i;
        }
    }
    // Both end-condition slots of every line, hull and tank lines alike, must be all zeros.
    static void expect_zero_end_conditions() {
        for (int i = 0; i < hull.total_line_count; ++i)
            for (int slot : {START_CONDITION_SLOT, END_CONDITION_SLOT}) expect_point(i, slot, 0, 0, 0, 0);
    }
    static void expect_stem_radii(const std::vector<float>& radii) {
        for (std::size_t i = 0; i < radii.size(); ++i) EXPECT_EQ(hull.stem_radius[i], radii[i]) << "line " << i;
    }
};

// The older levels must not inherit what a previous design had: load a full level-8 design first.
TEST_F(HullFileRead, Level3SixItemsTakesEveryDefault) {
    load_fixture("level8_tank_fill_and_gravity.hud");
    // Set so the check at the end shows that loading clears it.
    hull.design_changed = 1;
    load_fixture("level3_six_header_items.hud");

    EXPECT_EQ(float_condition.displacement, 2.5f);
    EXPECT_EQ(float_condition.lcg, 1.25f);
    EXPECT_EQ(float_condition.vcg, 0.3f);
    EXPECT_EQ(settings.units, 1);
    EXPECT_EQ(hull.line_count, 3);
    EXPECT_EQ(hull.total_line_count, 3);
    EXPECT_EQ(hull.stem_line, 2);
    EXPECT_EQ(hull.section_count, 4);
    EXPECT_EQ(hull.section_x[3], 4.5f);
    expect_point(0, 0, 0.5f, -0.4f, 0, 0);
    expect_point(1, 2, 0.8f, 0.15f, 0.3f, 0.7f);
    expect_point(2, 3, 0, 0.3f, 0.2f, 0.4f);
    expect_extents({{0, 3}, {0, 3}, {0, 3}});
    expect_zero_end_conditions();
    // With no tanks, record 0 still marks where tank lines would begin, which is right after the
    // hull lines.
    EXPECT_EQ(hull.tanks.count, 0);
    EXPECT_EQ(hull.tanks.first_line[0], 3);
    // No radii are read at level 3, so each radius is zero even though the earlier design had
    // radii.
    expect_stem_radii({0, 0, 0});
    EXPECT_EQ(hull.transom_height, 0.0f);
    EXPECT_EQ(hull.transom_angle, 0.0f);
    EXPECT_EQ(hull.transom_radius, 0.0f);
    EXPECT_EQ(hull.transom_active, 0);
    EXPECT_EQ(settings.points_between_sections, 0);
    EXPECT_EQ(hull.design_changed, 0) << "reading a design clears it";
}

TEST_F(HullFileRead, EightHeaderItemsReadAsLevel3WithoutTransom) {
    load_fixture("level7_transom_radius.hud");
    load_fixture("level3_eight_header_items_no_transom.hud");
    // A level-3 file has no end-condition records, so all of its records are sections.
    EXPECT_EQ(hull.section_count, 2) << "no records are taken as end conditions";
    EXPECT_EQ(hull.transom_height, 0.0f);
    EXPECT_EQ(hull.transom_angle, 0.0f);
    EXPECT_EQ(hull.transom_radius, 0.0f);
    EXPECT_EQ(hull.transom_active, 0);
    EXPECT_EQ(settings.units, 0);
    expect_point(1, 1, 0, 0.25f, 0.35f, 0.55f);
    expect_zero_end_conditions();
}

TEST_F(HullFileRead, Level4LastTwoRecordsAreEndConditions) {
    load_fixture("level8_tank_fill_and_gravity.hud");
    load_fixture("level4_condition_records.hud");
    // The last two records go to the START_CONDITION_SLOT and END_CONDITION_SLOT of each line
    // rather than becoming sections.
    EXPECT_EQ(hull.section_count, 3) << "five records, two of them end conditions";
    EXPECT_EQ(hull.section_x[2], 4.0f);
    expect_point(0, START_CONDITION_SLOT, 0.5f, -1, 0.25f, 2);
    expect_point(2, START_CONDITION_SLOT, 1.5f, 0, -0.5f, 0);
    expect_point(0, END_CONDITION_SLOT, -0.25f, 0, 0, 1);
    expect_point(1, END_CONDITION_SLOT, 0, 3, 0, 0);
    expect_point(2, END_CONDITION_SLOT, 0, 0, 0.75f, 0);
    expect_extents({{0, 2}, {0, 2}, {0, 2}});
    // Nine header items: the transom is taken, points between sections become 0.
    EXPECT_EQ(hull.transom_height, 0.4f);
    EXPECT_EQ(hull.transom_angle, 12.0f);
    EXPECT_EQ(hull.transom_active, 1);
    EXPECT_EQ(settings.points_between_sections, 0);
    expect_stem_radii({0, 0, 0});  // nothing after the separator is read below level 5
    EXPECT_EQ(hull.tanks.count, 0);
}

TEST_F(HullFileRead, Level5TankCountZeroStillHasRecordZero) {
    load_fixture("level5_tank_count_zero.hud");
    EXPECT_EQ(hull.section_count, 4);
    expect_extents({{0, 3}, {1, 2}, {0, 3}});
    EXPECT_EQ(hull.tanks.count, 0);
    EXPECT_EQ(hull.tanks.first_line[0], 3);
    EXPECT_EQ(hull.line_count, 3);
    // Had record 0 not been read, its items would have become the radii.
    expect_stem_radii({0.05f, 0.1f, 0.02f});
    EXPECT_EQ(hull.transom_radius, 0.0f) << "the item after the radii is not read below level 7";
    // Points between sections is the tenth header item, and level 5 reads it.
    EXPECT_EQ(settings.points_between_sections, 2);
}

TEST_F(HullFileRead, Level5WithoutStemRadiiGivesZeroRadii) {
    load_fixture("level7_transom_radius.hud");
    load_fixture("level5_without_stem_radii.hud");
    EXPECT_EQ(hull.line_count, 2);
    // One tank line follows the two hull lines.
    EXPECT_EQ(hull.total_line_count, 3);
    EXPECT_EQ(hull.stem_line, 1);
    ASSERT_EQ(hull.tanks.count, 1);
    EXPECT_EQ(hull.tanks.first_line[0], 2);
    EXPECT_EQ(hull.tanks.first_line[1], 3);
    EXPECT_EQ(hull.tanks.records[0].side, 1);
    EXPECT_EQ(hull.tanks.records[0].kind, 0);
    EXPECT_EQ(hull.tanks.records[0].fill, 1.0f) << "below level 8";
    EXPECT_EQ(hull.tanks.records[0].specific_gravity, 1.0f);
    // Loading this design with one tank also turned on the tank display.
    EXPECT_EQ(view_options.show_tanks, 1);
    expect_stem_radii({0, 0});
    EXPECT_EQ(hull.transom_radius, 0.0f);
    EXPECT_EQ(settings.points_between_sections, 0) << "nine header items";
}

TEST_F(HullFileRead, Level6HasNoTransomRadius) {
    load_fixture("level6_no_transom_radius.hud");
    // Level 6 reads the transom height and angle but not its radius, which falls back to zero.
    EXPECT_EQ(hull.transom_height, 0.3f);
    EXPECT_EQ(hull.transom_angle, 15.0f);
    EXPECT_EQ(hull.transom_active, 1);
    EXPECT_EQ(hull.transom_radius, 0.0f);
    expect_stem_radii({0.04f, 0});
    EXPECT_EQ(settings.points_between_sections, 1);
}

TEST_F(HullFileRead, Level7ReadsTankReservedFieldAndTransomRadius) {
    load_fixture("level7_transom_radius.hud");
    EXPECT_EQ(hull.line_count, 3);
    EXPECT_EQ(hull.total_line_count, 4);
    EXPECT_EQ(hull.stem_line, 2);
    EXPECT_EQ(settings.units, 1);
    EXPECT_EQ(settings.points_between_sections, 3);
    ASSERT_EQ(hull.tanks.count, 1);
    EXPECT_EQ(hull.tanks.records[0].side, 0);
    EXPECT_EQ(hull.tanks.records[0].kind, 1);
    expect_extents({{0, 2}, {0, 2}, {0, 2}, {1, 2}});
    expect_point(3, 2, 0.3f, 0.15f, 0, 0);
    expect_point(0, START_CONDITION_SLOT, 0.5f, 0, 0, 0);
    expect_point(1, END_CONDITION_SLOT, 0, 0, 0, 0.25f);
    expect_stem_radii({0.1f, 0.05f, 0});
    EXPECT_EQ(hull.transom_radius, 0.35f);
}

TEST_F(HullFileRead, Level8ReadsTankFillAndGravity) {
    load_fixture("level8_tank_fill_and_gravity.hud");
    EXPECT_EQ(settings.units, 3);
    EXPECT_EQ(settings.points_between_sections, 7);
    EXPECT_EQ(hull.line_count, 3);
    EXPECT_EQ(hull.total_line_count, 5);
    ASSERT_EQ(hull.tanks.count, 2);
    EXPECT_EQ(hull.tanks.first_line[0], 3);
    EXPECT_EQ(hull.tanks.first_line[1], 4);
    // The end record equals total_line_count, so first_line has tanks.count + 1 entries.
    EXPECT_EQ(hull.tanks.first_line[2], 5);
    const TankRecord& a = hull.tanks.records[0];
    const TankRecord& b = hull.tanks.records[1];
    EXPECT_EQ(a.side, 0);
    EXPECT_EQ(a.kind, 1);
    EXPECT_EQ(a.fill, 1.5f);
    EXPECT_EQ(a.specific_gravity, 0.85f);
    EXPECT_EQ(b.side, 1);
    EXPECT_EQ(b.kind, 2);
    EXPECT_EQ(b.fill, 60.0f);
    EXPECT_EQ(b.specific_gravity, 1.025f);
    expect_stem_radii({0.1f, 0.05f, 0});
    EXPECT_EQ(hull.transom_radius, 0.3f);
    EXPECT_EQ(hull.transom_angle, 8.0f);
}

TEST_F(HullFileRead, HeaderItemsFourToSixAreThreeCharacterFields) {
    // "002003001" is units 2, three lines and stem line 1; the format code "0005" has no width
    // limit, so the file is level 8 with 3 points between sections.
    load_fixture("header_field_widths.hud");
    EXPECT_EQ(settings.units, 1);
    EXPECT_EQ(hull.total_line_count, 3);
    EXPECT_EQ(hull.stem_line, 0);
    EXPECT_EQ(settings.points_between_sections, 3);
    EXPECT_EQ(hull.section_count, 2);
    EXPECT_EQ(float_condition.displacement, 10.0f);
}

TEST_F(HullFileRead, NoMemoryForTheArraysLeavesAnEmptyDesign) {
    load_fixture("level5_tank_count_zero.hud");
    // The budget is set to what is in use now, so growing to the five-line design below must fail.
    set_memory_budget(memory_usage().bytes_in_use);  // room for these three lines, not for five
    const HullFileResult r = load_hull_file(fixture_path("level8_tank_fill_and_gravity.hud"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Insufficient memory for this design");
    // On this failure the counts are emptied, so no partly read design is left, yet the arrays
    // keep their old storage.
    EXPECT_EQ(hull.line_count, 0);
    EXPECT_EQ(hull.total_line_count, 0);
    EXPECT_EQ(hull.section_count, 0);
    EXPECT_EQ(hull.tanks.count, 0);
    EXPECT_EQ(hull.y_offset.block.size, uint32_t(6 * SECTION_SLOTS * sizeof(float))) << "old arrays kept";

    // Restoring the budget and running the deferred recovery shows the reader still loads a full
    // design afterwards.
    set_memory_budget(DEFAULT_MEMORY_BUDGET);
    release_pending_temporary();
    load_fixture("level8_tank_fill_and_gravity.hud");
}

TEST_F(HullFileRead, MissingFileKeepsThePreviousDesign) {
    load_fixture("level5_tank_count_zero.hud");
    // The snapshot holds every stored value bit for bit. The hull name is not in it, so it is
    // compared on its own.
    const Snapshot before = snapshot();
    const std::string name = hull.hull_name;
    const HullFileResult r = load_hull_file(fixture_path("no_such_file.hud"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "THIS FILE NOT ACCESSIBLE");
    expect_same_design(before, snapshot());
    EXPECT_EQ(hull.hull_name, name);
}

// ---- Files that load, at the limits ----

struct LoadCase {
    // Label used for the test name and for printing.
    const char* name;
    // Builds the file text when the case runs.
    std::function<std::string()> text;
    // Runs only after the text has been read successfully.
    std::function<void()> check;
};

// Lets gtest print a case by its name instead of dumping the structure's bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class HullFileLoads : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override { reset_hull_for_tests(); }
};

// read_hull_text parses text directly, so these cases need no fixture file.
TEST_P(HullFileLoads, Loads) {
    const HullFileResult r = read_hull_text(GetParam().text());
    ASSERT_TRUE(r.ok) << r.message;
    GetParam().check();
}

// Starts from the valid default design and applies one case's change to it.
HullText with(const std::function<void(HullText&)>& change) {
    HullText h;
    change(h);
    return h;
}

// Gives the strings "0" to "count − 1", section positions that rise strictly as the reader
// requires.
std::vector<std::string> rising_xs(int count) {
    std::vector<std::string> xs;
    for (int s = 0; s < count; ++s) xs.push_back(std::to_string(s));
    return xs;
}

const LoadCase LOAD_CASES[] = {
    {"ThirtyTwoLines",
     [] {
         return with([](HullText& h) {
                    h.header = header_for_lines(MAX_LINES);
                    h.lines = MAX_LINES;
                    // Record 0 alone, with its first line at MAX_LINES, so the file has no tank
                    // lines.
                    h.tanks = "0\n32 0 0 1 1";
                    // A string of MAX_LINES zeros separated by spaces. For three lines it would be
                    // "0 0 0": a 2n − 1 space string with '0' at each even index.
                    h.radii = std::string(2 * MAX_LINES - 1, ' ');
                    for (int i = 0; i < MAX_LINES; ++i) h.radii[std::size_t(2 * i)] = '0';
                }).text();
     },
     [] {
         EXPECT_EQ(hull.line_count, MAX_LINES);
         // Slot 1 of the last line holds the first item of the default point, 1.
         EXPECT_EQ(hull.y_offset[MAX_LINES - 1][1], 1.0f);
     }},
    {"SixtyOneSectionsInSixtyThreeRecords",
     [] { return with([](HullText& h) { h.xs = rising_xs(MAX_STORED_SECTIONS); }).text(); },
     [] {
         EXPECT_EQ(hull.section_count, MAX_STORED_SECTIONS);
         // Section 60 is the last of MAX_STORED_SECTIONS sections, and rising_xs gives it position
         // 60.
         EXPECT_EQ(hull.section_x[60], 60.0f);
     }},
    {"ShortTankRecordEndsTheTable",
     // Two tanks announced in a level-7 file, whose radii may be left out; record 1 lacks its kind,
     // so it becomes the end record. (A level-8 file holds its radii, which would complete it.)
     [] {
         return with([](HullText& h) {
                    h.header = "1.5 2 0.1 1 3 1 0 0 4 0";
                    h.lines = 3;
                    // At level 7 a tank record has four items. "3 0 0" has only three, so it
                    // cannot complete tank 1 and is taken as the end record instead.
                    h.tanks = "2\n2 0 0 1\n3 0 0";
                    // Left empty, which a level-7 file allows; at level 8 these items would
                    // complete the short record.
                    h.radii = "";
                    h.transom_radius = "";
                }).text();
     },
     [] {
         EXPECT_EQ(hull.tanks.count, 1);
         EXPECT_EQ(hull.line_count, 2);
         EXPECT_EQ(hull.tanks.first_line[1], 3);
         EXPECT_EQ(hull.tanks.records[0].kind, 1);
     }},
    {"RecordZeroBelowTheHullLinesIsRaised",
     [] { return with([](HullText& h) { h.tanks = "0\n1 0 0 1 1"; }).text(); },
     [] { EXPECT_EQ(hull.tanks.first_line[0], 2); }},
    {"SeparatorMayBeginWithInf",
     [] { return with([](HullText& h) { h.separator = "INFORMATION FOLLOWS"; }).text(); },
     [] { EXPECT_EQ(hull.section_count, 2); }},
    {"TrailingTextAfterTheLastItem",
     [] { return with([](HullText& h) { h.transom_radius = "0.5 written by hand"; }).text(); },
     [] { EXPECT_EQ(hull.transom_radius, 0.5f); }},
    {"TabsAndBlankLinesSeparateItems",
     [] {
         // Six header items make this level 3, with no condition records and no tail. Items are
         // read across tabs, blank lines and line breaks, so a point may share a line with its
         // section position.
         return std::string(
             "1.5\t2 0.1 1 2 2\n\n0\t1 0.5 0 1\n\n 1 0.5 0 1\n1\n1 0.5 0 1 1 0.5 0 1\n");
     },
     [] {
         EXPECT_EQ(hull.section_count, 2);
         EXPECT_EQ(hull.z_control[1][1], 1.0f);
     }},
};

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Limits, HullFileLoads, ::testing::ValuesIn(LOAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Refused files ----

struct RefusedCase {
    const char* name;
    std::string text;
    // Most refused files give the input-error message, and only cases that expect another message
    // set it.
    const char* message = DATA_FILE_INPUT_ERROR;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class HullFileRefuses : public ::testing::TestWithParam<RefusedCase> {
protected:
    void SetUp() override { reset_hull_for_tests(); }
};

// A refused file leaves the empty design, whatever was loaded before.
TEST_P(HullFileRefuses, WithMessageAndEmptyDesign) {
    // A full design is loaded first, so the checks below show the refusal empties it.
    ASSERT_TRUE(load_hull_file(fixture_path("level8_tank_fill_and_gravity.hud")).ok);
    const HullFileResult r = read_hull_text(GetParam().text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(hull.line_count, 0);
    EXPECT_EQ(hull.total_line_count, 0);
    EXPECT_EQ(hull.section_count, 0);
    EXPECT_EQ(hull.tanks.count, 0);
}

// Default design text with one case's change applied.
std::string text_with(const std::function<void(HullText&)>& change) { return with(change).text(); }

// Three lines with a tank table of the given text.
std::string tank_table(int lines, const std::string& tanks) {
    return text_with([&](HullText& h) {
        h.header = "1.5 2 0.1 1 " + std::to_string(lines) + " 1 0 0 5 0";
        h.lines = lines;
        h.tanks = tanks;
    });
}

// Each case changes one part of the valid default so that exactly one rule is broken. The
// hand-written ExtentsCutShort and TankCountMissing texts run out of items partway through the
// tail.
const RefusedCase REFUSED_CASES[] = {
    {"EmptyFile", ""},
    {"FiveHeaderItems", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2"; })},
    {"OneLine", text_with([](HullText& h) {
         // A single line is refused: a design needs at least two.
         h.header = "1.5 2 0.1 1 1 1 0 0 5 0";
         h.lines = 1;
         h.tanks = "0\n1 0 0 1 1";
     })},
    {"ThirtyThreeLines",
     text_with([](HullText& h) {
         // One line over MAX_LINES is refused with the memory message, not the input error.
         h.header = header_for_lines(MAX_LINES + 1);
         h.lines = MAX_LINES + 1;
         h.tanks = "0\n33 0 0 1 1";
     }),
     INSUFFICIENT_MEMORY},
    {"SixtyFourSectionRecords", text_with([](HullText& h) { h.xs = rising_xs(MAX_STORED_SECTIONS + 1); })},
    {"SixtyTwoSectionsAtLevel3", text_with([](HullText& h) {
         // A level-3 header with MAX_STORED_SECTIONS + 1 sections, no condition records and no
         // tail.
         h.header = "1.5 2 0.1 1 2 2";
         h.xs = rising_xs(MAX_STORED_SECTIONS + 1);
         h.condition_records = 0;
         h.tail = false;
     })},
    {"OneSection", text_with([](HullText& h) { h.xs = {"0"}; })},
    {"OneSectionAtLevel3", text_with([](HullText& h) {
         // A level-3 file with only one section, which is refused like its level-8 twin.
         h.header = "1.5 2 0.1 1 2 2";
         h.xs = {"0"};
         h.condition_records = 0;
         h.tail = false;
     })},
    {"SectionsNotRising", text_with([](HullText& h) { h.xs = {"1", "0"}; })},
    {"SectionsCoincide", text_with([](HullText& h) { h.xs = {"1", "1"}; })},
    {"UnitsZero", text_with([](HullText& h) { h.header = "1.5 2 0.1 0 2 2 0 0 5 0"; })},
    {"UnitsFive", text_with([](HullText& h) { h.header = "1.5 2 0.1 5 2 2 0 0 5 0"; })},
    {"StemLineZero", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 0 0 0 5 0"; })},
    {"StemLineBelowTheLines", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 3 0 0 5 0"; })},
    {"StemLineOnATankLine", text_with([](HullText& h) {
         h.header = "1.5 2 0.1 1 3 3 0 0 5 0";
         h.lines = 3;
         h.tanks = "1\n2 0 0 1 1\n3 0 0 1 1";
     })},
    {"FormatCodeSix", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 2 0 0 6 0"; })},
    {"FormatCodeNegative", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 2 0 0 -1 0"; })},
    {"FormatCodeLargestInteger", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 2 0 0 2147483647 0"; })},
    {"FormatCodeBeyondAnInteger", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 2 0 0 99999999999 0"; })},
    {"PointsBetweenSectionsEight", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 2 0 0 5 8"; })},
    {"PointsBetweenSectionsNegative", text_with([](HullText& h) { h.header = "1.5 2 0.1 1 2 2 0 0 5 -1"; })},
    {"FirstSectionNegative", text_with([](HullText& h) { h.extent = "-1 1"; })},
    {"LastSectionBeyondTheSections", text_with([](HullText& h) { h.extent = "0 2"; })},
    {"FirstAfterLast", text_with([](HullText& h) { h.extent = "1 0"; })},
    {"ExtentBeyondAnInteger", text_with([](HullText& h) { h.extent = "0 99999999999"; })},
    {"ExtentsCutShort", "1.5 2 0.1 1 2 2 0 0 5 0\n0\n1 0 0 1\n1 0 0 1\n1\n1 0 0 1\n1 0 0 1\n"
                        "0\n0 0 0 0\n0 0 0 0\n0\n0 0 0 0\n0 0 0 0\nSEPARATOR\n0 1\n0\n"},
    {"TankCountMissing", "1.5 2 0.1 1 2 2 0 0 5 0\n0\n1 0 0 1\n1 0 0 1\n1\n1 0 0 1\n1 0 0 1\n"
                         "0\n0 0 0 0\n0 0 0 0\n0\n0 0 0 0\n0 0 0 0\nSEPARATOR\n0 1\n0 1\n"},
    {"TankCountTwentyOne", tank_table(3, "21\n2 0 0 1 1\n3 0 0 1 1")},
    {"TankCountNegative", tank_table(3, "-1\n3 0 0 1 1")},
    {"TankRowsStartBelowLineTwo", tank_table(3, "1\n1 0 0 1 1\n3 0 0 1 1")},
    {"TankRowsDoNotRise", tank_table(4, "2\n2 0 0 1 1\n2 0 0 1 1\n4 0 0 1 1")},
    {"TankRowsEndShortOfTheLines", tank_table(4, "1\n2 0 0 1 1\n3 0 0 1 1")},
    {"TankRowsEndBeyondTheLines", tank_table(3, "1\n2 0 0 1 1\n4 0 0 1 1")},
    {"RecordZeroBeyondTheLines", tank_table(2, "0\n3 0 0 1 1")},
    {"SectionXInfinite", text_with([](HullText& h) { h.xs = {"0", "inf"}; })},
    {"OffsetNotANumber", text_with([](HullText& h) { h.point = "1 nan 0 1"; })},
    {"OffsetBeyondASingle", text_with([](HullText& h) { h.point = "1 0.5 1e39 1"; })},
    {"DisplacementBeyondASingle", text_with([](HullText& h) { h.header = "1e40 2 0.1 1 2 2 0 0 5 0"; })},
    {"TankFillInfinite", tank_table(3, "1\n2 0 0 -infinity 1\n3 0 0 1 1")},
    {"Level8WithoutItsRadii", text_with([](HullText& h) {
         // At level 8 the radii and the transom radius must be present.
         h.radii = "";
         h.transom_radius = "";
     })},
    {"TankKindThree", tank_table(3, "1\n2 0 3 1 1\n3 0 0 1 1")},
    {"TankPercentageAboveFull", tank_table(3, "1\n2 0 2 100.5 1\n3 0 0 1 1")},
    {"TankVolumeBelowEmpty", tank_table(3, "1\n2 0 1 -0.5 1\n3 0 0 1 1")},
    {"StemRadiusNotANumber", text_with([](HullText& h) { h.radii = "0 NaN"; })},
    {"TransomRadiusInfinite", text_with([](HullText& h) { h.transom_radius = "INF"; })},
    {"RecordCutShortByEndOfFile", "1.5 2 0.1 1 2 2 0 0 5 0\n0\n1 0 0 1\n1 0 0 1\n1\n1 0 0 1\n1 0"},
    {"RecordCutShortAtLevel3", "1.5 2 0.1 1 2 2\n0\n1 0 0 1\n1 0 0 1\n1\n1 0 0 1\n1 0 0"},
    {"RecordCutShortByText", text_with([](HullText& h) { h.point = "1 0.5 x 1"; })},
};

INSTANTIATE_TEST_SUITE_P(BadInput, HullFileRefuses, ::testing::ValuesIn(REFUSED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A file cut short after any of its lines either reads as the whole design or is refused: never a
// different design (the sailer cut after its tank count read its tank lines as hull lines).
TEST(HullFileTruncated, EveryPrefixOfAnExampleReadsWholeOrNotAtAll) {
    for (const char* name : {"sailer.hud", "trawler.hud", "planing.hud"}) {
        // Reads the whole example as the reference text for its prefixes.
        const std::string text = file_text(std::string(NAVILUNE_EXAMPLES) + "/" + name);
        reset_hull_for_tests();
        ASSERT_TRUE(read_hull_text(text).ok) << name;
        // The full design written back as text is the yardstick that every accepted prefix must
        // reproduce.
        const std::string whole = write_hull_text();
        int lines = 0;
        // Each prefix ends just after a newline, so every line of the file gets its own cut.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            ++lines;
            reset_hull_for_tests();
            // A refused prefix passes, and an accepted one must write back exactly the whole
            // design.
            if (read_hull_text(text.substr(0, at + 1)).ok)
                EXPECT_EQ(write_hull_text(), whole) << name << " cut after line " << lines;
        }
        // Guards against an example too short for the loop to test much.
        EXPECT_GT(lines, 20) << name;
    }
}

TEST(HullFileTanks, ALeakyTanksFillIsNotJudged) {
    reset_hull_for_tests();
    // A tank of kind 0 with fill −5 is accepted, while kinds 1 and 2 have their fills
    // range-checked among the refused cases.
    EXPECT_TRUE(read_hull_text(tank_table(3, "1\n2 0 0 -5 1\n3 0 0 1 1")).ok) << "a leaky tank's fill is not used";
}

}  // namespace
