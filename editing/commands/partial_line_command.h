// Edit > Partial line: the first and last section of a line.
#pragma once

#include "ui/dialog_definition.h"

void partial_line_command();
const DialogBox& partial_line_dialog();
