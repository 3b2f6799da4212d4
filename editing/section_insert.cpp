// Inserting a section: the lines fitted at the new position, the columns shifted aft, the
// line ranges moved past the new index.
#include "editing/section_insert.h"

#include "core/hull.h"
#include "geometry/lines_at_position.h"

namespace {

float* rows_of(int line, int q) {
    switch (q) {
    case 0: return hull.y_offset[line];
    case 1: return hull.z_offset[line];
    case 2: return hull.y_control[line];
    default: return hull.z_control[line];
    }
}

// The index the new section takes: the first section aft of the position. Section 0 stays the
// foremost, since a position ahead of it is refused before this.
int insertion_index(float position) {
    int i = 1;
    while (i < hull.section_count && hull.section_x[std::size_t(i)] < position) ++i;
    return i;
}

// Whether the line runs through the new section: it must have points on both sides of it.
bool runs_through(int line, int i) { return hull.first_section[line] < i && i <= hull.last_section[line]; }

void shift_columns_aft(int i) {
    for (int j = hull.section_count; j > i; --j) {
        hull.section_x[std::size_t(j)] = hull.section_x[std::size_t(j - 1)];
        for (int line = 0; line < hull.total_line_count; ++line)
            for (int q = 0; q < 4; ++q) rows_of(line, q)[j] = rows_of(line, q)[j - 1];
    }
}

}  // namespace

SectionInsertResult insert_section(float position) {
    if (hull.section_count >= MAX_SECTIONS) return {SectionInsert::table_full};
    if (hull.section_count == 0) return {SectionInsert::no_sections};
    if (position <= hull.section_x[0]) return {SectionInsert::within_stem, 0};
    if (position > hull.section_x[std::size_t(hull.section_count - 1)]) return {SectionInsert::aft_of_last};
    const int i = insertion_index(position);
    if (hull.section_x[std::size_t(i)] == position) return {SectionInsert::onto_existing, i};

    hull.section_x[SCRATCH_SLOT] = position;
    for (int line = 0; line < hull.total_line_count; ++line) {
        const int fitted = interpolate_line_at(line, hull.section_x.data(), hull.y_offset[line], hull.z_offset[line],
                                               hull.y_control[line], hull.z_control[line], SCRATCH_SLOT, SCRATCH_SLOT);
        // A line that cannot be fitted would take whatever the scratch slot last held.
        if (!fitted && runs_through(line, i)) return {SectionInsert::not_interpolated, i, line};
    }

    shift_columns_aft(i);
    ++hull.section_count;
    hull.section_x[std::size_t(i)] = position;
    for (int line = 0; line < hull.total_line_count; ++line) {
        if (runs_through(line, i))
            for (int q = 0; q < 4; ++q) rows_of(line, q)[i] = rows_of(line, q)[SCRATCH_SLOT];
        // A line that started at the old section i now starts at i + 1; one that ended just
        // forward of the new section does not reach it.
        if (hull.first_section[line] >= i) ++hull.first_section[line];
        if (hull.last_section[line] >= i) ++hull.last_section[line];
    }
    hull.design_changed = 1;
    return {SectionInsert::inserted, i};
}
