// The tanks' loading summary: each tank's contents, centres, moments and free-surface moments.
#pragma once

#include <string>
#include <vector>

struct TankSummaryRow {
    double percent = 0.0;   // of the capacity
    double mass = 0.0;      // of the contents
    double vcg = 0.0;       // depth of the contents' centre, 0 for an empty tank
    double lcg = 0.0;       // 0 for an empty tank
    double lcf = 0.0;       // centre of the free surface, 0 without one
    double transverse_fsm = 0.0;    // -(rho_t * I_T), about the centreline
    double own_axis_fsm = 0.0;      // rho_t * I_T about the surface's own fore-and-aft axis
    double longitudinal_fsm = 0.0;  // -(rho_t * I_L about the surface's own centre)
    double heeling_moment = 0.0;    // rho_t * the contents' lateral moment
};

// Every tank at the sinkage of float_condition, storing each level. A tank open to the sea
// reports the sea water it holds at that sinkage: its volume as the percentage and its mass.
std::vector<TankSummaryRow> tank_summary_rows();

// The summary file: a heading line, then a tab-separated line per tank; z_sign turns the depths
// into the displayed vertical sense.
std::string tank_summary_text(const std::vector<TankSummaryRow>& rows, double z_sign);
