// The help files: index reading, context lookup, continued pages, and the pages built for the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "ui/command_tree.h"
#include "ui/conf_commands.h"
#include "ui/help_file.h"
#include "ui/prompts.h"

namespace fs = std::filesystem;

namespace {

// Builds an open HelpFiles from an index and text directly, without reading the files from disk.
HelpFiles files_of(std::vector<HelpRecord> index, std::string text) { return {true, std::move(index), std::move(text)}; }

// Collects the lines of each page HelpWalk gives for the context s0, s1, s2.
std::vector<std::vector<std::string>> walk(const HelpFiles& files, uint32_t s0, uint32_t s1, uint32_t s2) {
    std::vector<std::vector<std::string>> pages;
    HelpWalk w(files, s0, s1, s2);
    while (auto page = w.next_page()) {
        pages.push_back(page->lines);
        // Stops after eleven pages, so a walk whose continuations never end cannot hang the test.
        if (pages.size() > 10) break;
    }
    return pages;
}

TEST(HelpIndex, ReadsRecordsUntilOneIsIncomplete) {
    // A record is five whitespace-separated numbers and may span lines, as "2 1\n0 10 2" gives one
    // record. The trailing "3 2" has only two numbers, so it is dropped.
    EXPECT_EQ(parse_help_index("1 0 0 0 3\n2 1\n0 10 2\n3 2"),
              (std::vector<HelpRecord>{{1, 0, 0, 0, 3}, {2, 1, 0, 10, 2}}));
    // The negative offset -10 ends parsing, so only the first record is kept.
    EXPECT_EQ(parse_help_index("1 0 0 0 3\r\n2 1 0 -10 2\r\n").size(), 1u);
    // 4294967296 is 2^32, one past the largest 32-bit value, so parsing stops before the second
    // record.
    EXPECT_EQ(parse_help_index("1 0 0 0 3 4294967296 1 0 0 0").size(), 1u);  // past 32 bits
    std::string many;
    for (int k = 0; k < 1030; ++k) many += "1 1 " + std::to_string(k) + " 0 1\n";
    // Of the 1030 records written, only the first 1024 are read.
    EXPECT_EQ(parse_help_index(many).size(), 1024u);
}

TEST(HelpIndex, ContextFindsTheFieldRecordOrFallsBackToTheItem) {
    // An exact match on all three keys wins; otherwise the record for the same first two keys with
    // a third key of 0 is used, and -1 means no record at all.
    const std::vector<HelpRecord> index{{1, 1, 0, 0, 1}, {3, 2, 0, 0, 1}, {3, 2, 5, 0, 1}, {3, 3, 0, 0, 1},
                                        {3, 2, 7, 0, 1}};
    EXPECT_EQ(find_help_record(index, 3, 2, 5), 2);
    EXPECT_EQ(find_help_record(index, 3, 2, 4), 1);
    EXPECT_EQ(find_help_record(index, 3, 2, 0), 1);
    // {3, 2, 7} comes after {3, 3, 0}, and the test expects it not to be found; the lookup falls
    // back to record 1.
    EXPECT_EQ(find_help_record(index, 3, 2, 7), 1);  // not among the consecutive records
    EXPECT_EQ(find_help_record(index, 3, 1, 0), -1);
    EXPECT_EQ(find_help_record({}, 1, 1, 0), -1);
}

TEST(HelpPages, PlainAndContinuedPages) {
    const std::string text = "First line\r\nSecond\n%2\nMore text\n%\nunused\n";
    //                        0            12      19  22         32
    const HelpFiles files = files_of({{1, 1, 0, 0, 3}, {0, 0, 0, 22, 1}, {1, 2, 0, 22, 5}}, text);
    EXPECT_EQ(walk(files, 1, 1, 0), (std::vector<std::vector<std::string>>{
                                        {"First line", "Second", "", "Press space bar for more"},
                                        {"More text", "", "Press any key to proceed"}}));
    // Reading stops at a marker, whatever the record's line count says.
    EXPECT_EQ(walk(files, 1, 2, 0).size(), 1u);
}

TEST(HelpPages, MarkerOnTheFirstLineGoesStraightToTheContinuation) {
    // The first record's only line is the marker, so no page is shown for it, and the walk starts
    // with the second record at offset 3.
    const HelpFiles files = files_of({{1, 1, 0, 0, 1}, {0, 0, 0, 3, 1}}, "%2\nThe real page\n");
    EXPECT_EQ(walk(files, 1, 1, 0),
              (std::vector<std::vector<std::string>>{{"The real page", "", "Press any key to proceed"}}));
}

TEST(HelpPages, BadContinuationsEndTheHelp) {
    // A marker naming no record: the page is shown as the last one.
    const HelpFiles outside = files_of({{1, 1, 0, 0, 2}}, "Only page\n%9\n");
    EXPECT_EQ(walk(outside, 1, 1, 0),
              (std::vector<std::vector<std::string>>{{"Only page", "", "Press any key to proceed"}}));
    // "%0" names no record either, so record numbering starts at 1.
    EXPECT_EQ(walk(files_of({{1, 1, 0, 0, 2}}, "Only page\n%0\n"), 1, 1, 0).size(), 1u);
    // Two pages continuing each other are each shown once.
    const HelpFiles loop = files_of({{1, 1, 0, 0, 2}, {0, 0, 0, 7, 2}}, "One\n%2\nTwo\n%1\n");
    const auto pages = walk(loop, 1, 1, 0);
    // The loop ends after exactly two pages, well before walk's own eleven-page stop.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].front(), "Two");
    // A page continuing itself from its first line shows nothing and ends.
    EXPECT_TRUE(walk(files_of({{1, 1, 0, 0, 1}}, "%1\n"), 1, 1, 0).empty());
    // An offset past the text shows nothing.
    EXPECT_TRUE(walk(files_of({{1, 1, 0, 500, 3}}, "short\n"), 1, 1, 0).empty());
}

TEST(HelpPages, LinesAreCutToSixtyCharacters) {
    // A 70-character line is cut to its first 60 characters, and the next line is read normally.
    const HelpFiles files = files_of({{1, 1, 0, 0, 2}}, std::string(70, 'x') + "\nnext\n");
    const auto pages = walk(files, 1, 1, 0);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][0], std::string(60, 'x'));
    EXPECT_EQ(pages[0][1], "next");
}

