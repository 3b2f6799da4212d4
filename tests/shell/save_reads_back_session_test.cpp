// A command whose change would leave a design that its file could not hold is taken back with the
// reason, and nothing is saved that would not open again.
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/undo_stack.h"
#include "editing/commands/transform_commands.h"
#include "shell/session.h"

namespace {

class DesignKept : public Session {};

TEST_F(DesignKept, SectionsShiftedBeyondTheRangeOfADesignAreTakenBack) {
    // A shift the dialog takes, but which puts the aft sections beyond the range a hull file holds.
    const fs::path path = folder / "sailer.hud";
    fs::copy_file(example("sailer.hud"), path);
    const std::string before = file_text(path);
    const std::string loaded = loaded_text(path.string());
    reset_everything();
    EXPECT_EQ(run("EM{Tab}99990{Tab}{Down}{Down}{Down}{Enter}{Snap refused}{Wait 400}{Esc}{F2}{Esc}", path.string()),
              2);
    const std::string refused = snap("refused");
    EXPECT_TRUE(has(refused, "SECTION POSITION OUT OF RANGE AT SECTION 6")) << refused;
    EXPECT_TRUE(has(refused, DESIGN_TAKEN_BACK)) << refused;
    EXPECT_EQ(write_hull_text(), loaded) << "the design is as before the command";
    EXPECT_EQ(undo_step_count(), 0) << "no undo step for a change taken back";
    EXPECT_TRUE(read_hull_text(file_text(path)).ok) << "what F2 saved opens again";
    EXPECT_EQ(file_text(path).size(), before.size());
}

// The mistyped values a user tried, each refused in its dialog or taken back by the design check
// with what was out of range; what F2 saves afterwards is the file as it was.
struct Mistyped {
    const char* name;
    const char* keys;     // from the menu bar to the message, snapped as "refused"
    const char* message;  // the start of what the message says
    bool taken_back;      // by the design check, rather than refused in the dialog
};

void PrintTo(const Mistyped& m, std::ostream* os) { *os << m.name; }

class MistypedValue : public DesignKept, public ::testing::WithParamInterface<Mistyped> {};

const Mistyped MISTYPED[] = {
    {"MultiplyTransverseBy1e30", "EM{Tab}1e30{Tab}{Down}{Enter}", VALUE_BEYOND_RANGE, false},
    {"ShiftForwardsBy1e30", "EM{Tab}1e30{Tab}{Down}{Down}{Down}{Enter}", VALUE_BEYOND_RANGE, false},
    {"MultiplyTransverseBy9e4", "EM{Tab}9e4{Tab}{Down}{Enter}", "OFFSET OUT OF RANGE AT SECTION 1, LINE 1", true},
    {"LateralOffset1e30InTheSectionTable", "EE3{Tab}{Down}{Enter}{Down}1e30{Enter}{Esc}",
     "OFFSET OUT OF RANGE AT SECTION 3, LINE 2", true},
    {"SpecificGravity0", "TF{Tab}{Tab}0{Enter}", "SPECIFIC GRAVITY OF TANK 1 NOT ABOVE 0 OR OUT OF RANGE", true},
};

TEST_P(MistypedValue, IsRefusedAndTheDesignAndItsFileStay) {
    const Mistyped& m = GetParam();
    const fs::path path = folder / "sailer.hud";
    fs::copy_file(example("sailer.hud"), path);
    const std::string before = file_text(path);
    const std::string loaded = loaded_text(path.string());
    reset_everything();
    EXPECT_EQ(run(std::string(m.keys) + "{Snap refused}{Wait 400}{Esc}{Esc}{F2}{Esc}", path.string()), 2);
    const std::string refused = snap("refused");
    const std::string message = m.message;
    EXPECT_TRUE(has(refused, message.substr(0, message.find('\n')))) << refused;
    EXPECT_EQ(has(refused, DESIGN_TAKEN_BACK), m.taken_back) << refused;
    EXPECT_EQ(write_hull_text(), loaded) << "the design is as before the command";
    EXPECT_EQ(undo_step_count(), 0);
    EXPECT_EQ(file_text(path), before) << "the file on disk is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Examples, MistypedValue, ::testing::ValuesIn(MISTYPED),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
