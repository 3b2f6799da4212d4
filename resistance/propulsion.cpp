// Holtrop & Mennen's propulsion factors and the open-water propeller of the program's polynomial.
#include "resistance/propulsion.h"

#include <algorithm>
#include <cmath>

namespace {

// The open-water efficiency is a quadratic in P/D and turns non-positive above PITCH_RATIO_LIMIT.
double open_water_efficiency(double pd) { return pd * (0.752753 - 0.238593 * pd) + 0.18592; }
// The advance coefficient J is a quadratic in P/D and is used for the rpm.
double advance_coefficient(double pd) { return pd * (0.090948 * pd + 0.724218) + 0.008459; }

}  // namespace

std::optional<std::string> propeller_refusal(const PropellerInputs& p) {
    // The diameter is checked first, so its refusal wins when both inputs are out of range.
    if (!(p.diameter > 0.0)) return std::string(DIAMETER_NOT_POSITIVE);
    if (!(open_water_efficiency(p.pitch_ratio) > 0.0) || !(advance_coefficient(p.pitch_ratio) > 0.0))
        return std::string(PITCH_RATIO_OUT_OF_RANGE);
    return std::nullopt;
}

std::optional<PropulsionFactors> propulsion_factors(const PropulsionHull& h, const PropellerInputs& p, double cv,
                                                    double v, std::string& reason) {
    const double L = h.lwl, B = h.bwl, T = h.draught, D = p.diameter, cp = h.cp, cb = h.cb;
    const double root_bt = std::sqrt(B * T);
    PropulsionFactors f;
    if (p.twin_screw) {
        f.wake = 10.0 * cv * cb + 0.3095 * cb - 0.23 * D / root_bt;
        f.thrust_deduction = 0.325 * cb - 0.1885 * D / root_bt;
        f.relative_rotative = 0.9737 + 0.111 * (cp - 0.0225 * h.lcb_percent) - 0.06325 * p.pitch_ratio;
    } else {
        // Only the first failing divisor is named. reason must be empty on entry, since any text
        // already in it also makes this path return nothing.
        if (!(1.0 - cp > 0.0)) reason = "(1 - Cp) is not positive";
        else if (!(0.95 - cp > 0.0)) reason = "(0.95 - Cp) is not positive";
        else if (!(0.95 - cb > 0.0)) reason = "(0.95 - Cb) is not positive";
        if (!reason.empty()) return std::nullopt;
        // The second wake term keeps the program's 0.00661875/T.
        f.wake = (B * h.wetted_surface * cv / (D * T)) * (1.21756 * cv / (D * (1.0 - cp)) + 0.00661875 / T) +
                 0.24558 * std::sqrt(B / (L * (1.0 - cp))) - 0.09726 / (0.95 - cp) + 0.11434 / (0.95 - cb);
        f.thrust_deduction = 0.001979 * L / (B * (1.0 - cp)) + 1.0585 * (B / L - 0.00524) - 0.1418 * D * D / (B * T);
        // The single-screw form uses a fixed 0.6 where the twin-screw form uses the given P/D.
        f.relative_rotative = 0.9922 - 0.05908 * 0.6 + 0.07424 * (cp - 0.0225 * h.lcb_percent);
    }
    f.thrust_deduction = std::clamp(f.thrust_deduction, 0.0, 1.0);
    // Wake is kept below 1, so 1 - wake never divides by zero.
    f.wake = std::clamp(f.wake, 0.0, 0.999999);
    f.relative_rotative = std::clamp(f.relative_rotative, 1.0e-6, 1.0);
    f.hull_efficiency = std::clamp((1.0 - f.thrust_deduction) / (1.0 - f.wake), 1.0e-6, 1.0);
    f.open_water = open_water_efficiency(p.pitch_ratio);
    f.advance = advance_coefficient(p.pitch_ratio);
    // With J = Va/(nD) and Va = v(1 - w), this is revolutions per second times 60; for example, v
    // = 5, w = 0.2, J = 0.8 and D = 1 give 300 rpm.
    f.rpm = 60.0 * v * (1.0 - f.wake) / (f.advance * D);
    return f;
}
