// Every dialog of File > New, Open, Rename, Erase, dYnamic waterline and the Run menu has its help
// page in the help files the build makes: each field's and option's context finds a page of its own.
#include <gtest/gtest.h>

#include "support/built_help_files.h"

#include <filesystem>

#include "ui/command_tree.h"
#include "ui/file_open_commands.h"
#include "ui/help_file.h"
#include "ui/new_hull_command.h"
#include "ui/run_commands.h"
#include "ui/waterline_command.h"

namespace fs = std::filesystem;

namespace {

class FileRunHelp : public BuiltHelpFiles {};

TEST_F(FileRunHelp, EveryFieldAndOptionHasItsPage) {
    int16_t number = 0;
    float real = 0;
    std::string text;
    std::vector<DialogField> dimensions{integer_field(number)};
    for (int k = 0; k < 7; ++k) dimensions.push_back(real_field(real));
    dimensions.push_back(option_field(number));
    dimensions.push_back(option_field(number));
    const struct {
        int title, item;
        DialogBox box;
        std::vector<DialogField> fields;
    } dialogs[] = {
        {FILE_MENU, 0, new_hull_dialog(), dimensions},
        {FILE_MENU, 0, line_curve_dialog(3), {option_field(number)}},
        {FILE_MENU, 4, rename_dialog(), {text_field(text), text_field(text)}},
        {FILE_MENU, 6, waterline_file_dialog(), {text_field(text)}},
        {RUN_MENU, 0, add_program_dialog(), {text_field(text), text_field(text), yes_no_field(number),
                                             yes_no_field(number)}},
    };
    for (const auto& d : dialogs) {
        const DialogBinding b = bind_dialog(d.box, d.fields);
        ASSERT_TRUE(b.layout) << d.box.texts[0] << ": " << b.problem;
        for (const BoundLine& line : b.layout->lines)
            if (line.help > 0) expect_page(d.title, d.item, line.help, d.box.texts[0] + " " + line.text);
    }
}

// Questions without fields, the chooser's name window and Delete program's note take the context 1.
TEST_F(FileRunHelp, QuestionsAndTheChooserHaveTheirPages) {
    const struct {
        int title, item;
        const char* what;
    } windows[] = {
        {FILE_MENU, 0, "Delete the existing hull?"}, {FILE_MENU, 1, "the chooser of Open"},
        {FILE_MENU, 5, "the chooser of Erase"},      {RUN_MENU, 1, "Delete program"},
        {RUN_MENU, 2, "the re-open question"},       {RUN_MENU, 9, "the re-open question"},
    };
    for (const auto& w : windows) expect_page(w.title, w.item, 1, w.what);
}

}  // namespace
