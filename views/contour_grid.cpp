// The contour grid: level range, families of planes, and the grid's build and spiral tracing.
#include "views/contour_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/far_memory.h"
#include "core/hull.h"
#include "core/settings.h"
#include "geometry/degrees.h"
#include "geometry/quick_below.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "geometry/quick_lanes_arrays.h"
#include "views/contour_candidates.h"
#include "views/device_point_memo.h"
#include "views/grid_point_lanes.h"
#include "views/project_point.h"

namespace {

constexpr int GRID_ROWS = 62;  // sections the grid provides for

// The five arrays of one grid, registry blocks released together.
struct Grid {
    FarBlock x, y, z, level, visited;
    int rows = 0, columns = 0;

    std::size_t at(int s, int c) const { return std::size_t(c) * GRID_ROWS + std::size_t(s); }
    float* xs() const { return static_cast<float*>(x.data); }
    float* ys() const { return static_cast<float*>(y.data); }
    float* zs() const { return static_cast<float*>(z.data); }
    float* ls() const { return static_cast<float*>(level.data); }
    uint8_t* flags() const { return static_cast<uint8_t*>(visited.data); }
    bool inside(int s, int c) const { return s >= 0 && s < rows && c >= 0 && c < columns; }
    bool allocate();
    void release();
};

bool Grid::allocate() {
    const uint32_t cells = uint32_t(columns) * GRID_ROWS;
    FarBlock* blocks[5] = {&x, &y, &z, &level, &visited};
    for (int k = 0; k < 5; ++k) {
        const uint32_t bytes = k < 4 ? cells * uint32_t(sizeof(float)) : cells * 2;
        if (!allocate_far(blocks[k], bytes)) {
            release();
            return false;
        }
    }
    return true;
}

void Grid::release() {
    for (FarBlock* b : {&visited, &level, &z, &y, &x})
        if (b->data) release_far(b->data);
}

// The level of a point at section i in the floating frame (heel sine and cosine as set now).
QuickReal point_level(QuickReal x, QuickReal y, QuickReal z, int i, QuickReal side) {
    const FloatCondition& f = float_condition;
    const QuickReal across = quick_add(quick_mul(z, f.cos_heel), quick_mul(y, quick_mul(side, f.sin_heel)));
    return quick_add(across, quick_add(quick_mul(x, f.tan_pitch), hull.waterline_offset[i]));
}

// The curve points of one row, gathered segment by segment, worked out together.
struct RowCurvePoints {
    std::vector<float> y_line, ay1, ay2, z_line, az1, az2, t;
    std::vector<float> x, y, z, level;

