// The tanks' loading summary: each tank's contents, centres, moments and free-surface moments.
#include "tanks/tank_summary.h"

#include <cstdio>

#include "core/hull.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/tank_seam.h"
#include "tanks/tank_statics.h"

namespace {

// The volume the tank holds as its fill says, or, open to the sea, as the sea fills it.
double content_volume(const TankRecord& tank, const TankTerms& terms) {
    switch (tank.kind) {
    case 0: return -double(terms.volume);
    case 1: return tank.fill;
    default: return double(tank.capacity) * tank.fill * 0.01;
    }
}

double percent_full(const TankRecord& tank, double volume) {
    if (tank.kind == 2) return tank.fill;
    return tank.capacity != 0.0f ? 100.0 * volume / tank.capacity : 0.0;
}

TankSummaryRow summary_row(int t) {
    TankRecord& tank = hull.tanks.records[t];
    const TankStatics s = tank_statics(t, float_condition.sinkage);
    tank.level = s.level;
    const double rho = tank_density(tank);
    const TankTerms& terms = s.terms;
    const double v = terms.volume, area = terms.surface_area;

    TankSummaryRow r;
    // An empty tank has no centre and no free surface: its row shows zeros rather than the
    // bottom it touches.
    const bool empty = v == 0.0;
    r.lcg = empty ? 0.0 : terms.mass_moment / (v * rho);
    r.lcf = empty || area == 0.0 ? 0.0 : terms.surface_moment / area;
    r.transverse_fsm = empty ? 0.0 : -double(terms.rho_it);
    r.own_axis_fsm = empty ? 0.0 : own_axis_free_surface_moment(terms, rho);
    r.longitudinal_fsm = empty ? 0.0 : -(double(terms.rho_il0) - rho * r.lcf * r.lcf * area);
    const ContentMoments m = tank_content_moments(t, s.level);
    r.heeling_moment = rho * m.lateral;
    r.vcg = v != 0.0 ? m.vertical / v : 0.0;
    const double volume = content_volume(tank, terms);
    r.percent = percent_full(tank, volume);
    r.mass = volume * rho;
    return r;
}

}  // namespace

std::vector<TankSummaryRow> tank_summary_rows() {
    std::vector<TankSummaryRow> rows;
    for (int t = 0; t < hull.tanks.count; ++t) rows.push_back(summary_row(t));
    return rows;
}

std::string tank_summary_text(const std::vector<TankSummaryRow>& rows, double z_sign) {
    std::string out = "Tank\tFract'n\tMass\tVCG\tVer.Mom\tLCG\tLCF\tLon.Mom\tTr.FSM.CL\tTr.FSM.own\tLo.FSM\tmoment\n";
    int number = 0;
    for (const TankSummaryRow& r : rows) {
        const double vcg = z_sign * r.vcg + 0.0;  // no "-0.000" for an empty tank
        char line[256];
        std::snprintf(line, sizeof line, "%d\t%.2f\t%.2f\t%.3f\t%.3f\t%.3f\t%.3f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", ++number,
                      r.percent, r.mass, vcg, r.mass * vcg, r.lcg, r.lcf, r.mass * r.lcg, r.transverse_fsm,
                      r.own_axis_fsm, r.longitudinal_fsm, r.heeling_moment);
        out += line;
    }
    return out;
}
