// Whole-hull transforms: scaling or shifting chosen lines, and converting the units.
#pragma once

#include <cstdint>
#include <span>

enum class HullTransform : int16_t {
    multiply_vertical = 0,
    multiply_transverse = 1,
    multiply_longitudinal = 2,
    shift_lengthwise = 3,
    shift_vertical = 4,
};

// Whether the transform may take the value: a value beyond the range of a design's lengths gives
// nothing a file holds, lengths scaled by zero or less would reverse or collapse the order of the
// sections, heights or breadths scaled by zero flatten the hull.
bool transform_value_allowed(HullTransform t, float v);
// Scales or shifts by v the lines whose flag is set (selected[line], lines from 0); the
// lengthwise transforms act on every section whatever the selection. The transform is checked
// beforehand with transform_value_allowed.
void multiply_add(HullTransform t, float v, std::span<const int16_t> selected);

// The unit system a conversion goes to: metres and feet swapped, the kind of mass kept.
int converted_units(int units);
// Converts every length of the design, the displacement and the floating condition's lengths
// to the other system, and makes it the design's system.
void convert_units();
