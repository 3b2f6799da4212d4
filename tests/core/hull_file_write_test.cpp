// Tests of the hull file writer: round trips of every level and the examples, CRLF, safe saving.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <sys/stat.h>

#include "core/design_limits.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "support/hull_file_support.h"

namespace {

using namespace hull_file_test;
namespace fs = std::filesystem;

// Each name here runs through both LevelFixture tests. Its stem becomes the test name, so two
// fixtures must not share a stem, and a stem must stay a valid gtest name of letters, digits and
// underscores.
const char* const LEVEL_FIXTURES[] = {
    "level3_six_header_items.hud",  "level3_eight_header_items_no_transom.hud",
    "level4_condition_records.hud", "level5_tank_count_zero.hud",
    "level5_without_stem_radii.hud", "level6_no_transom_radius.hud",
    "level7_transom_radius.hud",    "level8_tank_fill_and_gravity.hud",
    "level8_awkward_reals.hud",     "header_field_widths.hud",
};

// NAVILUNE_EXAMPLES must be defined by the build as the folder of the example hulls; this only
// joins the name under it.
fs::path example_path(const std::string& name) { return fs::path(NAVILUNE_EXAMPLES) / name; }

// Reads the text, writes the design, reads that again: the two designs must be identical.
void expect_round_trip(const std::string& text) {
    // ASSERT inside a void helper returns only from the helper. The test is still marked failed,
    // but the caller's later lines still run.
    ASSERT_TRUE(read_hull_text(text).ok);
    // The snapshot is taken of the global design straight after the first read, before the writer
    // has touched anything.
    const Snapshot first = snapshot();
    const std::string written = write_hull_text();
    const HullFileResult again = read_hull_text(written);
    // On failure the written text is printed too, so the lines the reader refused can be seen.
    ASSERT_TRUE(again.ok) << again.message << "\n" << written;
    expect_same_design(first, snapshot());
    // Only the writer's own output is compared, never the input file. A level 4 file may be
    // rewritten in another form, but after one pass the text must be a fixed point: the re-read
    // design writes the same characters again.
    EXPECT_EQ(write_hull_text(), written) << "writing the re-read design gives the same text";
}

class LevelFixture : public ::testing::TestWithParam<const char*> {
protected:
    // The hull is global state, so each parameter starts from the reset design rather than the
    // previous fixture's.
    void SetUp() override { reset_hull_for_tests(); }
};

TEST_P(LevelFixture, RoundTripIsBitIdentical) { expect_round_trip(file_text(fixture_path(GetParam()))); }

TEST_P(LevelFixture, CrlfReadsAsLf) {
    ASSERT_TRUE(read_hull_text(file_text(fixture_path(GetParam()))).ok);
    const Snapshot lf = snapshot();
    // Resetting between the two reads means the CRLF read starts from the same state as the LF
    // read, so leftovers from the first read cannot hide a difference.
    reset_hull_for_tests();
    const HullFileResult r = read_hull_text(with_crlf(file_text(fixture_path(GetParam()))));
    ASSERT_TRUE(r.ok) << r.message;
    expect_same_design(lf, snapshot());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LevelFixture, ::testing::ValuesIn(LEVEL_FIXTURES),
                         [](const auto& info) {
                             // For example, "level7_transom_radius.hud" gives the test name
                             // "level7_transom_radius".
                             std::string name = fs::path(info.param).stem().string();
                             return name;
                         });

TEST(HullFileWrite, WritesLevel8WithTenHeaderItems) {
    reset_hull_for_tests();
    ASSERT_TRUE(read_hull_text(file_text(fixture_path("level4_condition_records.hud"))).ok);
    const std::string written = write_hull_text();
    // If no newline were found, find gives npos and substr takes the whole text. The assertion on
    // the count would then report it.
    const std::string header = written.substr(0, written.find('\n'));
    std::istringstream items(header);
    std::vector<std::string> item;
    // Whitespace-separated items are counted, so the header's field widths do not matter here.
    for (std::string s; items >> s;) item.push_back(s);
    ASSERT_EQ(item.size(), 10u) << header;
    // A level 4 input is written in the ten-item form, and its ninth item (index 8) is "5".
    EXPECT_EQ(item[8], "5");
}

TEST(HullFileWrite, AwkwardRealsKeepTheirBits) {
    // Denormals, -0 and the largest values a design may hold survive, not only those of everyday
    // designs.
    reset_hull_for_tests();
    ASSERT_TRUE(read_hull_text(file_text(fixture_path("level8_awkward_reals.hud"))).ok);
    // -0 compares equal to +0, so only signbit shows that the sign of a negative zero survived the
    // read.
    EXPECT_TRUE(std::signbit(float_condition.displacement));
    EXPECT_EQ(float_condition.lcg, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(float_condition.vcg, LENGTH_LIMIT);
    EXPECT_EQ(hull.transom_height, std::numeric_limits<float>::min());
    EXPECT_EQ(hull.section_x[2], LENGTH_LIMIT) << "rounded to the single nearest, the limit itself";
    EXPECT_EQ(hull.z_control[1][0], -LENGTH_LIMIT);
    // The file holds a value only a double can represent; narrowing it to float gives 0.
    EXPECT_EQ(hull.y_offset[0][1], 0.0f) << "a double-only value underflows to 0";
    EXPECT_EQ(hull.transom_radius, std::numeric_limits<float>::denorm_min());
}

struct Example {
    const char* file;
    int lines, total_lines, sections, tanks;
};

// With PrintTo, gtest names a failing parameter by its file instead of dumping the struct's bytes.
void PrintTo(const Example& e, std::ostream* os) { *os << e.file; }

class ExampleHull : public ::testing::TestWithParam<Example> {
protected:
    void SetUp() override { reset_hull_for_tests(); }
};

TEST_P(ExampleHull, LoadsAndRoundTrips) {
    const Example& e = GetParam();
    // Reading from disk and reading from text are both exercised. The counts are checked on the
    // disk load, then expect_round_trip reads the same file's text again.
    const HullFileResult r = load_hull_file(example_path(e.file));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(hull.line_count, e.lines);
    EXPECT_EQ(hull.total_line_count, e.total_lines);
    EXPECT_EQ(hull.section_count, e.sections);
    EXPECT_EQ(hull.tanks.count, e.tanks);
    expect_round_trip(file_text(example_path(e.file)));
}

// What scripts/make-examples.py lays out: the planing hull 3 lines at 7 sections; the motor-sailer
// 4 hull lines and a tank of 2 lines at 7 sections; the trawler 5 lines at 11 sections.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleHull,
                         ::testing::Values(Example{"planing.hud", 3, 3, 7, 0},
                                           Example{"sailer.hud", 4, 8, 7, 1},
                                           Example{"trawler.hud", 5, 5, 11, 0}),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

TEST(ExampleHulls, ShowWhatTheyAreFor) {
    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(example_path("sailer.hud")).ok);
    EXPECT_EQ(hull.transom_active, 1) << "raked transom";
    EXPECT_GT(hull.transom_radius, 0.0f);
    EXPECT_EQ(hull.first_section[4], 3) << "the tank lines run between sections 3 and 5";
    // 0.4 × 0.35 × 4 = 0.56; the tolerance absorbs float rounding in the stored capacity.
    EXPECT_NEAR(hull.tanks.records[0].capacity, 0.4f * 0.35f * 4.0f, 1e-4f) << "a box of fuel 0.4 by 0.35 by 4";
    // No reset comes before this load, so loading the trawler must fully replace the sailer
    // design.
    ASSERT_TRUE(load_hull_file(example_path("trawler.hud")).ok);
    EXPECT_LT(hull.last_section[1], hull.section_count - 1) << "a line that dies out aft";
}

// ---- Saving ----

class HullFileSave : public ::testing::Test {
protected:
    void SetUp() override {
        reset_hull_for_tests();
        // mkdtemp replaces the trailing XXXXXX in place, which is why it gets the string's
        // writable buffer (data() is non-const since C++17). Each test gets its own fresh folder.
        std::string pattern = (fs::temp_directory_path() / "navilune-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // If mkdtemp fails, the assertion returns before this line and dir stays empty.
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload does not throw, so cleanup cannot turn a failure into an
        // exception out of TearDown.
        fs::remove_all(dir, ec);
        // A save sets the global name, path and changed flag, so the hull is reset before the next
        // test.
        reset_hull_for_tests();
    }
    void load(const std::string& fixture) { ASSERT_TRUE(read_hull_text(file_text(fixture_path(fixture))).ok); }
    // Binary mode stops newline translation. The temporary stream flushes and closes at the end of
    // the statement, so the file is complete before the next line.
    static void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    int files_in_dir() const {
        int n = 0;
        // Every entry is counted, temporary files included, so a count above the expected number
        // reveals a leftover.
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
        return n;
    }

    fs::path dir;
};

TEST_F(HullFileSave, SaveSetsNameAndPathAndClearsChanged) {
    load("level7_transom_radius.hud");
    hull.design_changed = 1;
    const fs::path target = dir / "Ketch.hud";
    const HullFileResult r = save_hull_file(target);
    ASSERT_TRUE(r.ok) << r.message;
    // The name comes from the file's stem in capitals: "Ketch.hud" gives "KETCH".
    EXPECT_EQ(hull.hull_name, "KETCH");
    EXPECT_EQ(hull.hull_path, target.string());
    EXPECT_EQ(hull.design_changed, 0);
    // The saved file must hold exactly what the writer would produce for the design now in memory.
    EXPECT_EQ(file_text(target), write_hull_text());
    EXPECT_EQ(files_in_dir(), 1) << "no temporary file is left behind";
}

TEST_F(HullFileSave, ReplacesTheOldFileByRenaming) {
    const fs::path target = dir / "old.hud";
    write_file(target, "the previous contents\n");
    ::chmod(target.c_str(), 0640);
    // On POSIX an open stream keeps reading the file it opened. After a rename over the path, that
    // is the old file, not the new one.
    std::ifstream old_handle(target);  // still open on the old file when the new one replaces it

    load("level5_tank_count_zero.hud");
    const Snapshot saved = snapshot();
    ASSERT_TRUE(save_hull_file(target).ok);

    // A write in place would show through the open handle; a rename leaves the old file whole.
    std::string through_old_handle;
    std::getline(old_handle, through_old_handle);
    EXPECT_EQ(through_old_handle, "the previous contents");
    // Masking with perms::all compares only the permission bits, not the file type bits.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0640)) << "permissions kept";
    EXPECT_EQ(files_in_dir(), 1);

    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(target).ok);
    expect_same_design(saved, snapshot());
}

TEST_F(HullFileSave, FailedWriteReportsAndLeavesNothing) {
    load("level3_six_header_items.hud");
    hull.design_changed = 1;
    const std::string name_before = hull.hull_name;

    const fs::path missing_folder = dir / "no such folder" / "hull.hud";
    HullFileResult r = save_hull_file(missing_folder);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "CAN NOT WRITE TO THIS FILE");
    // The save must not create the missing folder to make room for its file.
    EXPECT_FALSE(fs::exists(missing_folder.parent_path()));

