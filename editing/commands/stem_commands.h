// Edit > Lines at stem: the sub-menu and its commands (new stem line, fair the stem, the radius
// of a line at the stem), and the stem-radius check that follows them.
#pragma once

#include "ui/dialog_definition.h"

// A radius of 0 is a line without one; a radius below it is none at all.
inline constexpr const char* STEM_RADIUS_NEGATIVE = "THE RADIUS MUST NOT BE\nLESS THAN 0 (0: NO RADIUS)";

// The dialog of the stem line's number, at column 2, row 11.
DialogBox new_stem_line_dialog();
const DialogBox& stem_radius_dialog();

// Runs check_stem_radii and shows its message when it moved any line ends.
void check_stem_radii_and_tell();

// The sub-menu until Esc (nothing without sections), then the refreshes.
void edit_lines_at_stem();
// Each of the sub-menu's commands; a change goes on the undo stack.
void stem_new_line();
void stem_fair_to_stem_line();
void stem_line_radius();
