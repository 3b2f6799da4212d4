// The Run menu with a scripted user and real programs: adding and deleting programs, running one
// with and without the hull file, failures reported, the hull file read back on return.
#include <gtest/gtest.h>

#include "core/hull_file.h"
#include "core/new_hull.h"
#include "platform/process.h"
#include "scripted_commands.h"
#include "support/hull_snapshot.h"
#include "ui/command_tree.h"
#include "ui/file_open_commands.h"
#include "ui/new_hull_command.h"
#include "ui/run_commands.h"
#include "ui/waterline_command.h"

namespace fs = std::filesystem;

namespace {

// Installs the spawning runner so Run-menu entries start real programs. TearDown removes it before
// the base class deletes the folder.
class RunCommands : public ScriptedCommands {
protected:
    void SetUp() override {
        ScriptedCommands::SetUp();
        install_process_runner(&spawn_process_runner());
    }
    void TearDown() override {
        install_process_runner(nullptr);
        ScriptedCommands::TearDown();
    }
    // Fills the fields in the order the add-program dialog binds them: menu entry, command, the
    // add-hull-file flag and the reopen flag. It then answers OK.
    static Answer program(const std::string& name, const std::string& command, int16_t add = 0, int16_t reopen = 0) {
        return with([=](std::span<const DialogField> f) {
            field<std::string>(f, 0) = name;
            field<std::string>(f, 1) = command;
            field<int16_t>(f, 2) = add;
            field<int16_t>(f, 3) = reopen;
        });
    }
    // A shell script made for the test, run as a program of its own.
    fs::path script(const std::string& name, const std::string& body) {
        // Written with a "#!/bin/sh" first line and owner permissions so the test can run it
        // directly by its path. The per-test folder has blanks in its name, so the path needs
        // quoting.
        const fs::path p = folder / name;
        write(p, "#!/bin/sh\n" + body + "\n");
        fs::permissions(p, fs::perms::owner_all);
        return p;
    }
    // The double quotes keep a path with blanks as one word on the program's command line.
    static std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }
    // A design of our own saved in a folder whose name has blanks in it.
    fs::path saved_design(const std::string& name = "my hull") {
        fs::create_directories(folder / "my boats");
        // Builds a default hull and saves it. EXPECT rather than ASSERT is used because this
        // helper returns a value.
        NewHullDimensions d = default_new_hull_dimensions(1);
        EXPECT_EQ(build_new_hull(d), 1);
        const fs::path p = folder / "my boats" / (name + ".hud");
        EXPECT_TRUE(save_hull_file(p).ok);
        return p;
    }
};

TEST_F(RunCommands, AddProgramAppendsItWithItsEntryInMenuCase) {
    // The entry and the command are both trimmed. The entry is put in menu case: its letters are
    // lowered and the letter after the ampersand is raised, as the two run_menu_entry checks also
    // show.
    answers = {program(" my &fAIR tool ", "  /usr/bin/fair -v ", 1, 1)};
    run_add_program();
    EXPECT_EQ(boxes[0].texts, add_program_dialog().texts);
    EXPECT_EQ(boxes[0].texts[1], "&Menu entry         [                 ]");
    ASSERT_EQ(settings.run_programs.size(), 1u);
    EXPECT_EQ(settings.run_programs[0].name, "my &Fair tool");
    EXPECT_EQ(settings.run_programs[0].command, "/usr/bin/fair -v");
    EXPECT_EQ(settings.run_programs[0].add_hull_file, 1);
    EXPECT_EQ(settings.run_programs[0].reopen, 1);
    // Entries 0 and 1 of the Run menu are add and delete, so program k sits at entry k + 2.
    EXPECT_EQ(pull_down_menu(RUN_MENU).entries[2].text, "my &Fair tool");
    EXPECT_EQ(run_menu_entry("&PLOT"), "&Plot");
    EXPECT_EQ(run_menu_entry("SHOW &ALL"), "show &All");
}

TEST_F(RunCommands, TheEighthProgramIsTheLastAccepted) {
    // Eight programs fill every slot without a message.
    for (int k = 0; k < 8; ++k) answers.push_back(program("&p" + std::to_string(k), "true"));
    for (int k = 0; k < 8; ++k) run_add_program();
    EXPECT_EQ(settings.run_programs.size(), 8u);
    EXPECT_TRUE(messages.empty());
    answers = {program("&ninth", "true")};
    run_add_program();
    EXPECT_EQ(settings.run_programs.size(), 8u);
    EXPECT_EQ(messages, std::vector<std::string>{RUN_MENU_FULL});
    // The full menu is reported before any dialog is shown, so the count of boxes stays at the
    // eight from the first round.
    EXPECT_EQ(boxes.size(), 8u);  // the ninth is refused before its dialog
}

