// Re-sectioning: the new ranges and values of every line, and the stem rebuilt on the old profile.
#include "editing/resection.h"

#include <array>
#include <cstdio>

#include "core/hull.h"
#include "geometry/lines_at_position.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"
#include "geometry/stem.h"

namespace {

using Row = std::array<float, SECTION_SLOTS>;

bool negative(QuickReal a) { return quick_sign(a) < 0; }
// A difference that quick_is_zero counts as zero is not positive, so new_range accepts a position
// that matches a line's end within that tolerance.
bool positive(QuickReal a) { return quick_sign(a) > 0 && !quick_is_zero(a); }

// Where a line begins along the hull: a line from section 0 at its rake ahead of it, a partial
// line at its first section (its section-0 values are not its own).
float forward_end(int line) {
    const int first = hull.first_section[line];
    // Section 0's lateral value is the rake: with section 0 at x 10 and y 0.5, the line starts at
    // 9.5.
    if (first <= 0) return hull.section_x[0] - hull.y_offset[line][0];
    return hull.section_x[first];
}

void interpolate_row(int line, const std::vector<float>& positions, NewRange r, StemChoice choice) {
    Row y{}, z{}, yc{}, zc{};
    // With no new position inside the line, or when interpolation does not return 1, the row keeps
    // its old values.
    if (r.first > r.last) return;
    if (interpolate_line_at(line, positions.data(), y.data(), z.data(), yc.data(), zc.data(), r.first, r.last) != 1)
        return;
    // Retain stem keeps every line's section-0 values.
    const int from = choice == StemChoice::retain && r.first == 0 ? 1 : r.first;
    // Slots outside first..last keep the old design's values.
    for (int s = from; s <= r.last; ++s) {
        hull.y_offset[line][s] = y[s];
        hull.z_offset[line][s] = z[s];
        hull.y_control[line][s] = yc[s];
        hull.z_control[line][s] = zc[s];
    }
}

// The stem line's points forward of its new forward end, on the chain of section curves the old
// section 0 (kept in slot 64) makes.
void rebuild_stem(const std::vector<float>& positions, float x0, float y_stem) {
    const int n = int(positions.size());
    const float z_top = hull.z_offset[0][0];
    for (int i = 0; i < hull.total_line_count; ++i) {
        hull.y_offset[i][0] = 0.0f;
        hull.z_offset[i][0] = z_top;
        hull.y_control[i][0] = 0.0f;
    }
    const int stem = hull.stem_line;
    // The old section 0's slot stands at the old position for the existence tests of the walk.
    hull.section_x[RESECTION_SLOT] = x0;
    TangentCarry carry;
    SectionCurve curve;
    int m = 0;
    for (int j = 0; j < hull.first_section[stem] && j < n; ++j) {
        const float d = x0 - positions[std::size_t(j)];
        // m stops at the first hull line whose old rake is at most d, or at the last hull line.
        // Positions increase, so d falls and m only moves down the lines.
        while (hull.y_offset[m][RESECTION_SLOT] > d && m < hull.line_count - 1) {
            curve = section_curve(RESECTION_SLOT, m + 1, carry);
            carry = carry_tangent(curve, carry);
            ++m;
        }
        float s = 0.0f;
        if (m > 0) {
            const CurveCrossings c = curve_line_crossings(curve, 1.0f, 0.0f, hull.y_offset[m][RESECTION_SLOT] - d);
            s = c.s_high >= -0.00001f && c.s_high <= 1.00001f ? c.s_high : c.s_low;
        }
        if (s >= -0.00001f && s <= 1.00001f) {
            hull.y_offset[stem][j] = y_stem;
            // The point keeps the stem line's old section-1 lateral offset, and its height comes
            // from line m's curve at the crossing found for y_m - d.
            hull.z_offset[stem][j] = hull.z_offset[m][RESECTION_SLOT] - (curve.az2 * s + curve.az1) * s;
            hull.y_control[stem][j] = 0.0f;
            hull.z_control[stem][j] = 1.0f;
        }
        if (hull.stem_radius[m] > 0.0f && j + 1 < n) {
            const StemTangent t = stem_tangent(m);
            const QuickReal r = hull.stem_radius[m];
            // With r 1, cos 0 and sin 1, e is 1. A next position 0.5 aft clears line m's radius,
            // while one 1.2 aft keeps the radius and zeroes this point's height control.
            const QuickReal e = quick_is_zero(t.sin) ? r : quick_div(quick_mul(r, quick_sub(1.0f, t.cos)), t.sin);
            if (negative(quick_sub(positions[std::size_t(j + 1)], quick_add(positions[std::size_t(j)], e))))
                hull.stem_radius[m] = 0.0f;
            else
                hull.z_control[stem][j] = 0.0f;
        }
    }
    hull.first_section[stem] = 0;
    reset_section_selection();
}

}  // namespace

