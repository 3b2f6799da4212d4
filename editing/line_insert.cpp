// Inserting a hull line, and splitting the section curves it cuts in two.
#include "editing/line_insert.h"

#include <cmath>

#include "core/hull.h"
#include "editing/line_copy.h"
#include "geometry/section_curve.h"

namespace {

// Keeps a copied line from coinciding with its original (coincident points move together when
// edited).
constexpr float COPY_SHIFT = 0.000001f;

std::string section_range_text(int line) {
    return "Line " + std::to_string(line + 1) + " has sections " + std::to_string(hull.first_section[line]) +
           " to " + std::to_string(hull.last_section[line]);
}

// Line n is a copy of line n + 1 over the sections; at each, the curve from the line above to
// n + 1 is cut at its middle: n takes the upper half, n + 1 the lower, the curve unchanged.
void split_curves(int n, int start, int end) {
    for (int i = start; i <= end; ++i) {
        const SectionCurve c = line_curve_at_section(i, n);
        const bool straight = hull.y_control[n][i] == 0.0f && hull.z_control[n][i] == 1.0f;
        hull.y_offset[n][i] = hull.y_offset[n + 1][i] + 0.5f * c.ay1 + 0.25f * c.ay2;
        hull.z_offset[n][i] = hull.z_offset[n + 1][i] - (0.5f * c.az1 + 0.25f * c.az2);
        if (straight) {
            hull.y_control[n + 1][i] = 0.0f;
            hull.z_control[n + 1][i] = 1.0f;
            continue;
        }
        // The halves' control points are the midpoints of the old legs (de Casteljau); with the
        // lower half's y_control 0 it takes the upper half's tangent at the cut.
        const float lower_depth = 0.5f * c.az1 + 0.25f * c.az2;
        hull.z_control[n + 1][i] = lower_depth == 0.0f ? 0.0f : 0.25f * c.az1 / lower_depth;
        hull.y_control[n + 1][i] = 0.0f;
        const float upper_depth = 0.5f * c.az1 + 0.75f * c.az2;
        hull.z_control[n][i] = upper_depth == 0.0f ? 0.0f : 0.25f * (c.az1 + c.az2) / upper_depth;
        hull.y_control[n][i] *= 0.5f;
    }
}

// From a half-breadth of 32 up, a millionth is less than half a single's step and the sum rounds
// back to the original: the copy then takes the next single outboard instead.
void keep_copy_apart(int copy) {
    for (int s = 0; s < hull.section_count; ++s)
        if (hull.y_offset[copy][s] == hull.y_offset[copy - 1][s])
            hull.y_offset[copy][s] = std::nextafter(hull.y_offset[copy - 1][s], INFINITY);
}

}  // namespace

std::string insert_line_refusal(const LineInsert& r) {
    if (hull.total_line_count + 1 > MAX_LINES) return LINE_TABLE_FULL;
    // Between needs a line above the one typed; tank rows are not hull lines.
    const int lowest = r.place == InsertPlace::between ? 2 : 1;
    if (r.number < lowest || r.number > hull.line_count)
        return std::string(LINE_NUMBER_OUT_OF_RANGE) + "\nHull lines here: " + std::to_string(lowest) + " to " +
               std::to_string(hull.line_count);
    if (r.place == InsertPlace::at_this_line) return {};
    // The new line is cut from the lower line's curves, so it can only run where that line is.
    const int lower = r.number - 1;
    if (r.start < hull.first_section[lower] || r.end > hull.last_section[lower] || r.start > r.end)
        return std::string(SECTION_OUT_OF_RANGE) + "\n" + section_range_text(lower);
    return {};
}

int insert_line(const LineInsert& r) {
    const int total = hull.total_line_count;
    if (!allocate_hull_arrays(total + 1)) return 0;
    const int number = r.number;
    const bool between = r.place == InsertPlace::between;
    for (int i = total; i >= number; --i) copy_line(i, i - 1, between ? 0.0f : COPY_SHIFT);
    if (between) {
        const int n = number - 1;
        hull.first_section[n] = int16_t(r.start);
        hull.last_section[n] = int16_t(r.end);
        split_curves(n, r.start, r.end);
    } else {
        keep_copy_apart(number);
    }
    if (hull.stem_line + 1 >= number) ++hull.stem_line;
    ++hull.line_count;
    ++hull.total_line_count;
    TankTable& t = hull.tanks;
    for (int k = 0; k <= t.count; ++k)
        if (t.first_line[k] >= number) ++t.first_line[k];
    hull.design_changed = 1;
    return 1;
}
