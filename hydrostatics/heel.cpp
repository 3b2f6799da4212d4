// The heel evaluation: righting moment, its value per degree, VCB and the metacentre.
#include "hydrostatics/heel.h"

#include <cmath>

#include "core/floating_point_error.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/half_section.h"
#include "hydrostatics/section_pair.h"
#include "hydrostatics/tank_seam.h"

namespace {

using qr::add;
using qr::mul;
using qr::sub;

// The waterline level at a station as the moments take it: level - (tan*x + the slot's offset).
QuickReal moment_level(QuickReal level, QuickReal x, int slot) {
    // With tan_pitch 0.01, level 1.0, x 10 and no slot offset, the level here is 0.9.
    return sub(level, add(mul(float_condition.tan_pitch, x), slot_waterline_offset(slot)));
}

// Degrees to radians as the per-degree moment takes it.
constexpr double RADIANS_PER_DEGREE = 0.01745329;
// Above this share of displacement times half beam the righting lever gives the metacentre.
constexpr double LARGE_ANGLE_SHARE = 0.0025;

}  // namespace

// One trapezoid step: the previous section's higher-side moments, kept in state, are averaged with
// this section's lower-side moments and cut to the pair's wet share. This section's higher-side
// moments and clearance are left in state for the next call, so sections must come in order of x,
// each once.
PairMoments section_pair_moments(const SectionArcs& arcs, int sides, QuickReal x_k, QuickReal level,
                                 MomentState& state) {
    const QuickReal prev_lateral = state.lateral, prev_vertical = state.vertical;
    const QuickReal q_prev = state.clearance;
    // A running maximum over every call sharing this state.
    if (quick_sign(sub(arcs.max_half_breadth, state.max_half_breadth)) > 0)
        state.max_half_breadth = arcs.max_half_breadth;

    const QuickReal sin = float_condition.sin_heel, cos = float_condition.cos_heel;
    const QuickReal c = moment_level(level, x_k, arcs.slot);
    SectionHeel first_heel, mirrored_heel;
    // Both sides are measured even when only one is integrated, since the deepest point reads
    // both.
    section_heel(arcs, sin, cos, first_heel, mirrored_heel);
    HalfSectionMoments first, mirrored;
    if (sides & FIRST_SIDE) first = integrate_half_section_moment(arcs, first_heel, c);
    if (sides & MIRRORED_SIDE) mirrored = integrate_half_section_moment(arcs, mirrored_heel, c);
    // The mirrored side's lateral moment enters with the opposite sign; a side not asked for adds
    // zero.
    const QuickReal lateral = sub(first.lateral_lower, mirrored.lateral_lower);
    const QuickReal vertical = add(first.vertical_lower, mirrored.vertical_lower);
    const QuickReal q_k = deepest_section_point(arcs, first_heel, mirrored_heel, c, sides).clearance;

    PairMoments m{mul(0.5f, add(prev_lateral, lateral)), mul(0.5f, add(prev_vertical, vertical))};
    QuickReal fraction = 1.0f;
    // A clearance that changes sign is interpolated to its zero: q_prev = 0.2 and q_k = -0.6 give
    // 0.6 / 0.8 = 0.75 of the pair wet. Both clear gives 0; both immersed, or either exactly zero,
    // keeps 1.
    if (quick_sign(q_prev) > 0 && quick_sign(q_k) < 0) fraction = quick_div(q_k, sub(q_k, q_prev));
    else if (quick_sign(q_prev) < 0 && quick_sign(q_k) > 0) fraction = quick_div(q_prev, sub(q_prev, q_k));
    else if (quick_sign(q_prev) > 0 && quick_sign(q_k) > 0) fraction = 0.0f;
    m.lateral = mul(m.lateral, fraction);
    m.vertical = mul(m.vertical, fraction);

    state.lateral = sub(first.lateral_higher, mirrored.lateral_higher);
    state.vertical = add(first.vertical_higher, mirrored.vertical_higher);
    state.clearance = q_k;
    return m;
}

PairMoments section_pair_moments(int slot, int first_line, int end_line, int sides, QuickReal level,
                                 MomentState& state) {
    return section_pair_moments(section_arcs(slot, first_line, end_line), sides, hull.section_x[slot], level,
                                state);
}

