// Oortmerssen: the coefficient matrix, the wave terms, propulsion and the report.
#include "resistance/oortmerssen.h"

#include <cmath>

#include "resistance/guarded_math.h"
#include "resistance/holtrop_mennen.h"
#include "resistance/power_report.h"

namespace {

// d(j, i): rows multiply 1, lcb, lcb^2, Cp, Cp^2, LD/B, (LD/B)^2, iE, iE^2, B/T, (B/T)^2, Cm.
constexpr double D[12][4] = {
    {79.3213, 6714.88, -908.444, 3012.15},      {-0.09287, 19.83, 2.52704, 2.71437},
    {-0.00209, 2.66997, -0.35794, 0.25521},     {-246.459, -19662.02, 755.187, -9198.81},
    {187.137, 14099.9, -48.9395, 6886.6},       {-1.42893, 137.336, 9.86873, -159.927},
    {0.11898, -13.3694, -0.77652, 16.2362},     {0.15727, -4.49852, 3.7902, -0.82014},
    {-0.00064, 0.021, -0.01879, 0.00225},       {-2.52862, 216.449, -9.24399, 236.38},
    {0.50619, -35.076, 1.28571, -44.1782},      {1.62851, -128.725, 250.649, 207.256},
};

// Unlike Holtrop's style, this labels the displacement length, writes the angle unit as deg. and J
// as %6.3f, and rounds the rpm.
constexpr PowerReportStyle OORTMERSSEN_STYLE{"\nDisplacement length (LD)", "\nSkin friction coefficient (I.T.T.C.)",
                                             " deg.", "%6.3f", true};

// Holds the speed-independent hull terms; speed_term reads all of them except ld, m and k1.
struct Form {
    double ld, cp, m, ld_b, b_t, cm, lcb, ie, k1;
};

// Evaluates column i of D as a sum of quadratics, one in each of lcb, Cp, LD/B, iE and B/T, plus a
// linear Cm term; i runs from 0 to 3, one value per wave term.
double speed_term(const Form& f, int i) {
    return D[0][i] + f.lcb * (D[1][i] + D[2][i] * f.lcb) + f.cp * (D[3][i] + D[4][i] * f.cp) +
           f.ld_b * (D[5][i] + D[6][i] * f.ld_b) + f.ie * (D[7][i] + D[8][i] * f.ie) +
           f.b_t * (D[9][i] + D[10][i] * f.b_t) + D[11][i] * f.cm;
}

}  // namespace

// For example, an underwater length overall of 10 and a waterline length of 9 give 9.5.
double displacement_length(const DragHull& h) { return 0.5 * (h.overall_underwater_length + h.lwl); }

DragResult oortmerssen_drag(const DragHull& h, double v, DragMode mode, const PropellerInputs* propeller) {
    if (!(v > 0.0)) return not_applicable(OORTMERSSEN_NAME, "the speed is not above zero");
    const double L = h.lwl, B = h.bwl, T = h.draught;
    if (!(L > 0.0 && B > 0.0 && T > 0.0 && h.max_section_area > 0.0))
        return not_applicable(OORTMERSSEN_NAME, "the hull has no immersed length, beam or draught");
    if (!h.entrance_known) return not_applicable(OORTMERSSEN_NAME, "the half-entrance angle is unavailable");
    DragResult result;
    Form f{};
    f.ld = displacement_length(h);
    f.cp = h.volume / (h.max_section_area * L);
    // This power divides m, so a Cp that is not positive, or whose power underflows to zero,
    // refuses the method.
    const std::optional<double> cp_power = divisor_pow(f.cp, 2.1976);
    if (!cp_power) return not_applicable(OORTMERSSEN_NAME, "Cp is not positive");
    f.m = 0.14347 / *cp_power;
    f.ld_b = f.ld / B;
    f.b_t = B / T;
    // The midship coefficient is the maximum section area over the B*T rectangle.
    f.cm = h.max_section_area / (B * T);
    f.lcb = h.lcb_percent;
    f.ie = h.half_entrance_angle;
    std::string reason;
    // The shared form factor still takes its lengths from h.lwl, not from LD.
    const std::optional<double> k1 = holtrop_form_factor(h, f.cp, result, reason);
    if (!k1) return not_applicable(OORTMERSSEN_NAME, reason);
    f.k1 = *k1;

    const double g = gravity(h.units);
    // The Reynolds and Froude numbers here are based on LD, while the reported L/B uses the
    // waterline length.
    const double rn = v * f.ld / kinematic_viscosity(h.units);
    const std::optional<double> cf = ittc_friction(rn);
    if (!cf) return not_applicable(OORTMERSSEN_NAME, "the Reynolds number is too low");
    // This uses the bare ITTC line, without Holtrop's correlation allowance.
    const double friction = 0.5 * h.rho * v * v * h.wetted_surface * *cf / g;
    const double form = f.k1 * friction;
    const double fn = v / std::sqrt(g * f.ld);
    // q = 1/Fn^2; for example, Fn = 0.5 gives q = 4, which is the argument of the sine and cosine
    // terms.
    const double q = 1.0 / (fn * fn);
    const double decay = guarded_exp(-f.m * q);
    // The first term decays with exp(-m q/9), more slowly than the other three, and the last two
    // oscillate with q. The sum, scaled by 0.001, is per unit of displaced mass and is multiplied
    // by rho times volume next.
    const double per_mass = 0.001 * (speed_term(f, 0) * guarded_exp(-f.m * q / 9.0) + speed_term(f, 1) * decay +
                                     speed_term(f, 2) * decay * std::sin(q) + speed_term(f, 3) * decay * std::cos(q));
    const double wave = per_mass * h.rho * h.volume;
    result.has_value = true;
    result.drag = friction + form + wave;
    result.parameters = {{"Fn", fn},    {"L/B", L / B},  {"B/T", f.b_t}, {"Cp", f.cp},
                         {"Cm", f.cm}, {"lcb %", f.lcb}, {"iE", f.ie}};
    if (mode != DragMode::report || !propeller) return result;

    const PropulsionHull ph{L, B, T, h.wetted_surface, f.cp, h.volume / (L * T * B), h.lcb_percent};
    const std::optional<PropulsionFactors> p = propulsion_factors(ph, *propeller, (1.0 + f.k1) * *cf, v, reason);
    if (!p) return not_applicable(OORTMERSSEN_NAME, reason);
    const PowerReportValues values{v, f.ld, *cf, f.cp, f.k1, rn, fn, friction, form, wave, result.drag};
    result.report = power_report(h, OORTMERSSEN_STYLE, values, *p);
    return result;
}
