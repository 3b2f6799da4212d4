// A save whose file would not open again as the design in memory is refused, with the old file
// left as it was.
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "shell/session.h"

namespace {

class SaveReadsBack : public Session {};

TEST_F(SaveReadsBack, SectionsShiftedBeyondWhatASingleHoldsApartAreNotSaved) {
    // Shifted by 1e9, the sections 3 m apart fall on one single-precision value: the file would hold
    // positions that no longer increase, which no reader takes.
    const fs::path path = folder / "sailer.hud";
    fs::copy_file(example("sailer.hud"), path);
    const std::string before = file_text(path);
    EXPECT_EQ(run("EM{Tab}1e9{Tab}{Down}{Down}{Down}{Enter}{Esc}{F2}{Snap saved}{Wait 400}{Esc}", path.string()), 2);
    EXPECT_TRUE(has(snap("saved"), "THE FILE WRITTEN WOULD NOT READ BACK AS THIS DESIGN")) << snap("saved");
    EXPECT_EQ(file_text(path), before) << "the old file is unchanged";
    EXPECT_EQ(hull.design_changed, 1) << "the design in memory is still unsaved";
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) files += entry.path().extension() != ".txt";
    EXPECT_EQ(files, 2) << "the hull and the configuration, no temporary file left";
}

}  // namespace
