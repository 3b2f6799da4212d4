// File > Open, Rename, Erase and dYnamic waterline with a scripted user over a temporary folder.
#include <gtest/gtest.h>

#include "core/hull_file.h"
#include "core/new_hull.h"
#include "core/waterline_file.h"
#include "scripted_commands.h"
#include "support/hull_snapshot.h"
#include "ui/file_open_commands.h"
#include "ui/waterline_command.h"

namespace fs = std::filesystem;

namespace {

// Fixture for File menu commands run without a person at the keyboard. As the tests use them,
// answers holds replies for the dialog boxes in order, chosen_names holds names the chooser hands
// back, and boxes, chooser_calls and messages record what each command showed.
class FileOpenCommands : public ScriptedCommands {
protected:
    void SetUp() override {
        ScriptedCommands::SetUp();
        // Rename and the waterline command take bare names, and the tests expect those names to
        // resolve inside the temporary folder, as with "old" finding folder/old.hud below.
        settings.hull_directory = folder.string();
    }
    // Example hulls are only read from NAVILUNE_EXAMPLES; place copies them so a test can rename
    // or erase its own copy.
    fs::path example(const char* name) { return fs::path(NAVILUNE_EXAMPLES) / name; }
    // A copy of an example hull in the folder under a name of our choosing.
    fs::path place(const char* example_name, const std::string& as) {
        // std::filesystem::copy_file with default options throws if the target already exists, so
        // each name can be placed only once per test.
        fs::copy_file(example(example_name), folder / as);
        return folder / as;
    }
    // Reply for the two-field Rename dialog: field 0 takes the old name and field 1 the new one.
    static Answer names(const std::string& from, const std::string& to) {
        return with([=](std::span<const DialogField> f) {
            field<std::string>(f, 0) = from;
            field<std::string>(f, 1) = to;
        });
    }
    // Reply for a one-field dialog, used below for the waterline file name.
    static Answer name(const std::string& text) {
        return with([=](std::span<const DialogField> f) { field<std::string>(f, 0) = text; });
    }
};

TEST_F(FileOpenCommands, OpenReadsTheChosenFileWhateverTheCaseOfItsExtension) {
    place("trawler.hud", "TRAWLER.HUD");
    // The chosen name differs from the file on disk only in the case of its extension.
    chosen_names = {(folder / "TRAWLER.hud").string()};
    file_open();
    ASSERT_EQ(chooser_calls.size(), 1u);
    EXPECT_EQ(chooser_calls[0].column, 1);
    EXPECT_EQ(chooser_calls[0].row, 4);
    EXPECT_TRUE(chooser_calls[0].list);
    EXPECT_TRUE(messages.empty());
    EXPECT_GT(hull.section_count, 0);
    EXPECT_EQ(hull.hull_name, "TRAWLER");
    // The path kept is the name as it is on disk, not as it was chosen.
    EXPECT_EQ(fs::path(hull.hull_path), folder / "TRAWLER.HUD");
    EXPECT_EQ(hull.design_changed, 0);
}

TEST_F(FileOpenCommands, OpenAsksBeforeReplacingAChangedDesign) {
    ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
    hull.design_changed = 1;
    const auto before = hull_file_test::snapshot();
    place("planing.hud", "planing.hud");
    // With an unsaved change, the question box comes before the chooser, so cancel stops the
    // command before any name is taken.
    answers = {cancel()};
    chosen_names = {(folder / "planing.hud").string()};
    file_open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts, (std::vector<std::string>{"0104", "The design has been changed.", "       Are you sure?", ""}));
    EXPECT_TRUE(chooser_calls.empty());
    EXPECT_EQ(hull_file_test::snapshot(), before);

    // The chooser was never reached on the first call, so chosen_names still holds the planing
    // path for this call.
    answers = {ok()};
    file_open();
    EXPECT_EQ(hull.hull_name, "PLANING");
    EXPECT_EQ(hull.design_changed, 0);
}

TEST_F(FileOpenCommands, OpenOfAFileThatIsNotThereKeepsTheDesign) {
    ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
    const auto before = hull_file_test::snapshot();
    // One chosen name is used per call: the missing file first, then a blank name.
    chosen_names = {(folder / "missing.hud").string(), ""};
    file_open();
    EXPECT_EQ(messages, std::vector<std::string>{FILE_NOT_ACCESSIBLE});
    EXPECT_EQ(hull_file_test::snapshot(), before);
    EXPECT_EQ(hull.hull_name, "SAILER");
    file_open();  // a blank name: nothing at all
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(hull_file_test::snapshot(), before);
}