TEST_F(RunCommands, EntriesThatCouldNotBeKeptAreRefused) {
    answers = {program("", "true"), program("&x", "  "), program("&seventeen chars!", "true"),
               program("&x", std::string(128, 'a')), program("&x", "true", 0, 0)};
    // The fifth answer becomes Cancel. That dialog ends with no program and no message, so only
    // four messages are expected for the five calls.
    answers.back() = cancel();
    for (int k = 0; k < 5; ++k) run_add_program();
    EXPECT_EQ(messages, (std::vector<std::string>{RUN_ENTRY_MISSING, RUN_ENTRY_MISSING, RUN_ENTRY_TOO_LONG,
                                                  RUN_COMMAND_TOO_LONG}));
    EXPECT_TRUE(settings.run_programs.empty());
    // An entry of 16 characters, counting the ampersand, and a command of 127 characters are
    // accepted; each is one short of the lengths refused above.
    answers = {program("&sixteen chars!!", std::string(127, 'a'))};
    run_add_program();
    EXPECT_EQ(settings.run_programs.size(), 1u);
}

TEST_F(RunCommands, DeleteProgramRemovesTheOneChosenAndTheRestMoveUp) {
    settings.run_programs = {{"&One", "a", 0, 0}, {"&Two", "b", 0, 0}, {"t&Hree", "c", 0, 0}};
    // The second answer, -1, is Escape for the second delete.
    popup_answers = {1, -1};
    run_delete_program();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].column, 2);
    EXPECT_EQ(popups[0].row, 8);
    // The popup sits at column 2, row 8. The first item is padded with 13 blanks and the others
    // are listed as they are.
    EXPECT_EQ(popups[0].items, (MenuItems{"&One" + std::string(13, ' '), "&Two", "t&Hree"}));
    ASSERT_EQ(settings.run_programs.size(), 2u);
    EXPECT_EQ(settings.run_programs[1].name, "t&Hree");
    // After "&Two" is removed, "t&Hree" moves up to program 1, which is Run-menu entry 3.
    EXPECT_EQ(pull_down_menu(RUN_MENU).entries[3].text, "t&Hree");
    run_delete_program();  // Escape
    EXPECT_EQ(settings.run_programs.size(), 2u);
}

TEST_F(RunCommands, ProgramsThatFailAreReportedAndTheScreenIsSetUpAgain) {
    const struct {
        std::string command;
        std::vector<std::string> messages;
    } cases[] = {
        {"/bin/true", {}},
        {"true", {}},
        {"/bin/false", {"PROGRAM ENDED WITH STATUS 1"}},
        {"/bin/sh -c \"exit 3\"", {"PROGRAM ENDED WITH STATUS 3"}},
        {"/bin/sh -c \"kill -9 $$\"", {"PROGRAM ENDED BY SIGNAL 9"}},
        {"/no/such/program", {CANNOT_RUN_PROGRAM}},
    };
    // The cases cover a success by full path, a success found by name alone, a nonzero status, a
    // death by signal and a program that cannot be started. restart_flag is set in each case,
    // failures included.
    for (const auto& c : cases) {
        settings.run_programs = {{"&Tool", c.command, 0, 0}};
        messages.clear();
        restart_flag = false;
        // Calls the handler of Run-menu entry 2, which is program 0's slot.
        pull_down_menu(RUN_MENU).entries[2].handler();
        EXPECT_EQ(messages, c.messages) << c.command;
        EXPECT_TRUE(restart_flag) << c.command;
    }
}

