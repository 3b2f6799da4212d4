// A tank's contents: its liquid level, content volume, free surface and their moments.
#include "tanks/tank_statics.h"

#include <algorithm>
#include <vector>

#include "core/settings.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/section_pair.h"

namespace {

using qr::add;
using qr::mul;
using qr::sub;

// A tank section measured once per evaluation: the level iteration walks it many times.
struct TankSection {
    QuickReal x = 0.0f;
    SectionArcs arcs;
    SectionHeels heels;
};

// One program, one thread: the block is reused so that balancing does not allocate.
std::vector<TankSection>& measure_tank(int t) {
    static std::vector<TankSection> sections;
    const int first = tank_first_line(t), end = tank_end_line(t);
    const int sides = tank_sides(hull.tanks.records[t]);
    const int from = tank_first_section(t), to = tank_last_section(t);
    sections.resize(to >= from ? std::size_t(to - from + 1) : 0);
    for (int i = from; i <= to; ++i) {
        TankSection& s = sections[std::size_t(i - from)];
        s.x = hull.section_x[i];
        s.arcs = section_arcs(i, first, end);
        section_heels(s.arcs, float_condition.sin_heel, float_condition.cos_heel, sides, s.heels);
    }
    return sections;
}

// One walk over the tank at a level: the first section only sets the previous station.
TankTerms integrate_tank(const std::vector<TankSection>& sections, QuickReal level, QuickReal rho) {
    PairAccumulators acc;
    QuickReal x_prev = sections.empty() ? 0.0f : sections.front().x;
    for (const TankSection& s : sections) {
        section_pair_step(s.arcs, s.heels, x_prev, s.x, level, rho, acc);
        x_prev = s.x;
    }
    TankTerms terms;
    terms.rho_it = acc.rho_it;
    terms.mass_moment = acc.mass_moment;
    terms.surface_moment = acc.waterplane_moment;
    terms.rho_il0 = acc.rho_il0;
    terms.surface_area = acc.waterplane_area;
    terms.volume = acc.volume;
    terms.surface_lateral_moment = acc.waterplane_lateral_moment;
    return terms;
}

// The depths of the tank's highest and lowest points in the floating frame.
struct Extent {
    QuickReal top = 1.0e30f, bottom = -1.0e30f;
};

Extent tank_extent(int t) {
    const FloatCondition& f = float_condition;
    const QuickReal s = hull.tanks.records[t].side ? 1.0f : -1.0f;
    Extent e;
    for (int i = tank_first_section(t); i <= tank_last_section(t); ++i) {
        for (int j = tank_first_line(t); j < tank_end_line(t); ++j) {
            const QuickReal d = qr::sum(mul(hull.section_x[i], f.tan_pitch), mul(hull.z_offset[j][i], f.cos_heel),
                                        qr::product(s, hull.y_offset[j][i], f.sin_heel));
            e.top = qr::smaller(e.top, d);
            e.bottom = qr::larger(e.bottom, d);
        }
    }
    return e;
}

// The next level of the iteration when the surface cuts the tank: a Newton step on the content
// volume, pulled back toward the old level when it leaves the tank.
QuickReal next_level(QuickReal level, QuickReal residual, QuickReal area, QuickReal fraction, const Extent& e) {
    const QuickReal next = add(level, qr::div(residual, area));
    if (quick_sign(sub(next, e.top)) < 0) return add(mul(fraction, e.top), mul(sub(1.0f, fraction), level));
    if (quick_sign(sub(next, e.bottom)) > 0) return add(mul(sub(1.0f, fraction), e.bottom), mul(fraction, level));
    return next;
}

}  // namespace

int tank_first_line(int t) { return hull.tanks.first_line[t]; }
int tank_end_line(int t) { return hull.tanks.first_line[t + 1]; }
int tank_first_section(int t) { return hull.first_section[tank_first_line(t)]; }
int tank_last_section(int t) { return hull.last_section[tank_first_line(t)]; }
int tank_sides(const TankRecord& tank) { return tank.side ? FIRST_SIDE : MIRRORED_SIDE; }

double tank_density(const TankRecord& tank) {
    const double rho = water_density();
    if (tank.kind == 0) return rho;
    return rho * double(tank.specific_gravity) / double(settings.water_specific_gravity);
}

float tank_top_level(int t) { return tank_extent(t).top; }

bool tanks_hold_liquid() {
    for (int t = 0; t < hull.tanks.count; ++t)
        if (hull.tanks.records[t].kind != 0) return true;
    return false;
}

double own_axis_free_surface_moment(const TankTerms& terms, double rho) {
    const double area = terms.surface_area, moment = terms.surface_lateral_moment;
    if (area == 0.0) return 0.0;
    // Every term carries the tank's negative sign: the parallel-axis step, I - M^2/A, becomes
    // -(rho*I) + rho*M^2/A here.
    return std::max(0.0, -double(terms.rho_it) + rho * moment * moment / area);
}

TankStatics tank_statics(int t, float sinkage) {
    const TankRecord& tank = hull.tanks.records[t];
    const std::vector<TankSection>& sections = measure_tank(t);
    const Extent extent = tank_extent(t);
    const QuickReal rho = float(tank_density(tank));
    const bool fixed_volume = tank.kind == 1;
    const QuickReal fraction =
        fixed_volume ? (tank.capacity != 0.0f ? qr::div(tank.fill, tank.capacity) : 0.0f) : mul(tank.fill, 0.01f);
    const QuickReal target = fixed_volume ? tank.fill : mul(tank.capacity, fraction);

    if (tank.kind == 0) {
        const QuickReal level = qr::larger(extent.top, sinkage);
        return {level, integrate_tank(sections, level, rho)};
    }
    QuickReal level = tank.level;
    TankTerms terms;
    for (int pass = 0; pass < TANK_LEVEL_PASSES; ++pass) {
        terms = integrate_tank(sections, level, rho);
        const QuickReal residual = add(target, terms.volume);
        if (quick_sign(sub(quick_abs(residual), mul(0.0001f, target))) <= 0) return {level, terms};
        if (quick_sign(terms.surface_area) < 0 && !quick_is_zero(terms.volume)) {
            level = next_level(level, residual, terms.surface_area, fraction, extent);
        } else if (TANK_LEVEL_PASSES - pass - 1 >= 2) {
            level = sub(extent.bottom, mul(fraction, sub(extent.bottom, extent.top)));
        }
    }
    return {level, terms};
}

void tank_capacities() {
    for (int t = 0; t < hull.tanks.count; ++t) {
        // Every point below the surface: a surface just above the tank's top. A surface far above
        // would do the same in exact arithmetic, but the section areas are measured down from the
        // surface, and at a great height the reduced-precision sums lose the tank's few per cent.
        const Extent e = tank_extent(t);
        const QuickReal margin = qr::larger(mul(0.01f, sub(e.bottom, e.top)), 0.001f);
        const TankTerms terms = integrate_tank(measure_tank(t), sub(e.top, margin), 1.0f);
        hull.tanks.records[t].capacity = quick_neg(terms.volume);
    }
}
