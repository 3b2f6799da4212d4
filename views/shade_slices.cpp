// The slices of the shaded surface: transom strips swept in to the centre plane, the strips
// between two sections from line to line (cut back at the transom), and the rounded stems.
#include "views/shade_slices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "geometry/section_curve.h"
#include "geometry/stem.h"
#include "views/hull_extents.h"
#include "views/line_groups.h"

namespace {

int steps_between_lines() { return std::max(0, int(settings.points_between_lines)) + 1; }

ShadePoint outline_point(int i) {
    return {hull.transom_curve_x[i], hull.transom_curve_y[i], hull.transom_curve_z[i]};
}

// --- transom strips ---

// The x of the transom face at half-breadth y about the centre c of its arc in plan.
QuickReal transom_face_x(QuickReal centre, QuickReal radius, QuickReal y) {
    const QuickReal chord = quick_sqrt(quick_sub(quick_mul(radius, radius), quick_mul(y, y)));
    return hull.transom_cos != 0.0f ? quick_add(centre, quick_div(chord, hull.transom_cos)) : centre;
}

QuickReal transom_arc_centre(const ShadePoint& p, QuickReal radius) {
    const QuickReal chord = quick_sqrt(quick_sub(quick_mul(radius, radius), quick_mul(p.y, p.y)));
    return hull.transom_cos != 0.0f ? quick_sub(p.x, quick_div(chord, hull.transom_cos)) : p.x;
}

void transom_slice(int k, int max_quads, const QuadSink& sink) {
    ShadePoint a = outline_point(k), b = outline_point(k + 1);
    const QuickReal radius = hull.transom_radius;
    const float f = radius != 0.0f ? float(steps_between_lines()) : 1.0f;
    const QuickReal step_a = quick_div(a.y, f), step_b = quick_div(b.y, f);
    if (!(step_a > 0.001f)) return;
    const QuickReal centre_a = transom_arc_centre(a, radius), centre_b = transom_arc_centre(b, radius);
    const QuickReal half_step = quick_mul(0.5f, step_a);
    for (int q = 0; q < max_quads; ++q) {
        const ShadePoint prev_a = a, prev_b = b;
        a.y = quick_sub(a.y, step_a);
        b.y = quick_sub(b.y, step_b);
        a.x = transom_face_x(centre_a, radius, a.y);
        b.x = transom_face_x(centre_b, radius, b.y);
        sink(prev_a, a, prev_b, b, BOTH_HALVES);
        if (!(a.y > half_step)) return;
    }
}

// --- section strips ---

struct Corner {
    ShadePoint p;
    int girth = 0;
    bool centre_plane = false;
};

// The point where line j's tangent run meets its stem circle, at section 0 in plan.
ShadePoint stem_arc_point(int line, QuickReal angle) {
    const QuickReal x_start = quick_sub(hull.section_x[0], hull.y_offset[line][0]);
    const QuickReal r = hull.stem_radius[line];
    const QuickReal x = quick_sub(quick_add(x_start, r), quick_mul(r, float(std::cos(angle))));
    const QuickReal y = quick_add(stem_half_breadth(), quick_mul(r, float(std::sin(angle))));
    const QuickReal z0 = hull.z_offset[line][0], z1 = hull.z_offset[line][1];
    const QuickReal run = quick_sub(hull.section_x[1], x_start);
    const QuickReal z = run != 0.0f ? quick_add(z0, quick_div(quick_mul(quick_sub(z1, z0), quick_sub(x, x_start)), run))
                                    : z0;
    return {x, y, z};
}

float stem_angle(int line) {
    const StemTangent t = stem_tangent(line);
    return float(std::atan2(double(t.sin), double(t.cos)));
}

class SectionStrip {
public:
    SectionStrip(int i, int lines_drawn, const QuadSink& sink)
        : i_(i),
          count_(std::min<int>(std::max<int>(lines_drawn, hull.line_count), hull.array_rows)),
          sink_(sink),
          curves_(2, std::vector<SectionCurve>(std::size_t(std::max(count_, 1)))) {
        for (int k = 0; k < 2; ++k) {
            TangentCarry carry;
            for (int j = 1; j < count_; ++j) {
                if (starts_tank_group(j)) carry = TangentCarry{};
                if (!line_exists_at(j, i - 1 + k)) continue;
                SectionCurve& c = curves_[std::size_t(k)][std::size_t(j)];
                c = section_curve(i - 1 + k, j, carry);
                carry = carry_tangent(c, carry);
            }
        }
        cut_ = hull.transom_active && transom_outline_count > 0 && hull.transom_curve_x;
    }

