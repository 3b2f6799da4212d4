// File > Print/plot: the last drawing repeated on the hard-copy device, and where its output goes.
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* NOTHING_TO_PRINT = "Nothing drawn yet:\nshow a view or a plot first";
inline constexpr const char* NO_SPOOLER = "No print spooler (lp) here:\nthe output is kept in the\nhull's folder as\n";
inline constexpr const char* SPOOLER_REFUSED = "The print spooler refused it:\nthe output is kept in the\nhull's folder as\n";
inline constexpr const char* SENT_TO_SPOOLER = "Sent to the printer";
inline constexpr const char* HARD_COPY_WRITTEN = "Written to\n";
inline constexpr const char* HARD_COPY_NOT_WRITTEN = "COULD NOT WRITE THE OUTPUT FILE\n";
inline constexpr const char* DXF_DRAWS_VIEWS_ONLY = "A DXF file holds views only:\nshow a view first";

// "PRN", "LPT1" and "LPT2" (in any case) name the system's printer rather than a file.
bool names_printer_port(const std::string& port);
// Where the output of a device goes for this port: a named file (a bare name in the hull's
// folder, the device's extension added when it has none), or for a printer port the file kept
// when the spooler cannot take it: the hull's name with the device's extension.
std::filesystem::path hard_copy_path(const std::string& port, int slot);

// The menu command.
void file_print_plot();
