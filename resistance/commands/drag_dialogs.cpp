// The Drag menu's dialogs and menus, and the Speed command.
#include <cmath>

#include "resistance/commands/drag_commands.h"
#include "resistance/commands/drag_method_table.h"
#include "ui/command_ui.h"

const DialogBox& speed_dialog() {
    // A function-local static, so every call returns the same box.
    static const DialogBox box{{"0103", "&Speed [         ]", "&Meas. units", "&Knots", ""}};
    return box;
}

const DialogBox& shaft_dialog() {
    static const DialogBox box{{"0210", "Shaft inclination  [        ]", "Offset below stern [        ]", ""}};
    return box;
}

const DialogBox& propeller_dialog() {
    static const DialogBox box{
        {"0209", "Propellor diameter   [        ]", "Pitch/diameter ratio [        ]", "Twin screw vessel? (Y/N) [  ]", ""}};
    return box;
}

const DialogBox& drag_range_dialog() {
    // The three option lines follow the order of range_mode 0, 1 and 2 that take_range_value
    // reads: existing state, displacement and XCG. The real fields are start, end and increment,
    // as ask_range lists them.
    static const DialogBox box{{"2510", "Range for Disp. or XCG:", "&Start value [         ]", "e&Nd value   [         ]",
                                "&Increment   [         ]", "&Existing state       ", "range of &Displacement",
                                "range of &XCG", ""}};
    return box;
}

MenuItems drag_method_items() {
    // Built from DRAG_METHODS, so a menu index is also an index into that table.
    MenuItems items;
    for (const DragMethodEntry& e : DRAG_METHODS) items.push_back(e.menu_text);
    return items;
}

// Must stay in the order of CURVE_PAIRS, which the chosen index selects.
MenuItems drag_curve_items() { return {"&Gerritsma et al. ", "&Hol+men/oortmerr.", "&Sav./sav.+brown"}; }

void drag_speed() {
    float speed = drag_settings.speed;
    int16_t unit = drag_settings.speed_unit;
    const DialogField fields[] = {real_field(speed), option_field(unit)};
    // The speed and its unit are written together only after an OK and an accepted speed; a
    // refused speed keeps both old values.
    if (ui_dialog(speed_dialog(), fields) != 1) return;
    // A speed of zero or less has no Reynolds or Froude number.
    if (!std::isfinite(speed) || !(speed > 0.0f)) {
        ui_message(SPEED_NOT_POSITIVE);
        return;
    }
    drag_settings.speed = speed;
    drag_settings.speed_unit = unit;
}
