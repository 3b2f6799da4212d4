// Drawing one section: the walk around its curve, its polylines, its frame outline, the stem.
#include "views/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/quick_lanes_arrays.h"
#include "geometry/section_curve.h"
#include "views/drawing_context.h"
#include "views/line_groups.h"
#include "views/project_point.h"
#include "views/segment_point_lanes.h"

namespace {

struct Point2 {
    QuickReal y, z;
};

// The intermediate points of a section's segments, each from the upper line towards line w, by
// forward differences of the two parabolas at the step h (additions only per point). The points'
// places are kept as the section is walked and filled once the walk is done, eight segments at a
// time where the processor allows.
class Segments {
public:
    Segments(int q, QuickReal h)
        : q_(q), h_(h), h2_(quick_mul(h, h)), first_(quick_add(quick_add(h, h), h2_)) {  // (s + h)^2 - s^2 at s = 1
        for (std::vector<float>* v : {&vy_, &vz_, &dy_, &dz_, &ddy_, &ddz_, &y_w_, &z_w_}) v->clear();
        at_.clear();
    }
    // Room in `out` for the points of the segment of curve c ending at (y_w, z_w).
    void add(const SectionCurve& c, QuickReal y_w, QuickReal z_w, SectionPoints& out) {
        vy_.push_back(quick_add(c.ay1, c.ay2)), vz_.push_back(quick_add(c.az1, c.az2));
        dy_.push_back(quick_add(quick_mul(c.ay1, h_), quick_mul(c.ay2, first_)));
        dz_.push_back(quick_add(quick_mul(c.az1, h_), quick_mul(c.az2, first_)));
        ddy_.push_back(quick_mul(2.0f, quick_mul(c.ay2, h2_))), ddz_.push_back(quick_mul(2.0f, quick_mul(c.az2, h2_)));
        y_w_.push_back(y_w), z_w_.push_back(z_w);
        at_.push_back(int(out.y.size()));
        out.y.resize(out.y.size() + std::size_t(q_)), out.z.resize(out.z.size() + std::size_t(q_));
    }
    void fill(SectionPoints& out) const {
        const int count = int(at_.size());
        if (quick_lanes_available()) {
            const SegmentStarts in{vy_.data(),  vz_.data(),  dy_.data(),  dz_.data(), ddy_.data(),
                                   ddz_.data(), y_w_.data(), z_w_.data(), at_.data()};
            segment_points_lanes(in, count, q_, out.y.data(), out.z.data());
            return;
        }
        for (int s = 0; s < count; ++s) {
            QuickReal vy = vy_[s], vz = vz_[s], dy = dy_[s], dz = dz_[s];
            for (int k = 0; k < q_; ++k) {
                vy = quick_add(vy, dy), vz = quick_add(vz, dz);
                dy = quick_add(dy, ddy_[s]), dz = quick_add(dz, ddz_[s]);
                out.y[std::size_t(at_[s] + k)] = quick_add(y_w_[s], vy);
                out.z[std::size_t(at_[s] + k)] = quick_sub(z_w_[s], vz);
            }
        }
    }

private:
    int q_;
    QuickReal h_, h2_, first_;
    // Kept between sections: a view walks hundreds.
    static inline std::vector<float> vy_, vz_, dy_, dz_, ddy_, ddz_, y_w_, z_w_;
    static inline std::vector<int> at_;
};

bool is_straight(int line, int section) {
    return hull.y_control[line][section] == 0.0f && hull.z_control[line][section] == 1.0f;
}

// The x and y a curve point of the section is drawn at.
void place(int section, QuickReal y, float side, QuickReal& px, QuickReal& py) {
    if (section == 0) {
        px = quick_sub(hull.section_x[0], y);
        py = quick_mul(side, hull.y_offset[hull.stem_line][1]);
    } else {
        px = hull.section_x[section];
        py = quick_mul(side, y);
    }
}

// The points of each run of the section, as lists.
std::vector<std::vector<Point2>> section_runs(int section) {
    std::vector<std::vector<Point2>> runs;
    walk_section(section, HULL_LINES_ONLY, [&] { runs.emplace_back(); }, [&](QuickReal y, QuickReal z) {
        runs.back().push_back({y, z});
    });
    return runs;
}

// A run moved inwards by t: square to the chord through each point's neighbours.
std::vector<Point2> inner_run(const std::vector<Point2>& run, float t) {
    std::vector<Point2> out;
    const std::size_t n = run.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point2& a = run[k == 0 ? 0 : k - 1];
        const Point2& b = run[k + 1 < n ? k + 1 : n - 1];
        const double ty = double(b.y) - double(a.y), tz = double(b.z) - double(a.z);
        const double length = std::hypot(ty, tz);
        if (!(length > 0.0)) continue;
        // Walking down the girth on the positive half, the inside lies to the left: towards the
        // centre plane on the side, upwards on the bottom.
        const double ny = -tz / length, nz = ty / length;
        out.push_back({float(std::max(0.0, double(run[k].y) + t * ny)), float(double(run[k].z) + t * nz)});
    }
    return out;
}

}  // namespace

