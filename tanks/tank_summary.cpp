// The tanks' loading summary: each tank's contents, centres, moments and free-surface moments.
#include "tanks/tank_summary.h"

#include <cstdio>

#include "core/hull.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "tanks/tank_statics.h"

namespace {

// The contents' lateral and vertical moments, section pair by section pair.
struct ContentMoments {
    QuickReal lateral = 0.0f, vertical = 0.0f;
};

ContentMoments content_moments(int t, QuickReal level) {
    const int first = tank_first_line(t), end = tank_end_line(t);
    const int sides = tank_sides(hull.tanks.records[t]);
    MomentState state;
    ContentMoments m;
    for (int i = tank_first_section(t); i <= tank_last_section(t); ++i) {
        const PairMoments pair = section_pair_moments(i, first, end, sides, level, state);
        if (i == tank_first_section(t)) continue;
        const QuickReal dx = qr::sub(hull.section_x[i], hull.section_x[i - 1]);
        m.lateral = qr::add(m.lateral, qr::mul(pair.lateral, dx));
        m.vertical = qr::add(m.vertical, qr::mul(pair.vertical, dx));
    }
    return m;
}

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
    r.longitudinal_fsm = empty ? 0.0 : -(double(terms.rho_il0) - rho * r.lcf * r.lcf * area);
    const ContentMoments m = content_moments(t, s.level);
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
    std::string out = "Tank\tFract'n\tMass\tVCG\tVer.Mom\tLCG\tLCF\tLon.Mom\tTr.FSM\tLo.FSM\tmoment\n";
    int number = 0;
    for (const TankSummaryRow& r : rows) {
        const double vcg = z_sign * r.vcg + 0.0;  // no "-0.000" for an empty tank
        char line[256];
        std::snprintf(line, sizeof line, "%d\t%.2f\t%.2f\t%.3f\t%.3f\t%.3f\t%.3f\t%.2f\t%.2f\t%.2f\t%.2f\n", ++number,
                      r.percent, r.mass, vcg, r.mass * vcg, r.lcg, r.lcf, r.mass * r.lcg, r.transverse_fsm,
                      r.longitudinal_fsm, r.heeling_moment);
        out += line;
    }
    return out;
}
