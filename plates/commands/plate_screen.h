// Text the plate commands write in the middle of the drawing area.
#pragma once

#include <string_view>

// The text centred in the drawing area, on the screen's middle row plus rows_below.
void centred_text(int rows_below, std::string_view text);
// A figure "%3d" centred the same way.
void centred_figure(int rows_below, int value);
