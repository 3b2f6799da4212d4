// File > DXF output: the options dialog, the file's name, the drawings written and the report.
#pragma once

#include <filesystem>
#include <string>

#include "ui/dialog_definition.h"

inline constexpr const char* NO_SECTIONS_FOR_DXF = "NO SECTIONS TO DRAW";
inline constexpr const char* LAYER_LIMIT_REFUSED = "LAYER LIMIT MUST BE 1 OR MORE";
inline constexpr const char* CANNOT_CREATE_DXF = "COULD NOT CREATE DXF FILE";
inline constexpr const char* CANNOT_WRITE_DXF = "COULD NOT WRITE DXF FILE";
inline constexpr const char* DXF_WRITTEN = "DXF file written:\n";

const DialogBox& dxf_output_dialog();

// The name the output-file dialog first offers: the file named as the graphics output when the
// DXF file is the chosen output device, otherwise the hull's name with ".dxf".
std::string offered_dxf_name();

// What a 2-d file holds: the plan, the profile, the body plan, or all three laid out together.
enum class DxfDrawing { plan, profile, body_plan, arrangement, three_d };

// The drawing the command writes: 3-d output the whole hull in space; 2-d output the orthogonal
// view last shown (the three together after any other view).
DxfDrawing dxf_drawing_for_last_view();

// Writes the drawing of the hull with the current writer options to a file; "" on success, else
// the message to show.
std::string write_dxf_drawing(const std::filesystem::path& path, DxfDrawing drawing);

// The menu command.
void file_dxf_output();