TEST_F(RunCommands, TheHullFileIsSavedFirstAndPassedAsOneArgument) {
    const fs::path hull_file = saved_design();
    // An unsaved edit, flagged as a change, so the run has to save before starting the tool.
    hull.y_offset[0][1] = 2.5f;  // an edit not yet saved
    hull.design_changed = 1;
    const fs::path out = folder / "argument.txt";
    // The script writes its argument count and first argument. The hull's folder "my boats" has a
    // blank, so "1|path" proves the path arrived as one argument.
    const fs::path tool = script("show arg.sh", "printf '%s|%s' \"$#\" \"$1\" > " + quoted(out));
    settings.run_programs = {{"&Show", quoted(tool), 1, 0}};
    run_user_program(0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(slurp(out), "1|" + hull_file.string());
    EXPECT_EQ(hull.design_changed, 0);
    reset_hull_for_tests();
    // Reloading from disk shows that the unsaved 2.5 was written before the program ran.
    ASSERT_TRUE(load_hull_file(hull_file).ok);
    EXPECT_EQ(hull.y_offset[0][1], 2.5f);
}

TEST_F(RunCommands, WithoutAHullFileOrTheFlagNoArgumentIsPassed) {
    const fs::path out = folder / "count.txt";
    const fs::path tool = script("count.sh", "printf '%s' \"$#\" > " + quoted(out));
    settings.run_programs = {{"&Count", quoted(tool), 1, 0}, {"c&Ount", quoted(tool), 0, 0}};
    // The add flag is set, but no hull file exists yet, so no argument is passed.
    run_user_program(0);  // no hull file
    EXPECT_EQ(slurp(out), "0");
    saved_design();
    run_user_program(1);  // a hull file, but not asked for
    EXPECT_EQ(slurp(out), "0");
}

TEST_F(RunCommands, AProgramThatRewritesTheHullFileIsReadBackOnReturn) {
    const fs::path hull_file = saved_design();
    // The tool copies the example trawler over its argument, the hull file. The reopen flag then
    // makes the program read that file back.
    const fs::path tool = script("rewrite.sh", "cp " + quoted(fs::path(NAVILUNE_EXAMPLES) / "trawler.hud") + " \"$1\"");
    settings.run_programs = {{"&Rewrite", quoted(tool), 1, 1}};
    hull.design_changed = 1;
    run_user_program(0);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(hull.design_changed, 0);
    // The state after the run equals a fresh load of the trawler. No question box appears because
    // the save before the run had already cleared design_changed.
    const auto after = hull_file_test::snapshot();
    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(fs::path(NAVILUNE_EXAMPLES) / "trawler.hud").ok);
    EXPECT_EQ(after, hull_file_test::snapshot());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RunCommands, AFailedSaveRunsNothing) {
    const fs::path hull_file = saved_design();
    // When the save fails, the tool must not start. restart_flag stays false, the hull is
    // unchanged and design_changed is still 1.
    fs::remove_all(hull_file.parent_path());  // the folder is gone: the save cannot be written
    hull.design_changed = 1;
    const fs::path marker = folder / "ran.txt";
    const fs::path tool = script("mark.sh", "touch " + quoted(marker));
    settings.run_programs = {{"&Mark", quoted(tool), 1, 1}};
    const auto before = hull_file_test::snapshot();
    run_user_program(0);
    EXPECT_EQ(messages, std::vector<std::string>{CANNOT_WRITE_FILE});
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(restart_flag);
    EXPECT_EQ(hull_file_test::snapshot(), before);
    EXPECT_EQ(hull.design_changed, 1);
}

TEST_F(RunCommands, ReopeningAsksBeforeThrowingAwayUnsavedEdits) {
    const fs::path hull_file = saved_design();
    // No argument is passed here (add flag 0), so the script names the hull file itself.
    const fs::path tool = script("rewrite.sh", "cp " + quoted(fs::path(NAVILUNE_EXAMPLES) / "trawler.hud") + " " +
                                                   quoted(hull_file));
    settings.run_programs = {{"&Rewrite", quoted(tool), 0, 1}};
    hull.y_offset[0][1] = 2.5f;
    hull.design_changed = 1;
    // The first run meets the reopen question and cancels it. The second run answers OK.
    answers = {cancel(), ok()};
    run_user_program(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts, reopen_changed_question().texts);
    EXPECT_EQ(hull.y_offset[0][1], 2.5f);  // kept
    hull.design_changed = 1;
    run_user_program(0);
    // After OK, the file is re-read: design_changed is cleared and the unsaved 2.5 is gone.
    EXPECT_EQ(hull.design_changed, 0);
    EXPECT_EQ(hull.hull_name, "MY HULL");
    EXPECT_NE(hull.y_offset[0][1], 2.5f);
}

TEST_F(RunCommands, AHullFileThatVanishedCannotBeReopened) {
    const fs::path hull_file = saved_design();
    // The script deletes the hull file. Reopening then fails with CANNOT_REOPEN, and the hull in
    // memory is left as it was.
    const fs::path tool = script("remove.sh", "rm \"$1\"");
    settings.run_programs = {{"&Remove", quoted(tool), 1, 1}};
    const auto before = hull_file_test::snapshot();
    run_user_program(0);
    EXPECT_EQ(messages, std::vector<std::string>{CANNOT_REOPEN});
    EXPECT_EQ(hull_file_test::snapshot(), before);
}

}  // namespace

namespace {

TEST(FileAndRunWiring, TheMenuItemsCallTheirCommands) {
    reset_hull_for_tests();
    const struct {
        int title, item;
        CommandHandler handler;
    } wired[] = {
        {FILE_MENU, 0, file_new},    {FILE_MENU, 1, file_open},   {FILE_MENU, 4, file_rename},
        {FILE_MENU, 5, file_erase},  {FILE_MENU, 6, file_dynamic_waterline},
        {RUN_MENU, 0, run_add_program}, {RUN_MENU, 1, run_delete_program},
    };
    // Each File and Run item listed must hold exactly its command's handler. The entry text is
    // printed on a mismatch.
    for (const auto& w : wired)
        EXPECT_EQ(pull_down_menu(w.title).entries[std::size_t(w.item)].handler, w.handler)
            << pull_down_menu(w.title).entries[std::size_t(w.item)].text;
    for (int k = 0; k < MAX_RUN_PROGRAMS; ++k) {
        EXPECT_EQ(pull_down_menu(RUN_MENU).entries[std::size_t(k + 2)].handler, run_program_handler(k));
        // Each program slot gets its own handler, distinct from every earlier slot's, so each
        // entry runs its own program.
        for (int j = 0; j < k; ++j) EXPECT_NE(run_program_handler(k), run_program_handler(j));
    }
}

}  // namespace
