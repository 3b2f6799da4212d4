// Every field and option of the View menu's dialogs and of File > DXF output has a help page of its
// own in the help files the build makes, and every View command has its item page.
#include <gtest/gtest.h>

#include "support/built_help_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include "views/commands/dxf_output.h"
#include "ui/command_tree.h"
#include "ui/help_file.h"
#include "views/commands/animation_command.h"
#include "views/commands/shading_command.h"
#include "views/commands/view_commands.h"
#include "views/view_options.h"

namespace fs = std::filesystem;

namespace {

// Each dialog is bound with fields of the right kinds in the right order. Every bound line with a
// positive help number must then have a page under its menu title and item. Each View entry, and
// File's DXF output item, must have an item page, looked up with help number 0.
class ViewHelp : public BuiltHelpFiles {};

TEST_F(ViewHelp, EveryFieldAndOptionHasItsPage) {
    ViewOptions o;
    float real = 0.0f;
    int16_t number = 0;
    // Only the field kinds and their order matter for binding, so one float and one int16_t stand
    // behind every field.
    const struct {
        int title, item;
        DialogBox box;
        std::vector<DialogField> fields;
    } dialogs[] = {
        {VIEW_MENU, 7, viewing_position_dialog("0110"), {real_field(real), real_field(real), real_field(real)}},
        {VIEW_MENU, 8, view_options_dialog(),
         {real_field(real), real_field(real), text_field(o.lines_to_plot), text_field(o.sections_to_plot),
          real_field(real), yes_no_field(number), yes_no_field(number), yes_no_field(number), yes_no_field(number),
          option_field(number)}},
        {VIEW_MENU, 9, animation_dialog(),
         {integer_field(number), real_field(real), real_field(real), yes_no_field(number), option_field(number),
          option_field(number)}},
        {VIEW_MENU, 10, shading_dialog(), {real_field(real), real_field(real), option_field(number)}},
        {FILE_MENU, 10, dxf_output_dialog(),
         {integer_field(number), real_field(real), option_field(number), option_field(number)}},
    };
    for (const auto& d : dialogs) {
        const DialogBinding b = bind_dialog(d.box, d.fields);
        // ASSERT stops the test at the first dialog that does not bind, naming its title code and
        // the binder's problem.
        ASSERT_TRUE(b.layout) << d.box.texts[0] << ": " << b.problem;
        // Lines with help 0 have no page of their own and are skipped.
        for (const BoundLine& line : b.layout->lines)
            if (line.help > 0) expect_page(d.title, d.item, line.help, d.box.texts[0] + " " + line.text);
    }
}

TEST_F(ViewHelp, EveryViewCommandHasItsPage) {
    const PullDown& view = pull_down_menu(VIEW_MENU);
    // The entry index is the item number, so Viewing position is item 7 and view Options item 8,
    // matching the dialog items above.
    for (std::size_t k = 0; k < view.entries.size(); ++k) expect_page(VIEW_MENU, int(k), 0, view.entries[k].text);
    expect_page(FILE_MENU, 10, 0, "&DXF output");
}

}  // namespace
