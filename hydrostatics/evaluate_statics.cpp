// The statics of the hull floating at a sinkage in the current heel and pitch.
#include "hydrostatics/evaluate_statics.h"

#include <cmath>

#include "core/floating_point_error.h"
#include "core/settings.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/section_pair.h"
#include "hydrostatics/tank_seam.h"

namespace {

using qr::add;
using qr::mul;
using qr::sub;

// Clearance of a point of the stem on the centreline: positive above the waterline, the negative
// of its depth cos*z + tan*x + w0 - sinkage.
QuickReal centreline_clearance(QuickReal x, QuickReal z, QuickReal sinkage) {
    const FloatCondition& f = float_condition;
    return qr::neg(qr::difference(qr::sum(mul(f.cos_heel, z), mul(f.tan_pitch, x), hull.waterline_offset[0]), sinkage));
}

// The level of the waterline at section 0 as the stem profile takes it: sinkage - (tan*x0 + w0).
QuickReal stem_level(QuickReal sinkage) {
    return sub(sinkage, add(mul(float_condition.tan_pitch, hull.section_x[0]), hull.waterline_offset[0]));
}

// Where the waterline meets the stem profile ahead of section 0, when the stem foot is under
// water. The pitch acts on the profile as heel acts on a section; the level is scaled with the
// cosine so that the crossing lies exactly on the sheared waterline the sections use, and points
// ahead of section 0 rise out of the water when the stern trims down.
struct StemEntry {
    bool found = false;
    QuickReal x = 0.0f;
};

StemEntry stem_profile_entry(const HullStations& h, QuickReal sinkage) {
    if (!h.has_foot || !h.has_profile) return {};
    if (!(quick_sign(centreline_clearance(h.foot_x, h.foot_z, sinkage)) < 0)) return {};
    const double tan = float_condition.tan_pitch;
    const double cos = 1.0 / std::sqrt(1.0 + tan * tan);
    const QuickReal c0 = stem_level(sinkage);
    const HalfSection p =
        integrate_half_section(h.profile, section_heel(h.profile, float(-tan * cos), float(cos)), mul(c0, float(cos)));
    if (p.crossing_position == NO_WATERLINE_CROSSING || p.crossing_position > 2 * hull.line_count) return {};
    return {true, sub(hull.section_x[0], p.point_y)};
}

struct MaximumSection {
    bool found = false;
    QuickReal forward_volume = 0.0f, position = 0.0f;
};

HullStatics results(const PairAccumulators& acc, QuickReal entry, QuickReal lwl, bool immersed,
                    const MaximumSection& max, QuickReal aft_volume) {
    const double rho = water_density();
    HullStatics r;
    const double v = acc.volume, aw = acc.waterplane_area, l = lwl;
    r.volume = acc.volume;
    r.buoyant_mass = acc.buoyant_mass;
    r.waterplane_area = acc.waterplane_area;
    r.max_section_area = acc.max_section_area;
    r.lwl = lwl;
    r.bwl = acc.bwl;
    r.rho_it = acc.rho_it;
    r.entry_point = entry;
    r.forward_volume = max.forward_volume;
    r.aft_volume = aft_volume;
    r.max_section_position = max.position;
    r.draught = quick_neg(acc.min_clearance);
    if (aw > 0.0 && l > 0.0) {
        const double lcf = acc.waterplane_moment / aw;
        r.lcf = float(lcf);
        r.rho_il = float(double(acc.rho_il0) - rho * lcf * lcf * aw);
        r.lcf_fraction = float((lcf - entry) / l);
    } else {
        r.lcf = CENTRE_SENTINEL;
        r.rho_il = 0.0f;
        r.lcf_fraction = FRACTION_SENTINEL;
    }
    r.mid_length = immersed ? float((double(acc.x_min) + double(acc.x_max)) * 0.5) : CENTRE_SENTINEL;
    r.lcb = v > 0.0 ? float(acc.mass_moment / (rho * v)) : CENTRE_SENTINEL;
    r.lcb_fraction = v > 0.0 && l > 0.0 ? float((double(r.lcb) - entry) / l) : FRACTION_SENTINEL;
    return r;
}

void require_finite_results(const HullStatics& r) {
    for (float v : {r.volume, r.buoyant_mass, r.waterplane_area, r.lcb, r.lcb_fraction, r.max_section_area, r.lwl,
                    r.mid_length, r.bwl, r.draught, r.rho_it, r.lcf, r.lcf_fraction, r.rho_il, r.entry_point,
                    r.forward_volume, r.aft_volume, r.max_section_position, r.contents_mass, r.contents_moment,
                    r.contents_free_surface})
        require_finite(v);
}

}  // namespace