    void clear() {
        for (std::vector<float>* v : {&y_line, &ay1, &ay2, &z_line, &az1, &az2, &t}) v->clear();
    }
    void add(int j, int i, const SectionCurve& c, float t_k) {
        y_line.push_back(hull.y_offset[j][i]), ay1.push_back(c.ay1), ay2.push_back(c.ay2);
        z_line.push_back(hull.z_offset[j][i]), az1.push_back(c.az1), az2.push_back(c.az2);
        t.push_back(t_k);
    }
    // Each point placed on the row and its level, in lanes where the processor has them, else
    // one by one through the same working.
    void work_out(int i, QuickReal side) {
        const std::size_t n = t.size();
        x.resize(n), y.resize(n), z.resize(n), level.resize(n);
        const FloatCondition& f = float_condition;
        GridRowInputs row;
        row.stem_row = i == 0;
        row.x = hull.section_x[i];
        row.stem_half_breadth = hull.y_offset[hull.stem_line][1];
        row.cos_heel = f.cos_heel, row.side_sin_heel = quick_mul(side, f.sin_heel);
        row.tan_pitch = f.tan_pitch, row.waterline_offset = hull.waterline_offset[i];
        if (quick_lanes_available()) {
            const GridCurvePoints in{y_line.data(), ay1.data(), ay2.data(), z_line.data(), az1.data(), az2.data(),
                                     t.data()};
            grid_points_lanes(row, in, x.data(), y.data(), z.data(), level.data(), int(n));
            return;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const QuickReal cy = quick_add(y_line[k], quick_mul(t[k], quick_add(ay1[k], quick_mul(t[k], ay2[k]))));
            z[k] = quick_sub(z_line[k], quick_mul(t[k], quick_add(az1[k], quick_mul(t[k], az2[k]))));
            x[k] = row.stem_row ? quick_sub(row.x, cy) : row.x;
            y[k] = row.stem_row ? row.stem_half_breadth : cy;
            level[k] = point_level(x[k], y[k], z[k], i, side);
        }
    }
};

// One row of the grid: the points around the girth of section i, from line 0 down; a line
// missing at the section repeats the point above it.
void build_row(Grid& g, int i, QuickReal side, int q) {
    // The curve parameter steps down from 1 by the same quick subtractions on every segment.
    static std::vector<QuickReal> steps;
    steps.resize(std::size_t(q) + 1);
    const QuickReal h = float(1.0 / double(q + 1));
    QuickReal t = 1.0f;
    for (QuickReal& s : steps) s = t = quick_sub(t, h);
    static RowCurvePoints curve;
    curve.clear();
    TangentCarry carry;
    for (int j = 1; j < hull.line_count; ++j) {
        if (!line_exists_at(j, i)) continue;
        const SectionCurve c = section_curve(i, j, carry);
        carry = carry_tangent(c, carry);
        for (QuickReal s : steps) curve.add(j, i, c, s);
    }
    curve.work_out(i, side);

    QuickReal cx, cy, cz = hull.z_offset[0][i];
    if (i == 0) {
        cx = quick_sub(hull.section_x[0], hull.y_offset[0][i]);
        cy = hull.y_offset[hull.stem_line][1];
    } else {
        cx = hull.section_x[i];
        cy = hull.y_offset[0][i];
    }
    QuickReal cl = point_level(cx, cy, cz, i, side);
    int column = 0;
    auto store = [&] {
        const std::size_t k = g.at(i, column++);
        g.xs()[k] = cx, g.ys()[k] = cy, g.zs()[k] = cz, g.ls()[k] = cl;
    };
    std::size_t next = 0;
    for (int j = 1; j < hull.line_count; ++j) {
        const bool exists = line_exists_at(j, i);
        for (int k = 0; k <= q; ++k) {
            store();
            if (!exists) continue;
            cx = curve.x[next], cy = curve.y[next], cz = curve.z[next], cl = curve.level[next];
            ++next;
        }
    }
    store();
}

struct Node {
    int s = 0, c = 0;
};

Node node_at(uint32_t k) { return Node{int(k % GRID_ROWS), int(k / GRID_ROWS)}; }

using SpiralEdge = GridEdge;
struct Step {
    int8_t ds, dc;  // the direction the edge is entered with, from b to a
};
struct SpiralEdges {
    int rows = -1, columns = -1;
    std::vector<SpiralEdge> edges;
    std::vector<Step> steps;
};

// The spiral over a grid of this size from the outer border inwards: the edge between
// consecutive nodes and the direction it is entered with. It depends on the size alone, so it is
// walked once and kept for every level, side and redraw of the same size.
const SpiralEdges& spiral_edges(int rows, int columns) {
    static SpiralEdges kept;
    if (kept.rows == rows && kept.columns == columns) return kept;
    kept.rows = rows, kept.columns = columns;
    kept.edges.clear();
    kept.steps.clear();
    auto inside = [&](Node n) { return n.s >= 0 && n.s < rows && n.c >= 0 && n.c < columns; };
    auto at = [](Node n) { return uint32_t(std::size_t(n.c) * GRID_ROWS + std::size_t(n.s)); };
    int s_hi = rows, c_hi = columns, s_lo = -1, c_lo = 0;
    Node node{0, 1};
    int ds = 0, dc = -1;
    for (;;) {
        const Node b = node;
        node.s += ds, node.c += dc;
        if (node.s > s_hi) {
            node.s -= 1, node.c += 1, ds = 0, dc = 1, --c_hi;
        } else if (node.s < s_lo) {
            node.s += 1, node.c -= 1, ds = 0, dc = -1, ++c_lo;
        } else if (node.c > c_hi) {
            node.c -= 1, node.s -= 1, ds = -1, dc = 0, ++s_lo;
        } else if (node.c < c_lo) {
            node.c += 1, node.s += 1, ds = 1, dc = 0, --s_hi;
        }
        if (c_lo >= c_hi || s_lo >= s_hi) return kept;
        if (!inside(node) || !inside(b)) continue;
        kept.edges.push_back({at(node), at(b)});
        kept.steps.push_back({int8_t(ds), int8_t(dc)});
    }
}

// Each node's side of the level being traced; kept from one tracing to the next.
std::vector<uint8_t>& node_sides() {
    static std::vector<uint8_t> sides;
    return sides;
}

// The edges sorted by level, kept with their buffers from one tracing to the next.
ContourCandidates& kept_candidates() {
    static ContourCandidates candidates;
    return candidates;
}

// One level's contours as found: the points with y before the side's sign is put on, and the
// number of points before each pen lift.
struct LevelStream {
    std::vector<QuickReal> x, y, z;
    std::vector<std::size_t> lifts;
    void clear() { x.clear(), y.clear(), z.clear(), lifts.clear(); }
};

// A level's contours to the view on one side, all at once, so that the screen works their points
// out together; the pen lifts keep their places between the points.
void hand_on(const LevelStream& s, QuickReal side, int code) {
    static std::vector<QuickReal> sided;
    sided.resize(s.y.size());
    for (std::size_t k = 0; k < s.y.size(); ++k) sided[k] = quick_mul(s.y[k], side);
    project_run(s.x.data(), sided.data(), s.z.data(), s.lifts.data(), int(s.lifts.size()), int(s.x.size()), code);
}

// The tracing of the levels over one built grid.
class Tracer {
public:
    // The levels first, first + interval, ... up to level number last_level will be traced.
    // Each level's contours are also added to `record` when there is one.
    Tracer(const Grid& g, QuickReal side, int code, double first, double interval, int last_level,
           std::vector<LevelStream>* record)
        : g_(g), side_(side), code_(code), spiral_(spiral_edges(g.rows, g.columns)), below_(node_sides()),
          record_(record) {
        below_.assign(std::size_t(g_.columns) * GRID_ROWS, 0);
        list_odd_levels();
        sorted_ = candidates_.build(spiral_.edges, g_.ls(), first, interval, last_level);
    }