    // A target that is a folder holding a file is not replaced by a file.
    const fs::path folder = dir / "taken.hud";
    fs::create_directory(folder);
    write_file(folder / "inside", "kept");
    r = save_hull_file(folder);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, SAVE_TARGET_NOT_A_FILE);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(file_text(folder / "inside"), "kept");
    // The one entry is the taken.hud folder itself. Neither failed save left a temporary file.
    EXPECT_EQ(files_in_dir(), 1) << "the temporary file is removed";

    // A failed save changes neither the name nor the changed flag.
    EXPECT_EQ(hull.hull_name, name_before);
    EXPECT_EQ(hull.design_changed, 1) << "nothing was saved";
}

TEST_F(HullFileSave, DesignThatCannotBeWrittenLeavesTheOldFile) {
    const fs::path target = dir / "old.hud";
    write_file(target, "the previous contents\n");
    load("level3_six_header_items.hud");
    hull.y_offset[1][2] = std::numeric_limits<float>::quiet_NaN();
    const HullFileResult r = save_hull_file(target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, std::string(DESIGN_NOT_SAVED) + DESIGN_NOT_FINITE) << "the save says why";
    EXPECT_EQ(file_text(target), "the previous contents\n");
    EXPECT_EQ(files_in_dir(), 1);
}

