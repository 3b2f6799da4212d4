// Edit > Transom: the dialog of the transom's plane and the refresh of its outline.
#include "editing/commands/transom_command.h"

#include "core/hull.h"
#include "core/undo_stack.h"
#include "geometry/hull_refresh.h"
#include "ui/command_ui.h"

const DialogBox& transom_dialog() {
    static const DialogBox box{{"0115", "&Distance above stern keel   [        ]", "&Angle forward from vertical [        ]",
                                "&Radius of curvature         [        ]", "&Transom active [    ]", ""}};
    return box;
}

void edit_transom() {
    if (hull.section_count < 1) return;
    UndoStep step("Transom");
    // The fields are the design's own: like every dialog, one left with Cancel keeps the fields
    // completed before it.
    int16_t active = hull.transom_active;
    const DialogField fields[] = {real_field(hull.transom_height), real_field(hull.transom_angle),
                                  real_field(hull.transom_radius), yes_no_field(active)};
    ui_dialog(transom_dialog(), fields);
    update_transom();
    hull.transom_active = int16_t(active != 0 && hull.transom_angle != 0.0f);
    step.keep_if_changed();
}
