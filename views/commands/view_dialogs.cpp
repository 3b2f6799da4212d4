// The View menu's dialogs: the viewing position and the view options.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/hull.h"
#include "ui/command_ui.h"
#include "ui/index_list.h"
#include "views/contour_grid.h"
#include "views/commands/view_commands.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

// The values follow the order of the dialog's four family lines, so the option field reads and
// writes them as they are.
enum Family : int16_t { WATERLINES = 0, BUTTOCKS = 1, DIAGONALS = 2, NO_FAMILY = 3 };

// The family the dialog opens with: the first with a positive interval.
int16_t shown_family(const ViewOptions& o) {
    // Only one interval is positive after the dialog's OK, but if several are, waterlines win,
    // then buttocks.
    if (o.waterline_interval > 0.0f) return WATERLINES;
    if (o.buttock_interval > 0.0f) return BUTTOCKS;
    if (o.diagonal_interval > 0.0f) return DIAGONALS;
    return NO_FAMILY;
}

// No family shows an interval of 0.
float shown_interval(const ViewOptions& o, int16_t family) {
    switch (family) {
    case WATERLINES: return o.waterline_interval;
    case BUTTOCKS: return o.buttock_interval;
    case DIAGONALS: return o.diagonal_interval;
    default: return 0.0f;
    }
}

// The levels the chosen family would have on this hull; a typing slip such as 0.0001 m would give
// hundreds of thousands.
bool interval_acceptable(int16_t family, float interval, float angle) {
    // A zero or negative interval, or no family, gives no levels and is accepted unchecked; so an
    // interval of 0 with Buttocks chosen sets all three intervals to 0.
    if (!(interval > 0.0f) || family == NO_FAMILY) return true;
    // Waterlines lie at 0 degrees and buttocks at 90; diagonals use the entered angle negated, so
    // an angle of 30 gives -30.
    const float level_angle = family == WATERLINES ? 0.0f : family == BUTTOCKS ? 90.0f : -angle;
    return levels_acceptable(level_range(level_angle, interval), interval);
}

// A list accepted replaces the flags and its text; a list refused leaves both as they were.
bool parse_list(const std::string& text, std::span<int16_t> flags) {
    // On refusal the flags may be left part-written; the callers put back both text and flags.
    if (parse_index_list(text, flags)) return true;
    ui_message(IMPROPER_CHARACTER);
    return false;
}

// Lines are listed from 1 and held from 0: the list is read into one flag more than there are
// lines and moved down, so that every line, the last of 32 too, can be chosen.
bool parse_line_list(const std::string& text, std::array<int16_t, MAX_LINES>& flags) {
    // Index 0 takes any 0 in the list and is dropped; "1,3" sets listed[1] and listed[3], which
    // become flags[0] and flags[2].
    std::array<int16_t, MAX_LINES + 1> listed{};
    if (!parse_list(text, listed)) return false;
    for (int k = 0; k < MAX_LINES; ++k) flags[std::size_t(k)] = listed[std::size_t(k) + 1];
    return true;
}

}  // namespace

// Built on each call because the dialog's position string differs between the View and Plate
// menus.
DialogBox viewing_position_dialog(const char* position) {
    return {{position, "&Azimuth [          ]", "&Y-pos'n [          ]", "&Z-pos'n [          ]", ""}};
}

const DialogBox& view_options_dialog() {
    static const DialogBox box{{"0111",
                                "INTERPRETED LINES ...........",
                                "&Interval               [        ]",
                                "&Angle                  [        ]",
                                "&Lines to plot     [                    ]",
                                "&Sections to plot  [                    ]",
                                "s&Kin thickness         [        ]",
                                "&Tanks (Y/N)                    [ ]",
                                "strin&Gers (Y/N)                [ ]",
                                "&Frame outlines (Y/N)           [ ]",
                                "n&Umber sections (Y/N)          [ ]",
                                "&Waterlines",
                                "&Buttocks",
                                "&Diagonals",
                                "&None of the above",
                                ""}};
    return box;
}

int edit_viewing_position(const char* position) {
    ViewSettings& vs = view_settings;
    // Copies are edited, so on any answer but OK the position is untouched and 0 is returned.
    float azimuth = vs.azimuth, eye_y = vs.eye_y, eye_z = vs.eye_z;
    const DialogField fields[] = {real_field(azimuth), real_field(eye_y), real_field(eye_z)};
    if (ui_dialog(viewing_position_dialog(position), fields) != 1) return 0;
    vs.azimuth = azimuth;
    vs.eye_y = eye_y;
    vs.eye_z = eye_z;
    // The three values are stored first because update_elevation derives the elevation from the
    // new position.
    vs.eye_set_by_user = true;
    update_elevation();
    vs.refit = 1;
    return 1;
}

void view_viewing_position() { edit_viewing_position("0110"); }

void view_set_options() {
    ViewOptions edited = view_options;
    // The dialog has a single interval field, shown for the family that now has one; with no
    // family it shows 0.
    int16_t family = shown_family(edited);
    float interval = shown_interval(edited, family);
    const DialogField fields[] = {
        real_field(interval),
        real_field(edited.diagonal_angle),
        text_field(edited.lines_to_plot),
        text_field(edited.sections_to_plot),
        real_field(edited.skin_thickness),
        yes_no_field(edited.show_tanks),
        yes_no_field(edited.show_stringers),
        yes_no_field(edited.show_frame_outlines),
        yes_no_field(edited.number_sections),
        option_field(family),
    };
    if (ui_dialog(view_options_dialog(), fields) != 1) return;
    // When accepted, the chosen family alone takes the interval: 0.5 with Buttocks gives buttocks
    // 0.5, waterlines and diagonals 0. When refused, all three keep their old values while the
    // other fields still take their edits.
    if (interval_acceptable(family, interval, edited.diagonal_angle)) {
        edited.waterline_interval = family == WATERLINES ? interval : 0.0f;
        edited.buttock_interval = family == BUTTOCKS ? interval : 0.0f;
        edited.diagonal_interval = family == DIAGONALS ? interval : 0.0f;
    } else {
        edited.waterline_interval = view_options.waterline_interval;
        edited.buttock_interval = view_options.buttock_interval;
        edited.diagonal_interval = view_options.diagonal_interval;
    }
    // The section and line lists are judged separately, so a bad section list does not undo an
    // accepted line list.
    if (!parse_list(edited.sections_to_plot, edited.section_selected)) {
        edited.sections_to_plot = view_options.sections_to_plot;
        edited.section_selected = view_options.section_selected;
    }
    if (!parse_line_list(edited.lines_to_plot, edited.line_selected)) {
        edited.lines_to_plot = view_options.lines_to_plot;
        edited.line_selected = view_options.line_selected;
    }
    // Whatever was kept or put back is committed at once, and the next view fits the hull again.
    view_options = edited;
    view_settings.refit = 1;
}