namespace {

// The metacentre, the centre of the whole mass and the levers, from the righting moment worked
// out about the origin and the moments of the displaced volume.
void stability_results(const HullStatics& s, double rm_hull, double vertical_sum, const TankHeelTerms& tanks,
                       HeelResults& r) {
    const FloatCondition& f = float_condition;
    const double ship = f.displacement, ship_vcg = f.vcg, sin = f.sin_heel, volume = s.volume;
    // Without displacement or volume, KM and VCB keep the sentinel.
    if (!(ship > 0.0 && volume > 0.0)) return;
    const double mass = ship + double(s.contents_mass);
    const double vcg = s.contents_mass == 0.0f ? ship_vcg : (ship * ship_vcg + tanks.contents_vertical_moment) / mass;
    // The ship's weight at its VCG adds its heeled moment to the hull's and tanks' moment about
    // the origin.
    const double rm = ship * ship_vcg * sin + rm_hull;
    double km;
    // With mass 1000 and half-breadth 2, the moment must exceed 5 for KM to come from the lever;
    // otherwise the waterplane inertia gives it.
    r.km_from_lever = std::fabs(rm) > LARGE_ANGLE_SHARE * mass * r.max_half_breadth && sin != 0.0;
    if (r.km_from_lever)
        km = vcg - rm / (mass * sin);
    else  // BM = I_T / V
        km = double(vertical_sum) / volume - double(s.rho_it) / (double(water_density()) * volume);
    // The lever's metacentre already has the liquid moved where the heel puts it.
    const double free_surface = r.km_from_lever ? 0.0 : double(s.contents_free_surface) / mass;
    r.vcb = float(double(vertical_sum) / volume);
    r.righting_moment = float(rm);
    r.km = float(km);
    r.mass = float(mass);
    r.vcg = float(vcg);
    r.gm = float(vcg - km);
    r.gm_fluid = float(vcg - km - free_surface);
    r.gz = float(rm / mass);
    r.righting_moment_per_degree = float((vcg - km - free_surface) * mass * RADIANS_PER_DEGREE);
}

}  // namespace

// Stem stations come first, then main stations, all through one MomentState; each pair's mean
// moment times its length is summed.
HeelResults evaluate_heel(const HullStations& h, const HullStatics& statics) {
    HeelResults r;
    if (hull.section_count <= 0 || hull.line_count <= 0) return r;
    const float sinkage = float_condition.sinkage;
    QuickReal rm_sum = 0.0f, vertical_sum = 0.0f;
    MomentState state;

    QuickReal x_prev = hull.section_x[0];
    if (!h.stem.empty()) {
        // With stem stations, the first pair starts at the hull's forward end: its clearance is
        // the seed point's depth heeled against the level there, and its moments are zero.
        state.clearance = sub(moment_level(sinkage, h.seed_x, 0), mul(float_condition.cos_heel, h.seed_z));
        x_prev = h.seed_x;
    }
    auto integrate = [&](const Station& s) {
        const PairMoments m = section_pair_moments(s.arcs, BOTH_SIDES, s.x, sinkage, state);
        const QuickReal dx = sub(s.x, x_prev);
        rm_sum = add(rm_sum, mul(m.lateral, dx));
        vertical_sum = add(vertical_sum, mul(m.vertical, dx));
        x_prev = s.x;
    };
    for (const Station& s : h.stem) integrate(s);
    // Cleared so that the reported breadth comes from the main sections only.
    state.max_half_breadth = 0.0f;
    for (const Station& s : h.main) integrate(s);

    const TankHeelTerms tanks = tank_heel_terms(sinkage);
    // The summed volume moment becomes a mass moment through the water density before the tanks'
    // terms are added.
    const double rm_hull = double(mul(rm_sum, water_density())) + tanks.righting_moment;
    vertical_sum = add(vertical_sum, tanks.vertical_moment);
    r.max_half_breadth = state.max_half_breadth;
    stability_results(statics, rm_hull, vertical_sum, tanks, r);
    for (float v : {r.righting_moment, r.righting_moment_per_degree, r.km, r.vcb, r.max_half_breadth, r.mass, r.vcg,
                    r.gm, r.gm_fluid, r.gz})
        require_finite(v);
    return r;
}

// The stations come from the shared record, which this call measures afresh, so any reference
// taken from an earlier measured_hull call now sees the new measurement.
HeelResults evaluate_heel(const HullStatics& statics) { return evaluate_heel(measured_hull(), statics); }
