// Edit > Partial line: the first and last section of a line.
#pragma once

#include "ui/dialog_definition.h"

void partial_line_command();
const DialogBox& partial_line_dialog();
// The line number the dialog starts with, as last typed (1 at the start).
int partial_line_number();
void reset_partial_line_dialog();
