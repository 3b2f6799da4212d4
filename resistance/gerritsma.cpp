// Gerritsma et al.: friction, the interpolated residual-resistance coefficients and the report.
#include "resistance/gerritsma.h"

#include <cmath>

#include "resistance/coefficient_table.h"
#include "resistance/guarded_math.h"
#include "resistance/report_text.h"

namespace {

// The Froude numbers of the table's fourteen columns, rising from 0.125 to 0.45; gerritsma_drag
// only interpolates inside this span.
constexpr float FROUDE[14] = {0.125f, 0.15f, 0.175f, 0.2f, 0.225f, 0.25f, 0.275f,
                              0.3f,   0.325f, 0.35f, 0.375f, 0.4f, 0.425f, 0.45f};
// Row k holds a_k at each FROUDE column. As gerritsma_drag combines them, row 0 is the constant,
// rows 1 and 2 multiply Cp and Cp squared, rows 3 and 4 multiply lcb and its square, row 5
// multiplies B/T and row 6 multiplies L/V^1/3.
constexpr float A[7][14] = {
    {-13.01f, -14.0f, -13.11f, -10.26f, -4.151f, -0.156f, 6.203f, 24.87f, 85.16f, 195.6f, 272.8f, 414.0f, 379.3f, 588.1f},
    {46.84f, 50.15f, 46.58f, 36.06f, 13.68f, -2.106f, -27.3f, -98.55f, -315.2f, -687.8f, -901.2f, -1321.0f, -1085.0f,
     -1666.0f},
    {-42.34f, -45.53f, -42.76f, -33.41f, -12.81f, 3.196f, 29.88f, 100.1f, 296.8f, 617.0f, 777.1f, 1117.0f, 877.8f,
     1362.0f},
    {-0.019f, -0.0214f, -0.0153f, -0.0021f, 0.0478f, 0.1211f, 0.1711f, 0.3168f, 0.5725f, 1.009f, 1.54f, 1.934f, 2.265f,
     2.871f},
    {-0.0046f, -0.0062f, -0.0062f, -0.0043f, 0.0041f, 0.0176f, 0.0273f, 0.057f, 0.093f, 0.1476f, 0.2142f, 0.269f,
     0.3266f, 0.4519f},
    {0.0341f, 0.0481f, 0.0674f, 0.0757f, 0.0967f, 0.1504f, 0.224f, 0.3365f, 0.4526f, 0.464f, 0.3431f, -0.1746f, -1.064f,
     -1.501f},
    {0.0085f, 0.0585f, 0.1425f, 0.2246f, 0.2965f, 0.3532f, 0.3408f, 0.3313f, 0.4662f, 0.6676f, 0.3463f, 0.0872f,
     -1.053f, -4.417f},
};

// The stationary point of numerator*x + divisor*x^2 lies at x = -numerator/(2*divisor); for
// example, numerator 2 and divisor -4 give 0.25. A zero divisor has no stationary point, so
// NO_OPTIMUM is returned.
double optimum(double numerator, double divisor) { return divisor == 0.0 ? NO_OPTIMUM : -0.5 * numerator / divisor; }

}  // namespace

GerritsmaCoefficients gerritsma_coefficients(double fn) {
    GerritsmaCoefficients c{};
    // Each of the seven rows is interpolated on its own at fn, against the same FROUDE abscissae.
    for (int k = 0; k < 7; ++k) c.a[k] = interpolate_row(FROUDE, A[k], fn, 0.5f, 1.0f);
    return c;
}

