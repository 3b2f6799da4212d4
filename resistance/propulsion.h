// The propulsion factors of Holtrop & Mennen at a single speed: wake, thrust deduction, relative
// rotative and hull efficiency, the open-water propeller and the power needed.
#pragma once

#include <optional>
#include <string>

struct PropellerInputs {
    double diameter = 0.0;        // D
    double pitch_ratio = 3.0;     // P/D
    bool twin_screw = false;
};

// P/D above which the open-water efficiency is no longer positive (its polynomial's root).
inline constexpr double PITCH_RATIO_LIMIT = 3.385;
inline constexpr const char* DIAMETER_NOT_POSITIVE = "PROPELLER DIAMETER MUST BE ABOVE ZERO";
inline constexpr const char* PITCH_RATIO_OUT_OF_RANGE =
    "PITCH/DIAMETER RATIO MUST BE BELOW 3.385\n(the open water efficiency is not positive above)";

// The inputs' refusal, or nothing when they can be used.
std::optional<std::string> propeller_refusal(const PropellerInputs& p);

// The hull terms the factors are taken from.
struct PropulsionHull {
    double lwl, bwl, draught, wetted_surface, cp, cb, lcb_percent;
};

struct PropulsionFactors {
    double wake = 0.0, thrust_deduction = 0.0, relative_rotative = 0.0, hull_efficiency = 0.0;
    double open_water = 0.0, advance = 0.0, rpm = 0.0;
};

// cv = (1 + k1)*CF. Nothing when the single-screw terms divide by (1 - Cp), (0.95 - Cp) or
// (0.95 - Cb) that are not positive; the reason is put in reason.
std::optional<PropulsionFactors> propulsion_factors(const PropulsionHull& h, const PropellerInputs& p, double cv,
                                                    double v, std::string& reason);
