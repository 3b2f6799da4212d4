// Setting the section range of a line.
#include "editing/partial_line.h"

#include "core/hull.h"

bool valid_section_range(int first, int last) { return 0 <= first && first <= last && last < hull.section_count; }

void set_partial_line(int line, int first, int last) {
    // Both ends narrow to int16_t, which holds them because a valid range ends below the int16_t
    // section count.
    hull.first_section[std::size_t(line)] = int16_t(first);
    hull.last_section[std::size_t(line)] = int16_t(last);
    hull.design_changed = 1;
}
