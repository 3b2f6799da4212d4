// Every dialog field and summary page of the Stat menu finds a help page of its own in the help
// files the build makes.
#include <gtest/gtest.h>

#include "support/built_help_files.h"

#include <filesystem>

#include "hydrostatics/commands/stat_commands.h"
#include "ui/command_tree.h"
#include "ui/help_file.h"

namespace fs = std::filesystem;

namespace {

class StatHelp : public BuiltHelpFiles {};

TEST_F(StatHelp, EveryFieldAndPageHasItsOwnPage) {
    float real = 0.0f;
    int16_t number = 0;
    const struct {
        int item;  // the Stat item that opens it
        DialogBox box;
        std::vector<DialogField> fields;
    } dialogs[] = {
        {0, stat_settings_dialog(), std::vector<DialogField>(6, real_field(real))},
        {5, freeboard_dialog(), std::vector<DialogField>(3, integer_field(number))},
        {6, tabular_output_dialog(), std::vector<DialogField>(3, real_field(real))},
    };
    for (const auto& d : dialogs) {
        const DialogBinding b = bind_dialog(d.box, d.fields);
        ASSERT_TRUE(b.layout) << d.box.texts[0] << ": " << b.problem;
        for (const BoundField& f : b.layout->fields) {
            const int r = find_help_record(help_files.index, STAT_MENU + 1, uint32_t(d.item + 1), uint32_t(f.help));
            ASSERT_GE(r, 0) << d.box.texts[0] << " field " << f.help;
            EXPECT_EQ(help_files.index[std::size_t(r)].key2, uint32_t(f.help)) << d.box.texts[0] << " field " << f.help;
        }
    }
    // The summary's popup, opened by Balance hull, balance All and Evaluate statics.
    for (int item : {1, 2, 3})
        for (int page = 1; page <= 3; ++page) {
            const int r = find_help_record(help_files.index, STAT_MENU + 1, uint32_t(item + 1), uint32_t(page));
            ASSERT_GE(r, 0);
            EXPECT_EQ(help_files.index[std::size_t(r)].key2, uint32_t(page));
        }
}

}  // namespace
