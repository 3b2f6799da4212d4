// Removing a line row and closing the gap.
#include "editing/line_remove.h"

#include "core/hull.h"
#include "editing/line_copy.h"
#include "editing/line_insert.h"

namespace {

// The tank whose rows hold line k; -1 for a hull line.
int tank_of(int k) {
    const TankTable& t = hull.tanks;
    for (int tank = 0; tank < t.count; ++tank)
        if (k >= t.first_line[tank] && k < t.first_line[tank + 1]) return tank;
    return -1;
}

std::string out_of_range(int first, int last) {
    return std::string(LINE_NUMBER_OUT_OF_RANGE) + "\nLines here: " + std::to_string(first) + " to " +
           std::to_string(last);
}

}  // namespace

std::string remove_line_refusal(int k) {
    if (k < 0 || k >= hull.total_line_count) return out_of_range(1, hull.total_line_count);
    // Sections, areas and plate development all divide by the curves between two hull lines.
    if (k < hull.line_count) return hull.line_count <= 2 ? HULL_NEEDS_TWO_LINES : "";
    const int tank = tank_of(k);
    if (tank >= 0 && hull.tanks.first_line[tank + 1] - hull.tanks.first_line[tank] <= 1) return TANK_NEEDS_A_LINE;
    return {};
}

std::string new_stem_refusal(int number, int k) {
    if (number < 1 || number > hull.line_count) return out_of_range(1, hull.line_count);
    if (number - 1 == k) return STEM_ON_REMOVED_LINE;
    return {};
}

int remove_line(int k) {
    if (k < hull.line_count) --hull.line_count;
    --hull.total_line_count;
    TankTable& t = hull.tanks;
    for (int e = 0; e <= t.count; ++e)
        if (t.first_line[e] > k) --t.first_line[e];
    for (int i = k; i < hull.total_line_count; ++i) copy_line(i, i + 1, 0.0f);
    if (hull.stem_line > k) --hull.stem_line;
    // The top line has no curve of its own; its controls stay zero.
    if (k == 0) {
        for (int s = 0; s < hull.section_count; ++s) hull.y_control[0][s] = hull.z_control[0][s] = 0.0f;
    }
    hull.design_changed = 1;
    return allocate_hull_arrays(hull.total_line_count);
}
