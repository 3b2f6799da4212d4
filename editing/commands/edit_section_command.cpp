// Edit > Edit a section: the dialog, then the text or the graphic editor of that section.
#include "editing/commands/edit_section_command.h"

#include "core/hull.h"
#include "core/undo_stack.h"
#include "editing/commands/section_graphic_editor.h"
#include "editing/commands/remembered_values.h"
#include "editing/commands/section_text_editor.h"
#include "editing/design_refresh.h"
#include "ui/command_ui.h"

const DialogBox& edit_section_dialog() {
    static const DialogBox box{{"0105", "Enter required", "section [    ]", "&Graphic edit", "&Text edit", ""}};
    return box;
}

void edit_section() {
    // With no sections the dialog is not shown.
    if (hull.section_count < 1) return;
    int16_t& chosen_section = edit_remembered.section;
    int16_t& chosen_editor = edit_remembered.section_editor;
    // The fields are bound to the remembered values, so the dialog opens with the last choices and
    // keeps the new ones.
    const DialogField fields[] = {integer_field(chosen_section), option_field(chosen_editor)};
    // Only result 1 goes on to an editor; any other result leaves with nothing changed.
    if (ui_dialog(edit_section_dialog(), fields) != 1) return;
    // The undo step is opened before the section number is checked, so an invalid number still
    // passes through refresh and keep_if_changed.
    UndoStep step("Edit a section");
    if (chosen_section < 0 || chosen_section >= hull.section_count)
        ui_message("Invalid section number");
    else if (clamp_option(chosen_editor, 2) == 1)
        edit_section_text(chosen_section);
    else
        edit_section_graphic(chosen_section);
    refresh_edited_design();
    step.keep_if_changed();
}
