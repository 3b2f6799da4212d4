// Edit > Insert a line and Edit > Remove a line: their dialogs and the checks of what is typed.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& insert_line_dialog();
// "Hull lines now range from 1 to" the number of line rows, then the line to remove.
DialogBox remove_line_dialog();
const DialogBox& new_stem_for_removal_dialog();

// The line number, its sections and the way of inserting; a refused request is told and changes
// nothing. A change goes on the undo stack.
void edit_insert_line();
// The line to remove; when it is the stem line, the line the stem moves to first. A refused
// number is told and changes nothing. A change goes on the undo stack.
void edit_remove_line();