TEST_F(FileOpenCommands, RenameGivesAHullFileANewName) {
    place("sailer.hud", "old.hud");
    // Neither name carries an extension, so ".hud" is added to both, and the new name may contain
    // a space.
    answers = {names("old", "new one")};
    file_rename();
    EXPECT_EQ(boxes[0].texts[0], "0107");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(folder / "old.hud"));
    EXPECT_EQ(slurp(folder / "new one.hud"), slurp(example("sailer.hud")));
}

TEST_F(FileOpenCommands, RenameFindsTheFileWhateverTheCaseOfItsExtension) {
    place("sailer.hud", "OLD.HUD");
    // OLD finds OLD.HUD, but the new file is written with a lower-case ".hud".
    answers = {names("OLD", "renamed")};
    file_rename();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(fs::exists(folder / "renamed.hud"));
    EXPECT_FALSE(fs::exists(folder / "OLD.HUD"));
}

TEST_F(FileOpenCommands, RenameNeverReplacesAnExistingFile) {
    place("sailer.hud", "a.hud");
    place("trawler.hud", "b.hud");
    place("planing.hud", "C.HUD");
    // The second and third attempts differ from C.HUD only in the case of the extension, and the
    // third gives the extensions itself. Both are refused, so the check ignores extension case,
    // and an extension already typed is not added again, or "C.hud.hud" would have been free.
    answers = {names("a", "b"), names("a", "C"), names("a.hud", "C.hud")};
    file_rename();
    file_rename();
    file_rename();
    EXPECT_EQ(messages, std::vector<std::string>(3, RENAME_TARGET_EXISTS));
    EXPECT_EQ(slurp(folder / "a.hud"), slurp(example("sailer.hud")));
    EXPECT_EQ(slurp(folder / "b.hud"), slurp(example("trawler.hud")));
    EXPECT_EQ(slurp(folder / "C.HUD"), slurp(example("planing.hud")));
}

TEST_F(FileOpenCommands, RenameChangingOnlyTheExtensionsCaseIsAllowed) {
    place("sailer.hud", "boat.hud");
    // Renaming a file to itself with only the extension's case changed is not treated as the
    // existing target refused above.
    answers = {names("boat", "boat.HUD")};
    file_rename();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(fs::exists(folder / "boat.HUD"));
    EXPECT_FALSE(fs::exists(folder / "boat.hud"));
}

TEST_F(FileOpenCommands, RenameOfNothingFailsAndBlankNamesDoNothing) {
    fs::create_directories(folder / "sub.hud");
    // Five calls: a missing source and a folder named sub.hud each fail with RENAME_FAILED, while
    // a blank old name, a blank new name and cancel end quietly, which gives exactly two messages.
    answers = {names("missing", "x"), names("sub", "x"), names("  ", "x"), names("a", ""), cancel()};
    for (int k = 0; k < 5; ++k) file_rename();
    EXPECT_EQ(messages, std::vector<std::string>(2, RENAME_FAILED));
    EXPECT_TRUE(fs::is_directory(folder / "sub.hud"));
    EXPECT_FALSE(fs::exists(folder / "x.hud"));
}

TEST_F(FileOpenCommands, TheDesignFollowsItsRenamedFile) {
    const fs::path old = place("sailer.hud", "mine.hud");
    ASSERT_TRUE(load_hull_file(old).ok);
    answers = {names("mine", "yours")};
    file_rename();
    EXPECT_EQ(fs::path(hull.hull_path), folder / "yours.hud");
    // The hull name follows the new file name upper-cased, as "yours" gives "YOURS".
    EXPECT_EQ(hull.hull_name, "YOURS");
}

