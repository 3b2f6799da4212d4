// Edit > Orientate lines: save warning, tank warning (the tanks go), the planes' dialog, then the
// lines rebuilt through the planes as one undo step.
#include "editing/commands/orientate_command.h"

#include <cmath>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "editing/commands/remembered_values.h"
#include "editing/orientate_lines.h"
#include "geometry/hull_refresh.h"
#include "ui/command_ui.h"

namespace {

constexpr const char* SAVE_FIRST =
    "IT IS STRONGLY RECOMMENDED THAT YOU SAVE YOUR\nCURRENT HULL DATA SET BEFORE PROCEEDING.  ALL\nEXPLICIT SECTION DATA "
    "YOU HAVE WILL  PROBABLY\nBE LOST.\n \nPress [F2] to save the hull before proceeding";

void delete_tanks() {
    allocate_hull_arrays(hull.line_count);
    hull.total_line_count = hull.line_count;
    hull.tanks.count = 0;
    hull.tanks.first_line[0] = hull.line_count;
}

// The angle of the planes the family stands for; the diagonals' as typed.
float family_angle(PlaneFamily family, float typed) {
    if (family == PlaneFamily::buttocks) return 90.0f;
    if (family == PlaneFamily::waterlines) return 0.0f;
    return typed;
}

void rebuild() {
    EditRemembered& r = edit_remembered;
    const DialogField fields[] = {real_field(r.orientate_interval), real_field(r.orientate_angle),
                                  option_field(r.orientate_family)};
    if (ui_dialog(orientate_dialog(), fields) != 1) {
        refresh_hull();
        return;
    }
    r.orientate_family = int16_t(clamp_option(r.orientate_family, 3));
    const PlaneFamily family = PlaneFamily(r.orientate_family);
    r.orientate_angle = family_angle(family, r.orientate_angle);
    if (!(r.orientate_interval > 0.0f)) {
        ui_message("The interval must be above 0");
        return;
    }
    // Diagonal planes lean from level (0) to upright (90) either way; other angles name no plane.
    if (!(std::fabs(r.orientate_angle) <= 90.0f)) {
        ui_message("The diagonal angle must be -90 to 90");
        return;
    }
    const std::vector<float> planes = plane_values(r.orientate_angle, r.orientate_interval, plane_limit());
    if (const std::string refused = orientate_lines(family, r.orientate_angle, planes); !refused.empty()) {
        ui_message(refused);
        return;
    }
}

}  // namespace

const DialogBox& orientate_dialog() {
    static const DialogBox box{{"0114", "&Interval between lines [        ]", "diagonal &Angle         [        ]",
                                "&Buttocks  ", "&Diagonals", "&Waterlines", ""}};
    return box;
}

const DialogBox& orientate_tank_warning() {
    static const DialogBox box{{"0114", "This operation will automatically delete",
                                "the floodable tanks you have defined. If", "this is acceptable, select OK, otherwise",
                                "select Cancel", ""}};
    return box;
}

void edit_orientate_lines() {
    if (hull.section_count < 1) {
        refresh_hull();
        return;
    }
    UndoStep step("Orientate lines");
    ui_message_wait(SAVE_FIRST);
    if (hull.tanks.count > 0) {
        if (ui_dialog(orientate_tank_warning()) != 1) return;
        delete_tanks();
    }
    rebuild();
    // Tanks deleted at the warning stay deleted, whatever the dialog's end.
    step.keep_if_changed();
}
