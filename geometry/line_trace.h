// Tracing a hull line along the hull: stem arc, splined points, body-plan switch, transom cut,
// each point handed to the view's point routine (drawn or, from mode 8 on, recorded).
#pragma once

#include "geometry/quick_real.h"

struct TraceResult {
    int rec_count = 0;    // the capture counter after the last point; the counter is then 0
    int used_first = -1;  // first and last section actually traced (-1: none)
    int used_last = -1;
};

// The sides: the trace starts with side_last and is repeated with the side lowered by 2 while it
// stays at or above side_first; at switch_section (99: none) it crosses to side_first.
// from_section..to_section is clamped to the line's extent. In the recording modes (8 and 9) the
// tangent arrays (CAPTURE_CAPACITY entries each) receive the direction of every recorded point
// at the index the point is recorded at; transom-edge points get none. all_sections: trace every
// section whatever the view's selection.
TraceResult trace_line(int line, float side_first, float side_last, int mode, int from_section,
                       int to_section, int switch_section, float* tangent_x, float* tangent_y,
                       float* tangent_z, bool all_sections);
