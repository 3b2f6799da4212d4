// The batch export of the hull surface: navilune --export stl|stl-ascii|obj FILE [options] HULL.
#pragma once

#include <string>

// Whether the command line asks for an export rather than the program.
bool asks_for_export(int argc, char** argv);

// Reads the hull, builds its mesh and writes the file; 0 on success, 1 with one line on stderr
// for a bad option, an unreadable hull or an unwritable file. Never opens a window.
int run_export(int argc, char** argv);

struct ExportOptions {
    std::string format;  // "stl", "stl-ascii" or "obj"
    std::string output;
    std::string hull_file;
    int girth_points = -1;             // -1: the drawings' points between lines
    int points_between_sections = -1;  // -1: the hull's own
};

// Empty when the command line is understood, else what is wrong.
std::string parse_export_options(int argc, char** argv, ExportOptions& o);

// Reads the hull and writes its mesh; empty on success, else what went wrong. An
// output that names the hull file itself is refused.
std::string export_hull(const ExportOptions& options);
