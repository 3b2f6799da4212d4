// Balancing: the sinkage and pitch (and for balance all the heel) at which the hull floats its mass.
#include "hydrostatics/balance.h"

#include <cmath>
#include <cstdio>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "geometry/degrees.h"
#include "geometry/section_curve.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/loaded_mass.h"

namespace {

// Converts the arctangent of tan_pitch, in radians, to the pitch in degrees held in
// float_condition.
constexpr double PITCH_DEGREES_PER_RADIAN = 57.293;
constexpr double HEEL_DEGREES_PER_RADIAN = 57.29578;
constexpr double NO_WATERPLANE = 1.0e-20;
constexpr double RESET_CHANGE = 99.999;

// Puts float_condition back as it was unless the calculation finishes.
class ConditionGuard {
public:
    // Copies float_condition when constructed; the destructor copies it back unless keep() was
    // called, so a FloatingPointError thrown by require_finite part way through leaves the
    // condition as it was before the call.
    ConditionGuard() : saved_(float_condition) {}
    ~ConditionGuard() {
        if (!kept_) float_condition = saved_;
    }
    void keep() { kept_ = true; }
    ConditionGuard(const ConditionGuard&) = delete;
    ConditionGuard& operator=(const ConditionGuard&) = delete;

private:
    FloatCondition saved_;
    bool kept_ = false;
};

// The text is cut short if it needs more than 63 characters.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void write(const TextSink& out, const std::string& text) {
    if (out) out(text);
}

// A fresh start for a hull clear of the water or trimmed beyond 45 degrees: the waterline half
// way down the middle section, level.
float mid_depth_sinkage() {
    // Over the lines present at the middle section, each point is measured along the heeled
    // vertical (z cos + y |sin|), and the result is the midpoint of the lowest and highest: values
    // 0.2 and 1.4 give 0.8. With no line at that section, low stays above high and the current
    // sinkage is returned.
    const int m = hull.section_count / 2;
    const double sin = std::fabs(double(float_condition.sin_heel)), cos = float_condition.cos_heel;
    double low = 1.0e16, high = -1.0e16;
    for (int j = 0; j < hull.line_count; ++j) {
        if (!line_exists_at(j, m)) continue;
        const double v = hull.z_offset[j][m] * cos + hull.y_offset[j][m] * sin;
        if (v < low) low = v;
        if (v > high) high = v;
    }
    return low <= high ? float((low + high) * 0.5) : float_condition.sinkage;
}

}  // namespace

double trim_correction(const HullStatics& s, const FloatCondition& f) {
    // A zero longitudinal stiffness would divide by zero, so no correction is made.
    if (s.rho_il == 0.0f) return 0.0;
    // The liquid in the tanks weighs where it lies: the buoyancy goes below the whole's centre.
    const double floated = double(s.buoyant_mass) + double(s.contents_mass);
    // For example, lcg - lcb = 0.5, a floated mass of 1000 and rho_il = 50000 change tan(pitch) by
    // 0.01.
    return (loaded_mass(f, s).lcg - s.lcb) * floated / s.rho_il;
}

