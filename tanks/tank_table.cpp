// Changes to the tank table: a tank added as an n-gon of new line rows, a tank deleted, fills clamped.
#include "tanks/tank_table.h"

#include <cmath>

#include "core/hull.h"
#include "editing/line_copy.h"
#include "geometry/hull_refresh.h"
#include "tanks/tank_statics.h"

namespace {

// The angle of one full turn in radians, divided evenly among a tank's lines to space the
// polygon's corners.
constexpr float FULL_CIRCLE = 6.2831854f;
// The smallest radius a generated tank gets, so that a shallow section still holds a tank.
constexpr float SMALLEST_RADIUS = 0.1f;

// A start from 1 to section_count - 2 leaves room for an end after it and no later than the last
// section. For example, with 12 sections the start runs 1 .. 10 and the end up to 11, and the
// grown line total must stay within MAX_LINES.
bool acceptable(int start, int end, int lines) {
    return start >= 1 && start < hull.section_count - 1 && end > start && end < hull.section_count &&
           lines >= MIN_TANK_LINES && hull.total_line_count + lines <= MAX_LINES;
}

// Empty rows over the tank's sections, with the controls of straight curves.
void clear_rows(int first, int end, int start, int last) {
    for (int j = first; j < end; ++j) {
        hull.first_section[j] = int16_t(start);
        hull.last_section[j] = int16_t(last);
        hull.stem_radius[j] = 0.0f;
        auto clear = [j](int k) {
            hull.y_offset[j][k] = hull.z_offset[j][k] = hull.y_control[j][k] = 0.0f;
            hull.z_control[j][k] = 1.0f;
        };
        // Every section slot of the row is cleared, not only start .. last, and so are the two
        // spline-condition slots beside them.
        for (int k = 0; k < hull.section_count; ++k) clear(k);
        clear(START_CONDITION_SLOT);
        clear(END_CONDITION_SLOT);
    }
}

// The polygon of one section, its first point inboard and just below the centre, going round
// inboard, bottom, outboard, top.
void generate_section(int first, int end, int i) {
    const int keel = hull.line_count - 1;
    const float yc = 0.5f * hull.y_offset[0][i];
    const float zc = 0.5f * (hull.z_offset[keel][i] + hull.z_offset[0][i]);
    // Worked example: a sheer at z 0 and a last hull line at z 2 give r = 0.5 round zc = 1. A
    // section only 0.3 deep would give 0.075, which is raised to SMALLEST_RADIUS.
    float r = 0.25f * (hull.z_offset[keel][i] - hull.z_offset[0][i]);
    if (r < SMALLEST_RADIUS) r = SMALLEST_RADIUS;
    const float step = FULL_CIRCLE / float(end - first);
    // The half-step keeps corners off the axes: 4 lines give a quarter-turn step and corners at
    // 1/8, 3/8, 5/8 and 7/8 of a turn, a square with flat top, bottom and sides.
    float a = 0.5f * step;
    for (int j = first; j < end; ++j, a += step) {
        hull.y_offset[j][i] = yc - r * std::cos(a);
        hull.z_offset[j][i] = zc + r * std::sin(a);
        hull.y_control[j][i] = 0.0f;
        hull.z_control[j][i] = 1.0f;
    }
}

}  // namespace

TankAdd add_tank_lines(int start, int end, int lines) {
    TankTable& t = hull.tanks;
    // With no tanks yet, the first tank's rows start straight after the hull lines, whatever total
    // was stored before.
    if (t.count == 0) {
        hull.total_line_count = hull.line_count;
        t.first_line[0] = hull.line_count;
    }
    if (t.count >= MAX_TANKS) return TankAdd::table_full;
    if (!acceptable(start, end, lines)) return TankAdd::out_of_range;
    const int first = hull.total_line_count;
    // The total is raised before the storage check so that the check sizes for the new rows; on
    // failure it is put back and nothing else has changed.
    hull.total_line_count = int16_t(first + lines);
    if (!ensure_hull_capacity()) {
        hull.total_line_count = int16_t(first);
        return TankAdd::no_memory;
    }
    // first_line holds count + 1 boundaries, so tank k owns rows first_line[k] .. first_line[k+1]
    // - 1 and the entry after the new tank marks the end of all rows.
    t.first_line[t.count] = int16_t(first);
    t.first_line[t.count + 1] = hull.total_line_count;
    t.records[t.count] = TankRecord{};
    clear_rows(first, first + lines, start, end);
    // The end section is inclusive here, matching last_section.
    for (int i = start; i <= end; ++i) generate_section(first, first + lines, i);
    ++t.count;
    update_transom();
    tank_capacities();
    hull.design_changed = 1;
    return TankAdd::added;
}

void delete_tank_rows(int t) {
    TankTable& table = hull.tanks;
    const int first = table.first_line[t];
    const int lines = table.first_line[t + 1] - first;
    --table.count;
    hull.total_line_count = int16_t(hull.total_line_count - lines);
    // Example: with tank 0 on rows 10 .. 13 and tank 1 on 14 .. 18, deleting tank 0 drops the
    // total from 19 to 15 and rows 14 .. 18 move to 10 .. 14.
    for (int i = first; i < hull.total_line_count; ++i) copy_line(i, i + lines, 0.0f);
    for (int k = t; k < table.count; ++k) {
        table.records[k] = table.records[k + 1];
        // first_line[t] stays, as the next tank now starts where the deleted one did; the last
        // pass rewrites first_line[count], the end boundary.
        table.first_line[k + 1] = int16_t(table.first_line[k + 2] - lines);
    }
    table.records[table.count] = TankRecord{};
    hull.design_changed = 1;
    update_transom();
    tank_capacities();
}

void clamp_tank_fills() {
    for (int t = 0; t < hull.tanks.count; ++t) {
        TankRecord& r = hull.tanks.records[t];
        if (r.kind != 1 && r.kind != 2) continue;
        if (r.fill < 0.0f) r.fill = 0.0f;
        if (r.kind == 1 && r.fill > r.capacity) r.fill = r.capacity;
        if (r.kind == 2 && r.fill > 100.0f) r.fill = 100.0f;
    }
}