    // Scans level number k, at b; true when some edge crossed it.
    bool trace_level(QuickReal b, int k) {
        b_ = b;
        crossed_ = false;
        sort_nodes();
        std::fill(g_.flags(), g_.flags() + std::size_t(g_.columns) * GRID_ROWS * 2, uint8_t(0));
        start_contour();
        // The spiral's edges in their order; an edge whose ends lie on one side of the level
        // cannot start a contour, and most of them do, so they are passed over here. The sorted
        // lists hold the edges that may cross a level decided by the plain comparison or by sign.
        const std::vector<SpiralEdge>& edges = spiral_.edges;
        auto look_at = [&](std::size_t e) {
            if (below_[edges[e].a] == below_[edges[e].b]) return;
            const Step d = spiral_.steps[e];
            follow(node_at(edges[e].a), node_at(edges[e].b), d.ds, d.dc, true);
        };
        if (sorted_ && (quick_detail::plain_comparable(b) || (quick_detail::bits(b) << 1) == 0))
            candidates_.for_level(k, look_at);
        else
            for (std::size_t e = 0; e < edges.size(); ++e) look_at(e);
        hand_on_level();
        return crossed_;
    }

private:
    QuickReal level(Node n) const { return g_.ls()[g_.at(n.s, n.c)]; }
    bool below(Node n) const { return below_[g_.at(n.s, n.c)] != 0; }

    uint8_t& flag(Node a, Node b) {
        const Node low{std::min(a.s, b.s), std::min(a.c, b.c)};
        const int along_sections = a.s != b.s ? 1 : 0;
        return g_.flags()[g_.at(low.s, low.c) * 2 + std::size_t(along_sections)];
    }

    void start_contour() {
        level_.lifts.push_back(level_.x.size());
        first_pending_ = true;
    }

    // A point with y before the side's sign.
    void put(QuickReal x, QuickReal y, QuickReal z) {
        level_.x.push_back(x), level_.y.push_back(y), level_.z.push_back(z);
        crossed_ = true;
    }

    // The level's contours go to the view once all are found.
    void hand_on_level() {
        hand_on(level_, side_, code_);
        if (record_) record_->push_back(level_);
        level_.clear();
    }

    // The point where the level crosses the edge from a to b, sent to the view.
    void emit(Node a, Node b) {
        const QuickReal la = level(a), lb = level(b);
        const QuickReal d = quick_sub(la, lb);
        const QuickReal f = quick_is_zero(d) ? 0.0f : quick_div(quick_sub(la, b_), d);
        const QuickReal g = quick_sub(1.0f, f);
        auto mix = [&](const float* v) {
            return quick_add(quick_mul(g, v[g_.at(a.s, a.c)]), quick_mul(f, v[g_.at(b.s, b.c)]));
        };
        const QuickReal px = mix(g_.xs()), py = mix(g_.ys()), pz = mix(g_.zs());
        if (first_pending_) {
            first_x_ = px, first_y_ = py, first_z_ = pz;
            first_pending_ = false;
        }
        put(px, py, pz);
    }

