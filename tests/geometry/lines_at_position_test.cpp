// Lines at given positions: a section inserted from these values leaves the traced lines where
// they were; too few sections, ignored sections, the stem end and its rounding.
#include "geometry/lines_at_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
#include "geometry/stem.h"
#include "hull_builder.h"

namespace {

LineArray* rows[4] = {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};

// Inserts a section at x between sections k-1 and k as the new-section command does: every line's
// values at x into the scratch slot, the later slots moved up, the scratch values put in slot k.
void insert_section(int k, float x) {
    hull.section_x[SCRATCH_SLOT] = x;
    for (int l = 0; l < hull.total_line_count; ++l)
        interpolate_line_at(l, hull.section_x.data(), hull.y_offset[l], hull.z_offset[l], hull.y_control[l],
                            hull.z_control[l], SCRATCH_SLOT, SCRATCH_SLOT);
    for (int s = hull.section_count; s > k; --s) {
        hull.section_x[s] = hull.section_x[s - 1];
        for (LineArray* a : rows)
            for (int l = 0; l < hull.total_line_count; ++l) (*a)[l][s] = (*a)[l][s - 1];
    }
    hull.section_x[k] = x;
    for (LineArray* a : rows)
        for (int l = 0; l < hull.total_line_count; ++l) (*a)[l][k] = (*a)[l][SCRATCH_SLOT];
    for (int l = 0; l < hull.total_line_count; ++l) {
        if (hull.first_section[l] >= k) ++hull.first_section[l];
        if (hull.last_section[l] >= k) ++hull.last_section[l];
    }
    ++hull.section_count;
    update_transom();
}

// The line's y and z at the given x, on the hull as it stands, by this routine in chunks of slots.
std::vector<TracedPoint> line_at(int line, const std::vector<float>& xs) {
    std::vector<TracedPoint> out;
    for (size_t start = 0; start < xs.size(); start += SECTION_SLOTS) {
        float pos[SECTION_SLOTS], y[SECTION_SLOTS], z[SECTION_SLOTS], yc[SECTION_SLOTS], zc[SECTION_SLOTS];
        const int count = int(std::min<size_t>(SECTION_SLOTS, xs.size() - start));
        std::copy(xs.begin() + start, xs.begin() + start + count, pos);
        std::sort(pos, pos + count);
        EXPECT_EQ(interpolate_line_at(line, pos, y, z, yc, zc, 0, count - 1), 1);
        for (int i = 0; i < count; ++i) out.push_back({pos[i], y[i], z[i]});
    }
    return out;
}

std::vector<TracedPoint> traced(int line) {
    PolylineRecorder rec;
    trace_line(line, 1.0f, 1.0f, DXF_3D, 0, 99, 99, nullptr, nullptr, nullptr, true);
    return rec.all();
}

// The splined part of a trace: aft of the stem rounding and forward of the transom cut.
std::vector<TracedPoint> splined_part(int line, const std::vector<TracedPoint>& pts, float cut_x) {
    const QuickReal r = hull.stem_radius[line];
    const float x_t = line_forward_end(line) + r * (1.0f - stem_tangent(line).cos);
    std::vector<TracedPoint> out;
    for (const TracedPoint& p : pts)
        if (p.x > x_t && p.x < cut_x) out.push_back(p);
    return out;
}

float cut_of(int line) {
    if (!hull.transom_active) return 1e10f;
    return hull.transom_curve_x[line * (settings.points_between_lines + 1)];
}

// Inserting a section halfway along every interval aft of the first, on every example: each traced
// line's splined points lie on the line as it was. Tolerance: the trace hands on y through a quick
// multiplication by the side (2^-16 relative) and the spline refit rounds a few singles; 2e-5 of
// the hull length covers that, while a wrong inserted value bends the line by far more.
void load_for_trace(const char* name) {
    load_example(name);
    settings.points_between_sections = 3;
}

TEST(LinesAtPosition, InsertingASectionBetweenTwoLeavesEveryTracedLineTheSame) {
    for (const char* name : {"planing.hud", "trawler.hud", "sailer.hud"}) {
        load_for_trace(name);
        const int sections = hull.section_count;
        for (int k = 2; k < sections; ++k) {
            load_for_trace(name);
            const float tolerance = 2e-5f * hull_length();
            const float x = 0.5f * (hull.section_x[k - 1] + hull.section_x[k]);
            std::vector<float> old_cuts;
            for (int l = 0; l < hull.total_line_count; ++l) old_cuts.push_back(cut_of(l));
            // Trace with the section inserted...
            insert_section(k, x);
            std::vector<std::vector<TracedPoint>> after(hull.total_line_count);
            for (int l = 0; l < hull.total_line_count; ++l)
                after[l] = splined_part(l, traced(l), std::min(old_cuts[l], cut_of(l)) - tolerance);
            // ...and compare with the line as it was, at the same x.
            load_for_trace(name);
            for (int l = 0; l < hull.total_line_count; ++l) {
                if (after[l].empty()) continue;
                std::sort(after[l].begin(), after[l].end(), [](auto& a, auto& b) { return a.x < b.x; });
                std::vector<float> xs;
                for (const TracedPoint& p : after[l]) xs.push_back(p.x);
                const std::vector<TracedPoint> old = line_at(l, xs);
                for (size_t i = 0; i < xs.size(); ++i) {
                    EXPECT_NEAR(after[l][i].y, old[i].y, tolerance) << name << " section " << k << " line " << l << " x " << xs[i];
                    EXPECT_NEAR(after[l][i].z, old[i].z, tolerance) << name << " section " << k << " line " << l << " x " << xs[i];
                }
            }
        }
    }
}

TEST(LinesAtPosition, ALineWithOneUsableSectionWritesNothing) {
    make_hull(2, 4);
    for (int k = 0; k < 4; ++k) hull.section_x[k] = float(k);
    hull.first_section[0] = 2;
    hull.last_section[0] = 2;
    float pos[SECTION_SLOTS] = {}, y[SECTION_SLOTS], z[SECTION_SLOTS], yc[SECTION_SLOTS], zc[SECTION_SLOTS];
    std::fill(y, y + SECTION_SLOTS, -7.0f);
    std::fill(z, z + SECTION_SLOTS, -7.0f);
    pos[5] = 2.5f;
    EXPECT_EQ(interpolate_line_at(0, pos, y, z, yc, zc, 5, 5), 0);
    EXPECT_EQ(y[5], -7.0f);
    // Two sections of which one is ignored: one usable section again.
    hull.last_section[0] = 3;
    hull.ignore_section[3] = 1;
    EXPECT_EQ(interpolate_line_at(0, pos, y, z, yc, zc, 5, 5), 0);
    EXPECT_EQ(z[5], -7.0f);
}

// An ignored section's bad offset is left out: the values there come from its neighbours' line.
TEST(LinesAtPosition, AnIgnoredSectionIsLeftOutOfTheFit) {
    make_hull(2, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f + 0.5f * k, 0.25f * k);
    }
    hull.first_section[0] = 1;
    hull.y_offset[0][3] = 4.0f;
    float y[SECTION_SLOTS], z[SECTION_SLOTS], yc[SECTION_SLOTS], zc[SECTION_SLOTS];
    ASSERT_EQ(interpolate_line_at(0, hull.section_x.data(), y, z, yc, zc, 3, 3), 1);
    EXPECT_EQ(y[3], 4.0f);  // a fitted section's own value
    hull.ignore_section[3] = 1;
    ASSERT_EQ(interpolate_line_at(0, hull.section_x.data(), y, z, yc, zc, 3, 3), 1);
    EXPECT_NEAR(y[3], 2.5f, 1e-5f);
    EXPECT_NEAR(z[3], 0.75f, 1e-5f);
}

