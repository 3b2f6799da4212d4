// The results the statics commands derive after an evaluation: coefficients, freeboard, Loa, MCT.
#include "hydrostatics/derived_statics.h"

#include <cmath>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "core/settings.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/wetted_surface.h"

namespace {

// Scale for MCT when settings.units / 2 is 0; any other unit setting takes PER_INCH.
constexpr double PER_CENTIMETRE = 0.01;
constexpr double PER_INCH = 0.0833333;

// numerator / divisor, or the sentinel when the divisor is not positive.
float coefficient(double numerator, double divisor) {
    // A zero or negative divisor gives COEFFICIENT_SENTINEL instead of a division, so
    // coefficient(3.0, 0.0) is the sentinel, not an infinity.
    return divisor > 0.0 ? float(numerator / divisor) : COEFFICIENT_SENTINEL;
}

}  // namespace

double overall_length() {
    if (hull.section_count <= 0) return 0.0;
    double overhang = 0.0;
    bool any = false;
    for (int j = 0; j < hull.line_count; ++j) {
        // A line that starts at section 0 seeds the overhang even when negative; with no such line
        // the overhang stays 0.
        if (hull.first_section[j] != 0) continue;  // only lines from section 0 hold an overhang there
        if (!any || hull.y_offset[j][0] > overhang) overhang = hull.y_offset[j][0];
        any = true;
    }
    // Example: sections from x 2 to x 12 with a largest overhang of 0.5 give 10.5.
    return overhang + (double(hull.section_x[hull.section_count - 1]) - hull.section_x[0]);
}

double midsection_freeboard() {
    if (hull.section_count <= 0 || hull.line_count <= 0) return 0.0;
    // The middle section by index, e.g. 7 sections give m = 3.
    const int m = hull.section_count / 2;
    const FloatCondition& f = float_condition;
    // The waterline level at section m, in the same form as the stem level: sinkage less the pitch
    // rise and that section's waterline offset.
    const double level = double(f.sinkage) - double(hull.section_x[m]) * f.tan_pitch - hull.waterline_offset[m];
    // The fabs takes the side heeled down whichever way the hull heels.
    return level - double(hull.z_offset[0][m]) * f.cos_heel - std::fabs(double(f.sin_heel)) * hull.y_offset[0][m];
}

DerivedStatics derive_statics(const HullStatics& s, const HeelResults& heel, double wetted) {
    DerivedStatics d;
    const double rho = water_density();
    d.wetted_surface = float(wetted);
    d.midsection_freeboard = float(midsection_freeboard());
    const double loa = overall_length();
    d.loa = float(loa);
    const double v = s.volume, lwl = s.lwl, amax = s.max_section_area, bwl = s.bwl, t = s.draught;
    // Cp, Cb, Cm and MCT need every dimension positive; otherwise they keep the sentinel defaults.
    if (lwl > 0.0 && amax > 0.0 && bwl > 0.0 && t > 0.0) {
        d.cp = float(v / (amax * lwl));
        d.cb = float(v / (bwl * lwl * t));
        d.cm = float(amax / (bwl * t));
        const double per = settings.units / 2 == 0 ? PER_CENTIMETRE : PER_INCH;
        // The ship and its tanks' contents, when the heel evaluation had a mass to weigh.
        const bool loaded = heel.mass > 0.0f;
        const double mass = loaded ? heel.mass : float_condition.displacement;
        const double vcg = loaded ? heel.vcg : float_condition.vcg;
        // The longitudinal restoring moment less the mass times the height of the buoyancy centre
        // over the mass centre.
        const double righting = double(s.rho_il) - (double(heel.vcb) - vcg) * mass;
        // A zero Loa keeps the sentinel rather than divide.
        d.mct = loa > 0.0 ? float(righting / loa * per) : COEFFICIENT_SENTINEL;
    }
    d.cw = coefficient(s.waterplane_area, lwl * bwl);
    // The length from the entry point to the largest section.
    const double run = double(s.max_section_position) - s.entry_point;
    d.forward_prismatic = coefficient(s.forward_volume, run * amax);
    // A hull whose largest section is its last has no stern body to measure.
    d.stern_prismatic = s.aft_volume > 0.0f ? coefficient(s.aft_volume, (lwl - run) * amax) : COEFFICIENT_SENTINEL;
    d.midships = float(double(s.entry_point) + 0.5 * lwl);
    d.mass_per_immersion = float(rho * s.waterplane_area);
    // The first non-finite field ends the call, so no partial record is returned.
    for (float x : {d.wetted_surface, d.midsection_freeboard, d.loa, d.cp, d.cb, d.cm, d.mct, d.cw,
                    d.forward_prismatic, d.stern_prismatic, d.midships, d.mass_per_immersion})
        require_finite(x);
    return d;
}

DerivedStatics derive_statics(const HullStatics& s, const HeelResults& heel) {
    // The wetted surface is integrated anew on each call.
    return derive_statics(s, heel, total_wetted_surface());
}
