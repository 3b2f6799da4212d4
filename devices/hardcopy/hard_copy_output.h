// What a hard-copy device has written since it was opened, the page it draws on, and the usual
// file extension of each device's output.
#pragma once

#include <string>

// The bytes the current hard-copy device wrote: a whole document once the device is closed.
std::string& hard_copy_output();

// The page width in millimetres, as Conf > Scale factors keeps it (inches converted).
double page_width_mm();

// ".ps", ".plt", ".prn", ".pdf", ".svg" ... for a printer slot; ".prn" for any other.
const char* hard_copy_extension(int slot);
// A raster printer slot: its output is a page bitmap sent row by row.
bool is_raster_printer_slot(int slot);
