// File > Waterlines output and Builder's output: offsets tables of the hull as text files.
#pragma once

#include <string>
#include <vector>

#include "ui/dialog_definition.h"

inline constexpr const char* NO_SECTIONS_FOR_OFFSETS = "NO SECTIONS TO TABULATE";
inline constexpr const char* NO_WATERLINES_IN_HULL = "No waterline at that interval\ncuts the hull";
inline constexpr const char* OFFSETS_WRITTEN = "Offsets written to\n";
inline constexpr const char* OFFSETS_NOT_WRITTEN = "COULD NOT WRITE THE OFFSETS FILE\n";

// Asked when View options has no waterline interval.
const DialogBox& waterline_interval_dialog();

// The tables' text. Levels are stored depths; heights are printed up from the hull's base.
std::string waterline_offsets_text(const std::vector<float>& levels);
std::string builders_offsets_text();

// The menu commands.
void file_waterlines_output();
void file_builders_output();