TEST(HelpPages, ClosedHelpShowsNothing) {
    HelpFiles closed = files_of({{1, 1, 0, 0, 1}}, "Page\n");
    // With open false, a walk yields nothing, even though the index and text are valid.
    closed.open = false;
    EXPECT_TRUE(walk(closed, 1, 1, 0).empty());
}

TEST(HelpPages, WindowIsCentredOnColumn48AndRow12) {
    HelpPage page{{std::string(20, 'a'), "", "", "", "", "Press any key to proceed"}};
    // The widest line, "Press any key to proceed", has 24 characters, so the window starts at
    // column 48 - 12 = 36. Six lines start at row 12 - 3 = 9.
    EXPECT_EQ(help_window_position(page).column, 48 - 24 / 2);
    EXPECT_EQ(help_window_position(page).row, 12 - 3);
    page.lines.assign(30, "x");
    // Thirty lines would start at row 12 - 15, which is held at 0.
    EXPECT_EQ(help_window_position(page).row, 0);
}

TEST(HelpFilesLoading, BothFilesAreNeeded) {
    // The process id in the folder name keeps separate test runs from sharing a folder.
    const fs::path folder = fs::temp_directory_path() / ("navilune_help_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / HELP_TEXT_NAME) << "Page\n";
    // With only the text file present, loading fails and the help stays closed.
    EXPECT_FALSE(load_help_files({folder}));
    EXPECT_FALSE(help_files.open);
    std::ofstream(folder / HELP_INDEX_NAME) << "1 1 0 0 1\n";
    // Folders are tried in turn: the missing one is passed over, and the folder that now has both
    // files loads.
    EXPECT_TRUE(load_help_files({folder / "missing", folder}));
    EXPECT_EQ(walk(help_files, 1, 1, 0).size(), 1u);
    fs::remove_all(folder);
    // help_files is global, so it is reset to keep this test's pages away from the other tests.
    reset_help_files_for_tests();
}

// The help files the build makes from data/help, beside the executable.
class BuiltHelpFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Uses /proc/self/exe to find the test executable; the built help files are expected in
        // the "app" folder beside the tests folder.
        const fs::path tests = fs::read_symlink("/proc/self/exe").parent_path();
        ASSERT_TRUE(load_help_files({tests.parent_path() / "app"})) << "help files not built";
    }
    // Resets the global help so the next test starts with it closed.
    void TearDown() override { reset_help_files_for_tests(); }

    // A record with exactly this context, whose page has text lines no wider than 60.
    static void expect_page(uint32_t s0, uint32_t s1, uint32_t s2, const std::string& what) {
        const int r = find_help_record(help_files.index, s0, s1, s2);
        ASSERT_GE(r, 0) << what;
        const HelpRecord& record = help_files.index[std::size_t(r)];
        // find_help_record may fall back to the item's record, so the keys are checked to prove
        // the context has a page of its own.
        EXPECT_TRUE(record.key0 == s0 && record.key1 == s1 && record.key2 == s2)
            << what << " falls back to " << record.key0 << " " << record.key1 << " " << record.key2;
        HelpWalk w(help_files, s0, s1, s2);
        const auto page = w.next_page();
        ASSERT_TRUE(page) << what;
        // At least three lines: one line of text, then the blank line and the closing prompt.
        EXPECT_GE(page->lines.size(), 3u) << what;
        for (const std::string& line : page->lines) EXPECT_LE(line.size(), 60u) << what;
    }
};

