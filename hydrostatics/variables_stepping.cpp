// The variables plot's calculation: the stepped floating conditions and the area under GZ.
#include "hydrostatics/variables_stepping.h"

#include <cmath>
#include <cstdio>

#include "geometry/degrees.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/restore_condition.h"

namespace {

namespace v = statics_variable;


// The five quantities a step starts from.
struct Quantities {
    float sinkage, heel, displacement, pitch, lcg;
};

void put_into_condition(const Quantities& q) {
    FloatCondition& f = float_condition;
    f.sinkage = q.sinkage;
    f.heel = q.heel;
    f.displacement = q.displacement;
    f.pitch = q.pitch;
    f.lcg = q.lcg;
    f.sin_heel = float(degree_sine(f.heel));
    f.cos_heel = float(degree_cosine(f.heel));
    f.tan_pitch = float(std::tan(double(f.pitch) * DEGREES_TO_RADIANS));
}

void set_stepped(Quantities& q, int stepped, float value, float increment) {
    switch (stepped) {
    case v::WATERL: q.sinkage = value; break;
    case v::HEEL: q.heel = value; break;
    case v::DISPLA: q.displacement = std::max(value, 0.01f * increment); break;
    case v::PITCH: q.pitch = value; break;
    default: q.lcg = value; break;
    }
}

std::string progress_text(int stepped, float value) {
    char number[64];
    std::snprintf(number, sizeof number, "%12.3f", double(value));
    return std::string("CALCULATIONS FOR ") + STATICS_VARIABLE_NAMES[stepped] + " = " + number;
}

// Floats the hull for one step and leaves its statics in hull_statics.
const HullStatics& float_step(const HullStations& stations, int stepped) {
    if (stepped == v::HEEL || stepped == v::DISPLA || stepped == v::XCOFM) {
        balance_hull(stations, true, nullptr);
        // Balancing leaves the statics of its last pass, taken before its last correction.
        return evaluate_statics(stations, float_condition.sinkage);
    }
    const HullStatics& s = evaluate_statics(stations, float_condition.sinkage);
    // A waterline or pitch step floats the hull as it lies: its weight is the buoyancy found,
    // so that the heel terms weigh the hull as it floats at this step, not at the last one.
    float_condition.displacement = s.buoyant_mass;
    return s;
}

}  // namespace

PlotPoints step_variables(const VariablesPlotRequest& r, const std::function<void(const std::string&)>& progress) {
    PlotPoints points;
    if (r.stepped < 0 || r.stepped >= STEPPED_VARIABLE_COUNT || r.x < 0 || r.y < 0) return points;
    if (!(r.end > r.start) || !(r.increment > 0.0f)) return points;
    RestoreCondition restore;
    const HullStations stations = prepare_hull_stations();
    const FloatCondition& f = float_condition;
    Quantities q{f.sinkage, f.heel, f.displacement, f.pitch, f.lcg};
    const VariableNeeds needs = variable_needs(r.x, r.y);
    // Steps are counted, not accumulated, so that the end value is reached however the
    // increment rounds; a hair of the increment allows for the rounding of start + k*increment.
    const double last = double(r.end) + 1.0e-4 * r.increment;
    for (int k = 0; k < MAX_PLOT_POINTS; ++k) {
        const double value = double(r.start) + double(k) * r.increment;
        if (value > last) break;
        if (progress) progress(progress_text(r.stepped, float(value)));
        set_stepped(q, r.stepped, float(value), r.increment);
        put_into_condition(q);
        const HullStatics& s = float_step(stations, r.stepped);
        const StaticsVariableValues values = statics_variables(s, needs, r.freeboard);
        points.xs.push_back(float(values[std::size_t(r.x)]));
        points.ys.push_back(float(values[std::size_t(r.y)]));
        q = {f.sinkage, f.heel, s.buoyant_mass, f.pitch, f.lcg};
    }
    return points;
}

std::optional<GzArea> gz_area(const PlotPoints& p, double increment) {
    if (p.size() < 1 || p.xs[0] != 0.0f) return std::nullopt;
    GzArea a;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double gz = p.ys[i], previous = p.ys[i - 1];
        if (gz >= 0.0) {
            a.area += (gz + previous) * increment * 0.5;
            a.end_angle = p.xs[i];
            continue;
        }
        // A curve already below zero at the previous point crosses there.
        const double offset = previous > 0.0 ? previous * increment / (previous - gz) : 0.0;
        a.area += previous * offset * 0.5;
        a.end_angle = p.xs[i - 1] + offset;
        break;
    }
    return a;
}

std::string gz_area_caption(const GzArea& area, const std::string& unit) {
    char text[96];
    std::snprintf(text, sizeof text, "Area to %.1f deg = %.2f", area.end_angle, area.area);
    return unit.empty() ? std::string(text) : text + (" " + unit);
}
