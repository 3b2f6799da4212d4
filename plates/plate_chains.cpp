// Building the boundary chains: the two line fits through the capture lists and the end curves.
#include "plates/plate_chains.h"

#include <algorithm>

#include "core/hull.h"
#include "geometry/line_trace.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"
#include "views/project_point.h"
#include "views/view_options.h"

namespace {

float high_tangents[3][CAPTURE_CAPACITY];
float low_tangents[3][CAPTURE_CAPACITY];

PlateChain high_chain() {
    CaptureLists& c = capture_lists;
    return {c.ax, c.ay, c.az, high_tangents[0], high_tangents[1], high_tangents[2], 0};
}
PlateChain low_chain() {
    CaptureLists& c = capture_lists;
    return {c.bx, c.by, c.bz, low_tangents[0], low_tangents[1], low_tangents[2], 0};
}

// Traces the line into the chain from entry start on; false when the chain ran out of room.
bool fit_line(int line, int mode, int start, PlateChain& chain, TraceResult& result) {
    capture_lists.counter = start;
    capture_lists.overflowed = false;
    result = trace_line(line, 1.0f, 1.0f, mode, 0, hull.section_count - 1, 99, chain.tx, chain.ty, chain.tz, false);
    const bool fitted = !capture_lists.overflowed;
    capture_lists.overflowed = false;
    chain.length = result.rec_count;
    return fitted;
}

// The section curve from the lower-indexed line (t = 1) to the higher-indexed one (t = 0) at a
// section; a stringer pair's end is the straight piece between its two edges.
struct EndCurve {
    SectionCurve c;
    float x = 0, y = 0, z = 0;  // the higher-indexed line's point
    bool stem = false;          // section 0, whose lateral offsets run lengthwise
    float stem_y = 0;
    // Out from stem_y at the higher- and the lower-indexed row: a stringer strip's edge stands off.
    float standoff_high = 0, standoff_low = 0;
};

EndCurve end_curve_at(int section, int high_line) {
    EndCurve e;
    const int low_line = high_line - 1;
    e.x = hull.section_x[section];
    e.y = hull.y_offset[high_line][section];
    e.z = hull.z_offset[high_line][section];
    if (high_line >= hull.total_line_count) {
        e.c.ay1 = hull.y_offset[low_line][section] - e.y;
        e.c.az1 = e.z - hull.z_offset[low_line][section];
    } else {
        e.c = line_curve_at_section(section, high_line);
    }
    if (section == 0) {
        e.stem = true;
        e.stem_y = hull.y_offset[hull.stem_line][1];
        e.standoff_high = hull.stem_standoff[high_line];
        e.standoff_low = hull.stem_standoff[low_line];
    }
    return e;
}

void put_end_point(const EndCurve& e, float t, PlateChain& chain, int at) {
    const float y = curve_y(e.c, e.y, t), z = curve_z(e.c, e.z, t);
    const float dy = e.c.ay1 + 2.0f * e.c.ay2 * t, dz = e.c.az1 + 2.0f * e.c.az2 * t;
    if (e.stem) {
        chain.x[at] = e.x - y, chain.y[at] = e.stem_y, chain.z[at] = z;
        chain.tx[at] = dy, chain.ty[at] = 0.0f, chain.tz[at] = dz;
        // A stringer strip's end runs across from the stringer on the stem to its edge off it.
        if (e.standoff_high != 0.0f || e.standoff_low != 0.0f) {
            chain.y[at] = e.stem_y + e.standoff_high + t * (e.standoff_low - e.standoff_high);
            chain.ty[at] = e.standoff_high - e.standoff_low;
        }
    } else {
        chain.x[at] = e.x, chain.y[at] = y, chain.z[at] = z;
        chain.tx[at] = 0.0f, chain.ty[at] = -dy, chain.tz[at] = dz;
    }
}

// An ignored end section gets no curve: its entries repeat the corner with no direction, so that
// they find no ruling.
void fill_corner(PlateChain& chain, int from, int to, int corner) {
    for (int i = from; i < to; ++i) {
        chain.x[i] = chain.x[corner], chain.y[i] = chain.y[corner], chain.z[i] = chain.z[corner];
        chain.tx[i] = chain.ty[i] = chain.tz[i] = 0.0f;
    }
}

void add_end_curves(PlateChains& p, int high_line, int n) {
    const float delta = 0.999f / float(std::max(n - 1, 1));
    const int nb = p.low.length;
    if (hull.ignore_section[p.first_section])
        fill_corner(p.high, 0, n, n);
    else {
        const EndCurve start = end_curve_at(p.first_section, high_line);
        for (int i = 0; i < n; ++i) put_end_point(start, 1.0f - float(i) * delta, p.high, i);
    }
    if (hull.ignore_section[p.last_section])
        fill_corner(p.low, p.own_low, nb, p.own_low - 1);
    else {
        const EndCurve finish = end_curve_at(p.last_section, high_line);
        for (int i = 0; i < n; ++i) put_end_point(finish, float(i) * delta, p.low, nb - 1 - i);
    }
}

// The fits also set the view's section selection from the ignored sections; the user's selection
// is put back afterwards.
struct SelectionKeeper {
    decltype(view_options.section_selected) kept = view_options.section_selected;
    ~SelectionKeeper() { view_options.section_selected = kept; }
};

bool pair_traceable(int high_line) {
    return high_line >= 1 && high_line < hull.array_rows && high_line < MAX_LINES;
}

}  // namespace

PlateChains build_plate_chains(int high_line, int end_points) {
    PlateChains p{high_chain(), low_chain()};
    if (hull.section_count < 1) return p.status = ChainStatus::no_sections, p;
    if (!pair_traceable(high_line)) return p.status = ChainStatus::no_points, p;
    const int n = end_points;
    if (n < 1 || n > MAX_END_CURVE_POINTS) return p.status = ChainStatus::too_long, p;
    SelectionKeeper keeper;
    TraceResult high, low;
    if (!fit_line(high_line, CAPTURE_A, n, p.high, high) || !fit_line(high_line - 1, CAPTURE_B, 0, p.low, low))
        return p.status = ChainStatus::too_long, p;
    if (p.high.length <= n || low.rec_count < 1 || high.used_first < 0) return p.status = ChainStatus::no_points, p;
    if (low.rec_count + n > CAPTURE_CAPACITY) return p.status = ChainStatus::too_long, p;
    p.own_low = low.rec_count;
    p.low.length = low.rec_count + n;
    p.first_section = high.used_first;
    p.last_section = high.used_last;
    add_end_curves(p, high_line, n);
    return p;
}

PlateChains build_bare_chains(int high_line) {
    PlateChains p{high_chain(), low_chain()};
    if (hull.section_count < 1) return p.status = ChainStatus::no_sections, p;
    if (!pair_traceable(high_line)) return p.status = ChainStatus::no_points, p;
    SelectionKeeper keeper;
    TraceResult high, low;
    if (!fit_line(high_line, CAPTURE_A, 0, p.high, high) || !fit_line(high_line - 1, CAPTURE_B, 0, p.low, low))
        return p.status = ChainStatus::too_long, p;
    p.own_low = p.low.length;
    p.first_section = high.used_first;
    p.last_section = high.used_last;
    if (p.high.length < 1 || p.low.length < 1) p.status = ChainStatus::no_points;
    return p;
}
