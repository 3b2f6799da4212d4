// Edit > New section and Edit > Delete a section: their dialogs, confirmations and messages.
#include "editing/commands/section_commands.h"

#include <cstdio>
#include <string>

#include "core/hull.h"
#include "core/settings.h"
#include "core/undo_stack.h"
#include "editing/commands/station_list.h"
#include "editing/section_delete.h"
#include "editing/section_insert.h"
#include "editing/design_refresh.h"
#include "ui/command_ui.h"
#include "ui/index_list.h"

namespace {

// The station shown in the delete dialog before anything is typed.
constexpr int16_t UNSET_STATION = 99;

// Text longer than the 96-character buffer is cut short by snprintf.
std::string formatted(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// What the user is told: how to finish the new section, or why there is none.
void tell_outcome(const SectionInsertResult& r) {
    switch (r.outcome) {
    case SectionInsert::inserted: ui_message(FINISH_NEW_SECTION); break;
    case SectionInsert::table_full: ui_message(SECTION_TABLE_FULL); break;
    case SectionInsert::no_sections: ui_message(NO_SECTIONS_YET); break;
    case SectionInsert::within_stem: ui_message(WITHIN_THE_STEM); break;
    case SectionInsert::aft_of_last: ui_message(AFT_OF_LAST_SECTION); break;
    case SectionInsert::onto_existing: ui_message(ONTO_EXISTING_SECTION); break;
    case SectionInsert::not_interpolated:
        // The line is reported counted from 1.
        ui_message(formatted("CANNOT FIT LINE %d AT THIS POSITION:\ntoo few of its sections are used", r.line + 1));
        break;
    }
}

void ask_and_insert() {
    // The new position is typed into the section table's scratch slot, which starts at 0 each
    // time.
    hull.section_x[SCRATCH_SLOT] = 0.0f;
    // Unlike the Alter sectioning list, the ignore list here starts as NONE on every call.
    std::string ignore = "NONE";
    const DialogField fields[] = {real_field(hull.section_x[SCRATCH_SLOT]), text_field(ignore)};
    if (ui_dialog(new_section_dialog(), fields) != 1) return;
    // Only a zero result is refused here, and then nothing is inserted.
    if (!parse_index_list(ignore, hull.ignore_section)) {
        ui_message(IMPROPER_CHARACTER);
        return;
    }
    tell_outcome(insert_section(hull.section_x[SCRATCH_SLOT]));
}


bool refused(const SectionDeleteCheck& c) {
    switch (c.outcome) {
    case SectionDelete::allowed: return false;
    // An out-of-range station is refused with no message.
    case SectionDelete::out_of_range: return true;
    case SectionDelete::too_few_sections:
        ui_message(formatted("CANNOT DELETE: A DESIGN KEEPS\nAT LEAST %d SECTIONS", FEWEST_SECTIONS));
        return true;
    case SectionDelete::line_would_vanish:
        ui_message(formatted("CANNOT DELETE: LINE %d EXISTS\nAT THIS SECTION ONLY", c.line + 1));
        return true;
    }
    // Reached only by a value outside the enumerators, which is refused.
    return true;
}

// The stem asks its own question; any other station is named with its distance from the
// foremost line end, written whole however long the number.
bool confirmed(int s) {
    if (s == 0) {
        static const DialogBox stem{{"0104", "Do you really mean to", " to delete the stem?", ""}};
        return ui_dialog(stem) == 1;
    }
    const DialogBox station{{"0104", formatted("Do you mean station %d, ", s),
                             formatted("at %7.3f %s", double(distance_from_stem_end(s)),
                                       LENGTH_UNIT_NAMES[settings.units & 3]),
                             "from the stem end?", ""}};
    return ui_dialog(station) == 1;
}

}  // namespace

const DialogBox& new_section_dialog() {
    static const DialogBox box{{"0103", "&Position for new section  [        ]", "&Ignore sections [                  ]", ""}};
    return box;
}

const DialogBox& delete_station_dialog() {
    static const DialogBox box{{"0104", "Enter station [    ]", ""}};
    return box;
}

void new_section() {
    // Both checks come before the undo step, so a refusal records nothing.
    if (hull.section_count >= MAX_SECTIONS) return ui_message(SECTION_TABLE_FULL);
    if (hull.section_count == 0) return ui_message(NO_SECTIONS_YET);
    UndoStep step("New section");
    {
        // The braces end the station list's lifetime before the step decides whether to keep
        // itself.
        StationList stations;
        ask_and_insert();
        reset_section_selection();
        refresh_edited_design();
    }
    step.keep_if_changed();
}

void delete_section_command() {
    UndoStep step("Delete a section");
    StationList stations;
    int16_t station = UNSET_STATION;
    const DialogField fields[] = {integer_field(station)};
    // The conditions short-circuit: a refusal shows its message and skips the confirmation, and
    // only a confirmed station is deleted.
    if (ui_dialog(delete_station_dialog(), fields) == 1 && !refused(check_section_delete(station)) &&
        confirmed(station)) {
        delete_section(station);
        reset_section_selection();
    }
    // The design is refreshed and the step closed on every path, including Cancel or refusal.
    refresh_edited_design();
    step.keep_if_changed();
}
