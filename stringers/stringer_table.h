// The stringer table a builder marks the frames from: per pair, stringer and section, the girth
// from the starting line and the point's y and z.
#pragma once

#include <string>

// Empty when no pair has stringers.
std::string stringer_table_text(const char* length_unit);