BalanceResult balance_hull(const HullStations& h, bool quiet, const TextSink& out) {
    BalanceResult result;
    if (hull.section_count <= 0) return result;
    ConditionGuard guard;
    FloatCondition& f = float_condition;
    const double rho = water_density();
    const double x_bow = hull.section_x[0], x_stern = hull.section_x[hull.section_count - 1];
    // For example, end sections at x = 0 and x = 10 give a tolerance of 0.001.
    const double tolerance = (x_stern - x_bow) * BALANCE_TOLERANCE_FACTOR;

    // The heel stays as it is while the sinkage and pitch move: its terms are worked out once.
    static HullHeel heel;
    // The static heel keeps its storage between calls and is filled again on each call.
    measure_heel(h, f.sin_heel, f.cos_heel, heel);
    write(out, "\nBow and stern waterline offset changes:");
    if (quiet) write(out, "\n");
    for (int i = 0; i < BALANCE_PASSES; ++i) {
        const HullStatics& s = evaluate_statics(h, heel, f.sinkage);
        double trim = trim_correction(s, f);
        f.tan_pitch = float(f.tan_pitch + trim);
        f.pitch = float(std::atan(double(f.tan_pitch)) * PITCH_DEGREES_PER_RADIAN);
        // The pitch turns the waterline about the LCF, so the sinkage taken at the origin moves by
        // trim * lcf to keep the waterline at the LCF where rise puts it.
        const double rotation_shift = trim * s.lcf;
        double rise;
        // With no waterplane, or a pitch of 45 degrees or more (|tan| >= 1), the hull starts again
        // level at mid depth; both ends then report RESET_CHANGE as their change.
        if (s.waterplane_area <= NO_WATERPLANE || std::fabs(f.tan_pitch) >= 1.0f) {
            f.sinkage = mid_depth_sinkage();
            f.tan_pitch = 0.0f;
            f.pitch = 0.0f;
            trim = 0.0;
            rise = RESET_CHANGE;
        } else {
            // The excess buoyant mass as a volume, spread over the waterplane: 50 over the
            // displacement at density 1.025 and area 20 gives a rise of about 2.44.
            rise = (double(s.buoyant_mass) - f.displacement) / rho / s.waterplane_area;
            f.sinkage = float(f.sinkage + rise + rotation_shift);
        }
        // The change at each end is the rise plus the trim's lever from the LCF to that end
        // section.
        const double bow = rise + trim * (s.lcf - x_bow);
        const double stern = rise + trim * (s.lcf - x_stern);
        // Each value is checked before it is shown, so a non-finite pass throws without printing.
        for (double v : {double(f.sinkage), double(f.tan_pitch), double(f.pitch), bow, stern}) require_finite(v);

        if (i % 3 == 0 && !quiet) write(out, "\n:");
        write(out, formatted("%8.3f", bow) + formatted("%8.3f :", stern));
        result.passes = i + 1;
        if (std::fabs(bow) < tolerance && std::fabs(stern) < tolerance) {
            result.converged = true;
            break;
        }
    }
    // The last condition is kept whether or not the passes converged; only an exception restores
    // it.
    guard.keep();
    return result;
}

BalanceResult balance_hull(bool quiet, const TextSink& out) {
    return balance_hull(measured_hull(), quiet, out);
}

BalanceAllResult balance_all(const TextSink& out, const TextSink& status) {
    BalanceAllResult r;
    if (hull.section_count <= 0) return r;
    FloatCondition& f = float_condition;
    // Written as a negated comparison so that a NaN displacement is refused as well.
    if (!(f.displacement > 0.0f)) {
        r.message = NO_DISPLACEMENT_MESSAGE;
        return r;
    }
    ConditionGuard guard;
    const HullStations& h = measured_hull();
    for (int i = 0; i < BALANCE_ALL_REPETITIONS; ++i) {
        balance_hull(h, false, out);
        const HullStatics s = hull_statics;
        r.heel = evaluate_heel(h, s);
        r.repetitions = i + 1;
        if (!(s.rho_it > 0.0f)) {
            r.message = NO_WATERPLANE_INERTIA_MESSAGE;
            guard.keep();
            return r;
        }
        // The heel correction in degrees is the righting moment over the transverse stiffness
        // rho_it; a non-finite result throws, and the guard puts back the condition from before
        // balance_all.
        const double change = require_finite(r.heel.righting_moment / double(s.rho_it) * HEEL_DEGREES_PER_RADIAN);
        write(status, formatted("Change of heel %.2f   ", -change));
        // The sine and cosine are renewed so that the next balance_hull measures the hull at the
        // new heel.
        f.heel = float(f.heel - change);
        f.sin_heel = float(degree_sine(f.heel));
        f.cos_heel = float(degree_cosine(f.heel));
        // The test follows the update, so the last small change is applied too.
        if (std::fabs(change) <= HEEL_TOLERANCE) {
            r.balanced = true;
            guard.keep();
            return r;
        }
    }
    r.message = HEEL_NOT_SETTLED_MESSAGE;
    guard.keep();
    return r;
}

void float_as_it_lies(const HullStatics& statics) {
    float_condition.displacement = statics.buoyant_mass;
    // The LCG is left as it was when the hull has no immersed volume.
    if (statics.volume > 0.0f) float_condition.lcg = float(ship_lcg_for(statics.lcb, statics.buoyant_mass, statics));
}
