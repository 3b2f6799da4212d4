// The undo stack: a step is kept only when the command changed what the hull file holds, undoing
// gives back the design's file bytes and its sinkage, and the stack keeps its last twenty steps.
#include "core/undo_stack.h"

#include <gtest/gtest.h>

#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "hydrostatics/float_condition.h"
#include "plates/ruling_store.h"

namespace {

class UndoStack : public ::testing::Test {
protected:
    void SetUp() override {
        reset_hull_for_tests();
        ASSERT_TRUE(load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/trawler.hud").ok);
    }
    void TearDown() override {
        forget_undo_steps();
        reset_hull_for_tests();
    }
};

TEST_F(UndoStack, AStepIsKeptOnlyWhenTheDesignChanged) {
    UndoStep unchanged("Nothing");
    EXPECT_FALSE(unchanged.keep_if_changed());
    EXPECT_EQ(undo_step_count(), 0);
    EXPECT_EQ(hull.design_changed, 0);

    UndoStep sunk("Sinkage");  // not in the file, but a change of the condition the user set
    float_condition.sinkage += 0.5f;
    EXPECT_TRUE(sunk.keep_if_changed());
    EXPECT_EQ(undo_step_count(), 1);
    EXPECT_EQ(hull.design_changed, 1);
}

TEST_F(UndoStack, UndoGivesBackTheFileBytesTheSinkageAndTheChangedFlag) {
    const std::string before = write_hull_text();
    const float sinkage = float_condition.sinkage;
    UndoStep step("Move");
    hull.y_offset[1][2] += 0.25f;
    hull.transom_angle = 12.0f;
    float_condition.sinkage = 3.0f;
    ASSERT_TRUE(step.keep_if_changed());
    rulings.ruling_slot_count = 1;

    EXPECT_EQ(undo_last_step(), "Move");
    EXPECT_EQ(write_hull_text(), before);
    EXPECT_EQ(float_condition.sinkage, sinkage);
    EXPECT_EQ(hull.design_changed, 0) << "as it was before the command";
    EXPECT_EQ(hull.hull_name, "TRAWLER");
    EXPECT_EQ(rulings.ruling_slot_count, 0) << "rulings lay on the lines as they were";
    EXPECT_EQ(undo_last_step(), "") << "nothing more to undo";
}

TEST_F(UndoStack, TheLastTwentyStepsAreKeptAndALoadForgetsThem) {
    for (int k = 0; k < UNDO_STEPS + 5; ++k) {
        UndoStep step("Step " + std::to_string(k));
        hull.z_offset[0][1] += 0.125f;
        ASSERT_TRUE(step.keep_if_changed());
    }
    EXPECT_EQ(undo_step_count(), UNDO_STEPS);
    for (int k = UNDO_STEPS + 4; k >= 5; --k) EXPECT_EQ(undo_last_step(), "Step " + std::to_string(k));
    EXPECT_EQ(undo_last_step(), "");

    UndoStep step("Before a load");
    hull.z_offset[0][1] += 0.125f;
    ASSERT_TRUE(step.keep_if_changed());
    ASSERT_TRUE(load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/sailer.hud").ok);
    EXPECT_EQ(undo_step_count(), 0);
}

}  // namespace
