// Whole sessions through File > New, Open, Erase and the Run menu: typed keys on the headless
// screen, files in the session's folder, a real program run without a shell.
#include "core/hull_file.h"
#include "platform/process.h"
#include "shell/session.h"
#include "ui/hull_chooser.h"
#include "ui/program_output.h"

namespace {

class FileRunSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        install_process_runner(&spawn_process_runner());
    }
    void TearDown() override {
        install_process_runner(nullptr);
        Session::TearDown();
    }
    int status_row() const { return screen->frame.text_rows - 2; }
};

TEST_F(FileRunSession, NewWithTwoLinesThenSaveReadsBackToTheConstruction) {
    // File > New; the dimensions as offered (two lines, 15 m, the keel as baseline); F2 asks for a
    // name since the new hull has no file.
    EXPECT_EQ(run("FN{Enter}{F2}boat{Enter}"), 2);
    ASSERT_TRUE(fs::exists(folder / "boat.hud"));
    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(folder / "boat.hud").ok);
    EXPECT_EQ(hull.line_count, 2);
    EXPECT_EQ(hull.section_count, 3);
    EXPECT_FLOAT_EQ(hull.z_offset[0][1], -0.75f - (1.2f + 0.9f) / 2.0f);
    EXPECT_NEAR(hull.z_offset[1][1], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(hull.section_x[2], 15.0f - 0.75f);
}

TEST_F(FileRunSession, OpenListsTheFolderAndReadsTheNameTyped) {
    fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    fs::copy_file(example("sailer.hud"), folder / "SAILER.HUD");
    fs::create_directories(folder / "older");
    EXPECT_EQ(run("FO{Snap list}trawler{Enter}"), 2);
    const std::string listing = snap("list");
    EXPECT_TRUE(has(listing, LISTING_HEADING));
    EXPECT_TRUE(has(listing, "../       older/    SAILER    trawler")) << listing;
    EXPECT_EQ(row(status_row()).substr(0, 13), "HULL: TRAWLER");
    EXPECT_EQ(hull.design_changed, 0);
    EXPECT_GT(hull.section_count, 0);
}

// The listing keeps inside the drawing area's frame: the heading under its top border, nothing on
// its right border (row 1 and column 79), even with a long name highlighted in the last cell of a
// row; once a name is chosen the listing is gone.
TEST_F(FileRunSession, TheListingStaysInsideItsFrameAndGoesWithTheChoice) {
    for (const char* name : {"aaaaaaa1", "aaaaaaa2", "aaaaaaa3", "aaaaaaa4", "aaaaaaa5", "aaaaaaa6"})
        fs::copy_file(example("sailer.hud"), folder / (std::string(name) + ".hud"));
    EXPECT_EQ(run("FO{Snap list}{Right}{Right}{Right}{Right}{Right}{Right}{Snap last}{Enter}{Snap opened}"), 2);
    for (const char* shot : {"list", "last"}) {
        std::istringstream rows(snap(shot));
        int r = 0;
        for (std::string line; std::getline(rows, line); ++r) {
            if (r == 1) {
                EXPECT_EQ(line.find_first_not_of(' ', 20), std::string::npos) << shot << ": " << line;
            }
            if (r == 2) {
                EXPECT_EQ(line.substr(22, 30), LISTING_HEADING) << shot;
            }
            EXPECT_LE(line.size(), 79u) << shot << " row " << r << ": " << line;
        }
    }
    EXPECT_TRUE(has(snap("list"), "../       aaaaaaa1  aaaaaaa2  aaaaaaa3  aaaaaaa4  aaaaaa~")) << snap("list");
    EXPECT_EQ(hull.hull_name, "AAAAAAA5");
    EXPECT_FALSE(has(snap("opened"), LISTING_HEADING)) << snap("opened");
    EXPECT_FALSE(has(snap("opened"), "aaaaaaa1")) << snap("opened");
}

