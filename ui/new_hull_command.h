// File > New: the dialogs that ask for a new hull's dimensions, and the command.
#pragma once

#include "ui/dialog_definition.h"

// "Delete the existing hull?", asked when a design exists.
const DialogBox& delete_hull_question();
// The dimensions: the line count, seven reals, the section curves and the baseline.
const DialogBox& new_hull_dialog();
// The curve ending at line i (1..n-1): a chine along it or rounded from it to the next.
DialogBox line_curve_dialog(int line);

// Asks before deleting a design, empties it (no hull file, no name), asks for the dimensions
// until they make a hull or the dialog is cancelled, asks each line's curve when so chosen, and
// builds the hull.
void file_new();
