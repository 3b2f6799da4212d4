// The shaded-surfaces dialog: lighting azimuth and elevation, outline, shaded or both.
#include "views/commands/shading_command.h"

#include "ui/command_ui.h"
#include "views/shading_settings.h"
#include "views/view_transform.h"

const DialogBox& shading_dialog() {
    static const DialogBox box{{"0113",
                                "SHADED SURFACES ....",
                                "lighting &Azimuth   [        ]",
                                "lighting &Elevation [        ]",
                                "&Outline mode",
                                "&Shaded mode",
                                "&Both modes",
                                ""}};
    return box;
}

void view_shaded_surfaces() {
    // The dialog edits a copy, so any answer but OK (1) leaves the light's direction and the mode
    // exactly as they were.
    ShadingSettings edited = shading_settings;
    // The fields pair with the dialog's inputs in order: the two bracketed reals, then the three
    // mode lines as one option field.
    const DialogField fields[] = {real_field(edited.light_azimuth), real_field(edited.light_elevation),
                                  option_field(edited.mode)};
    if (ui_dialog(shading_dialog(), fields) != 1) return;
    shading_settings = edited;
    // The next view fits its window to the hull afresh instead of keeping a zoomed one.
    view_settings.refit = 1;
}
