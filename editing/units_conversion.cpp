// Converting a design between metric and imperial units.
#include "core/hull.h"
#include "core/settings.h"
#include "editing/hull_transform.h"
#include "hydrostatics/float_condition.h"
#include "tanks/tank_statics.h"

namespace {

constexpr float FEET_TO_METRES = 0.3048f;
constexpr float METRES_TO_FEET = 3.28084f;
// From the old system's mass unit to the new one's: kg to lb, tonne to ton, lb to kg, ton to tonne.
constexpr float MASS_FACTORS[4] = {2.2046f, 0.9841964f, 0.453597f, 1.0160572f};

bool feet_system(int units) { return units == 2 || units == 3; }

// z_control is a fraction along the curve and keeps its value.
void scale_line_lengths(float f) {
    for (int line = 0; line < hull.total_line_count; ++line)
        for (int k = 0; k < hull.section_count; ++k) {
            hull.y_offset[line][k] *= f;
            hull.z_offset[line][k] *= f;
            hull.y_control[line][k] *= f;
        }
    for (int line = 0; line < hull.line_count; ++line) hull.stem_radius[std::size_t(line)] *= f;
}

// A fixed-volume tank's fill is a volume in the old length unit; a percentage keeps its value.
void convert_tank_volumes(float f) {
    for (int t = 0; t < hull.tanks.count; ++t) {
        TankRecord& tank = hull.tanks.records[t];
        if (tank.kind == 1) tank.fill *= f * f * f;
    }
}

}  // namespace

int converted_units(int units) { return (units + 2) % 4; }

void convert_units() {
    const int old_units = settings.units & 3;
    float_condition.displacement *= MASS_FACTORS[old_units];
    const float f = feet_system(old_units) ? FEET_TO_METRES : METRES_TO_FEET;
    for (int k = 0; k < hull.section_count; ++k) {
        hull.section_x[std::size_t(k)] *= f;
        hull.waterline_offset[std::size_t(k)] *= f;  // a wave's heights are lengths too
    }
    scale_line_lengths(f);
    float_condition.sinkage *= f;
    float_condition.lcg *= f;
    float_condition.vcg *= f;
    hull.transom_height *= f;
    hull.transom_radius *= f;
    convert_tank_volumes(f);
    settings.units = int16_t(converted_units(old_units));
    hull.design_changed = 1;
    tank_capacities();
}