    // Follows a contour from the edge (a, b), entered with direction d from b to a. Returns when
    // the contour has closed or left the grid.
    void follow(Node a, Node b, int ds, int dc, bool scanning_hit) {
        int turns = 0;
        bool following = !scanning_hit;
        for (;;) {
            // Most edges lie wholly on one side: that test comes first, the visited flag after.
            const bool same_side = below(a) == below(b);
            uint8_t* f = same_side ? nullptr : &flag(a, b);
            if (same_side || *f) {
                if (!following) return;
                if (++turns < 4) {
                    const int t = ds;
                    ds = dc, dc = -t;
                    b = a;
                    a = Node{a.s + ds, a.c + dc};
                    continue;
                }
                put(first_x_, first_y_, first_z_);
                break;
            }
            *f = 1;
            following = true;
            turns = 0;
            emit(a, b);
            const int t = ds;
            ds = -dc, dc = t;
            a = Node{b.s + ds, b.c + dc};
            if (!g_.inside(a.s, a.c)) break;
        }
        start_contour();
    }

    // Each node's side of the level, found once per level: the edge tests read it several times.
    // Nodes whose level the plain comparison cannot decide take the quick difference.
    void sort_nodes() {
        const float* l = g_.ls();
        if (!quick_detail::plain_comparable(b_)) {
            for (int c = 0; c < g_.columns; ++c)
                for (int s = 0; s < g_.rows; ++s) below_[g_.at(s, c)] = quick_below(l[g_.at(s, c)], b_);
            return;
        }
        const QuickReal tb = quick_detail::truncated(b_);
        for (int c = 0; c < g_.columns; ++c) {
            const std::size_t k0 = g_.at(0, c);
            for (int s = 0; s < g_.rows; ++s) below_[k0 + s] = quick_detail::truncated(l[k0 + s]) < tb;
        }
        for (uint32_t k : odd_levels_) below_[k] = quick_below(l[k], b_);
    }

    // The nodes whose level lies outside the range of the plain comparison (zero, tiny or huge).
    void list_odd_levels() {
        for (int c = 0; c < g_.columns; ++c)
            for (int s = 0; s < g_.rows; ++s) {
                const std::size_t k = g_.at(s, c);
                if (!quick_detail::plain_comparable(g_.ls()[k])) odd_levels_.push_back(uint32_t(k));
            }
    }

    const Grid& g_;
    QuickReal side_;
    int code_;
    QuickReal b_ = 0.0f;
    bool crossed_ = false;
    const SpiralEdges& spiral_;
    std::vector<uint8_t>& below_;
    std::vector<uint32_t> odd_levels_;
    ContourCandidates& candidates_ = kept_candidates();
    bool sorted_ = false;
    bool first_pending_ = true;
    QuickReal first_x_ = 0.0f, first_y_ = 0.0f, first_z_ = 0.0f;
    LevelStream level_;
    std::vector<LevelStream>* record_;
};

}  // namespace

LevelRange level_range(float angle, float interval) {
    const QuickReal s = float(degree_sine(angle)), c = float(degree_cosine(angle));
    QuickReal m = 1.0e30f, big = -1.0e30f;
    for (int i = 1; i < hull.section_count; ++i)
        for (int j = 0; j < hull.line_count; ++j) {
            const QuickReal l = quick_add(quick_mul(hull.y_offset[j][i], s), quick_mul(hull.z_offset[j][i], c));
            m = std::min(m, l);
            big = std::max(big, l);
        }
    LevelRange r;
    r.max_level = big;
    if (!(interval > 0.0f)) return r;
    // A quotient beyond the range of the integers cannot be a level count anyone wants; it is
    // held there, and the caller's level count refuses it.
    double n = std::trunc(double(m) / double(interval));
    n = std::clamp(n, -1.0e9, 1.0e9);
    if (!(m < 0.0f)) n += 1.0;
    // A negative lowest level that is itself a multiple (a sheer at z = -1 with an interval of
    // 0.25) would make the first level touch the hull at its lowest nodes only: it would cross no
    // edge, and the tracing, which stops at the first level that crosses nothing, would draw no
    // line of the family at all. The first level is taken strictly above the lowest, as it is for
    // a lowest level that is not negative.
    for (int k = 0; k < 2 && !(float(n * double(interval)) > m); ++k) n += 1.0;
    r.first_level = float(n * double(interval));
    return r;
}

long contour_level_count(LevelRange range, float interval) {
    if (!(interval > 0.0f)) return MAX_CONTOUR_LEVELS + 1L;
    const double n = (double(range.max_level) - double(range.first_level)) / double(interval) + 1.0;
    if (!(n < double(MAX_CONTOUR_LEVELS) + 1.0)) return MAX_CONTOUR_LEVELS + 1L;
    return std::max(0L, long(n));
}

