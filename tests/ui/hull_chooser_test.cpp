// The hull-file chooser: typing, the highlight and its pages, folders and "..", clicks, the cells
// of the listing, and the whole chooser on a headless screen driven by a key script.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/screen_fixture.h"
#include "ui/host_key_source.h"
#include "ui/hull_chooser.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/window_stack.h"

namespace fs = std::filesystem;

namespace {

fs::path test_folder(const char* what) {
    // The process id and test name in the folder name keep runs and tests apart, and the spaces
    // test paths that contain spaces.
    return fs::temp_directory_path() / ("navilune chooser " + std::to_string(::getpid()) + " " + what + " " +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

class ChooserKeys : public ::testing::Test {
protected:
    void SetUp() override {
        reset_hull_for_tests();
        folder = test_folder("keys");
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        // Hull files with three casings of the extension sit beside a text file that must not be
        // listed.
        for (const char* f : {"beta.hud", "ALPHA.HUD", "gamma.Hud", "notes.txt"}) touch(f);
        touch("sub/inner.hud");
        settings.hull_directory = folder.string();
    }
    void TearDown() override {
        fs::remove_all(folder);
        reset_hull_for_tests();
    }
    void touch(const std::string& name) { std::ofstream(folder / name) << "x"; }
    void type(HullChooser& c, const std::string& text) {
        for (char ch : text) chooser_key(c, ch);
    }
    static std::vector<std::string> names(const HullChooser& c) {
        std::vector<std::string> out;
        // Folders are shown with a trailing '/' so they can be told apart from hull files.
        for (const ListingEntry& e : c.entries) out.push_back(e.directory ? e.name + "/" : e.name);
        return out;
    }
    fs::path folder;
};

TEST_F(ChooserKeys, TheListingHasTheFoldersThenTheHullFiles) {
    const HullChooser c = start_chooser("", 6, 20);
    // ".." and the folders come first. Hull files follow without their extension, and notes.txt is
    // left out.
    EXPECT_EQ(names(c), (std::vector<std::string>{"../", "sub/", "ALPHA", "beta", "gamma"}));
}

TEST_F(ChooserKeys, TheFirstCharacterTypedReplacesTheName) {
    HullChooser c = start_chooser("OLD", 6, 20);
    // The first character typed replaces the preset name "OLD".
    EXPECT_EQ(chooser_key(c, 'b'), ChooserStep::name_changed);
    type(c, "eta");
    EXPECT_EQ(c.name, "beta");
    chooser_key(c, KEY_BACKSPACE);
    EXPECT_EQ(c.name, "bet");
    type(c, "a");
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::chosen);
    EXPECT_EQ(chooser_path(c), folder / "beta.hud");

    HullChooser d = start_chooser("OLD", 6, 20);
    // Backspace as the first key edits the preset name instead of replacing it.
    chooser_key(d, KEY_BACKSPACE);  // editing the name keeps the rest of it
    type(d, "X");
    EXPECT_EQ(d.name, "OLX");
}

TEST_F(ChooserKeys, LongNamesAreKeptWhole) {
    HullChooser c = start_chooser("", 6, 20);
    const std::string long_name = "a hull whose name is far longer than eight letters";
    type(c, long_name);
    EXPECT_EQ(c.name, long_name);
    // Names are not cut to eight letters; the path uses the whole name with ".hud" added.
    EXPECT_EQ(chooser_path(c), folder / (long_name + ".hud"));
}

TEST_F(ChooserKeys, TheChosenNameFindsTheFileWhateverTheCaseOfItsExtension) {
    HullChooser c = start_chooser("", 6, 20);
    type(c, "ALPHA");
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::chosen);
    EXPECT_EQ(chooser_path(c), folder / "ALPHA.HUD");
}

TEST_F(ChooserKeys, EscapeBlanksTheNameAndABlankNameChoosesNothing) {
    HullChooser c = start_chooser("beta", 6, 20);
    EXPECT_EQ(chooser_key(c, KEY_ESCAPE), ChooserStep::cancelled);
    EXPECT_EQ(chooser_path(c), fs::path());
    HullChooser d = start_chooser("   ", 6, 20);
    // A name of spaces is accepted by Enter but gives an empty path, the same result as Escape.
    EXPECT_EQ(chooser_key(d, KEY_ENTER), ChooserStep::chosen);
    EXPECT_EQ(chooser_path(d), fs::path());
}

TEST_F(ChooserKeys, ArrowsMoveTheHighlightAndCopyTheName) {
    // The entries are "../", "sub/", ALPHA, beta and gamma. Down moves from 0 to 2, Left moves to
    // 1, and two Ups stop at 0. Ten Rights stop at the last entry, 4.
    HullChooser c = start_chooser("", 2, 20);  // two names to a row: Up and Down move by 2
    EXPECT_EQ(chooser_key(c, KEY_RIGHT), ChooserStep::highlight_moved);
    EXPECT_EQ(c.highlight, 0);
    EXPECT_EQ(c.name, "../");
    chooser_key(c, KEY_DOWN);
    EXPECT_EQ(c.highlight, 2);
    EXPECT_EQ(c.name, "ALPHA");
    chooser_key(c, KEY_LEFT);
    EXPECT_EQ(c.name, "sub/");
    chooser_key(c, KEY_UP);
    chooser_key(c, KEY_UP);
    EXPECT_EQ(c.highlight, 0);
    for (int k = 0; k < 10; ++k) chooser_key(c, KEY_RIGHT);
    EXPECT_EQ(c.highlight, 4);
    EXPECT_EQ(c.name, "gamma");
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::chosen);
    EXPECT_EQ(chooser_path(c), folder / "gamma.Hud");
}

