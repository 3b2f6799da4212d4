// The output-file dialog's names: what is offered, and where a typed name goes.
#include "ui/output_file.h"

#include <gtest/gtest.h>

#include "core/hull.h"
#include "core/settings.h"

namespace fs = std::filesystem;

namespace {

// The fourth field marks a text output: TABLE, with true, gives way to settings.text_device below,
// while DRAWING, with false, keeps the hull's name.
const OutputFileKind TABLE{"Write the table", "_table", ".txt", true};
const OutputFileKind DRAWING{"Write the drawing", "", ".dxf", false};

class OutputFile : public ::testing::Test {
protected:
    void SetUp() override { reset_hull_for_tests(); }
    void TearDown() override { reset_hull_for_tests(); }
};

TEST_F(OutputFile, TheHullsNameWithTheSuffixIsOfferedUnlessATextDeviceIsSet) {
    hull.hull_path = "/boats/Lugger.hud";
    // The stem of "/boats/Lugger.hud" is "Lugger"; the suffix "_table" and the extension ".txt"
    // follow it, and the folder is not part of the offered name.
    EXPECT_EQ(offered_output_name(TABLE), "Lugger_table.txt");
    EXPECT_EQ(offered_output_name(DRAWING), "Lugger.dxf");
    // The blanks around the text device are trimmed in the name offered.
    settings.text_device = "  /tmp/text.out ";
    EXPECT_EQ(offered_output_name(TABLE), "/tmp/text.out");
    EXPECT_EQ(offered_output_name(DRAWING), "Lugger.dxf") << "a drawing is not a text output";
    hull.hull_path.clear();
    // With no hull path, the name comes from hull_name: "MY BOAT 2" is lowered and its blanks
    // removed, giving "myboat2".
    hull.hull_name = "MY BOAT 2";
    EXPECT_EQ(offered_output_name(DRAWING), "myboat2.dxf");
}

TEST_F(OutputFile, ABareNameGoesToTheHullsFolderAndGetsTheExtension) {
    hull.hull_path = "/boats/lugger.hud";
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"lines", "/boats/lines.txt"},
        {" lines.csv ", "/boats/lines.csv"},
        {"out/lines", "out/lines.txt"},
        {"/tmp/lines.txt", "/tmp/lines.txt"},
    };
    // A bare name is joined to the hull file's folder and given ".txt". A typed extension is kept
    // once the blanks are trimmed. A name with a folder part, relative or absolute, stays where it
    // points.
    for (const auto& c : cases) EXPECT_EQ(output_path_for_name(c.typed, TABLE), fs::path(c.path)) << c.typed;
    hull.hull_path.clear();
    // With no hull file, a bare name goes to settings.hull_directory instead.
    settings.hull_directory = "hulls";
    EXPECT_EQ(output_path_for_name("lines", TABLE), fs::path("hulls/lines.txt"));
}

}  // namespace
