// What a save may write over, seen as the user sees it: a read-only hull is asked about, a hull
// reached through a link is saved where the link leads, and save As names that are no file's.
#include <sys/stat.h>

#include "core/hull_file.h"
#include "core/safe_write.h"
#include "shell/session.h"
#include "ui/file_commands.h"

namespace {

class FileSafety : public Session {};

// Conf > Extra drawing points changes what the file holds; F2 saves it.
constexpr const char* CHANGE_AND_SAVE = "CEL3{Enter}{Esc}{Esc}{F2}";

TEST_F(FileSafety, F2OverAReadOnlyHullAsksAndTheFileStaysReadOnly) {
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "written over" : "kept");
        reset_everything();
        const fs::path path = folder / "boat.hud";
        fs::remove(path);
        fs::copy_file(example("planing.hud"), path);
        ::chmod(path.c_str(), 0444);
        const std::string before = file_text(path);
        EXPECT_EQ(run(std::string(CHANGE_AND_SAVE) + "{Snap ask}" + (agree ? "{Enter}" : "{Esc}"), "boat.hud"), 2);
        EXPECT_TRUE(has(snap("ask"), READ_ONLY_QUESTION)) << snap("ask");
        EXPECT_EQ(file_text(path) == before, !agree);
        EXPECT_EQ(hull.design_changed, agree ? 0 : 1);
        EXPECT_TRUE(is_read_only_file(path));
    }
}

TEST_F(FileSafety, AHullOpenedThroughALinkIsSavedWhereItLeads) {
    fs::create_directory(folder / "hulls");
    fs::copy_file(example("planing.hud"), folder / "hulls" / "planing.hud");
    fs::create_symlink("hulls/planing.hud", folder / "boat.hud");
    EXPECT_EQ(run(CHANGE_AND_SAVE, "boat.hud"), 2);
    EXPECT_TRUE(fs::is_symlink(folder / "boat.hud")) << "the link stays";
    EXPECT_EQ(file_text(folder / "hulls" / "planing.hud"), write_hull_text()) << "the linked hull is saved";
}

TEST_F(FileSafety, SaveAsTrimsTheNameAndRefusesNamesOfNoFile) {
    const struct {
        const char* typed;
        const char* message;  // or nullptr when saved
        const char* saved;    // the file written, relative to the folder
    } cases[] = {
        {"  other  ", nullptr, "other.hud"},
        {"sub/other", nullptr, "sub/other.hud"},
        {".", "NOT A FILE NAME", nullptr},
        {"..", "NOT A FILE NAME", nullptr},
        {"sub/", "NOT A FILE NAME", nullptr},
        {"nowhere/other", "NO SUCH FOLDER:", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reset_everything();
        fs::remove_all(folder / "sub");
        fs::create_directory(folder / "sub");
        fs::remove(folder / "other.hud");
        fs::copy_file(example("planing.hud"), folder / "boat.hud", fs::copy_options::overwrite_existing);
        EXPECT_EQ(run(std::string("FA") + c.typed + "{Enter}{Snap said}", "boat.hud"), 2);
        if (c.message) {
            EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
            EXPECT_FALSE(fs::exists(folder / "other.hud"));
            EXPECT_TRUE(fs::is_empty(folder / "sub"));
        } else {
            EXPECT_TRUE(fs::is_regular_file(folder / c.saved));
            EXPECT_EQ(file_text(folder / c.saved), write_hull_text());
        }
    }
}

}  // namespace