TEST_F(BuiltHelpFiles, EveryMenuTitleItemAndSubMenuItemHasItsPage) {
    for (int t = 0; t < MENU_TITLES; ++t) {
        // Menu titles are keyed from 1, with item and field 0.
        expect_page(uint32_t(t + 1), 0, 0, menu_bar_items()[std::size_t(t)]);
        const PullDown& menu = pull_down_menu(t);
        for (std::size_t i = 0; i < menu.entries.size(); ++i) {
            const HelpContext c = menu_help_context(t, int(i));
            expect_page(uint32_t(c.title), uint32_t(c.item), 0, menu.entries[i].text);
            if (const PullDown* sub = menu.entries[i].sub_menu)
                for (std::size_t k = 0; k < sub->entries.size(); ++k)
                    expect_page(uint32_t(c.title), uint32_t(c.item), uint32_t(k + 1), sub->entries[k].text);
        }
    }
}

TEST_F(BuiltHelpFiles, EveryFieldOfTheConfDialogsHasItsPage) {
    std::string text;
    int16_t number = 0;
    float real = 0;
    const std::vector<DialogField> option{option_field(number)};
    std::vector<DialogField> colours;
    for (int k = 0; k < 10; ++k) colours.push_back(integer_field(number));
    const struct {
        int item;
        DialogBox box;
        std::vector<DialogField> fields;
    } dialogs[] = {
        {0, plotter_printer_dialog(), {text_field(text), text_field(text), option_field(number)}},
        {2, font_size_dialog(), {integer_field(number)}},
        {3, file_directory_dialog(), {text_field(text)}},
        {4, units_dialog(), option},
        {5, prompt_real_box(1, 8), {real_field(real)}},
        {6, x_direction_dialog(), option},
        {7, z_direction_dialog(), option},
        {8, colours_dialog(), colours},
        {9, graphics_mode_dialog(), option},
    };
    for (const auto& d : dialogs) {
        const DialogBinding b = bind_dialog(d.box, d.fields);
        ASSERT_TRUE(b.layout) << d.box.texts[0];
        for (const BoundLine& line : b.layout->lines)
            if (line.help > 0)
                expect_page(CONF_MENU + 1, uint32_t(d.item + 1), uint32_t(line.help), d.box.texts[0] + " " + line.text);
    }
}

}  // namespace
