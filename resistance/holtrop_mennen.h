// Holtrop & Mennen's statistical resistance (without bulb and transom terms), ITTC friction with
// the correlation allowance, and at a single speed the propulsion factors and power.
#pragma once

#include <optional>

#include "resistance/drag_hull.h"
#include "resistance/drag_result.h"
#include "resistance/propulsion.h"

inline constexpr const char* HOLTROP_NAME = "Holtrop & Mennen";
inline constexpr double CORRELATION_ALLOWANCE = 0.00035;

// The hull-form terms, which do not depend on the speed.
struct HoltropForm {
    double cp = 0.0, c1 = 0.0, m1 = 0.0, lambda = 0.0, lr = 0.0, k1 = 0.0;
};

// The form factor k1 (1 + k1 the form factor), shared with Oortmerssen: nothing with the reason
// when (0.95 - Cp) or (4 Cp - 1) is not positive; never below 0.
std::optional<double> holtrop_form_factor(const DragHull& h, double cp, DragResult& result, std::string& reason);
std::optional<HoltropForm> holtrop_form(const DragHull& h, DragResult& result, std::string& reason);

// The resistance at v (m/s or ft/s). In report mode the propeller must be given; the report and
// the validity parameters are filled in.
DragResult holtrop_mennen_drag(const DragHull& h, double v, DragMode mode, const PropellerInputs* propeller = nullptr);