ResectionReference resection_reference() {
    ResectionReference r;
    if (hull.section_count < 1) return r;
    r.x0 = hull.section_x[0];
    r.x_last = hull.section_x[hull.section_count - 1];
    r.r_max = -1.0e30f;
    // Only hull lines count toward r_max, the largest section-0 lateral value.
    for (int i = 0; i < hull.line_count; ++i) r.r_max = std::max(r.r_max, hull.y_offset[i][0]);
    return r;
}

void spread_to_last_section(std::vector<float>& positions, int n) {
    const ResectionReference ref = resection_reference();
    if (positions.empty()) positions.push_back(ref.x0);
    const int count = int(positions.size());
    if (count >= n) return;
    // Example: no positions, x0 0, last section 10 and n 5 give 0, 2.5, 5, 7.5 and 10.
    const float step = (ref.x_last - positions.back()) / float(n - count);
    while (int(positions.size()) < n) positions.push_back(positions.back() + step);
}

std::vector<float> retained_stem_positions(int n) {
    std::vector<float> p;
    // Starting empty puts the old section 0 first, unchanged.
    spread_to_last_section(p, n);
    return p;
}

NewRange new_range(const std::vector<float>& positions, int line) {
    const int n = int(positions.size());
    // Both tolerances widen the line. With positions 0, 2, 4, 6, a forward end at 1 and the last
    // section at 5, the range is 1..2. With no position inside the line, the range stays n..-1.
    const float f = forward_end(line) - 0.0001f;
    const float g = hull.section_x[hull.last_section[line]] + 0.001f;
    NewRange r{n, -1};
    for (int j = 0; j < n; ++j)
        if (!negative(quick_sub(positions[std::size_t(j)], f))) {
            r.first = j;
            break;
        }
    for (int k = n - 1; k >= 0; --k)
        if (!positive(quick_sub(positions[std::size_t(k)], g))) {
            r.last = k;
            break;
        }
    return r;
}

std::string resection_refusal(const std::vector<float>& positions) {
    const int n = int(positions.size());
    char text[160];
    if (n < MIN_RESECTION_COUNT || n > MAX_RESECTION_COUNT) {
        std::snprintf(text, sizeof text, "The number of sections must be %d to %d", MIN_RESECTION_COUNT,
                      MAX_RESECTION_COUNT);
        return text;
    }
    // Equal positions are refused as well as decreasing ones.
    for (int i = 1; i < n; ++i)
        if (!(positions[std::size_t(i)] > positions[std::size_t(i - 1)])) return "SECTION POSITIONS\nMUST INCREASE";
    // Tank lines are checked too, against their old ranges, and the message numbers them from 1.
    for (int line = 0; line < hull.total_line_count; ++line) {
        const NewRange r = new_range(positions, line);
        if (r.last - r.first < 1) {
            std::snprintf(text, sizeof text, "Line %d would reach fewer than two\nof the new sections:\nnothing is changed.",
                          line + 1);
            return text;
        }
    }
    return "";
}

void resection(const std::vector<float>& positions, StemChoice choice) {
    const int n = int(positions.size());
    const ResectionReference ref = resection_reference();
    // Slot 0 is saved before interpolation overwrites it, because rebuild_stem reads the old
    // section 0 from RESECTION_SLOT.
    for (int i = 0; i < hull.total_line_count; ++i) {
        hull.y_offset[i][RESECTION_SLOT] = hull.y_offset[i][0];
        hull.z_offset[i][RESECTION_SLOT] = hull.z_offset[i][0];
        hull.y_control[i][RESECTION_SLOT] = hull.y_control[i][0];
        hull.z_control[i][RESECTION_SLOT] = hull.z_control[i][0];
    }
    // This is read before interpolation, and every rebuilt stem point takes this old section-1
    // lateral offset.
    const float y_stem = hull.section_count > 1 ? hull.y_offset[hull.stem_line][1] : 0.0f;
    std::array<NewRange, MAX_LINES> ranges{};
    for (int i = 0; i < hull.total_line_count; ++i) {
        ranges[std::size_t(i)] = new_range(positions, i);
        interpolate_row(i, positions, ranges[std::size_t(i)], choice);
    }
    // Tank lines are interpolated like the hull's, so they take their new ranges too.
    for (int i = 0; i < hull.total_line_count; ++i) {
        hull.first_section[i] = int16_t(ranges[std::size_t(i)].first);
        hull.last_section[i] = int16_t(ranges[std::size_t(i)].last);
    }
    // Positions go in only after every line is interpolated and ranged, so those steps see the old
    // sections throughout.
    for (int s = 0; s < n; ++s) hull.section_x[std::size_t(s)] = positions[std::size_t(s)];
    hull.section_count = int16_t(n);
    // Interpolate always rebuilds the stem. Specify rebuilds it only when the second new section
    // lies ahead of old section 0 (for example x0 0 and positions[1] -0.3). Retain never rebuilds
    // it.
    const bool stem_sections = choice == StemChoice::interpolate ||
                               (choice == StemChoice::specify && n > 1 && negative(quick_sub(positions[1], ref.x0)));
    if (stem_sections) rebuild_stem(positions, ref.x0, y_stem);
    hull.design_changed = 1;
}