DragResult gerritsma_drag(const DragHull& h, double v, DragMode mode) {
    // The test is negated so that a NaN speed is refused, as well as zero or a negative speed.
    if (!(v > 0.0)) return not_applicable(GERRITSMA_NAME, "the speed is not above zero");
    const double L = h.lwl, g = gravity(h.units);
    if (!(L > 0.0 && h.bwl > 0.0 && h.draught > 0.0))
        return not_applicable(GERRITSMA_NAME, "the hull has no immersed length, beam or draught");
    // Cp is set to -1 when there is no midship area to divide by, and the method still runs with
    // that value.
    const double cp = h.max_section_area > 0.0 ? h.volume / (h.max_section_area * L) : -1.0;
    const double lcb = h.lcb_percent;
    const double rn = v * L / kinematic_viscosity(h.units);
    // When the Reynolds number is too low for the ITTC line, the line's value at log10 Rn - 2 =
    // 1.5 is used instead of refusing.
    const double cf = ittc_friction(rn).value_or(0.075 / (1.5 * 1.5));
    // Dividing by g gives the force in the mass unit that the report labels it with.
    const double friction = 0.5 * h.rho * cf * v * v * h.wetted_surface / g;
    const double fn = v / std::sqrt(g * L);
    const std::string lu = length_unit(h.units), mu = mass_unit(h.units);
    DragResult result;
    result.has_value = true;
    // A non-positive volume makes guarded_pow add its message to result and return 0.
    const double length_ratio = L / guarded_pow(h.volume, ONE_THIRD, result);
    result.parameters = {{"Fn", fn},          {"L/B", L / h.bwl}, {"B/T", h.bwl / h.draught},
                         {"Cp", cp},          {"lcb %", lcb},     {"L/V^1/3", length_ratio}};
    ReportText t;
    t.text("Using I.T.T.C. formula:");
    t.text("\nFor wetted surface of").value(h.wetted_surface).text("sq " + lu);
    t.text("\nReynolds number of").value(rn);
    t.text("\nFriction coefficient of").value(cf);
    t.text("\nSkin friction is").value(friction).text(mu);
    // The calibrated span excludes its lower end: at Fn = 0.125 exactly, only the skin friction is
    // returned.
    if (!(fn > 0.125 && fn <= 0.45)) {
        t.text("\nWaterline length of").value(L).text(lu);
        t.text("\ngives a Froude number of").value(fn);
        t.text("\nwhich is outside range of calibration data");
        result.drag = friction;
        if (mode == DragMode::report) result.report = t.str();
        return result;
    }
    const GerritsmaCoefficients c = gerritsma_coefficients(fn);
    const double* a = c.a;
    // The regression gives the residual resistance per unit of displaced mass, scaled by 0.001;
    // the next line multiplies it by rho times volume.
    const double per_mass = 0.001 * (a[0] + cp * (a[1] + a[2] * cp) + lcb * (a[3] + a[4] * lcb) +
                                     a[5] * h.bwl / h.draught + a[6] * length_ratio);
    const double residual = h.rho * h.volume * per_mass;
    result.drag = friction + residual;
    // Outside report mode, the optimum lines are never built.
    if (mode != DragMode::report) return result;
    t.text("\n\nFor ...");
    t.text("\nFroude number").value(fn);
    // Cp enters the regression as a1*Cp + a2*Cp^2, so its optimum is that quadratic's stationary
    // point.
    t.text("\nPrismatic co-efficient").value(cp).text(format_one(" (optimum,%7.3f)", optimum(a[1], a[2])));
    t.text("\nCentre of buoyancy at")
        .value(50.0 - lcb)
        .text(format_one("%% (optimum,%7.3f)", 50.0 - optimum(a[3], a[4])));
    t.text("\nWaterline beam").value(h.bwl).text(lu);
    t.text("\nDraught").value(h.draught).text(lu);
    t.text("\nWaterline length").value(L).text(lu);
    t.text("\nDisplaced volume").value(h.volume).text("cu " + lu);
    t.text("\nLength/displacement ratio").value(length_ratio);
    t.text("\nResidual resistance is").value(residual).text(mu);
    t.text("\nSo total resistance is").value(result.drag).text(mu);
    result.report = t.str();
    return result;
}
