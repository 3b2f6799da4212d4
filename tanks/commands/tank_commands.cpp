// Tanks > Add tank, Delete tank and Fill/position: their dialogs, confirmations and messages.
#include "tanks/commands/tank_commands.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "tanks/tank_statics.h"
#include "tanks/tank_table.h"
#include "ui/command_ui.h"

// Kept between calls for the whole run; reset_tank_commands_for_tests puts back the defaults.
TankRemembered tank_remembered;

namespace {

// Text past 95 characters is cut off by the snprintf bound.
std::string formatted(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A successful add says nothing; each refusal shows its own message.
void tell_refusal(TankAdd outcome) {
    switch (outcome) {
    case TankAdd::added: break;
    case TankAdd::table_full: ui_message(TANK_TABLE_FULL); break;
    case TankAdd::out_of_range: ui_message(TANK_OUT_OF_RANGE); break;
    case TankAdd::no_memory: ui_message(TANK_NOT_ADDED); break;
    }
}

DialogBox delete_index_dialog() {
    std::string range = formatted("Tank indices run from 1 to %d ", int(hull.tanks.count));
    // Padded or cut to 29 characters, the width of the dialog's other text lines.
    range.resize(29, ' ');
    return {{"0104", range, "Enter index number of tank to", "be deleted ........... [    ]", ""}};
}

bool delete_confirmed(int t) {
    // t counts from 0 and is shown from 1. The line count is the row span [first, end), and the
    // section range is read from the tank's first line row.
    const int first = tank_first_line(t);
    const DialogBox box{{"0104", formatted("Tank %d has %d lines, and extends", t + 1, tank_end_line(t) - first),
                         formatted("from section %d to section %d.", int(hull.first_section[first]),
                                   int(hull.last_section[first])),
                         "Is it the one you want to delete?", ""}};
    // Only answer 1 confirms; any other answer keeps the tank.
    return ui_dialog(box) == 1;
}

// The records as the indexed dialog edits them: one array per field.
struct FillArrays {
    // Sized for the most tanks; only the first hull.tanks.count entries are filled and stored
    // back.
    std::array<float, MAX_TANKS> fill{}, gravity{};
    std::array<int16_t, MAX_TANKS> side{}, kind{};
};

FillArrays fill_arrays() {
    FillArrays a;
    for (int t = 0; t < hull.tanks.count; ++t) {
        const TankRecord& r = hull.tanks.records[t];
        a.fill[t] = r.fill;
        a.gravity[t] = r.specific_gravity;
        // The option field takes 0 for port and 1 for starboard, so side is written back as
        // exactly one of these.
        a.side[t] = r.side ? 1 : 0;
        a.kind[t] = r.kind;
    }
    return a;
}

void store_fill_arrays(const FillArrays& a) {
    for (int t = 0; t < hull.tanks.count; ++t) {
        TankRecord& r = hull.tanks.records[t];
        r.fill = a.fill[t];
        r.specific_gravity = a.gravity[t];
        r.side = a.side[t];
        r.kind = a.kind[t];
    }
}

}  // namespace

const DialogBox& add_tank_dialog() {
    static const DialogBox box{
        {"0103", "&Start section   [    ]", "&End section     [    ]", "&Number of lines [    ]", ""}};
    return box;
}

const DialogBox& fill_tanks_dialog() {
    static const DialogBox box{{"0105", "Tank ............... [    ]", "&Volume/% full .. [       ]",
                                "specific &Gravity [       ]", "&Port        ", "&Starboard", " ", "&Leaky       ",
                                "fixed &Volume", "&% volume", ""}};
    return box;
}

void add_tank() {
    UndoStep step("Add tank");
    // With no tanks, the total line count is reset to the hull's own line count, before the
    // full-table check and even if the dialog is then cancelled.
    if (hull.tanks.count == 0) hull.total_line_count = hull.line_count;
    if (hull.tanks.count >= MAX_TANKS) return ui_message(TANK_TABLE_FULL);
    // Defaults: from section 1 to the last section, with four lines.
    int16_t start = 1, end = int16_t(hull.section_count - 1), lines = 4;
    const DialogField fields[] = {integer_field(start), integer_field(end), integer_field(lines)};
    if (ui_dialog(add_tank_dialog(), fields) != 1) return;
    tell_refusal(add_tank_lines(start, end, lines));
    step.keep_if_changed();
}

void delete_tank() {
    if (hull.tanks.count == 0) return ui_message(NO_TANKS);
    UndoStep step("Delete tank");
    // The dialog offers the last tank; an answer outside 1 to count is dropped without a message.
    int16_t number = hull.tanks.count;
    const DialogField fields[] = {integer_field(number)};
    if (ui_dialog(delete_index_dialog(), fields) != 1) return;
    if (number < 1 || number > hull.tanks.count) return;
    if (!delete_confirmed(number - 1)) return;
    delete_tank_rows(number - 1);
    // The remembered tanks count from 1; one now past the shortened table falls back to tank 1.
    if (tank_remembered.fill_tank > hull.tanks.count) tank_remembered.fill_tank = 1;
    if (tank_remembered.calibration_tank > hull.tanks.count) tank_remembered.calibration_tank = 1;
    step.keep_if_changed();
}

void fill_tanks() {
    if (hull.tanks.count == 0) return ui_message(NO_TANKS);
    UndoStep step("Fill/position");
    // A remembered tank outside 1 to count, say 5 after deleting down to 3 tanks, is set to 1
    // before the dialog shows it.
    if (tank_remembered.fill_tank < 1 || tank_remembered.fill_tank > hull.tanks.count) tank_remembered.fill_tank = 1;
    FillArrays a = fill_arrays();
    // Each array field sees just the existing tanks, through a span of the first n entries.
    const std::size_t n = std::size_t(hull.tanks.count);
    const DialogField fields[] = {integer_field(tank_remembered.fill_tank),
                                  real_array_field(std::span(a.fill).first(n)),
                                  real_array_field(std::span(a.gravity).first(n)),
                                  option_array_field(std::span(a.side).first(n)),
                                  option_array_field(std::span(a.kind).first(n))};
    // The values stay as edited whichever way the dialog ends; clamping then keeps them possible.
    ui_dialog(fill_tanks_dialog(), fields);
    // The edits are stored and clamped, and only then are capacities recomputed, so every tank's
    // capacity is current before the undo step checks for a change.
    store_fill_arrays(a);
    clamp_tank_fills();
    tank_capacities();
    step.keep_if_changed();
}

void reset_tank_commands_for_tests() { tank_remembered = TankRemembered{}; }
