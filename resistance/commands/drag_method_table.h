// The five drag methods as the menus name them, and one call for any of them.
#pragma once

#include "resistance/drag_hull.h"
#include "resistance/drag_result.h"
#include "resistance/propulsion.h"
#include "resistance/validity_ranges.h"

struct DragMethodEntry {
    DragMethod method;
    const char* menu_text;    // the one-speed menu
    const char* legend_name;  // the curves' legend
};

// In the one-speed menu's order.
inline constexpr DragMethodEntry DRAG_METHODS[] = {
    {DragMethod::gerritsma, "&Gerritsma et al.", "Gerritsma et al."},
    {DragMethod::oortmerssen, "&Oortmerssen", "Oortmerssen"},
    {DragMethod::holtrop_mennen, "&Holtrop + Mennen", "Holtrop & Mennen"},
    {DragMethod::savitsky, "&Savitsky", "Savitsky"},
    {DragMethod::savitsky_brown, "savitsky + &Brown", "Savitsky & Brown"},
};

const DragMethodEntry& method_entry(DragMethod method);
// The method's result, a drag of zero or less refused as no value: the one call the single-speed
// report, the curves and the batch report share.
DragResult run_drag_method(DragMethod method, const DragHull& h, double v, DragMode mode,
                           const PropellerInputs* propeller = nullptr);
