// Immersed section areas along the hull for the area plot.
#include "hydrostatics/section_areas.h"

#include <algorithm>
#include <cmath>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/half_section.h"
#include "hydrostatics/hull_stations.h"
#include "hydrostatics/section_pair.h"

namespace {

// Both sides are integrated at the same waterline, the heeled side and its mirror, and the two
// areas are summed in double. The result keeps the larger of the toward-lower and toward-higher
// totals, which differ only where a line starts or ends at this section.
StationArea measure(const Station& s, bool stem) {
    const FloatCondition& f = float_condition;
    const QuickReal sin = f.sin_heel, cos = f.cos_heel;
    const QuickReal c = station_level(f.sinkage, s.x, s.arcs.slot);
    SectionHeel first_heel, mirrored_heel;
    section_heel(s.arcs, sin, cos, first_heel, mirrored_heel);
    const HalfSection first = integrate_half_section(s.arcs, first_heel, c);
    const HalfSection mirrored = integrate_half_section(s.arcs, mirrored_heel, c);
    const double lower = double(first.area_lower) + mirrored.area_lower;
    const double higher = double(first.area_higher) + mirrored.area_higher;
    const DeepestPoint deepest = deepest_section_point(s.arcs, first_heel, mirrored_heel, c);
    StationArea a;
    a.x = s.x;
    a.area = float(require_finite(std::max(lower, higher)));
    // A cosine of exactly zero, at a 90 degree heel, is replaced by 1 so that the division stays
    // finite.
    a.waterline_z = float(require_finite(double(c) / (double(cos) != 0.0 ? double(cos) : 1.0)));
    // The clearance is positive for a point clear of the water, so its negative is the immersion.
    // A dry section is clipped to 0.
    a.immersion = std::max(0.0f, -float(deepest.clearance));
    a.stem = stem;
    return a;
}

}  // namespace

std::vector<StationArea> immersed_section_areas() {
    std::vector<StationArea> out;
    // Returning at this point means the stations are never prepared for an empty hull.
    if (hull.section_count <= 0 || hull.line_count <= 0) return out;
    const HullStations stations = prepare_hull_stations();
    // The stem stations go in before the main ones, which gives the forward-to-aft order the list
    // promises.
    for (const Station& s : stations.stem) out.push_back(measure(s, true));
    for (const Station& s : stations.main) out.push_back(measure(s, false));
    return out;
}

// Starting from 0 means an empty list, or one with only negative areas, gives 0.
float largest_section_area(const std::vector<StationArea>& areas) {
    float largest = 0.0f;
    for (const StationArea& a : areas) largest = std::max(largest, a.area);
    return largest;
}
