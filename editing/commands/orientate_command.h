// Edit > Orientate lines: the warnings, the dialog of the planes, and the lines rebuilt.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& orientate_dialog();
const DialogBox& orientate_tank_warning();
void edit_orientate_lines();
