// Edit > Multiply / add and Edit > Units conversion.
#pragma once

#include "core/design_limits.h"
#include "ui/dialog_definition.h"

void multiply_add_command();
void units_conversion_command();

const DialogBox& multiply_add_dialog();
// The conversion dialog for the design's present units.
DialogBox units_conversion_dialog();

inline constexpr const char* LENGTHS_NOT_REVERSED = "THE LENGTHWISE FACTOR MUST BE\nGREATER THAN 0";
inline constexpr const char* FACTOR_NOT_POSITIVE = "THE FACTOR MUST BE\nGREATER THAN 0";
