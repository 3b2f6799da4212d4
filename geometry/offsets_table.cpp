// Offsets tables from the section curves: level crossings for waterline half-breadths and curve
// lengths for the girths.
#include "geometry/offsets_table.h"

#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "geometry/section_curve.h"

namespace {

// Simpson's rule over the curve's speed: y' = ay1 + 2 ay2 s, z' = -(az1 + 2 az2 s).
double curve_length(const SectionCurve& c) {
    constexpr int STEPS = 64;  // even; far finer than the quadratic's bend needs
    auto speed = [&](double s) {
        const double dy = double(c.ay1) + 2.0 * double(c.ay2) * s, dz = double(c.az1) + 2.0 * double(c.az2) * s;
        return std::sqrt(dy * dy + dz * dz);
    };
    double sum = speed(0.0) + speed(1.0);
    for (int k = 1; k < STEPS; ++k) sum += (k % 2 ? 4.0 : 2.0) * speed(double(k) / STEPS);
    return sum / (3.0 * STEPS);
}

}  // namespace

namespace {

// Where the curve's depth z_j - (az1 s + az2 s^2) equals the level, for 0 <= s <= 1: the table
// is a report, so the crossing is solved in full precision on the curve's coefficients.
std::vector<double> level_crossings(const SectionCurve& c, double z_j, double level) {
    const double a = c.az2, b = c.az1, k = level - z_j;  // a s^2 + b s + k = 0
    std::vector<double> roots;
    if (a == 0.0) {
        if (b != 0.0) roots.push_back(-k / b);
    } else {
        const double disc = b * b - 4.0 * a * k;
        if (disc >= 0.0) {
            // The stable pair: no cancellation between b and the root.
            const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
            if (q != 0.0) roots.push_back(k / q);
            roots.push_back(q / a);
        }
    }
    std::erase_if(roots, [](double s) { return !(s >= 0.0 && s <= 1.0); });
    return roots;
}

}  // namespace

std::optional<float> half_breadth_at_level(int section, float level) {
    std::optional<float> widest;
    for (int j = 1; j < hull.line_count; ++j) {
        if (!line_exists_at(j, section)) continue;
        const SectionCurve c = line_curve_at_section(section, j);
        const double y_j = hull.y_offset[j][section], z_j = hull.z_offset[j][section];
        for (double s : level_crossings(c, z_j, level)) {
            const float y = float(y_j + double(c.ay1) * s + double(c.ay2) * s * s);
            if (!widest || y > *widest) widest = y;
        }
    }
    return widest;
}

double girth_from_top(int section, int line) {
    double girth = 0.0;
    for (int j = line; j > 0;) {
        if (!line_exists_at(j, section)) return 0.0;
        girth += curve_length(line_curve_at_section(section, j));
        j = upper_line(section, j);
    }
    return girth;
}

std::vector<SectionOffsets> offsets_table(const std::vector<float>& levels) {
    std::vector<SectionOffsets> table;
    for (int i = 1; i < hull.section_count; ++i) {
        SectionOffsets row;
        row.section = i;
        row.x = hull.section_x[i];
        for (float level : levels) row.at_levels.push_back(half_breadth_at_level(i, level));
        for (int j = 0; j < hull.line_count; ++j) {
            LineOffsets l;
            l.present = line_exists_at(j, i);
            if (l.present) {
                l.half_breadth = hull.y_offset[j][i];
                l.depth = hull.z_offset[j][i];
                l.girth = girth_from_top(i, j);
            }
            row.lines.push_back(l);
        }
        table.push_back(std::move(row));
    }
    return table;
}

float hull_base_depth() {
    float z = -1.0e30f;
    for (int j = 0; j < hull.line_count; ++j)
        for (int i = 1; i < hull.section_count; ++i)
            if (line_exists_at(j, i)) z = std::max(z, hull.z_offset[j][i]);
    return z > -1.0e29f ? z : 0.0f;
}