// A folder named like a hull file opens but cannot be read: Open says so and keeps the design.
TEST_F(FileRunSession, OpenOfAFolderNamedLikeAHullFileIsNotAccessible) {
    fs::create_directories(folder / "hollow.hud");
    EXPECT_EQ(run("FOhollow{Enter}{Snap message}", example("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("message"), FILE_NOT_ACCESSIBLE)) << snap("message");
    EXPECT_EQ(hull.hull_name, "TRAWLER");
    EXPECT_GT(hull.section_count, 0);
}

TEST_F(FileRunSession, EraseDeletesTheHullFileOfTheNameTyped) {
    fs::copy_file(example("trawler.hud"), folder / "old.hud");
    EXPECT_EQ(run("FE{Snap question}old{Enter}{Enter}"), 2);
    EXPECT_FALSE(fs::exists(folder / "old.hud"));
}

TEST_F(FileRunSession, AProgramThatRewritesTheHullFileLeavesItsContentLoaded) {
    fs::copy_file(example("sailer.hud"), folder / "boat.hud");
    const fs::path tool = folder / "rewrite tool.sh";
    write_file("rewrite tool.sh", "#!/bin/sh\ncp '" + example("trawler.hud") + "' \"$1\"\n");
    fs::permissions(tool, fs::perms::owner_all);
    Settings with_tool = settings;
    with_tool.run_programs = {{"&Rewrite", "\"" + tool.string() + "\"", 1, 1}};
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_tool));

    EXPECT_EQ(run("RR", (folder / "boat.hud").string()), 2);
    EXPECT_EQ(file_text(folder / "boat.hud"), file_text(example("trawler.hud")));
    EXPECT_EQ(hull.design_changed, 0);
    EXPECT_EQ(row(status_row()).substr(0, 10), "HULL: BOAT");
    const int lines = hull.total_line_count;
    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(example("trawler.hud")).ok);
    EXPECT_EQ(lines, hull.total_line_count);
}

}  // namespace

namespace {

TEST_F(FileRunSession, AProgramThatFailsIsReportedAndTheMenusComeBack) {
    Settings with_tools = settings;
    with_tools.run_programs = {{"&False", "/bin/false", 0, 0}, {"&Missing", "/no/such/program", 0, 0}};
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_tools));
    EXPECT_EQ(run("RF{Snap failed}{Wait 400}RM{Snap missing}"), 2);
    EXPECT_TRUE(has(snap("failed"), "PROGRAM ENDED WITH STATUS 1")) << snap("failed");
    EXPECT_TRUE(has(snap("missing"), "NOT ENOUGH MEMORY OR PROGRAM NOT FOUND")) << snap("missing");
    EXPECT_EQ(row(0), "File  Edit  View  Stat  Drag  Plate Tanks Run   Conf  Help");
    EXPECT_EQ(window_depth(), 0);
}

// What a program writes to standard output and standard error shows in a window when it ends,
// followed by "Press any key"; the hull file reaches it as one argument, shell characters and all.
TEST_F(FileRunSession, AProgramsOutputShowsInAWindowUntilAKey) {
    const fs::path hull_file = folder / "my boat $x;.hud";
    fs::copy_file(example("sailer.hud"), hull_file);
    write_file("talk.sh",
               "#!/bin/sh\nprintf 'arg=[%s]\\n' \"${1##*/}\"\necho 'to standard output'\n"
               "echo 'to standard error' >&2\necho 'output again'\n");
    fs::permissions(folder / "talk.sh", fs::perms::owner_all);
    write_file("fail.sh", "#!/bin/sh\necho 'no such boat' >&2\nexit 4\n");
    fs::permissions(folder / "fail.sh", fs::perms::owner_all);
    Settings with_tools = settings;
    with_tools.run_programs = {{"&Talk", (folder / "talk.sh").string(), 1, 0},
                               {"&Fail", (folder / "fail.sh").string(), 0, 0}};
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_tools));

    EXPECT_EQ(run("RT{Snap output}x{Snap after}RF{Snap failing}x{Snap failed}", hull_file.string()), 2);
    const std::string output = snap("output");
    const std::size_t arg = output.find("arg=[my boat $x;.hud]"), out = output.find("to standard output"),
                      err = output.find("to standard error"), again = output.find("output again"),
                      end = output.find(PROGRAM_OUTPUT_END);
    ASSERT_NE(arg, std::string::npos) << output;
    EXPECT_TRUE(arg < out && out < err && err < again && again < end && end != std::string::npos) << output;
    EXPECT_FALSE(has(snap("after"), "to standard")) << snap("after");
    EXPECT_FALSE(has(snap("after"), PROGRAM_OUTPUT_END)) << snap("after");
    // A program that fails: first what it said, then the failure.
    EXPECT_TRUE(has(snap("failing"), "no such boat")) << snap("failing");
    EXPECT_FALSE(has(snap("failing"), "PROGRAM ENDED WITH STATUS 4")) << snap("failing");
    EXPECT_TRUE(has(snap("failed"), "PROGRAM ENDED WITH STATUS 4")) << snap("failed");
    EXPECT_FALSE(has(snap("failed"), "no such boat")) << snap("failed");
}

}  // namespace