    void run() {
        const std::vector<LinePair> pairs = line_pairs();
        for (const LinePair& p : pairs) {
            if (!covered_by_another(p, pairs)) strip(p.upper, p.line, p.halves);
            if (p.line == last_hull_line_) close_to_centre_plane(p.upper, p.line);
        }
    }

private:
    // Two neighbouring lines that exist at both sections, and the halves their strip shows on.
    struct LinePair {
        int upper, line, halves;
    };

    // The pairs in drawing order: the hull's lines from the top, then each tank's group.
    std::vector<LinePair> line_pairs() {
        std::vector<LinePair> pairs;
        int upper = 0, halves = BOTH_HALVES;
        for (int j = 1; j < count_; ++j) {
            const bool here = hull.first_section[j] <= i_ - 1 && i_ <= hull.last_section[j];
            if (starts_tank_group(j)) {
                // Each tank is a strip of its own, shown on the half its side flag names.
                halves = tank_side_flag(line_tank(j)) ? STARBOARD_HALF : PORT_HALF;
                upper = here ? j : -1;
                continue;
            }
            if (!here) continue;
            if (upper >= 0) pairs.push_back({upper, j, halves});
            if (j < hull.line_count) last_hull_line_ = j;
            upper = j;  // a tank whose first line is missing here starts at its first line that is
        }
        return pairs;
    }

    // Line a lies where line b does at both sections (to the quick reals' 16 significant bits).
    bool same_line_here(int a, int b) const {
        for (int section : {i_ - 1, i_})
            if (!quick_is_zero(quick_sub(hull.y_offset[a][section], hull.y_offset[b][section])) ||
                !quick_is_zero(quick_sub(hull.z_offset[a][section], hull.z_offset[b][section])))
                return false;
        return true;
    }

    // A pair that another pair runs over the other way (the wall two tanks share) is inside and
    // left out.
    bool covered_by_another(const LinePair& p, const std::vector<LinePair>& pairs) const {
        for (const LinePair& q : pairs)
            if (q.line != p.line && same_line_here(p.line, q.upper) && same_line_here(p.upper, q.line)) return true;
        return false;
    }

    void strip(int upper, int j, int halves) const {
        const int steps = (j - upper) * steps_between_lines();
        std::array<Corner, 2> before{corner(0, upper, j, steps, 0), corner(1, upper, j, steps, 0)};
        for (int t = 1; t <= steps; ++t) {
            const std::array<Corner, 2> now{corner(0, upper, j, steps, t), corner(1, upper, j, steps, t)};
            emit(before[0], now[0], before[1], now[1], halves, j < hull.line_count);
            before = now;
        }
    }

    // After the last step of the last hull line, one more quadrilateral in to the centre plane.
    void close_to_centre_plane(int upper, int j) const {
        const int steps = (j - upper) * steps_between_lines();
        const std::array<Corner, 2> last{corner(0, upper, j, steps, steps), corner(1, upper, j, steps, steps)};
        std::array<Corner, 2> centre = last;
        for (Corner& c : centre) {
            c.p.y = 0.0f;
            c.centre_plane = true;
        }
        emit(last[0], centre[0], last[1], centre[1], BOTH_HALVES, true);
    }

    // Step t of `steps` from the upper line down to line j, at the interval's forward (k = 0) or
    // aft (k = 1) section.
    Corner corner(int k, int upper, int j, int steps, int t) const {
        const int section = i_ - 1 + k;
        const QuickReal s = quick_sub(1.0f, quick_div(float(t), float(steps)));
        const SectionCurve& c = curves_[std::size_t(k)][std::size_t(j)];
        const QuickReal y = curve_y(c, hull.y_offset[j][section], s);
        const QuickReal z = curve_z(c, hull.z_offset[j][section], s);
        Corner out;
        out.girth = upper * steps_between_lines() + t;  // steps is (j - upper) times the steps per line
        const bool rounded = j < MAX_LINES && (hull.stem_radius[j] != 0.0f || hull.stem_radius[upper] != 0.0f);
        if (section != 0) {
            out.p = {hull.section_x[section], y, z};
        } else if (rounded) {
            // On a rounded stem the forward corners run between the lines' tangent points.
            const ShadePoint a = stem_arc_point(upper, stem_angle(upper)), b = stem_arc_point(j, stem_angle(j));
            const QuickReal r = quick_sub(1.0f, s);
            out.p = {quick_add(a.x, quick_mul(r, quick_sub(b.x, a.x))), quick_add(a.y, quick_mul(r, quick_sub(b.y, a.y))),
                     quick_add(a.z, quick_mul(r, quick_sub(b.z, a.z)))};
        } else {
            out.p = {quick_sub(hull.section_x[0], y), stem_half_breadth(), z};
        }
        return out;
    }

    bool aft_of_transom(const Corner& c) const {
        return c.p.x > hull.transom_curve_x[std::min(c.girth, transom_outline_count - 1)];
    }

