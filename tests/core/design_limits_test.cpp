// The limits of what a design may hold, one definition for the reader and the design check: every
// value the reader refuses in a file is a value a command may not leave in the design (it is
// taken back with the same reason), and the limit itself is kept by both.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/design_limits.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "core/undo_stack.h"
#include "hydrostatics/design_evaluation.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"

namespace {

// The last reason the reporter received; SetUp clears it so a reason from an earlier test cannot
// satisfy a check.
std::string reported;
void remember(const std::string& reason) { reported = reason; }

class DesignLimits : public ::testing::Test {
protected:
    void SetUp() override {
        reset_hull_for_tests();
        // The tank cases edit this example's single tank as records[0].
        ASSERT_TRUE(load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/sailer.hud").ok);  // with its tank
        ASSERT_EQ(hull.tanks.count, 1);
        reported.clear();
        set_design_refusal_reporter(remember);
    }
    void TearDown() override {
        // Both hooks are global, so they are undone here or they would reach the next test.
        set_design_refusal_reporter(nullptr);
        set_design_evaluation_check(nullptr);
        forget_undo_steps();
        reset_hull_for_tests();
    }
};

struct LimitCase {
    const char* name;
    std::function<void(float)> set;  // puts the value where the case says
    float beyond;                    // a value the reader refuses
    float at_limit;                  // the furthest value it keeps
    const char* reason;
};

// Lets gtest print a case by its name in failure messages and test listings.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();

const LimitCase CASES[] = {
    {"SectionPosition", [](float v) { hull.section_x[hull.section_count - 1] = v; }, 2 * LENGTH_LIMIT, LENGTH_LIMIT,
     "SECTION POSITION OUT OF RANGE AT SECTION "},
    {"LateralOffset", [](float v) { hull.y_offset[1][5] = v; }, 1e30f, -LENGTH_LIMIT,
     "OFFSET OUT OF RANGE AT SECTION 5, LINE 2"},
    {"VerticalOffset", [](float v) { hull.z_offset[2][3] = v; }, -1.5f * LENGTH_LIMIT, LENGTH_LIMIT,
     "OFFSET OUT OF RANGE AT SECTION 3, LINE 3"},
    {"ControlValue", [](float v) { hull.z_control[1][4] = v; }, 1e37f, LENGTH_LIMIT,
     "CONTROL VALUE OUT OF RANGE AT SECTION 4, LINE 2"},
    {"EndCondition", [](float v) { hull.y_control[0][END_CONDITION_SLOT] = v; }, 1e6f, LENGTH_LIMIT,
     "CONTROL VALUE OUT OF RANGE IN THE SPLINE END CONDITIONS, LINE 1"},
    {"StemRadius", [](float v) { hull.stem_radius[1] = v; }, 1e9f, LENGTH_LIMIT, "STEM RADIUS OUT OF RANGE AT LINE 2"},
    {"TransomRadius", [](float v) { hull.transom_radius = v; }, 1e9f, LENGTH_LIMIT, DESIGN_TRANSOM_RANGE},
    {"TransomAngle", [](float v) { hull.transom_angle = v; }, 1e30f, -TRANSOM_ANGLE_LIMIT, DESIGN_TRANSOM_RANGE},
    {"Displacement", [](float v) { float_condition.displacement = v; }, 1e10f, QUANTITY_LIMIT,
     DESIGN_DISPLACEMENT_RANGE},
    {"VerticalCentre", [](float v) { float_condition.vcg = v; }, -1e6f, -LENGTH_LIMIT, DESIGN_CENTRE_RANGE},
    {"NotANumber", [](float v) { float_condition.lcg = v == 0.0f ? 0.0f : NAN_VALUE; }, 1.0f, 0.0f,
     DESIGN_NOT_FINITE},
    {"SpecificGravity", [](float v) { hull.tanks.records[0].specific_gravity = v; }, 0.0f, QUANTITY_LIMIT,
     "SPECIFIC GRAVITY OF TANK 1 NOT ABOVE 0 OR OUT OF RANGE"},
    {"FixedVolume",
     [](float v) {
         hull.tanks.records[0].kind = 1;
         hull.tanks.records[0].fill = v;
     },
     -0.001f, QUANTITY_LIMIT, "FILL OF TANK 1 OUT OF RANGE"},
    {"Percentage",
     [](float v) {
         hull.tanks.records[0].kind = 2;
         hull.tanks.records[0].fill = v;
     },
     100.001f, 100.0f, "FILL OF TANK 1 OUT OF RANGE"},
    {"TankSide", [](float v) { hull.tanks.records[0].side = int16_t(v); }, 2.0f, 0.0f, DESIGN_TANK_TABLE},
    {"TankKind", [](float v) { hull.tanks.records[0].kind = int16_t(v); }, -1.0f, 0.0f, DESIGN_TANK_TABLE},
};

class DesignLimit : public DesignLimits, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DesignLimit, TheReaderRefusesWhatTheCheckTakesBack) {
    const LimitCase& c = GetParam();
    const std::string before = write_hull_text();

    UndoStep beyond(c.name);
    c.set(c.beyond);
    // The refused text is taken before keep_if_changed, which restores the design.
    const std::string refused_text = write_hull_text();
    EXPECT_FALSE(beyond.keep_if_changed());
    // Only the start is compared, so a reason followed by a section number still matches.
    EXPECT_EQ(reported.substr(0, std::string(c.reason).size()), c.reason);
    EXPECT_EQ(write_hull_text(), before) << "the design is as before the command";
    // The text check must give the very reason the undo step reported.
    EXPECT_EQ(hull_text_refusal(refused_text), reported);
    EXPECT_EQ(read_hull_text(refused_text).message, DATA_FILE_INPUT_ERROR) << "the file reader refuses it too";

    // The design is restored from the earlier text before the at-limit half, whose value must be
    // kept and read back.
    ASSERT_TRUE(read_hull_text(before).ok);
    reported.clear();
    UndoStep at_limit(c.name);
    c.set(c.at_limit);
    const std::string kept_text = write_hull_text();
    EXPECT_TRUE(at_limit.keep_if_changed()) << reported;
    EXPECT_TRUE(read_hull_text(kept_text).ok) << "the limit itself is a value the file holds";
}

INSTANTIATE_TEST_SUITE_P(Values, DesignLimit, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignLimits, ADesignThatNoLongerEvaluatesIsTakenBackAndTheStaticsShownStay) {
    // The example evaluates, and checking leaves the statics shown untouched even after volume is
    // overwritten.
    EXPECT_EQ(design_evaluation_refusal(), "") << "the sailer floats";
    hull_statics.volume = 123.0f;
    EXPECT_EQ(design_evaluation_refusal(), "");
    EXPECT_EQ(hull_statics.volume, 123.0f) << "checking does not change what the statics pages show";

    // With a check that always reports DESIGN_NOT_EVALUABLE, any change is taken back with that
    // reason.
    set_design_evaluation_check([] { return std::string(DESIGN_NOT_EVALUABLE); });
    const std::string before = write_hull_text();
    UndoStep step("Move");
    hull.y_offset[1][3] += 0.5f;
    EXPECT_FALSE(step.keep_if_changed());
    EXPECT_EQ(reported, DESIGN_NOT_EVALUABLE);
    EXPECT_EQ(write_hull_text(), before);
}

}  // namespace