bool levels_acceptable(LevelRange range, float interval) {
    if (contour_level_count(range, interval) <= MAX_CONTOUR_LEVELS) return true;
    ui_message(INTERVAL_TOO_SMALL);
    return false;
}

void draw_contour_family(float interval, float angle, int code, float side) {
    if (!(interval > 0.0f)) return;
    const LevelRange range = level_range(-angle, interval);
    if (!levels_acceptable(range, interval)) return;
    FloatCondition& f = float_condition;
    const float saved_sin = f.sin_heel, saved_cos = f.cos_heel;
    f.sin_heel = float(degree_sine(-side * angle));
    f.cos_heel = float(degree_cosine(-side * angle));
    trace_contours(side, range.first_level, interval, code);
    f.sin_heel = saved_sin;
    f.cos_heel = saved_cos;
}

namespace {

// The grid of the last side traced while a ContourSides lives, with what it was built from.
// The contours of the family last traced on it are kept too: the other side of the same grid
// draws them again with its own sign of y, without tracing.
struct KeptGrid {
    int batches = 0;
    bool valid = false;
    Grid grid;
    std::array<uint32_t, 6> key{};
    bool traced = false;
    uint32_t traced_first = 0, traced_interval = 0;
    std::vector<LevelStream> levels;

    void drop() {
        if (valid) grid.release();
        valid = false;
        forget_levels();
    }
    void forget_levels() {
        traced = false;
        levels.clear();
    }
};
KeptGrid kept;

uint32_t bits_of(float v) { return std::bit_cast<uint32_t>(v); }

// A grid for this side: the kept one when it was built from the same values, else a new one.
// The side enters the nodes only through its product with the heel sine, and the waterlines of an
// upright hull have a heel sine of zero, so both sides share the grid. Null without memory.
Grid* grid_for_side(float side, int q) {
    const FloatCondition& f = float_condition;
    const int rows = std::min<int>(hull.section_count, GRID_ROWS);
    const int columns = (q + 1) * (hull.line_count - 1) + 1;
    const std::array<uint32_t, 6> key{uint32_t(rows), uint32_t(columns), uint32_t(q), bits_of(f.cos_heel),
                                      bits_of(quick_mul(side, f.sin_heel)), bits_of(f.tan_pitch)};
    // The memory recovery may have emptied the kept blocks' owners since.
    const Grid& k = kept.grid;
    const bool intact = k.x.data && k.y.data && k.z.data && k.level.data && k.visited.data;
    if (kept.valid && intact && kept.key == key) return &kept.grid;
    kept.drop();
    Grid& g = kept.grid;
    g = Grid{};
    g.rows = rows;
    g.columns = columns;
    if (!g.allocate()) {
        ui_message(NO_MEMORY_FOR_CONTOURS);
        return nullptr;
    }
    for (int i = 0; i < g.rows; ++i) build_row(g, i, side, q);
    kept.valid = true;
    kept.key = key;
    return &g;
}

}  // namespace

ContourSides::ContourSides() { ++kept.batches; }

ContourSides::~ContourSides() {
    if (--kept.batches == 0) kept.drop();
}

void trace_contours(float side, float first_level, float interval, int code) {
    // One section makes no surface to cut; an interval that is not positive never moves on.
    if (hull.section_count < 2 || hull.line_count < 2 || !(interval > 0.0f)) return;
    const int q = std::clamp<int>(settings.points_between_lines, 0, 40);
    Grid* g = grid_for_side(side, q);
    if (!g) return;
    if (kept.traced && kept.traced_first == bits_of(first_level) && kept.traced_interval == bits_of(interval)) {
        for (const LevelStream& level : kept.levels) hand_on(level, side, code);
    } else {
        kept.forget_levels();
        Tracer tracer(*g, side, code, first_level, interval, MAX_CONTOUR_LEVELS,
                      kept.batches > 0 ? &kept.levels : nullptr);
        double b = first_level;
        // Levels beyond the count a family may have are not traced, whoever asked for them.
        for (int k = 0; k <= MAX_CONTOUR_LEVELS; ++k) {
            if (!tracer.trace_level(float(b), k)) break;
            b += double(interval);
        }
        kept.traced = kept.batches > 0;
        kept.traced_first = bits_of(first_level), kept.traced_interval = bits_of(interval);
    }
    if (kept.batches == 0) kept.drop();
}
