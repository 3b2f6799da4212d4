// Text the plate commands write in the middle of the drawing area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text centred in the drawing area, on the screen's middle row plus rows_below.
void centred_text(int rows_below, std::string_view text);
// A figure "%3d" centred the same way.
void centred_figure(int rows_below, int value);
// Lines of text in the drawing area's lower left corner, the last on its last full row.
void lower_left_text(const std::vector<std::string>& lines);
