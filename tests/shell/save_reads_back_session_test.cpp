// A command whose change would leave a design that its file could not hold is taken back with the
// reason, and nothing is saved that would not open again.
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/undo_stack.h"
#include "shell/session.h"

namespace {

class DesignKept : public Session {};

TEST_F(DesignKept, SectionsShiftedBeyondWhatASingleHoldsApartAreTakenBack) {
    // Shifted by 1e9, the sections 3 m apart fall on one single-precision value: their file would
    // hold positions that no longer increase, which no reader takes.
    const fs::path path = folder / "sailer.hud";
    fs::copy_file(example("sailer.hud"), path);
    const std::string before = file_text(path);
    const std::string loaded = loaded_text(path.string());
    reset_everything();
    EXPECT_EQ(run("EM{Tab}1e9{Tab}{Down}{Down}{Down}{Enter}{Snap refused}{Wait 400}{Esc}{F2}{Esc}", path.string()), 2);
    const std::string refused = snap("refused");
    EXPECT_TRUE(has(refused, DESIGN_SECTIONS_NOT_RISING)) << refused;
    EXPECT_TRUE(has(refused, DESIGN_TAKEN_BACK)) << refused;
    EXPECT_EQ(write_hull_text(), loaded) << "the design is as before the command";
    EXPECT_EQ(undo_step_count(), 0) << "no undo step for a change taken back";
    EXPECT_TRUE(read_hull_text(file_text(path)).ok) << "what F2 saved opens again";
    EXPECT_EQ(file_text(path).size(), before.size());
}

}  // namespace
