// The righting lever curve, balanced at each heel as stability programs draw their cross curves.
#include "reports/gz_curve.h"

#include <algorithm>

#include "geometry/degrees.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/hull_stations.h"
#include "hydrostatics/restore_condition.h"

namespace {

void set_heel(double degrees) {
    FloatCondition& f = float_condition;
    f.heel = float(degrees);
    f.sin_heel = float(degree_sine(f.heel));
    f.cos_heel = float(degree_cosine(f.heel));
}

struct Floated {
    GzPoint point;
    HeelResults heel;
};

// The righting moment is integrated afresh at the balanced sinkage whatever statics are given;
// the volume and waterplane inertia only place the small-angle metacentre. So a heeled point
// takes balancing's last statics (one correction, within its tolerance, behind), and only the
// upright one, whose GM comes from them, is evaluated again where balancing left it.
Floated float_at_heel(const HullStations& stations, double degrees, bool exact_statics) {
    set_heel(degrees);
    const BalanceResult balance = balance_hull(stations, true, nullptr);
    const HullStatics& s = exact_statics ? evaluate_statics(stations, float_condition.sinkage) : hull_statics;
    const FloatCondition& f = float_condition;
    Floated r;
    r.heel = evaluate_heel(stations, s);
    r.point.heel = degrees;
    r.point.gz = r.heel.gz;
    r.point.sinkage = f.sinkage;
    r.point.pitch = f.pitch;
    r.point.balanced = balance.converged;
    return r;
}

}  // namespace

GzCurve gz_curve(const std::vector<double>& heels) {
    GzCurve curve;
    RestoreCondition restore;
    const HullStations stations = prepare_hull_stations();
    // Upright first: it gives GM0 and a balanced start for the first heel.
    const Floated upright = float_at_heel(stations, 0.0, true);
    curve.gm0 = upright.heel.gm_fluid;
    curve.gm0_solid = upright.heel.gm;
    // The upright point is already floated: a heel of 0 takes it as it is.
    for (double heel : heels)
        curve.points.push_back(heel == 0.0 ? upright.point : float_at_heel(stations, heel, false).point);
    return curve;
}
