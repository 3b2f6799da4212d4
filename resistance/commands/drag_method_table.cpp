// Dispatch to the drag methods.
#include "resistance/commands/drag_method_table.h"

#include "resistance/gerritsma.h"
#include "resistance/holtrop_mennen.h"
#include "resistance/oortmerssen.h"
#include "resistance/savitsky_brown.h"
#include "resistance/savitsky_planing.h"

const DragMethodEntry& method_entry(DragMethod method) {
    // A linear search; a method missing from the table gets the first entry.
    for (const DragMethodEntry& e : DRAG_METHODS)
        if (e.method == method) return e;
    return DRAG_METHODS[0];
}

namespace {

DragResult dispatch(DragMethod method, const DragHull& h, double v, DragMode mode, const PropellerInputs* propeller) {
    // Only Oortmerssen and Holtrop & Mennen receive the propeller pointer, which may be null.
    switch (method) {
    case DragMethod::gerritsma: return gerritsma_drag(h, v, mode);
    case DragMethod::oortmerssen: return oortmerssen_drag(h, v, mode, propeller);
    case DragMethod::holtrop_mennen: return holtrop_mennen_drag(h, v, mode, propeller);
    case DragMethod::savitsky: return savitsky_drag(h, v, mode);
    case DragMethod::savitsky_brown: return savitsky_brown_drag(h, v, mode);
    }
    // A value outside the enum gives an empty result with no value.
    return {};
}

}  // namespace

DragResult run_drag_method(DragMethod method, const DragHull& h, double v, DragMode mode,
                           const PropellerInputs* propeller) {
    DragResult result = dispatch(method, h, v, mode, propeller);
    // The refusal names the method by its legend name and gives the drag in the hull's mass unit.
    refuse_non_positive_drag(result, method_entry(method).legend_name, h.units);
    return result;
}
