// The stations the hydrostatics integrate along the hull: stem sections, then the main sections.
#include "hydrostatics/hull_stations.h"

#include <algorithm>
#include <array>

#include "geometry/lines_at_position.h"

namespace {

constexpr int QUANTITIES = 4;

LineArray* const line_arrays[QUANTITIES] = {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};

// Keeps one slot column of the hull as it was, for the stem sections to pass through.
class SlotGuard {
public:
    explicit SlotGuard(int slot) : slot_(slot), x_(hull.section_x[slot]) {
        for (int q = 0; q < QUANTITIES; ++q)
            for (int r = 0; r < hull.array_rows && r < MAX_LINES + SPARE_ROWS; ++r)
                saved_[q][r] = (*line_arrays[q])[r][slot_];
    }
    ~SlotGuard() {
        for (int q = 0; q < QUANTITIES; ++q)
            for (int r = 0; r < hull.array_rows && r < MAX_LINES + SPARE_ROWS; ++r)
                (*line_arrays[q])[r][slot_] = saved_[q][r];
        hull.section_x[slot_] = x_;
    }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    int slot_;
    float x_;
    std::array<std::array<float, MAX_LINES + SPARE_ROWS>, QUANTITIES> saved_{};
};

// A line that starts at the bow: its forward end and its values at every stem position (the
// controls are fitted too, though the stem sections join the lines straight).
struct StemLine {
    int line = 0;
    QuickReal end_x = 0.0f, end_z = 0.0f;
    bool fitted = false;
    std::array<std::array<float, SECTION_SLOTS>, QUANTITIES> at{};
};

std::vector<StemLine> stem_lines() {
    std::vector<StemLine> lines;
    for (int j = 0; j < hull.line_count; ++j) {
        if (hull.first_section[j] != 0 || hull.last_section[j] < 0) continue;
        StemLine s;
        s.line = j;
        s.end_x = quick_sub(hull.section_x[0], hull.y_offset[j][0]);
        s.end_z = hull.z_offset[j][0];
        lines.push_back(s);
    }
    return lines;
}

std::vector<float> stem_positions(const std::vector<StemLine>& lines) {
    std::vector<float> x;
    for (const StemLine& s : lines) x.push_back(s.end_x);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

bool reaches(const StemLine& s, QuickReal x) { return s.fitted && quick_sign(quick_sub(s.end_x, x)) <= 0; }

// Writes stem position i into the slot. A line whose forward end lies aft of the position does
// not reach it: the section there ends on the stem at the nearest line that does (above it if
// there is one), so the line is laid onto that line's point, where its curve is empty.
// Within the stem the lines are joined by straight curves: the tangent carry of the section
// curves, applied to lines interpolated close to their stem ends (a line on the stem at the
// centreline below a flared sheer), can throw a control point metres outside the hull.
bool write_stem_section(const std::vector<StemLine>& lines, int i, QuickReal x, int slot) {
    const int n = int(lines.size());
    // For each line the nearest line reaching x: above it (or itself), else below it.
    std::array<int, MAX_LINES> from;
    int above = -1;
    for (int a = 0; a < n; ++a) {
        if (reaches(lines[a], x)) above = a;
        from[a] = above;
    }
    int below = -1;
    for (int a = n - 1; a >= 0; --a) {
        if (reaches(lines[a], x)) below = a;
        if (from[a] < 0) from[a] = below;
    }
    if (n == 0 || from[0] < 0) return false;
    for (int a = 0; a < n; ++a) {
        const int line = lines[a].line;
        for (int q = 0; q < 2; ++q) (*line_arrays[q])[line][slot] = lines[from[a]].at[q][i];
        hull.y_control[line][slot] = 0.0f;
        hull.z_control[line][slot] = 1.0f;
    }
    hull.section_x[slot] = x;
    return true;
}

void add_stem_stations(HullStations& h) {
    std::vector<StemLine> lines = stem_lines();
    const int slot = hull.section_count;
    if (lines.empty() || slot > SCRATCH_SLOT) return;
    const std::vector<float> x = stem_positions(lines);
    const int m = int(x.size());
    for (StemLine& s : lines) {
        auto& v = s.at;
        s.fitted = interpolate_line_at(s.line, x.data(), v[0].data(), v[1].data(), v[2].data(), v[3].data(), 0,
                                       m - 1) == 1;
    }
    h.seed_x = lines[0].end_x;
    h.seed_z = lines[0].end_z;
    for (const StemLine& s : lines)
        if (s.end_x < h.seed_x) h.seed_x = s.end_x, h.seed_z = s.end_z;

    SlotGuard guard(slot);
    for (int i = 0; i < m; ++i) {
        if (!write_stem_section(lines, i, x[i], slot)) continue;
        Station& s = h.stem.emplace_back();
        s.x = x[i];
        s.arcs = section_arcs(slot, 0, hull.line_count);
    }
}

}  // namespace

void measure_heel(const HullStations& h, QuickReal sin, QuickReal cos, HullHeel& into) {
    into.stem.resize(h.stem.size());
    into.main.resize(h.main.size());
    for (std::size_t i = 0; i < h.stem.size(); ++i) section_heels(h.stem[i].arcs, sin, cos, BOTH_SIDES, into.stem[i]);
    for (std::size_t i = 0; i < h.main.size(); ++i) section_heels(h.main[i].arcs, sin, cos, BOTH_SIDES, into.main[i]);
}

void prepare_hull_stations(HullStations& h) {
    h.stem.clear();
    h.main.clear();
    h.has_profile = h.has_foot = false;
    h.seed_x = h.seed_z = h.foot_x = h.foot_z = 0.0f;
    if (hull.section_count <= 0 || hull.line_count <= 0) return;
    h.stem.reserve(hull.line_count);
    h.main.reserve(hull.section_count);
    add_stem_stations(h);

    const int stem = hull.stem_line;
    if (stem >= 0 && stem < hull.line_count && hull.first_section[stem] == 0) {
        h.has_foot = true;
        h.foot_x = quick_sub(hull.section_x[0], hull.y_offset[stem][0]);
        h.foot_z = hull.z_offset[stem][0];
        if (hull.first_section[0] == 0) {
            h.has_profile = true;
            h.profile = section_arcs(0, 0, stem + 1);
        }
    }

    const QuickReal x0 = hull.section_x[0];
    for (int k = 1; k < hull.section_count; ++k) {
        if (!(quick_sign(quick_sub(hull.section_x[k], x0)) > 0)) continue;
        Station& s = h.main.emplace_back();
        s.x = hull.section_x[k];
        s.arcs = section_arcs(k, 0, hull.line_count);
    }
}

HullStations prepare_hull_stations() {
    HullStations h;
    prepare_hull_stations(h);
    return h;
}

HullStations& measured_hull() {
    // One program, one thread: the block is reused so that repeated evaluations do not map
    // and fault in fresh memory each time.
    static HullStations stations;
    prepare_hull_stations(stations);
    return stations;
}