void section_points(int section, int tank_side, SectionPoints& out) {
    out.clear();
    if (section < 0 || section >= SECTION_SLOTS || hull.line_count < 1) return;
    const int q = std::clamp<int>(settings.points_between_lines, 0, 40);
    const QuickReal h = float(-1.0 / double(q + 1));
    const int count = std::min<int>(std::max<int>(drawing.line_count, hull.line_count), hull.array_rows);
    bool pending = true, group_drawn = true;
    Point2 end{hull.y_offset[0][section], hull.z_offset[0][section]};
    TangentCarry carry;
    Segments segments(q, h);
    out.new_run();
    for (int w = 1; w < count; ++w) {
        if (starts_tank_group(w)) {
            out.sided = true;
            if (pending) out.add(end.y, end.z);
            pending = false;
            carry = TangentCarry{};
            group_drawn = tank_side == 2 || int(tank_side_flag(line_tank(w))) == tank_side;
            if (group_drawn && line_exists_at(w, section)) {
                out.new_run();
                end = {hull.y_offset[w][section], hull.z_offset[w][section]};
                pending = true;
            }
            continue;
        }
        if (!group_drawn || !line_exists_at(w, section)) continue;
        const Point2 own{hull.y_offset[w][section], hull.z_offset[w][section]};
        if (!pending) {
            // A group whose first line is missing here starts at its first line that exists.
            out.new_run();
            end = own;
            pending = true;
            continue;
        }
        out.add(end.y, end.z);
        const SectionCurve c = section_curve(section, w, carry);
        carry = carry_tangent(c, carry);
        if (!is_straight(w, section)) segments.add(c, own.y, own.z, out);
        end = own;
    }
    if (pending) out.add(end.y, end.z);
    segments.fill(out);
}

void walk_section(int section, int tank_side, const std::function<void()>& new_run,
                  const std::function<void(QuickReal y, QuickReal z)>& point) {
    SectionPoints points;
    section_points(section, tank_side, points);
    for (std::size_t r = 0; r < points.run_start.size(); ++r) {
        new_run();
        const std::size_t end = r + 1 < points.run_start.size() ? points.run_start[r + 1] : points.y.size();
        for (std::size_t k = points.run_start[r]; k < end; ++k) point(points.y[k], points.z[k]);
    }
}

void prepare_section_drawing() {
    if (drawing.line_count < hull.line_count) drawing.line_count = hull.line_count;
}

void draw_section(int section, int tank_side, float side, int code) {
    prepare_section_drawing();
    // Kept between calls: a view draws hundreds of sections, each of a few hundred points.
    static SectionPoints points;
    section_points(section, tank_side, points);
    draw_section_points(section, points, side, code);
}

void draw_section_points(int section, const SectionPoints& points, float side, int code) {
    use_layer('S', section);
    static std::vector<QuickReal> xs, ys;
    xs.resize(points.y.size()), ys.resize(points.y.size());
    for (std::size_t k = 0; k < points.y.size(); ++k) place(section, points.y[k], side, xs[k], ys[k]);
    static std::vector<std::size_t> lifts;
    lifts = points.run_start;
    lifts.push_back(points.y.size());
    project_run(xs.data(), ys.data(), points.z.data(), lifts.data(), int(lifts.size()), int(xs.size()), code);
}

void draw_frame_outline(int section, float skin_thickness, float side, int code) {
    if (section <= 0) return;
    use_layer('F', section);
    for (const std::vector<Point2>& run : section_runs(section)) {
        pen_up();
        for (const Point2& p : inner_run(run, skin_thickness))
            project_point(hull.section_x[section], quick_mul(side, p.y), p.z, code);
    }
    pen_up();
}

void draw_stem_profile(int code) {
    use_layer('S', 0);
    walk_section(0, HULL_LINES_ONLY, [] { pen_up(); }, [&](QuickReal y, QuickReal z) {
        project_point(quick_sub(hull.section_x[0], y), 0.0f, z, code);
    });
    pen_up();
}
