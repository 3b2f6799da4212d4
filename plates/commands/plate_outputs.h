// The contents of the Plate menu's files, apart from the dialogs that name them.
#pragma once

#include <string>

inline constexpr const char* PLATE_FILE_WRITTEN = "Plate file written:";
inline constexpr const char* PLATE_FILE_NOT_WRITTEN = "COULD NOT WRITE PLATE FILE";

// The flat plate as DXF: closed outline on layer O1, rulings on R1, section marks on S1, in the
// flat plate's own co-ordinates and the design's length unit.
std::string plate_outline_dxf(int pair);
// A header naming the pair, then per edge (the higher-indexed line's first) a title line and one
// "%2d:%8.3f %8.3f" line per section mark (section, u, v).
std::string plate_sections_text(int pair);
// A header naming the pair and the unit, a column header, one row per ruling.
std::string plate_endpoints_text(int pair);
