// The half-entrance angle: where the stem line meets the waterline, and the waterline's
// half-breadth at the next section aft.
#include "resistance/drag_preparation.h"

#include <cmath>

#include "core/hull.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/half_section.h"
#include "hydrostatics/section_pair.h"

namespace {

QuickReal level_at(int k) { return station_level(float_condition.sinkage, hull.section_x[std::size_t(k)], k); }

// The upright half-section of section k at its waterline level.
HalfSection upright_half_section(int k) {
    const SectionArcs arcs = section_arcs(k, 0, hull.line_count);
    return integrate_half_section(arcs, section_heel(arcs, 0.0f, 1.0f), level_at(k));
}

// The stem line's clearance above the waterline at section k (negative: under water).
double stem_clearance(int k) { return double(level_at(k)) - double(hull.z_offset[hull.stem_line][k]); }

}  // namespace

std::optional<double> half_entrance_angle() {
    if (hull.section_count < 2 || hull.line_count <= 0) return std::nullopt;
    const auto x = [](int k) { return double(hull.section_x[std::size_t(k)]); };
    int reference = 1;
    double entry = 0.0;
    if (stem_clearance(0) < 0.0) {
        // Section 0's half-breadths are distances ahead of it.
        entry = x(0) - double(upright_half_section(0).point_y);
    } else {
        // Bounded by the sections: a stem line above water everywhere has no entrance.
        int i = 1;
        while (i < hull.section_count && !(stem_clearance(i) < 0.0)) ++i;
        if (i >= hull.section_count) return std::nullopt;
        const double h = stem_clearance(i), h_prev = stem_clearance(i - 1);
        entry = x(i) + (x(i - 1) - x(i)) * h / (h - h_prev);
        reference = i;
    }
    const double run = x(reference) - entry;
    if (!(run > 0.0)) return std::nullopt;
    const double half_breadth = double(upright_half_section(reference).breadth_sum);
    return std::atan(half_breadth / run) * 57.293;
}

double lcb_percent(float lcb_fraction) { return 50.0 - 100.0 * double(lcb_fraction); }
