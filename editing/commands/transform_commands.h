// Edit > Multiply / add and Edit > Units conversion.
#pragma once

#include "ui/dialog_definition.h"

void multiply_add_command();
void units_conversion_command();

const DialogBox& multiply_add_dialog();
// The conversion dialog for the design's present units.
DialogBox units_conversion_dialog();

inline constexpr const char* LENGTHS_NOT_REVERSED = "THE LENGTHWISE FACTOR MUST BE\nGREATER THAN 0";
inline constexpr const char* FACTOR_NOT_POSITIVE = "THE FACTOR MUST BE\nGREATER THAN 0";
// A factor or a shift beyond the range of a design's lengths can give nothing a file holds.
inline constexpr const char* VALUE_BEYOND_RANGE = "THE VALUE MUST LIE\nWITHIN -100000 AND 100000";
