// The raster printers' command languages: a page bitmap sent row by row as ESC/P bit-image bands
// (Epson 8-pin and 24-pin), IBM graphics bands, or PCL raster rows (LaserJet).
#pragma once

#include <string>

#include "devices/hardcopy/hard_copy_operations.h"

// What comes before the first page and after the last.
void begin_raster_document(std::string& out, int slot);
void end_raster_document(std::string& out, int slot);
// One page of the bitmap, ending with a form feed.
void write_raster_page(std::string& out, int slot, const PageBitmap& page);
