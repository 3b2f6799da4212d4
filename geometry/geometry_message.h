// Messages the geometry routines give the user (no space for their work), through a seam that the
// user interface installs; until it does, they are dropped.
#pragma once

#include <functional>
#include <string>

inline constexpr const char* SPLINE_HEAP_OVERFLOW = "Heap overflow in spline routine";
inline constexpr const char* NO_SPACE_FOR_INTERPOLATION = "Insufficient space for line interpolation";

void show_geometry_message(const std::string& text);
// nullptr (an empty function) drops messages again.
void set_geometry_message_seam(std::function<void(const std::string&)> show);