TEST_F(ChooserKeys, TheStandardListingMovesBySixOnUpAndDown) {
    // The values the chooser uses for its standard listing: 6 names to a row and 23 rows to a page
    // for these arguments.
    EXPECT_EQ(listing_per_row(22), 6);
    EXPECT_EQ(listing_per_row(0), 8);
    EXPECT_EQ(listing_page_rows(30), 23);
    EXPECT_EQ(listing_page_rows(2), 1);
}

TEST_F(ChooserKeys, ALongListingIsShownAPageAtATime) {
    for (int k = 0; k < 30; ++k) touch("boat" + std::to_string(100 + k) + ".hud");
    // The third argument gives two rows, so 6 × 2 = 12 names to a page; 30 boats, three hulls,
    // "../" and "sub/" make 35.
    HullChooser c = start_chooser("", 6, 2);  // 12 names a page; 35 entries in all
    ASSERT_EQ(c.entries.size(), 35u);
    chooser_key(c, KEY_RIGHT);
    // Right highlights entry 0 and Down moves it to 6, which is still on the first page.
    chooser_key(c, KEY_DOWN);
    EXPECT_EQ(c.first_shown, 0);
    EXPECT_EQ(chooser_key(c, KEY_DOWN), ChooserStep::page_changed);
    EXPECT_EQ(c.highlight, 12);
    EXPECT_EQ(c.first_shown, 12);
    EXPECT_EQ(chooser_key(c, KEY_PGDN), ChooserStep::page_changed);
    EXPECT_EQ(c.highlight, 24);
    EXPECT_EQ(c.first_shown, 24);
    // PgDn would reach 36, which is held at the last entry, 34; the page still starts at 24.
    chooser_key(c, KEY_PGDN);
    EXPECT_EQ(c.highlight, 34);  // the last entry
    EXPECT_EQ(c.first_shown, 24);
    // PgUp moves 34 - 12 = 22, onto the page starting at 12.
    chooser_key(c, KEY_PGUP);
    EXPECT_EQ(c.highlight, 22);
    EXPECT_EQ(c.first_shown, 12);
    // A click picks from the page shown.
    EXPECT_EQ(chooser_click(c, 1), ChooserStep::chosen);
    // Click index 1 is counted from the page shown, so it picks entry 12 + 1 = 13.
    EXPECT_EQ(c.name, c.entries[13].name);
}

TEST_F(ChooserKeys, FoldersAreEnteredAndLeftAndTheDirectorySettingFollows) {
    HullChooser c = start_chooser("", 6, 20);
    type(c, "sub");
    // Entering a folder changes settings.hull_directory, relists, and clears the typed name.
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::listing_changed);
    EXPECT_EQ(fs::path(settings.hull_directory), folder / "sub");
    EXPECT_EQ(names(c), (std::vector<std::string>{"../", "inner"}));
    EXPECT_EQ(c.name, "");
    type(c, "..");
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::listing_changed);
    EXPECT_EQ(fs::path(settings.hull_directory), folder);
    // The highlighted folder, with its '/', is entered too; so is a click on it.
    chooser_key(c, KEY_RIGHT);
    chooser_key(c, KEY_RIGHT);
    EXPECT_EQ(c.name, "sub/");
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::listing_changed);
    // Click index 0 on this page is the ".." entry, and clicking it goes back up.
    EXPECT_EQ(chooser_click(c, 0), ChooserStep::listing_changed);  // ".."
    EXPECT_EQ(fs::path(settings.hull_directory), folder);
    // An index past the shown names does nothing.
    EXPECT_EQ(chooser_click(c, 40), ChooserStep::none);  // beside the names
}

