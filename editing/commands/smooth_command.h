// Edit > Smooth a line: the line and quantity, the smoothing screen, and the changes performed.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& smooth_dialog();
void edit_smooth_line();
