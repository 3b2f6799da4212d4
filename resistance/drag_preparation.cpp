// The drag methods' hull record from the statics, the wetted surface and the hull.
#include "resistance/drag_preparation.h"

#include "core/hull.h"
#include "core/settings.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/half_section.h"
#include "hydrostatics/section_pair.h"

namespace {

// Twice the immersed area of one side of the last section, upright, over the largest section.
double transom_area_ratio(const HullStatics& statics) {
    // Gives 0 without a positive largest section area, which avoids dividing by zero, or without
    // sections.
    if (!(statics.max_section_area > 0.0f) || hull.section_count < 1) return 0.0;
    const int last = hull.section_count - 1;
    const SectionArcs arcs = section_arcs(last, 0, hull.line_count);
    // The waterline height at the last section, for the current sinkage.
    const QuickReal level = station_level(float_condition.sinkage, hull.section_x[std::size_t(last)], last);
    const HalfSection half = integrate_half_section(arcs, section_heel(arcs, 0.0f, 1.0f), level);
    // Doubled because only one side is integrated.
    return 2.0 * double(half.area_lower) / double(statics.max_section_area);
}

double overall_underwater_length() {
    // Gives 0 without sections or lines, since hull.y_offset[0][0] is read.
    if (hull.section_count < 1 || hull.line_count < 1) return 0.0;
    const int last = hull.section_count - 1;
    return double(hull.section_x[std::size_t(last)]) - double(hull.section_x[0]) + double(hull.y_offset[0][0]);
}

}  // namespace

DragHull prepare_drag_hull(const HullStatics& statics, double wetted_surface, double shaft_inclination,
                           double shaft_offset) {
    DragHull h;
    // Reads the globals settings, float_condition and hull, so the statics passed must already be
    // evaluated for the current condition, as the balancing before each call does.
    h.units = settings.units;
    h.rho = water_density();
    h.volume = statics.volume;
    // The displacement comes from the floating condition, not from the statics.
    h.displacement = float_condition.displacement;
    h.lwl = statics.lwl;
    h.bwl = statics.bwl;
    h.draught = statics.draught;
    h.max_section_area = statics.max_section_area;
    h.wetted_surface = wetted_surface;
    h.lcb_percent = lcb_percent(statics.lcb_fraction);
    h.overall_underwater_length = overall_underwater_length();
    const std::optional<double> entrance = half_entrance_angle();
    h.entrance_known = entrance.has_value();
    // Without an entrance the angle is 0 and entrance_known is false, so a method must check the
    // flag.
    h.half_entrance_angle = entrance.value_or(0.0);
    h.transom_area_ratio = transom_area_ratio(statics);
    h.shaft_inclination = shaft_inclination;
    h.planing = planing_form(statics, shaft_inclination, shaft_offset);
    return h;
}
