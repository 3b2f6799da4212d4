// The unit-system constants of the drag methods.
#include "resistance/drag_hull.h"

namespace {
constexpr const char* LENGTHS[4] = {"m", "m", "ft", "ft"};
constexpr const char* MASSES[4] = {"kg", "tonne", "lb", "ton"};
// Clamps to 0..3, so an unknown unit reads as metres and kg (below) or feet and tons (above).
int unit_index(int units) { return units < 0 ? 0 : units > 3 ? 3 : units; }
}  // namespace

bool feet_units(int units) { return unit_index(units) >= 2; }
double speed_conversion(int units, int speed_unit) {
    if (speed_unit == 0) return 1.0;
    // The value is one knot in ft/s or in m/s.
    return feet_units(units) ? 1.68889 : 0.514773;
}
double gravity(int units) { return feet_units(units) ? 32.0 : 9.8; }
double kinematic_viscosity(int units) { return feet_units(units) ? 1.282e-5 : 1.191e-6; }
const char* length_unit(int units) { return LENGTHS[unit_index(units)]; }
const char* mass_unit(int units) { return MASSES[unit_index(units)]; }

double power_in_report_unit(double v_r_g, int units) {
    // The cases follow unit_index, so units outside 0..3 take the nearest case.
    switch (unit_index(units)) {
    case 0: return v_r_g * 0.001;
    case 1: return v_r_g;
    case 2: return v_r_g / 17600.0;
    default: return v_r_g / 17600.0 * 2240.0;
    }
}
const char* power_unit(int units) { return feet_units(units) ? "HP" : "kW"; }