// A value the file would hold as "nan" could not be read back: the save is refused instead.
TEST_F(HullFileSave, NonFiniteTankFillIsRefused) {
    const fs::path target = dir / "old.hud";
    write_file(target, "the previous contents\n");
    load("level8_tank_fill_and_gravity.hud");
    hull.tanks.records[1].fill = std::numeric_limits<float>::infinity();
    // Infinity is reported by the same non-finite message as the NaN offset above.
    EXPECT_EQ(save_hull_file(target).message, std::string(DESIGN_NOT_SAVED) + DESIGN_NOT_FINITE);
    EXPECT_EQ(file_text(target), "the previous contents\n");
    hull.tanks.records[1].fill = 2e9f;
    // 2e9 is finite but out of range. The message counts tanks from 1, so records[1] is "TANK 2".
    EXPECT_EQ(save_hull_file(target).message, std::string(DESIGN_NOT_SAVED) + "FILL OF TANK 2 OUT OF RANGE");
    EXPECT_EQ(file_text(target), "the previous contents\n");
}

// Working slots are not part of the file; what they hold must not stop a save.
TEST_F(HullFileSave, WorkingSlotsDoNotStopASave) {
    load("level3_six_header_items.hud");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    hull.y_offset[0][SCRATCH_SLOT] = nan;
    // Index section_count is one past the last section, so it is not written to the file.
    hull.z_offset[1][hull.section_count] = nan;  // the temporary section of the statics
    hull.y_control[2][RESECTION_SLOT] = nan;
    hull.section_x[SCRATCH_SLOT] = nan;
    // The snapshot is taken with the NaNs already in place, so the design is compared as it stood
    // when saved.
    const Snapshot before = snapshot();
    const fs::path target = dir / "hull.hud";
    ASSERT_TRUE(save_hull_file(target).ok);
    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(target).ok);
    expect_same_design(before, snapshot());
}