namespace {

// The Run menu's rows while it is open: its items start on row 2, one cell in from its frame.
std::vector<std::string> run_menu_rows(const std::string& grid) {
    std::vector<std::string> rows;
    std::istringstream in(grid);
    int r = 0;
    for (std::string line; std::getline(in, line); ++r) {
        if (r < 2) continue;
        const std::string item = line.size() > 1 ? line.substr(1, 17) : "";
        const std::size_t end = item.find_last_not_of(' ');
        if (end == std::string::npos) break;
        rows.push_back(item.substr(0, end + 1));
    }
    return rows;
}

// Each program touches a file of its own name in the session's folder.
RunProgram toucher(const std::string& entry, const std::string& file) {
    return {entry, "/usr/bin/touch " + file, 0, 0};
}

// The open pull-down follows the program table: after Delete program the later programs move up
// in it, and after Add program the new one is there, and each item runs its own program.
TEST_F(FileRunSession, TheOpenRunMenuShowsTheTableAfterAddAndDelete) {
    const struct {
        const char* name;
        std::string script;
        std::vector<std::string> shown;
    } cases[] = {
        // Delete program, the first one (One); then Kilo, now the second program.
        {"delete", "RD{Enter}{Snap menu}K", {"Add program", "Delete program", "Two", "Kilo"}},
        // Add program Kilo after One; then Kilo.
        {"add", "RA&kilo{Tab}/usr/bin/touch kilo{Enter}{Snap menu}K",
         {"Add program", "Delete program", "One", "Two", "Kilo"}},
    };
    for (const auto& c : cases) {
        reset_everything();
        install_process_runner(&spawn_process_runner());
        for (const char* made : {"one", "two", "kilo"}) fs::remove(folder / made);
        Settings with_tools = settings;
        with_tools.run_programs = {toucher("&One", "one"), toucher("&Two", "two")};
        if (std::string(c.name) == "delete") with_tools.run_programs.push_back(toucher("&Kilo", "kilo"));
        write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_tools));

        EXPECT_EQ(run(c.script), 2) << c.name;
        EXPECT_EQ(run_menu_rows(snap("menu")), c.shown) << c.name << "\n" << snap("menu");
        EXPECT_TRUE(fs::exists(folder / "kilo")) << c.name;
        EXPECT_FALSE(fs::exists(folder / "one")) << c.name;
        EXPECT_FALSE(fs::exists(folder / "two")) << c.name;
    }
}

}  // namespace

namespace {

// The pull-down drawn again after Delete program keeps one item highlighted: the one chosen.
TEST_F(FileRunSession, TheRunMenuDrawnAgainHighlightsOnlyTheItemChosen) {
    Settings with_tools = settings;
    with_tools.run_programs = {toucher("&One", "one"), toucher("&Two", "two")};
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_tools));
    EXPECT_EQ(run("RD{Enter}"), 2);
    const Framebuffer& f = screen->frame;
    const int cell_w = f.width() / f.text_columns, cell_h = f.height() / f.text_rows;
    // A highlighted item fills its cells with the highlight colour; the menu's blank row below the
    // items shows the window's own background.
    const uint8_t background = f.pixel(cell_w + 1, 5 * cell_h + 1);
    std::vector<int> highlighted;
    for (int r = 2; r <= 4; ++r)
        if (f.pixel(cell_w + 1, r * cell_h + 1) != background) highlighted.push_back(r);
    EXPECT_EQ(highlighted, std::vector<int>{3});  // Delete program
    EXPECT_EQ(row(4).substr(1), "Two");
}

}  // namespace

namespace {

// The command field takes all 127 characters the setting holds, showing the end of what is typed
// as it fills; one more is refused with its reason, not cut short without a word.
TEST_F(FileRunSession, AddProgramTakesTheWholeCommandAndSaysWhenOneIsTooLong) {
    const std::string name = std::string(100, 'k') + "end_of_name_";  // with "/usr/bin/touch ", 127
    EXPECT_EQ(run("RA&long{Tab}/usr/bin/touch " + name + "{Snap field}{Enter}L"), 2);
    EXPECT_TRUE(has(snap("field"), "end_of_name_")) << snap("field");
    EXPECT_TRUE(fs::exists(folder / name));

    reset_everything();
    EXPECT_EQ(run("RA&long{Tab}/usr/bin/touch " + name + "x{Enter}{Snap refused}{Wait 400}{Snap menu}"), 2);
    EXPECT_TRUE(has(snap("refused"), "PROGRAM TOO LONG")) << snap("refused");
    EXPECT_EQ(run_menu_rows(snap("menu")), (std::vector<std::string>{"Add program", "Delete program"}))
        << snap("menu");
}

}  // namespace