// The new-section use: the line's own rows, the scratch slot only.
TEST(LinesAtPosition, TheScratchSlotIsTheOnlySlotWritten) {
    load_example("trawler.hud");
    const std::vector<float> before(hull.y_offset[2], hull.y_offset[2] + SECTION_SLOTS);
    hull.section_x[SCRATCH_SLOT] = 0.5f * (hull.section_x[4] + hull.section_x[5]);
    ASSERT_EQ(interpolate_line_at(2, hull.section_x.data(), hull.y_offset[2], hull.z_offset[2], hull.y_control[2],
                                  hull.z_control[2], SCRATCH_SLOT, SCRATCH_SLOT),
              1);
    for (int s = 0; s < SECTION_SLOTS; ++s)
        if (s != SCRATCH_SLOT) EXPECT_EQ(hull.y_offset[2][s], before[s]) << s;
    EXPECT_GT(hull.y_offset[2][SCRATCH_SLOT], std::min(before[4], before[5]) - 0.1f);
    EXPECT_LT(hull.y_offset[2][SCRATCH_SLOT], std::max(before[4], before[5]) + 0.1f);
}

// At a line's forward end: the stem half-breadth (exactly without a radius) and the controls of a
// straight run into the stem (y_control 0, section 1's z_control).
TEST(LinesAtPosition, ForwardEndLiesOnTheStem) {
    load_example("planing.hud");
    hull.stem_radius.fill(0.0f);
    for (int l = 0; l < hull.line_count; ++l) {
        if (hull.first_section[l] != 0) continue;
        float pos[SECTION_SLOTS], y[SECTION_SLOTS], z[SECTION_SLOTS], yc[SECTION_SLOTS], zc[SECTION_SLOTS];
        pos[0] = line_forward_end(l);
        ASSERT_EQ(interpolate_line_at(l, pos, y, z, yc, zc, 0, 0), 1);
        EXPECT_EQ(y[0], stem_half_breadth()) << l;
        EXPECT_EQ(yc[0], 0.0f) << l;
        EXPECT_EQ(zc[0], hull.z_control[l][1]) << l;
    }
}

