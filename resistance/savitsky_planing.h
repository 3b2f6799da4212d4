// Savitsky's planing-surface method on the prismatic equivalent of the hull: lift, wetted length,
// and the equilibrium trim with the propeller thrust line found by one secant step.
#pragma once

#include "resistance/drag_hull.h"
#include "resistance/drag_result.h"

inline constexpr const char* SAVITSKY_NAME = "Savitsky";
// The drags and trim the report shows when no equilibrium is found.
inline constexpr double UNEVALUATED_DRAG = 999.9, NEGATIVE_TRIM_DRAG = 999.999, NO_TRIM = -9.999;

// CL0 of a deadrise surface from the lift coefficient it must give: CLb = CL0 - 0.0065 b CL0^0.6.
double flat_plate_lift(double cl_beta, double deadrise);

// What the search found; trim in degrees (NO_TRIM when it failed).
struct PlaningState {
    double cv = 0.0, cl0 = 0.0, cl_beta = 0.0, lambda = 0.0, trim = NO_TRIM;
    double trim_drag = 0.0, wetted_area = 0.0, vm = 0.0, rn = 0.0, cf = 0.0, friction = 0.0;
    double drag = 0.0;  // in the mass-force unit
    bool formed = false;  // the last moment evaluation got as far as the drag
};
PlaningState savitsky_equilibrium(const DragHull& h, double v);

// In curve mode a failed search gives no value; the report shows the failure drag and trim.
DragResult savitsky_drag(const DragHull& h, double v, DragMode mode);
