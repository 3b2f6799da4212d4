// Scaling and shifting chosen lines or the whole hull.
#include "editing/hull_transform.h"

#include <algorithm>

#include "core/design_limits.h"
#include "core/hull.h"
#include "core/settings.h"

namespace {

bool chosen(std::span<const int16_t> selected, int line) {
    return line < int(selected.size()) && selected[std::size_t(line)] != 0;
}

void scale_heights(float v, std::span<const int16_t> selected) {
    for (int line = 0; line < hull.total_line_count; ++line)
        if (chosen(selected, line))
            for (int k = 0; k < hull.section_count; ++k) hull.z_offset[line][k] *= v;
    hull.transom_height *= v;
}

// Section 0 holds lengthwise values (the stem rakes) and is left alone.
void scale_breadths(float v, std::span<const int16_t> selected) {
    for (int line = 0; line < hull.total_line_count; ++line) {
        if (!chosen(selected, line)) continue;
        for (int k = std::max<int>(hull.first_section[line], 1); k <= hull.last_section[line]; ++k) {
            hull.y_offset[line][k] *= v;
            hull.y_control[line][k] *= v;
        }
        hull.stem_radius[std::size_t(line)] *= v;
    }
    hull.transom_radius *= v;
}

void scale_lengths(float v) {
    for (int k = 0; k < hull.section_count; ++k) hull.section_x[std::size_t(k)] *= v;
    for (int line = 0; line < hull.total_line_count; ++line) {
        hull.y_offset[line][0] *= v;
        hull.y_control[line][0] *= v;
    }
}

void shift_lengthwise(float v) {
    for (int k = 0; k < hull.section_count; ++k) hull.section_x[std::size_t(k)] += v;
}

// The value is as the user sees heights: upwards when z is shown upwards.
void shift_vertically(float v, std::span<const int16_t> selected) {
    for (int line = 0; line < hull.total_line_count; ++line)
        if (chosen(selected, line))
            for (int k = 0; k < hull.section_count; ++k) hull.z_offset[line][k] += v * settings.z_sign;
}

}  // namespace

bool transform_value_allowed(HullTransform t, float v) {
    if (!length_in_range(v)) return false;
    if (t == HullTransform::multiply_longitudinal) return v > 0.0f;
    // A factor of 0 flattens the lines onto the waterline or the centre plane: no hull is left.
    if (t == HullTransform::multiply_vertical || t == HullTransform::multiply_transverse) return v != 0.0f;
    return true;
}

void multiply_add(HullTransform t, float v, std::span<const int16_t> selected) {
    switch (t) {
    case HullTransform::multiply_vertical: scale_heights(v, selected); break;
    case HullTransform::multiply_transverse: scale_breadths(v, selected); break;
    case HullTransform::multiply_longitudinal: scale_lengths(v); break;
    case HullTransform::shift_lengthwise: shift_lengthwise(v); break;
    case HullTransform::shift_vertical: shift_vertically(v, selected); break;
    }
    hull.design_changed = 1;
}
