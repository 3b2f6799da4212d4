// Savitsky & Brown: the coefficient table, the regression, the size correction and the report.
#include "resistance/savitsky_brown.h"

#include <cmath>

#include "resistance/coefficient_table.h"
#include "resistance/guarded_math.h"
#include "resistance/report_text.h"

namespace {

constexpr float FROUDE[11] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
// c4 at 2.0 is -0.20152: the row is negative throughout and its neighbours run -0.178, -0.183,
// so the positive value the table came with is a lost sign. c9 at 2.0 (0.01769) is kept as
// tabulated, although its row climbs to 0.181 at 1.9: the right value is not known.
constexpr float C[14][11] = {
    {0.06473f, 0.10776f, 0.09483f, 0.03475f, 0.03013f, 0.03163f, 0.03194f, 0.04343f, 0.05036f, 0.05612f, 0.05697f},
    {-0.4868f, -0.88787f, -0.6372f, 0, 0, 0, 0, 0, 0, 0, 0},
    {-0.0103f, -0.01634f, -0.0154f, -0.00978f, -0.00664f, 0, 0, 0, 0, 0, 0},
    {-0.0649f, -0.13444f, -0.1358f, -0.05097f, -0.0554f, -0.10543f, -0.08559f, -0.13289f, -0.15597f, -0.18661f,
     -0.19758f},
    {0, 0, -0.16046f, -0.2188f, -0.19359f, -0.2054f, -0.19442f, -0.18062f, -0.17813f, -0.18288f, -0.20152f},
    {0.10628f, 0.18186f, 0.16803f, 0.10434f, 0.09612f, 0.06007f, 0.06191f, 0.05487f, 0.05099f, 0.04744f, 0.04655f},
    {0.9731f, 1.8308f, 1.55972f, 0.4351f, 0.5182f, 0.5832f, 0.52049f, 0.78195f, 0.92859f, 1.18569f, 1.30026f},
    {-0.00272f, -0.00389f, -0.00309f, -0.00198f, -0.00215f, -0.00372f, -0.0036f, -0.00332f, -0.00308f, -0.00244f,
     -0.00212f},
    {0.01089f, 0.01467f, 0.03481f, 0.04113f, 0.03901f, 0.04794f, 0.04436f, 0.04187f, 0.04111f, 0.04124f, 0.04343f},
    {0, 0, 0, 0, 0, 0.08317f, 0.07336f, 0.12147f, 0.14928f, 0.1809f, 0.01769f},
    {-1.4096f, -2.467f, -2.1556f, -0.92663f, -0.95276f, -0.70895f, -0.72057f, -0.95929f, -1.1218f, -1.3864f, -1.5513f},
    {0.29136f, 0.47305f, 1.02992f, 1.06392f, 0.97757f, 1.19737f, 1.18119f, 1.01562f, 0.93144f, 0.78414f, 0.78282f},
    {0.02971f, 0.05877f, 0.05198f, 0.02209f, 0.02413f, 0, 0, 0, 0, 0, 0},
    {-0.0015f, -0.00356f, -0.00303f, -0.00105f, -0.0014f, 0, 0, 0, 0, 0, 0},
};

// The standard ship of the size correction: a displacement of 100000 lb in sea water, in feet.
constexpr double STANDARD_GRAVITY = 32.0, STANDARD_VOLUME = 100000.0 / 64.0625, STANDARD_VISCOSITY = 1.282e-5;

}  // namespace

PreplaningCoefficients savitsky_brown_coefficients(double fn_volume) {
    PreplaningCoefficients k{};
    // Each of the 14 rows is interpolated at the Froude number across the 11 tabulated speeds, 1.0
    // to 2.0. savitsky_brown_drag calls this only for 1 < Fn < 2.
    for (int j = 0; j < 14; ++j) k.c[j] = interpolate_row(FROUDE, C[j], fn_volume, 1.0f, 1.0f);
    return k;
}

PreplaningHull preplaning_hull(const DragHull& h, DragResult& result) {
    PreplaningHull p;
    // A non-positive volume, length or beam gives a zero term instead of a division or a root. The
    // half-entrance angle's sign is dropped, so 18 gives U = sqrt(36) = 6.
    const double root = h.volume > 0.0 ? guarded_pow(h.volume, ONE_THIRD, result) : 0.0;
    p.x = h.lwl > 0.0 ? root / h.lwl : 0.0;
    p.z = h.bwl > 0.0 ? h.volume / (h.bwl * h.bwl * h.bwl) : 0.0;
    p.u = std::sqrt(2.0 * std::fabs(h.half_entrance_angle));
    p.w = h.transom_area_ratio;
    return p;
}

