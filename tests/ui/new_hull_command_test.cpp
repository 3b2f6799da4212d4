// File > New as a user goes through it: the deletion question, the dimensions dialog, refusals
// asked again, curves line by line, and a new hull saved and read back.
#include <gtest/gtest.h>

#include "core/hull_file.h"
#include "core/new_hull.h"
#include "hydrostatics/float_condition.h"
#include "scripted_commands.h"
#include "support/hull_snapshot.h"
#include "ui/file_commands.h"
#include "ui/new_hull_command.h"

namespace fs = std::filesystem;

namespace {

class NewHullCommand : public ScriptedCommands {
protected:
    // Loading a design means file_new first asks whether to delete it.
    void load_example() { ASSERT_TRUE(load_hull_file(fs::path(NAVILUNE_EXAMPLES) / "sailer.hud").ok); }
    // The dimensions dialog's fields: n, the seven reals, curves, baseline.
    static Answer dimensions(int16_t lines, int16_t curves = ALL_CHINES, int result = 1) {
        // Returns an answer that sets field 0 (the line count) and field 8 (the curves choice),
        // then ends the dialog with result. A result of 1 accepts, and 0 cancels.
        return with(
            [=](std::span<const DialogField> f) {
                field<int16_t>(f, 0) = lines;
                field<int16_t>(f, 8) = curves;
            },
            result);
    }
};

// The answer only records the fields shown and cancels with 0. Units setting 2 shows a length of
// 50 and a beam of 15, in feet.
TEST_F(NewHullCommand, TheDialogsTextsAndDefaults) {
    NewHullDimensions shown;
    answers = {with([&](std::span<const DialogField> f) {
                   shown.lines = field<int16_t>(f, 0);
                   shown.length = field<float>(f, 1);
                   shown.beam = field<float>(f, 2);
                   shown.baseline = field<int16_t>(f, 9);
               }, 0)};
    settings.units = 2;
    file_new();
    ASSERT_EQ(boxes.size(), 1u);  // no design yet: no deletion question
    EXPECT_EQ(boxes[0].texts, new_hull_dialog().texts);
    EXPECT_EQ(boxes[0].texts[0], "0103");
    EXPECT_EQ(boxes[0].texts[1], "n&Umber of hull lines      [    ]");
    EXPECT_EQ(boxes[0].texts[9], "section curves all ch&Ines  ");
    EXPECT_EQ(boxes[0].texts[14], "&Keel is baseline");
    EXPECT_EQ(shown.lines, 2);
    EXPECT_EQ(shown.length, 50.0f);  // feet
    EXPECT_EQ(shown.beam, 15.0f);
    EXPECT_EQ(shown.baseline, KEEL_BASELINE);
}

// Two lines give three sections. The design is saved under a name chosen in the test's folder,
// cleared, read back, and compared with the defaults for units setting 1.
TEST_F(NewHullCommand, NewWithTwoLinesSavedReadsBackToTheConstruction) {
    answers = {dimensions(2)};
    file_new();
    ASSERT_EQ(hull.section_count, 3);
    command_ui.choose_save_name = [this] { return (folder / "new hull").string(); };
    file_save();
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(fs::exists(folder / "new hull.hud"));

    reset_hull_for_tests();
    ASSERT_TRUE(load_hull_file(folder / "new hull.hud").ok);
    const NewHullDimensions d = default_new_hull_dimensions(1);
    EXPECT_EQ(hull.line_count, 2);
    EXPECT_EQ(hull.section_count, 3);
    EXPECT_EQ(hull.stem_line, 1);
    // The keel is the baseline and the draft 0.75: the sheer amidships at -0.75 - (Fs + Fa) / 2,
    // the keel amidships at 0.
    EXPECT_FLOAT_EQ(hull.z_offset[0][1], -0.75f - (d.stem_freeboard + d.stern_freeboard) / 2.0f);
    EXPECT_NEAR(hull.z_offset[1][1], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(hull.z_offset[0][0], -0.75f - d.stem_freeboard);
    EXPECT_FLOAT_EQ(hull.z_offset[0][2], -0.75f - d.stern_freeboard);
    EXPECT_FLOAT_EQ(hull.y_offset[0][1], d.beam / 2.0f);
    EXPECT_FLOAT_EQ(hull.y_offset[0][2], d.transom_beam / 2.0f);
    EXPECT_FLOAT_EQ(hull.y_offset[0][0], d.rake);
    // The last section sits at length - rake. The middle section sits at (length - rake) / 2 -
    // rake, so a rake of 0.75 on a length of 10 gives 3.875.
    EXPECT_FLOAT_EQ(hull.section_x[2], d.length - d.rake);
    EXPECT_FLOAT_EQ(hull.section_x[1], (d.length - d.rake) / 2.0f - d.rake);
    EXPECT_EQ(hull.hull_name, "NEW HULL");
}

// Both the deletion question and the dimensions dialog are placed at "0103". Confirming the
// deletion empties the design even though the dimensions are then cancelled.
TEST_F(NewHullCommand, CancellingTheDimensionsAfterConfirmingLeavesAnEmptyDesign) {
    load_example();
    hull.design_changed = 1;
    answers = {ok(), dimensions(4, ALL_CHINES, 0)};
    file_new();
    EXPECT_EQ(positions(), (std::vector<std::string>{"0103", "0103"}));
    EXPECT_EQ(boxes[0].texts, delete_hull_question().texts);
    EXPECT_EQ(hull.section_count, 0);
    EXPECT_EQ(hull.line_count, 0);
    EXPECT_TRUE(hull.hull_path.empty());
    EXPECT_EQ(hull.hull_name, "(undef)");
    EXPECT_GE(status_shown, 1);
    EXPECT_EQ(hull.design_changed, 1);  // left as it was
}

// Cancelling the deletion question ends the command, with the loaded design and its path
// untouched.
TEST_F(NewHullCommand, DecliningTheDeletionChangesNothing) {
    load_example();
    const auto before = hull_file_test::snapshot();
    const std::string path = hull.hull_path;
    answers = {cancel()};
    file_new();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(hull_file_test::snapshot(), before);
    EXPECT_EQ(hull.hull_path, path);
}

// Each refused set brings its message and the dialog again, and each answer edits what the last
// one left. The first set has 40 lines and is refused for the line count. The second changes lines
// to 3 but has a draft of -1, which is negative. The third has a length of 2, under 3 × 0.75 =
// 2.25, and is refused for the rake. Nothing is built after the final cancel.
TEST_F(NewHullCommand, RefusedDimensionsAreSaidAndAskedAgain) {
    answers = {dimensions(40),
               with([](std::span<const DialogField> f) {
                   field<int16_t>(f, 0) = 3;
                   field<float>(f, 5) = -1.0f;  // draft
               }),
               with([](std::span<const DialogField> f) {
                   field<float>(f, 5) = 0.75f;
                   field<float>(f, 1) = 2.0f;  // length under three rakes of 0.75
               }),
               cancel()};
    file_new();
    EXPECT_EQ(messages, (std::vector<std::string>{NEW_HULL_LINE_COUNT, NEW_HULL_NEGATIVE, NEW_HULL_RAKE}));
    EXPECT_EQ(boxes.size(), 4u);
    EXPECT_EQ(hull.section_count, 0);
}

// The second dialog opens with the refused draft of -2 still in it. Changing it to 2 is accepted,
// and this leaves float_condition.sinkage at -2.
TEST_F(NewHullCommand, ARefusedSetIsShownAgainForMending) {
    float draft_shown = 0.0f;
    answers = {with([](std::span<const DialogField> f) {
                   field<int16_t>(f, 0) = 3;
                   field<float>(f, 5) = -2.0f;
               }),
               with([&](std::span<const DialogField> f) {
                   draft_shown = field<float>(f, 5);
                   field<float>(f, 5) = 2.0f;
               })};
    file_new();
    EXPECT_EQ(draft_shown, -2.0f);
    ASSERT_EQ(hull.section_count, 3);
    EXPECT_EQ(hull.line_count, 3);
    EXPECT_EQ(float_condition.sinkage, -2.0f);
}

TEST_F(NewHullCommand, CurvesAskedLineByLineUntilCancelled) {
    answers = {dimensions(4, CURVES_PER_LINE),
               with([](std::span<const DialogField> f) { field<int16_t>(f, 0) = ROUNDED_CURVE; }),
               with([](std::span<const DialogField> f) { field<int16_t>(f, 0) = ROUNDED_CURVE; }, 0)};
    file_new();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].texts, (std::vector<std::string>{"3211", "&Chine along line 1", "&Rounded from 1-2", ""}));
    EXPECT_EQ(boxes[2].texts, (std::vector<std::string>{"3211", "&Chine along line 2", "&Rounded from 2-3", ""}));
    ASSERT_EQ(hull.section_count, 3);
    EXPECT_EQ(hull.z_control[1][1], ROUNDED_Z_CONTROL);
    EXPECT_EQ(hull.z_control[2][1], 1.0f);  // the cancelled question: a chine
    EXPECT_EQ(hull.z_control[3][1], 1.0f);  // not asked: a chine
}

}  // namespace
