// The View menu's commands: the orthogonal views, the perspectives, the viewing position, the
// view options and zoom.
#pragma once

#include "ui/dialog_definition.h"

inline constexpr const char* NO_SECTION_IN_VIEW =
    "NO SECTION IN FRONT OF THE EYE:\nmove the viewing position further away";

void view_general_orthogonal();
void view_top();
void view_elevation();
void view_end_elevation();
void view_full_perspective();
void view_port_perspective();
void view_starboard_perspective();
void view_viewing_position();
void view_set_options();
void view_zoom();

// The viewing-position dialog at a position ("0110" in the View menu, "0107" in the Plate menu).
DialogBox viewing_position_dialog(const char* position);
const DialogBox& view_options_dialog();

// The viewing-position dialog with its fields; after OK the elevation follows the new position and
// the next view fits the hull again. 1 on OK.
int edit_viewing_position(const char* position);