TEST_F(HullFileSave, EmptyDesignIsRefused) {
    const fs::path target = dir / "old.hud";
    write_file(target, "the previous contents\n");
    const HullFileResult r = save_hull_file(target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "NO DESIGN TO SAVE");
    EXPECT_EQ(file_text(target), "the previous contents\n");

    // Also after a refused load has emptied the design.
    load("level3_six_header_items.hud");
    // The failed read leaves the design empty even though a good design was loaded just before it.
    ASSERT_FALSE(read_hull_text("not a hull file").ok);
    EXPECT_EQ(save_hull_file(target).message, "NO DESIGN TO SAVE");
    EXPECT_EQ(file_text(target), "the previous contents\n");
}

}  // namespace

// What the file would hold must open again as the same design: when it would not, the old file
// stays, nothing is saved, and the message says why.
TEST_F(HullFileSave, ADesignWhoseFileWouldNotReadBackIsNotSaved) {
    struct Case {
        const char* what;
        void (*spoil)();
        const char* reason;
    };
    const Case cases[] = {
        {"two sections at one position", [] { hull.section_x[2] = hull.section_x[1]; }, DESIGN_SECTIONS_NOT_RISING},
        {"a line ending before it starts", [] { hull.last_section[0] = int16_t(hull.first_section[0] - 1); },
         DESIGN_LINE_OUTSIDE_SECTIONS},
        {"a stem line beyond the hull lines", [] { hull.stem_line = hull.line_count; }, DESIGN_STEM_LINE},
    };
    for (const Case& c : cases) {
        const fs::path target = dir / "old.hud";
        write_file(target, "the previous contents\n");
        // Reloading on every pass undoes the previous case's spoil.
        load("level8_tank_fill_and_gravity.hud");
        hull.first_section[0] = 1;
        c.spoil();
        // Setting the flag lets the check below show that a refused save leaves it set.
        hull.design_changed = 1;
        const HullFileResult r = save_hull_file(target);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.message, std::string(DESIGN_NOT_SAVED) + c.reason) << c.what;
        EXPECT_EQ(file_text(target), "the previous contents\n") << c.what;
        EXPECT_EQ(files_in_dir(), 1) << c.what << ": the temporary file is removed";
        EXPECT_EQ(hull.design_changed, 1) << c.what;
    }
    // The same design unspoilt saves, and its file reads back as it.
    load("level8_tank_fill_and_gravity.hud");
    EXPECT_TRUE(save_hull_file(dir / "old.hud").ok);
    EXPECT_TRUE(hull_text_holds_design(file_text(dir / "old.hud")));
    // The file is unchanged, but the design in memory now differs, so the same text no longer
    // holds it.
    hull.y_control[0][1] += 1.0f;
    EXPECT_FALSE(hull_text_holds_design(file_text(dir / "old.hud"))) << "a changed value is seen";
}
