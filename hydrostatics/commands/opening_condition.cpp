// The floating condition a design opens in: floated at the loading the design keeps.
#include "hydrostatics/commands/opening_condition.h"

#include <cmath>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/loaded_mass.h"
#include "ui/command_ui.h"

namespace {

void put_level() {
    float_condition.pitch = 0.0f;
    float_condition.tan_pitch = 0.0f;
}

}  // namespace

bool balance_to_stored_loading() {
    if (hull.section_count <= 0 || hull.line_count <= 0 || !(float_condition.displacement > 0.0f)) return true;
    const FloatCondition start = float_condition;
    try {
        if (balance_hull(true, {}).converged) return true;
    } catch (const FloatingPointError&) {
        // A hull that cannot be floated at its loading is still a design to open and mend.
    }
    float_condition = start;
    return false;
}

void float_at_stored_loading() {
    if (!balance_to_stored_loading()) ui_message(NOT_BALANCED_MESSAGE);
}

void float_opened_hull() {
    float_condition.sinkage = 0.0f;
    put_level();
    float_at_stored_loading();
}

void float_new_hull() {
    if (hull.section_count <= 0) return;
    put_level();
    float_as_it_lies(evaluate_statics(float_condition.sinkage));
    float_at_stored_loading();
}

bool loading_differs(const HullStatics& s, const FloatCondition& loading) {
    const double mass_excess = double(s.buoyant_mass) - double(loading.displacement);
    // Evaluate statics leaves the LCG alone when nothing is immersed.
    const double lcg_shift = s.volume > 0.0f ? loaded_mass(loading, s).lcg - double(s.lcb) : 0.0;
    if (!(s.waterplane_area > 0.0f) || !(s.rho_il > 0.0f) || hull.section_count < 2)
        return mass_excess != 0.0 || lcg_shift != 0.0;
    // The first corrections balancing would make, as waterline movements at the two ends.
    const double rise = mass_excess / water_density() / s.waterplane_area;
    const double trim = trim_correction(s, loading);
    const double x_bow = hull.section_x[0], x_stern = hull.section_x[hull.section_count - 1];
    const double tolerance = (x_stern - x_bow) * BALANCE_TOLERANCE_FACTOR;
    return std::fabs(rise + trim * (s.lcf - x_bow)) >= tolerance ||
           std::fabs(rise + trim * (s.lcf - x_stern)) >= tolerance;
}
