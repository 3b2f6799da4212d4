// Where the tanks' contents enter the statics and the heel moments.
#include "hydrostatics/tank_seam.h"

#include "core/settings.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/heel.h"
#include "tanks/tank_statics.h"

namespace {

using qr::add;
using qr::mul;

// A tank open to the sea takes its water out of the displaced volume and out of the waterplane.
void add_sea_open_terms(PairAccumulators& acc, const TankTerms& t) {
    acc.volume = add(acc.volume, t.volume);
    acc.waterplane_area = add(acc.waterplane_area, t.surface_area);
    acc.waterplane_moment = add(acc.waterplane_moment, t.surface_moment);
    acc.rho_il0 = add(acc.rho_il0, t.rho_il0);
    acc.rho_it = add(acc.rho_it, t.rho_it);
    acc.mass_moment = add(acc.mass_moment, t.mass_moment);
}

}  // namespace

void add_tank_statics(PairAccumulators& acc, QuickReal sinkage) {
    for (int t = 0; t < hull.tanks.count; ++t) {
        TankRecord& tank = hull.tanks.records[t];
        const TankStatics s = tank_statics(t, sinkage);
        tank.level = s.level;
        if (tank.kind == 0) add_sea_open_terms(acc, s.terms);
        acc.buoyant_mass = add(acc.buoyant_mass, float(double(s.terms.volume) * tank_density(tank)));
    }
}

TankHeelTerms tank_heel_terms(QuickReal sinkage) {
    TankHeelTerms terms;
    const double rho = water_density();
    for (int t = 0; t < hull.tanks.count; ++t) {
        const TankRecord& tank = hull.tanks.records[t];
        const QuickReal level = tank.kind == 0 ? sinkage : tank.level;
        const int first = tank_first_line(t), end = tank_end_line(t), sides = tank_sides(tank);
        MomentState state;
        QuickReal lateral = 0.0f, dx = 0.0f;
        for (int i = tank_first_section(t); i <= tank_last_section(t); ++i) {
            if (i > tank_first_section(t)) dx = qr::sub(hull.section_x[i], hull.section_x[i - 1]);
            const PairMoments m = section_pair_moments(i, first, end, sides, level, state);
            lateral = add(lateral, mul(m.lateral, dx));
            if (tank.kind == 0) terms.vertical_moment = add(terms.vertical_moment, mul(m.vertical, dx));
        }
        double sum = lateral;
        if (tank.kind != 0) sum *= double(tank.specific_gravity) / double(settings.water_specific_gravity);
        terms.righting_moment += rho * sum;
    }
    return terms;
}
