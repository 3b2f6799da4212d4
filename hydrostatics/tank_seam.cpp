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

// Each tank's level is stored on its record here, and tank_heel_terms reads it for tanks not open
// to the sea, so this must run first at the sinkage being evaluated.
TankLoad add_tank_statics(PairAccumulators& acc, QuickReal sinkage) {
    TankLoad load;
    for (int t = 0; t < hull.tanks.count; ++t) {
        TankRecord& tank = hull.tanks.records[t];
        const TankStatics s = tank_statics(t, sinkage);
        tank.level = s.level;
        const double rho = tank_density(tank);
        // Every tank, open or not, adds volume times its own density; the volume's negative sign
        // makes this lower the buoyant mass.
        acc.buoyant_mass = add(acc.buoyant_mass, float(double(s.terms.volume) * rho));
        if (tank.kind == 0) {
            add_sea_open_terms(acc, s.terms);
            continue;
        }
        // The terms carry the tank's negative sign.
        load.mass -= double(s.terms.volume) * rho;
        load.moment -= double(s.terms.mass_moment);
        // Free surfaces simply sum, each about its own axis, weighted by that tank's density.
        load.free_surface += own_axis_free_surface_moment(s.terms, rho);
    }
    return load;
}

// Strips run between sections i-1 and i, each weighted by their x spacing; a tank of one section
// gives zero moments.
ContentMoments tank_content_moments(int t, QuickReal level) {
    const int first = tank_first_line(t), end = tank_end_line(t);
    const int sides = tank_sides(hull.tanks.records[t]);
    MomentState state;
    ContentMoments m;
    for (int i = tank_first_section(t); i <= tank_last_section(t); ++i) {
        const PairMoments pair = section_pair_moments(i, first, end, sides, level, state);
        // The call still runs for the first section, so that state carries it into the pair with
        // the next one.
        if (i == tank_first_section(t)) continue;
        const QuickReal dx = qr::sub(hull.section_x[i], hull.section_x[i - 1]);
        m.lateral = add(m.lateral, mul(pair.lateral, dx));
        m.vertical = add(m.vertical, mul(pair.vertical, dx));
    }
    return m;
}

TankHeelTerms tank_heel_terms(QuickReal sinkage) {
    TankHeelTerms terms;
    const double rho = water_density();
    for (int t = 0; t < hull.tanks.count; ++t) {
        const TankRecord& tank = hull.tanks.records[t];
        const bool open_to_sea = tank.kind == 0;
        // Open tanks are cut at the outer waterline; the others use their own stored level.
        const ContentMoments m = tank_content_moments(t, open_to_sea ? sinkage : tank.level);
        double sum = m.lateral;
        if (open_to_sea) {
            terms.vertical_moment = add(terms.vertical_moment, m.vertical);
        } else {
            // The moment is multiplied by water density below, so scaling by the gravity ratio
            // leaves the contents' own density: 0.85 over 1.025 gives about 0.83.
            sum *= double(tank.specific_gravity) / double(settings.water_specific_gravity);
            terms.contents_vertical_moment -= tank_density(tank) * double(m.vertical);
        }
        terms.righting_moment += rho * sum;
    }
    return terms;
}
