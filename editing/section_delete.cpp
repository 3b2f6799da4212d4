// Deleting a section and the distance the user confirms it by.
#include "editing/section_delete.h"

#include <cmath>

#include "core/hull.h"

namespace {

void move_column(int to, int from) {
    hull.section_x[std::size_t(to)] = hull.section_x[std::size_t(from)];
    for (int line = 0; line < hull.total_line_count; ++line) {
        hull.y_offset[line][to] = hull.y_offset[line][from];
        hull.z_offset[line][to] = hull.z_offset[line][from];
        hull.y_control[line][to] = hull.y_control[line][from];
        hull.z_control[line][to] = hull.z_control[line][from];
    }
}

}  // namespace

SectionDeleteCheck check_section_delete(int s) {
    if (s < 0 || s >= hull.section_count) return {SectionDelete::out_of_range};
    if (hull.section_count <= FEWEST_SECTIONS) return {SectionDelete::too_few_sections};
    for (int line = 0; line < hull.total_line_count; ++line)
        if (hull.first_section[line] == s && hull.last_section[line] == s) return {SectionDelete::line_would_vanish, line};
    return {};
}

void delete_section(int s) {
    --hull.section_count;
    // The count is lowered first, so moving each later column forward one index stops before
    // reading past the old last section.
    for (int b = s; b < hull.section_count; ++b) move_column(b, b + 1);
    for (int line = 0; line < hull.total_line_count; ++line) {
        // A range 2..5 becomes 2..4 whether section 2, 3 or 5 is deleted, since the next section
        // takes a deleted first section's place. Deleting 6 leaves the range unchanged.
        if (hull.first_section[line] > s) --hull.first_section[line];
        if (hull.last_section[line] >= s) --hull.last_section[line];
    }
    hull.design_changed = 1;
}

float distance_from_stem_end(int s) {
    // Only a line that starts at section 0 holds its stem rake there.
    float rake = 0.0f;
    bool any = false;
    for (int line = 0; line < hull.line_count; ++line) {
        if (hull.first_section[line] != 0) continue;
        // The largest rake wins, and with no such line the rake is 0. Example: section 0 at 0,
        // section s at 4 and a rake of 0.5 give 4.5.
        rake = any ? std::fmax(rake, hull.y_offset[line][0]) : hull.y_offset[line][0];
        any = true;
    }
    return std::fabs(hull.section_x[std::size_t(s)] - hull.section_x[0] + rake);
}