float water_density() {
    const int units = settings.units >= 0 && settings.units < 4 ? settings.units : 1;
    return settings.water_density[units];
}

const HullStatics& evaluate_statics(const HullStations& h, const HullHeel& heel, float sinkage) {
    if (hull.section_count <= 0 || hull.line_count <= 0) return hull_statics = HullStatics{};
    const QuickReal rho = water_density();
    const QuickReal x0 = hull.section_x[0];
    PairAccumulators acc;

    QuickReal x_prev = x0;
    if (!h.stem.empty()) {
        acc.prev_clearance = acc.min_clearance = centreline_clearance(h.seed_x, h.seed_z, sinkage);
        x_prev = h.seed_x;
        for (std::size_t i = 0; i < h.stem.size(); ++i) {
            const Station& s = h.stem[i];
            section_pair_step(s.arcs, heel.stem[i], x_prev, s.x, sinkage, rho, acc);
            x_prev = s.x;
        }
    }
    const StemEntry stem_entry = stem_profile_entry(h, sinkage);

    MaximumSection max;
    for (std::size_t i = 0; i < h.main.size(); ++i) {
        const Station& s = h.main[i];
        const QuickReal previous_area = acc.prev_area, volume_before = acc.volume;
        section_pair_step(s.arcs, heel.main[i], x_prev, s.x, sinkage, rho, acc);
        if (!max.found && quick_sign(sub(acc.area, previous_area)) < 0) {
            max.found = true;
            max.forward_volume = volume_before;
            max.position = x_prev;
        }
        x_prev = s.x;
    }
    if (!max.found && !h.main.empty()) {
        // Areas that never fall put the maximum section at the stern: the whole hull is forward
        // body and there is no stern body.
        max.found = true;
        max.forward_volume = acc.volume;
        max.position = h.main.back().x;
    }
    const QuickReal aft_volume = sub(acc.volume, max.forward_volume);
    const TankLoad load = add_tank_statics(acc, sinkage);

    const bool immersed = acc.x_min < 1.0e16f && acc.x_max > -1.0e16f;
    QuickReal lwl = acc.lwl, entry;
    if (stem_entry.found && immersed) {
        // The stem crossing is exact where the clipped pairs interpolated it: the waterline
        // length runs from it instead.
        lwl = add(lwl, sub(acc.x_min, stem_entry.x));
        if (quick_sign(lwl) < 0) lwl = 0.0f;
        acc.x_min = entry = stem_entry.x;
    } else if (acc.entry_found) {
        entry = acc.entry_point;
    } else {
        entry = immersed ? acc.x_min : x0;
    }
    if (!max.found) max.position = entry;

    HullStatics r = results(acc, entry, lwl, immersed, max, aft_volume);
    r.contents_mass = float(load.mass);
    r.contents_moment = float(load.moment);
    r.contents_free_surface = float(load.free_surface);
    require_finite_results(r);
    return hull_statics = r;
}

const HullStatics& evaluate_statics(const HullStations& h, float sinkage) {
    // One program, one thread: the block is reused so that repeated evaluations do not allocate.
    static HullHeel heel;
    measure_heel(h, float_condition.sin_heel, float_condition.cos_heel, heel);
    return evaluate_statics(h, heel, sinkage);
}

const HullStatics& evaluate_statics(float sinkage) { return evaluate_statics(measured_hull(), sinkage); }