    // Corners aft of the transom move onto the outline point of their girth index, so that every
    // strip of the hull ends on the transom outline; a quadrilateral wholly aft is dropped. (The
    // girth indices count the hull's lines: tanks lie inside the hull and are not cut.)
    void emit(Corner a, Corner b, Corner c, Corner d, int halves, bool hull_line) const {
        if (cut_ && hull_line) {
            std::array<Corner*, 4> corners{&a, &b, &c, &d};
            int aft = 0;
            for (Corner* x : corners) aft += aft_of_transom(*x);
            if (aft == 4) return;
            for (Corner* x : corners) {
                if (!aft_of_transom(*x)) continue;
                const ShadePoint o = outline_point(std::min(x->girth, transom_outline_count - 1));
                x->p = {o.x, x->centre_plane ? 0.0f : o.y, o.z};
            }
        }
        sink_(a.p, b.p, c.p, d.p, halves);
    }

    int i_, count_;
    const QuadSink& sink_;
    std::vector<std::vector<SectionCurve>> curves_;
    bool cut_ = false;
    int last_hull_line_ = 0;
};

// --- the stem ---

void stem_slice(const QuadSink& sink) {
    if (hull.section_count < 2) return;
    const int n1 = steps_between_lines();
    for (int j = 1; j < hull.line_count; ++j) {
        if (hull.first_section[j - 1] != 0 || hull.first_section[j] != 0) continue;
        const float upper_angle = stem_angle(j - 1), angle = stem_angle(j);
        if (!(upper_angle > 0.0f)) continue;
        ShadePoint a0 = stem_arc_point(j - 1, 0.0f), b0 = stem_arc_point(j, 0.0f);
        for (int k = 1; k <= n1; ++k) {
            const ShadePoint a1 = stem_arc_point(j - 1, upper_angle * float(k) / float(n1));
            const ShadePoint b1 = stem_arc_point(j, angle * float(k) / float(n1));
            sink(a0, a1, b0, b1, BOTH_HALVES);
            a0 = a1;
            b0 = b1;
        }
    }
}

QuickReal mean(QuickReal a, QuickReal b) { return quick_mul(0.5f, quick_add(a, b)); }

}  // namespace

SliceRange shade_slices() {
    SliceRange r;
    r.transom = hull.transom_curve_x ? std::max(0, transom_outline_count - 1) : 0;
    r.sections = std::max(0, int(hull.section_count) - 1);
    return r;
}

ShadePoint slice_reference(int slice) {
    const SliceRange r = shade_slices();
    const QuickReal x_last = hull.section_x[hull.section_count - 1];
    if (slice < r.transom) {
        const QuickReal z = mean(hull.transom_curve_z[slice], hull.transom_curve_z[slice + 1]);
        QuickReal back = 0.0f;
        if (hull.transom_cos != 0.0f)
            back = std::max(0.0f, quick_div(quick_mul(quick_sub(hull.transom_keel_z, z), hull.transom_sin),
                                            hull.transom_cos));
        return {quick_sub(x_last, back), 0.0f, z};
    }
    if (slice < r.transom + r.sections) {
        const int i = hull.section_count - 1 - (slice - r.transom);
        const QuickReal x = mean(hull.section_x[i - 1], hull.section_x[i]);
        QuickReal z_s = mean(hull.z_offset[hull.stem_line][i - 1], hull.z_offset[hull.stem_line][i]);
        QuickReal z_0 = mean(hull.z_offset[0][i - 1], hull.z_offset[0][i]);
        if (hull.transom_active && hull.transom_sin != 0.0f) {
            const QuickReal z_t =
                quick_div(quick_sub(quick_mul(x, hull.transom_cos), hull.transom_plane_offset), hull.transom_sin);
            if (hull.transom_sin > 0.0f)
                z_0 = std::max(z_0, z_t);
            else
                z_s = std::min(z_s, z_t);
        }
        return {x, 0.0f, mean(z_s, z_0)};
    }
    return {quick_sub(hull.section_x[0], stem_offsets().s_max), 0.0f, 0.0f};
}

void slice_quads(int slice, int lines_drawn, const QuadSink& sink) {
    const SliceRange r = shade_slices();
    if (slice < r.transom) {
        transom_slice(slice, max_slice_quads(lines_drawn), sink);
    } else if (slice < r.transom + r.sections) {
        SectionStrip(hull.section_count - 1 - (slice - r.transom), lines_drawn, sink).run();
    } else {
        stem_slice(sink);
    }
}

int max_slice_quads(int lines_drawn) {
    const int n1 = steps_between_lines();
    return (std::max({lines_drawn, int(hull.line_count), 2}) - 1) * n1 + n1 + 2 + hull.tanks.count;
}
