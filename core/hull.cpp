// The program's one hull and the sizing of its permanent blocks.
#include "core/hull.h"

#include <cstring>

#include "core/settings.h"
#include "core/undo_stack.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/float_condition.h"
#include "plates/ruling_store.h"
#include "stringers/stringer_store.h"
#include "views/capture_lists.h"
#include "views/view_options.h"
#include "views/view_transform.h"

Hull hull;

namespace {

LineArray* line_arrays[4] = {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};

uint32_t line_array_bytes(int rows) { return uint32_t(rows) * SECTION_SLOTS * sizeof(float); }

void point_into_transom_block(int points) {
    float* base = static_cast<float*>(hull.transom_curve_block.data);
    hull.girth_point_count = points;
    hull.transom_curve_x = base;
    hull.transom_curve_y = base + points;
    hull.transom_curve_z = base + 2 * points;
}

// Puts back the old size of arrays [0, count) after a later one could not be resized, so that
// the four always have one shape.
void restore_line_arrays(int count, int old_rows) {
    for (int k = 0; k < count; ++k) resize_far(&line_arrays[k]->block, line_array_bytes(old_rows));
}

}  // namespace

int girth_points_for(int n) {
    const int points = (n - 1) * (settings.points_between_lines + 1) + 1;
    return points < 1 ? 1 : points;
}

void create_hull_arrays() {
    for (LineArray* a : line_arrays) allocate_far(&a->block, 1);
    allocate_far(&hull.transom_curve_block, 1);
    hull.array_rows = 0;
    point_into_transom_block(0);
}

int allocate_hull_arrays(int n) {
    const int rows = n + SPARE_ROWS;
    const int old_rows = hull.array_rows;
    const int points = girth_points_for(n);
    // Same shape: the blocks, and the outline the last refresh put in them, stay as they are.
    if (rows == old_rows && points == hull.girth_point_count && hull.transom_curve_x) return 1;
    for (int k = 0; k < 4; ++k) {
        if (!resize_far(&line_arrays[k]->block, line_array_bytes(rows))) {
            restore_line_arrays(k, old_rows);
            return 0;
        }
    }
    if (!resize_far(&hull.transom_curve_block, uint32_t(3 * points * sizeof(float)))) {
        restore_line_arrays(4, old_rows);
        return 0;
    }
    // New rows start as zeros rather than whatever the heap held.
    if (rows > old_rows) {
        for (LineArray* a : line_arrays)
            std::memset((*a)[old_rows], 0, line_array_bytes(rows - old_rows));
    }
    hull.array_rows = int16_t(rows);
    point_into_transom_block(points);
    std::memset(hull.transom_curve_block.data, 0, hull.transom_curve_block.size);
    return 1;
}

int ensure_hull_capacity() {
    if (hull.total_line_count < hull.line_count) hull.total_line_count = hull.line_count;
    if (hull.total_line_count > MAX_LINES) return 0;
    const int rows = hull.array_rows, points = hull.girth_point_count;
    if (!allocate_hull_arrays(hull.total_line_count)) return 0;
    // A new shape clears the outline block: compute the outline again for the hull as it is.
    if (rows != hull.array_rows || points != hull.girth_point_count) refresh_hull();
    return 1;
}

float section_span() {
    if (hull.section_count < 2) return 0.0f;
    return hull.section_x[hull.section_count - 1] - hull.section_x[0];
}

void start_design_afresh() {
    place_eye_for_length(section_span());
    forget_undo_steps();
}

void reset_section_selection() {
    forget_rulings();
    reset_stringers();
    hull.ignore_section.fill(0);
    view_options.section_selected.fill(1);
    view_options.sections_to_plot = "ALL";
}

void clear_design() {
    hull.line_count = 0;
    hull.total_line_count = 0;
    hull.section_count = 0;
    hull.tanks = TankTable{};
}

void reset_hull_for_tests() {
    reset_stringers();
    reset_far_memory();
    hull = Hull{};
    reset_settings();
    reset_float_condition();
    reset_view_options();
    reset_view_settings();
    reset_capture_lists();
    forget_rulings();
    create_hull_arrays();
}
