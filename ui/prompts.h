// The two one-value prompt dialogs: "Enter new value" and "Enter new number".
#pragma once

#include <cstdint>

#include "ui/dialog_definition.h"

// The dialog definitions at a position in text cells.
DialogBox prompt_real_box(int column, int row);
DialogBox prompt_integer_box(int column, int row);

// Edits the value in place; 1 on OK.
int prompt_real(int column, int row, float& value);
int prompt_integer(int column, int row, int16_t& value);