struct RoundingCase {
    const char* name;
    float y1;  // the line's half-breadth at section 1; the stem's is 0.5
    bool inward;
};

// Within the rounding the values leave the tangents' corner for the stem circle: outwards from the
// stem half-breadth for a line that widens, inwards for one that narrows; at the forward end on it.
TEST(LinesAtPosition, StemRoundingBendsTowardsTheLinesOwnSide) {
    for (const RoundingCase& k : {RoundingCase{"outward", 1.5f, false}, RoundingCase{"inward", 0.1f, true}}) {
        make_hull(2, 4);
        for (int s = 0; s < 4; ++s) hull.section_x[s] = 1.0f + s;
        set_point(0, 0, 0.5f, 0.0f);
        for (int s = 1; s < 4; ++s) set_point(0, s, k.y1 + 0.1f * s, 0.0f);
        for (int s = 0; s < 4; ++s) set_point(1, s, 0.5f, 1.0f);
        hull.stem_radius[0] = 0.3f;
        const StemTangent t = stem_tangent(0);
        const float c = 0.3f * (1.0f - t.cos);
        ASSERT_GT(c, 0.05f) << k.name;
        float pos[SECTION_SLOTS], y[SECTION_SLOTS], z[SECTION_SLOTS], yc[SECTION_SLOTS], zc[SECTION_SLOTS];
        const float start = line_forward_end(0);
        for (int i = 0; i < 5; ++i) pos[i] = start + c * 0.2f * i;
        ASSERT_EQ(interpolate_line_at(0, pos, y, z, yc, zc, 0, 4), 1);
        EXPECT_NEAR(y[0], 0.5f, 1e-3f) << k.name;
        for (int i = 1; i < 5; ++i) EXPECT_EQ(y[i] < 0.5f, k.inward) << k.name << " " << i;
    }
}

// The hydrostatics' stem sections fill the slots after the real sections with forward ends in any
// order; each gets the value it would get alone.
TEST(LinesAtPosition, PositionsInAnyOrderGetTheirOwnValues) {
    load_example("sailer.hud");
    const int n = hull.section_count;
    hull.section_x[n] = line_forward_end(1);
    hull.section_x[n + 1] = line_forward_end(0);
    hull.section_x[n + 2] = 0.5f * (line_forward_end(0) + hull.section_x[0]);
    float y[SECTION_SLOTS], z[SECTION_SLOTS], yc[SECTION_SLOTS], zc[SECTION_SLOTS];
    ASSERT_EQ(interpolate_line_at(0, hull.section_x.data(), y, z, yc, zc, n, n + 2), 1);
    for (int s = n; s <= n + 2; ++s) {
        float alone_y[SECTION_SLOTS], alone_z[SECTION_SLOTS], a[SECTION_SLOTS], b[SECTION_SLOTS];
        ASSERT_EQ(interpolate_line_at(0, hull.section_x.data(), alone_y, alone_z, a, b, s, s), 1);
        EXPECT_EQ(y[s], alone_y[s]) << s;
        EXPECT_EQ(z[s], alone_z[s]) << s;
    }
}

}  // namespace