double preplaning_resistance_ratio(const PreplaningCoefficients& k, const PreplaningHull& p) {
    const double* c = k.c;
    const double X = p.x, Z = p.z, U = p.u, W = p.w;
    // Expanded, this is c0 + c1 X + c2 U + c3 W + c4 XZ + c5 XU + c6 XW + c7 UZ + c8 WZ + c9 W^2 +
    // c10 XW^2 + c11 X^2 Z + c12 UW^2 + c13 U^2 W.
    return c[0] + X * (c[1] + Z * (c[4] + X * c[11]) + U * c[5] + W * (c[6] + W * c[10])) +
           U * (c[2] + Z * c[7] + W * (W * c[12] + U * c[13])) + W * (c[3] + W * c[9] + Z * c[8]);
}

DragResult savitsky_brown_drag(const DragHull& h, double v, DragMode mode) {
    // The negated tests also turn away a NaN speed.
    if (!(v > 0.0)) return not_applicable(SAVITSKY_BROWN_NAME, "the speed is not above zero");
    if (!h.entrance_known) return not_applicable(SAVITSKY_BROWN_NAME, "the half-entrance angle is unavailable");
    DragResult result;
    const double g = gravity(h.units);
    const PreplaningHull p = preplaning_hull(h, result);
    const double root = h.volume > 0.0 ? guarded_pow(h.volume, ONE_THIRD, result) : 0.0;
    const double fn = root > 0.0 ? v / std::sqrt(g * root) : 0.0;
    result.parameters = {{"Fn vol", fn}};
    // The range is open, so an Fn of exactly 1 or 2 is also refused. The result then carries only
    // the Froude number and the message, and the drag is not set here.
    if (!(fn > 1.0 && fn < 2.0)) {
        result.messages.push_back(std::string(PRE_PLANING_RANGE_MESSAGE) + format_one("\nThe value found is %7.3f\n", fn));
        return result;
    }
    double ratio = preplaning_resistance_ratio(savitsky_brown_coefficients(fn), p);
    if (p.x > 0.0) {
        // With fn = v / sqrt(g V^(1/3)) and X = V^(1/3)/L, the expression fn sqrt(g V) / X reduces
        // to v L, so this is the hull's Reynolds number. The next line gives the same Froude
        // number on the 100000 lb standard ship of the same shape.
        const double rn = fn * std::sqrt(g * h.volume) / (p.x * kinematic_viscosity(h.units));
        const double rn_standard = fn * std::sqrt(STANDARD_GRAVITY * STANDARD_VOLUME) / (p.x * STANDARD_VISCOSITY);
        const std::optional<double> cf = ittc_friction(rn), cf_standard = ittc_friction(rn_standard);
        // The friction difference is 0.5 v^2 S dCf / (g V). With v^2 = Fn^2 g V^(1/3) and V =
        // root^3, it becomes 0.5 S Fn^2 dCf / root^2, which moves the ratio from the standard
        // ship's size to this hull's.
        if (cf && cf_standard)
            ratio += 0.5 * h.wetted_surface * fn * fn / (root * root) * (*cf - *cf_standard);
        else
            add_message_once(result, SIZE_CORRECTION_MESSAGE);
    }
    result.has_value = true;
    // The ratio is resistance over displacement, so the drag comes out in the displacement's unit.
    result.drag = ratio * h.displacement;
    // Curve mode stops here, so the report text is never built for it.
    if (mode != DragMode::report) return result;
    ReportText t;
    t.text("Based on the empirical formulation of Savitsky and Brown");
    t.text("\n(Mar. Tech. 13, 1976, p. 381-400), for ...\n");
    t.text("\nDisplaced volume^1/3 / Length ratio").value(p.x);
    t.text("\nDisplaced volume / Beam^3 ratio").value(p.z);
    t.text("\nHalf-entry angle").value(h.half_entrance_angle).text(" deg.");
    t.text("\nTransom / Maximum immersed area ratio").value(p.w);
    t.text("\nFroude Number").value(fn);
    t.text("\nCalculated drag force is").value(result.drag).text(mass_unit(h.units));
    // Drag times g is a force, so v times it is the effective power before conversion to the
    // report unit.
    t.text("\nCorresponding effective power is")
        .value(power_in_report_unit(v * result.drag * g, h.units))
        .text(power_unit(h.units));
    result.report = t.str();
    return result;
}
