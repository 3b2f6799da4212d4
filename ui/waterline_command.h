// File > dYnamic waterline: a wave profile read from a file, or still water again.
#pragma once

#include "ui/dialog_definition.h"

// The name word that asks for still water, as a blank name does.
inline constexpr const char* NO_WATERLINE_FILE = "NONE";

const DialogBox& waterline_file_dialog();

// Only with a design: asks for the file; a blank name, "NONE" or Cancel gives still water; a file
// that cannot be opened is said and changes nothing; one with fewer than two pairs gives "Could
// not read this file" and changes nothing; otherwise "%d values read" and the profile at every
// section.
void file_dynamic_waterline();
