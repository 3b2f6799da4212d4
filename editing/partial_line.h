// The section range over which a line exists.
#pragma once

// Whether first..last is a range of the design's sections, first not after last.
bool valid_section_range(int first, int last);
// Sets the line's range (checked beforehand with valid_section_range).
void set_partial_line(int line, int first, int last);