TEST_F(FileOpenCommands, EraseOfANameWithoutExtensionDeletesThatHullFile) {
    place("sailer.hud", "boat.hud");
    // A file named exactly "boat" sits beside boat.hud, so the test can tell which one Erase
    // removes.
    place("sailer.hud", "boat");
    chosen_names = {(folder / "boat").string()};
    answers = {ok()};
    file_erase();
    ASSERT_EQ(chooser_calls.size(), 1u);
    EXPECT_EQ(chooser_calls[0].row, 8);
    EXPECT_FALSE(chooser_calls[0].show);
    ASSERT_EQ(boxes.size(), 1u);
    // The question names boat.hud although "boat" was chosen, and only that file is deleted.
    EXPECT_EQ(boxes[0].texts, (std::vector<std::string>{"0106", "Delete boat.hud?", ""}));
    EXPECT_FALSE(fs::exists(folder / "boat.hud"));
    EXPECT_TRUE(fs::exists(folder / "boat"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileOpenCommands, EraseAsksFirstAndSaysWhenItCannotDelete) {
    place("sailer.hud", "KEEP.HUD");
    fs::create_directories(folder / "dir.hud");
    chosen_names = {(folder / "KEEP.hud").string(), (folder / "dir.hud").string(), (folder / "gone.hud").string(),
                    ""};
    // Four erase calls use three answers, because the blank name in the fourth call asks nothing.
    answers = {cancel(), ok(), ok()};
    file_erase();  // declined
    // The question shows the name on disk, KEEP.HUD, not the chosen KEEP.hud.
    EXPECT_EQ(boxes.back().texts[1], "Delete KEEP.HUD?");
    EXPECT_TRUE(fs::exists(folder / "KEEP.HUD"));
    file_erase();  // a folder is no hull file
    file_erase();  // nothing of that name
    EXPECT_TRUE(fs::is_directory(folder / "dir.hud"));
    EXPECT_EQ(messages, std::vector<std::string>(2, CANNOT_DELETE_FILE));
    file_erase();  // a blank name ends at once
    EXPECT_EQ(boxes.size(), 3u);
}

class WaterlineCommand : public FileOpenCommands {
protected:
    void SetUp() override {
        FileOpenCommands::SetUp();
        NewHullDimensions d = default_new_hull_dimensions(0);
        d.lines = 3;
        // build_new_hull is expected to return 1 for these default dimensions with lines set to 3.
        ASSERT_EQ(build_new_hull(d), 1);
    }
};

TEST_F(WaterlineCommand, AFileOfPairsIsReadAndLaidOnTheSections) {
    // Pairs of x and value, given out of order and with x 10 twice. Only three are counted, and
    // the expected line below has value 0.2 at x 10, so the first pair for x 10 is kept and 0.9 is
    // dropped. The points (0, 0.1), (10, 0.2) and (20, 0.3) all lie on 0.1 + 0.01x.
    write(folder / "wave.txt", "20 0.3\n0 0.1\n10 0.2\n10 0.9\n");
    answers = {name("wave.txt")};
    file_dynamic_waterline();
    EXPECT_EQ(boxes[0].texts, (std::vector<std::string>{"0109", "Enter waterline file name", "[                       ]", ""}));
    EXPECT_EQ(messages, std::vector<std::string>{"3 values read"});
    // The pairs lie on a straight line, so the natural spline is that line.
    for (int k = 0; k < hull.section_count; ++k)
        EXPECT_NEAR(hull.waterline_offset[k], 0.1f + 0.01f * hull.section_x[k], 1e-5f) << k;
}

TEST_F(WaterlineCommand, StillWaterAgainAndFilesThatChangeNothing) {
    write(folder / "one.txt", "5 0.4\n");
    // Both pairs are on one line, so pairs are separated by whitespace rather than by line breaks.
    write(folder / "wave.txt", "0 0.1 20 0.3");
    // Only the first three offsets are compared in each step.
    const auto offsets = [] { return std::vector<float>(hull.waterline_offset.begin(), hull.waterline_offset.begin() + 3); };
    const struct {
        Answer answer;
        std::vector<float> after;
        const char* message;
    } steps[] = {
        {name((folder / "wave.txt").string()), {}, "2 values read"},
        {name("one.txt"), {}, WATERLINE_UNREADABLE},
        {name("missing.txt"), {}, FILE_NOT_ACCESSIBLE},
        {name("NONE"), {0, 0, 0}, nullptr},
        {name("wave.txt"), {}, "2 values read"},
        {name("   "), {0, 0, 0}, nullptr},
        {name("wave.txt"), {}, "2 values read"},
        {cancel(), {0, 0, 0}, nullptr},
    };
    // The offsets after the previous step, which a failed read must leave as they were.
    std::vector<float> last;
    for (const auto& s : steps) {
        messages.clear();
        answers = {s.answer};
        file_dynamic_waterline();
        EXPECT_EQ(messages, s.message ? std::vector<std::string>{s.message} : std::vector<std::string>{});
        // Steps with an after list must show exactly those offsets. Failure messages must leave
        // the previous offsets. A successful read must give offsets that are not all zero. "NONE",
        // a blank name and cancel each reset all three offsets to zero without any message.
        if (!s.after.empty()) EXPECT_EQ(offsets(), s.after);
        else if (s.message != std::string("2 values read")) EXPECT_EQ(offsets(), last) << s.message;
        else EXPECT_NE(offsets(), std::vector<float>(3, 0.0f));
        last = offsets();
    }
}

TEST_F(WaterlineCommand, WithoutADesignNothingIsAsked) {
    // With no design loaded, the command shows no dialog box at all.
    clear_design();
    file_dynamic_waterline();
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
