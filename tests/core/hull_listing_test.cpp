// The hull data directory's listing: folders first, hull files in any case of the extension,
// alphabetical order, ".." and the root, and the paths that typed names stand for.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "core/hull_listing.h"

namespace fs = std::filesystem;

namespace {

class HullListing : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("navilune_listing_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    void touch(const std::string& name) { std::ofstream(folder / name) << "x"; }
    void mkdir(const std::string& name) { fs::create_directories(folder / name); }
    fs::path folder;
};

TEST_F(HullListing, FoldersThenHullFilesEachAlphabeticalWithoutCase) {
    for (const char* f : {"b.hud", "A.HUD", "c.Hud", "notes.txt", "x.hud.bak", "long name with spaces.hud", ".hud"})
        touch(f);
    for (const char* d : {"zeta", "Alpha", ".hidden", "dir.hud"}) mkdir(d);
    const std::vector<ListingEntry> expected{
        {"..", true},   {"Alpha", true}, {"dir.hud", true}, {"zeta", true},
        {"A", false},   {"b", false},    {"c", false},      {"long name with spaces", false},
    };
    EXPECT_EQ(list_hull_directory(folder), expected);
}

TEST_F(HullListing, NamesDifferingOnlyInTheExtensionsCaseListOnce) {
    touch("boat.hud");
    touch("boat.HUD");
    touch("Boat.hud");
    const std::vector<ListingEntry> expected{{"..", true}, {"Boat", false}, {"boat", false}};
    EXPECT_EQ(list_hull_directory(folder), expected);
}

TEST_F(HullListing, AFolderThatCannotBeReadListsOnlyTheWayUp) {
    const std::vector<ListingEntry> expected{{"..", true}};
    EXPECT_EQ(list_hull_directory(folder / "missing"), expected);
}

TEST_F(HullListing, TheWayUpStopsAtTheRoot) {
    EXPECT_TRUE(is_root_folder("/"));
    EXPECT_FALSE(is_root_folder(folder));
    EXPECT_EQ(parent_folder("/"), fs::path("/"));
    EXPECT_EQ(parent_folder("/tmp"), fs::path("/"));
    EXPECT_EQ(parent_folder(folder / "sub"), folder);
    EXPECT_EQ(parent_folder((folder / "sub").string() + "/"), folder);
    const auto root = list_hull_directory("/");
    EXPECT_TRUE(root.empty() || root.front().name != "..");
}

TEST_F(HullListing, ABlankDirectorySettingIsTheCurrentFolder) {
    EXPECT_EQ(hull_folder(""), fs::path("."));
    EXPECT_EQ(hull_folder("   "), fs::path("."));
    EXPECT_EQ(hull_folder("/boats"), fs::path("/boats"));
}

TEST_F(HullListing, TypedNamesStandForHullFilesInTheFolder) {
    touch("UPPER.HUD");
    touch("both.hud");
    touch("both.HUD");
    const struct {
        const char* typed;
        fs::path expected;
    } cases[] = {
        {"new", folder / "new.hud"},           // a new file gets ".hud"
        {"UPPER", folder / "UPPER.HUD"},       // the file there, whatever the case of its extension
        {"UPPER.hud", folder / "UPPER.HUD"},
        {"both", folder / "both.hud"},         // the exact name first
        {"both.HUD", folder / "both.HUD"},
        {"upper", folder / "upper.hud"},       // the name itself keeps its case
        {"report.txt", folder / "report.txt"}, // an extension of its own is kept
        {"/elsewhere/boat", "/elsewhere/boat.hud"},
    };
    for (const auto& c : cases) EXPECT_EQ(hull_file_path(folder, c.typed), c.expected) << c.typed;
    // A file to be made keeps the name as typed, even where a case of its extension exists.
    EXPECT_EQ(typed_hull_path(folder, "UPPER"), folder / "UPPER.hud");
    EXPECT_EQ(typed_hull_path(folder, "UPPER.Hud"), folder / "UPPER.Hud");
    EXPECT_TRUE(hull_file_exists(folder / "UPPER.hud"));
    EXPECT_FALSE(hull_file_exists(folder / "none.hud"));
    EXPECT_TRUE(has_hull_extension("a.HuD"));
    EXPECT_FALSE(has_hull_extension("a.hudx"));
}

TEST_F(HullListing, TheHeadingKeepsTheDirectorysEnd) {
    EXPECT_EQ(path_tail("/home/designer/boats", 28), "/home/designer/boats");
    EXPECT_EQ(path_tail("/a/very/long/directory/name/for/hull/files", 10), "hull/files");
}

}  // namespace