TEST_F(ChooserKeys, TheWayUpStopsAtTheRoot) {
    settings.hull_directory = "/";
    HullChooser c = start_chooser("", 6, 40);
    // The root listing has no ".." entry, and typing ".." at the root leaves the directory at "/".
    ASSERT_TRUE(c.entries.empty() || c.entries.front().name != "..");
    type(c, "..");
    EXPECT_EQ(chooser_key(c, KEY_ENTER), ChooserStep::listing_changed);
    EXPECT_EQ(settings.hull_directory, "/");
}

TEST_F(ChooserKeys, CellsShortenLongNamesOnTheScreenOnly) {
    // Names of up to nine characters are shown whole; longer ones keep eight characters and a '~'.
    // Folders add '/' after at most seven characters and a '~'. '&' shows as '?', and each byte of
    // a multi-byte UTF-8 character becomes '?', so "é" shows as two.
    EXPECT_EQ(listing_cell_text({"short", false}), "short");
    EXPECT_EQ(listing_cell_text({"ninechars", false}), "ninechars");
    EXPECT_EQ(listing_cell_text({"tencharsxx", false}), "tenchars~");
    EXPECT_EQ(listing_cell_text({"folder", true}), "folder/");
    EXPECT_EQ(listing_cell_text({"longfolder", true}), "longfol~/");
    EXPECT_EQ(listing_cell_text({"a&b", false}), "a?b");
    EXPECT_EQ(screen_text("caf\xc3\xa9"), "caf??");
}

// The whole chooser on a VGA screen: the listing in the drawing area, keys from a script.
class ChooserScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        reset_hull_for_tests();
        reset_key_reader_for_tests();
        reset_window_stack_for_tests();
        use_host_keys();
        // Besides the screen, the key reader, window stack and hull are reset, and host keys are
        // used, so the chooser reads the script.
        open(7);
        folder = test_folder("screen");
        fs::remove_all(folder);
        fs::create_directories(folder / "Sub");
        for (const char* f : {"one.hud", "TWO.HUD", "three.hud"}) std::ofstream(folder / f) << "x";
        settings.hull_directory = folder.string();
    }
    void TearDown() override {
        fs::remove_all(folder);
        reset_window_stack_for_tests();
        reset_key_reader_for_tests();
        reset_hull_for_tests();
        ScreenTest::TearDown();
    }
    int choose(const std::string& script, std::string& result) {
        screen.play(parse_key_script(script).events);
        // choose_hull_file returns 1 with the chosen path in result, or 0 on Escape.
        return choose_hull_file(1, 4, result, true, false);
    }
    fs::path folder;
};

// The listing as it shows is checked in the session tests; once a name is chosen it is gone.
TEST_F(ChooserScreen, TheListingLeavesTheScreenWithTheChosenName) {
    std::string result;
    ASSERT_EQ(choose("three{Enter}", result), 1);
    EXPECT_EQ(fs::path(result), folder / "three.hud");
    EXPECT_EQ(window_depth(), 0);
    // After choosing, no window is left open, and rows 1 to 4 are blank from column 20 on.
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(frame().text_line(row).find_first_not_of(' ', 20), std::string::npos) << row;
}

TEST_F(ChooserScreen, ArrowsThenEnterChooseAndAClickPicksANameAtOnce) {
    std::string result;
    ASSERT_EQ(choose("{Right}{Right}{Right}{Enter}", result), 1);
    EXPECT_EQ(fs::path(result), folder / "one.hud");
    // TWO stands in the fifth cell of row 3: column 22 + 40, 8 pixels a cell, 16 a row.
    settings.mouse = 1;
    mouse_init();
    // The click at x 500, y 56 lands on TWO in the listing.
    ASSERT_EQ(choose("{Click 500 56}", result), 1);
    EXPECT_EQ(fs::path(result), folder / "TWO.HUD");
}

TEST_F(ChooserScreen, FoldersAreListedInTurnAndEscapeGivesNothing) {
    std::string result;
    // Sub is entered, ".." leaves it, and Escape gives 0 with an empty result; the directory ends
    // where it started.
    EXPECT_EQ(choose("Sub{Enter}..{Enter}{Esc}", result), 0);
    EXPECT_EQ(result, "");
    EXPECT_EQ(fs::path(settings.hull_directory), folder);
    // Escape too takes the listing away.
    EXPECT_EQ(frame().text_line(3).find_first_not_of(' ', 20), std::string::npos);
}

TEST_F(ChooserScreen, ShowMakesTheChosenNameTheHullName) {
    std::string result;
    screen.play(parse_key_script("TWO{Enter}").events);
    // With the last argument true, the chosen file's name becomes the hull name.
    ASSERT_EQ(choose_hull_file(1, 4, result, true, true), 1);
    EXPECT_EQ(hull.hull_name, "TWO");
}

}  // namespace
