// Holtrop & Mennen: friction, form and wave resistance, propulsion and the report.
#include "resistance/holtrop_mennen.h"

#include <cmath>

#include "resistance/guarded_math.h"
#include "resistance/power_report.h"

namespace {

// Holds the speed-dependent terms of one call together so they can be handed to the power report.
struct Resistance {
    double rn = 0.0, cf = 0.0, friction = 0.0, form = 0.0, wave = 0.0, total = 0.0, fn = 0.0;
};

// Labels the waterline length, writes the angle unit as deg and J as %5.1f, and truncates the rpm.
constexpr PowerReportStyle HOLTROP_STYLE{"\nWaterline length (LWL)", "\nSkin friction coefficient (I.T.T.C)", "deg",
                                        "%5.1f", false};

}  // namespace

std::optional<double> holtrop_form_factor(const DragHull& h, double cp, DragResult& result, std::string& reason) {
    const double L = h.lwl, B = h.bwl, T = h.draught;
    // Only an exactly zero (4 Cp - 1) is refused here; the lr term below divides by it.
    if (!(4.0 * cp - 1.0 != 0.0)) {
        reason = "(4 Cp - 1) is zero";
        return std::nullopt;
    }
    const double lr = L * ((1.0 - cp) + 0.06 * cp * h.lcb_percent / (4.0 * cp - 1.0));
    // The blunt-stern factor is a divisor, so a Cp of 0.95 or above refuses the form factor; for
    // example, Cp = 0.96 gives a base of -0.01.
    const std::optional<double> blunt = divisor_pow(0.95 - cp, 0.521448);
    if (!blunt) {
        reason = "(0.95 - Cp) is not positive";
        return std::nullopt;
    }
    // Each guarded_pow with a non-positive base contributes 0 and records its message once on
    // result.
    const double k1 = guarded_pow(T / L, 0.22284, result) * guarded_pow(B / lr, 0.92497, result) / *blunt *
                          guarded_pow(1.0 - cp + 0.0225 * h.lcb_percent, 0.6906, result) -
                      0.07;
    // A negative k1 is raised to 0, so 1 + k1 is never below 1.
    return k1 > 0.0 ? k1 : 0.0;
}

// The checks run in a fixed order, and the first failure's reason is the one reported: dimensions,
// then the entrance angle's availability, then 90 - iE, then the form factor.
std::optional<HoltropForm> holtrop_form(const DragHull& h, DragResult& result, std::string& reason) {
    const double L = h.lwl, B = h.bwl, T = h.draught, V = h.volume;
    if (!(L > 0.0 && B > 0.0 && T > 0.0 && h.max_section_area > 0.0)) {
        reason = "the hull has no immersed length, beam or draught";
        return std::nullopt;
    }
    if (!h.entrance_known) {
        reason = "the half-entrance angle is unavailable";
        return std::nullopt;
    }
    HoltropForm f;
    f.cp = V / (h.max_section_area * L);
    const std::optional<double> entrance = divisor_pow(90.0 - h.half_entrance_angle, 1.37565);
    if (!entrance) {
        reason = "(90 - iE) is not positive";
        return std::nullopt;
    }
    f.c1 = 2223105.0 * guarded_pow(B / L, 3.78613, result) * guarded_pow(T / B, 1.07961, result) / *entrance;
    const double cp = f.cp;
    f.m1 = 0.0140407 * L / T - 1.75254 * guarded_pow(V, ONE_THIRD, result) / L - 4.79323 * B / L - 8.07981 * cp +
           13.8673 * cp * cp - 6.984388 * cp * cp * cp;
    f.lambda = 1.446 * cp - 0.03 * L / B;
    const std::optional<double> k1 = holtrop_form_factor(h, cp, result, reason);
    if (!k1) return std::nullopt;
    // This repeats the expression holtrop_form_factor uses, since that function returns only k1.
    f.lr = L * ((1.0 - cp) + 0.06 * cp * h.lcb_percent / (4.0 * cp - 1.0));
    f.k1 = *k1;
    return f;
}

DragResult holtrop_mennen_drag(const DragHull& h, double v, DragMode mode, const PropellerInputs* propeller) {
    if (!(v > 0.0)) return not_applicable(HOLTROP_NAME, "the speed is not above zero");
    DragResult result;
    std::string reason;
    const std::optional<HoltropForm> form = holtrop_form(h, result, reason);
    // Messages gathered from guarded_pow before the refusal are carried onto it rather than lost.
    if (!form) {
        DragResult refused = not_applicable(HOLTROP_NAME, reason);
        for (const std::string& m : result.messages) add_message_once(refused, m);
        return refused;
    }
    const HoltropForm& f = *form;
    const double g = gravity(h.units), L = h.lwl, cp = f.cp;
    Resistance r;
    r.rn = v * L / kinematic_viscosity(h.units);
    const std::optional<double> cf = ittc_friction(r.rn);
    // Unlike Gerritsma, a Reynolds number whose log10 Rn - 2 is not positive refuses the method.
    if (!cf) return not_applicable(HOLTROP_NAME, "the Reynolds number is too low");
    r.cf = *cf + CORRELATION_ALLOWANCE;
    r.friction = 0.5 * h.rho * v * v * h.wetted_surface * r.cf / g;
    r.form = f.k1 * r.friction;
    r.fn = v / std::sqrt(g * L);
    const double m2 = -1.69385 * cp * cp * guarded_exp(-0.1 / (r.fn * r.fn));
    // c2 is held at 1, so no bulb term alters the wave resistance.
    const double c2 = 1.0;
    r.wave = f.c1 * c2 * h.rho * h.volume *
             guarded_exp(f.m1 / guarded_pow(r.fn, 0.9, result) + m2 * std::cos(f.lambda / (r.fn * r.fn)));
    r.total = r.wave + r.friction + r.form;
    result.has_value = true;
    result.drag = r.total;
    result.parameters = {{"Fn", r.fn}, {"Cp", cp}, {"L/B", L / h.bwl}, {"B/T", h.bwl / h.draught}};
    // Without report mode or a propeller, the drag and parameters are returned with no report.
    if (mode != DragMode::report || !propeller) return result;

    // Cb is the volume divided by the L*T*B box.
    const PropulsionHull ph{L, h.bwl, h.draught, h.wetted_surface, cp, h.volume / (L * h.draught * h.bwl), h.lcb_percent};
    const std::optional<PropulsionFactors> p = propulsion_factors(ph, *propeller, (1.0 + f.k1) * r.cf, v, reason);
    // A propulsion refusal replaces the whole result, so the computed drag is not returned either.
    if (!p) return not_applicable(HOLTROP_NAME, reason);
    const PowerReportValues values{v, L, r.cf, cp, f.k1, r.rn, r.fn, r.friction, r.form, r.wave, r.total};
    result.report = power_report(h, HOLTROP_STYLE, values, *p);
    return result;
}
