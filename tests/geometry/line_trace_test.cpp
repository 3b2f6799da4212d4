// The line trace, recorded through the point routine: polylines, sides and the body-plan switch,
// forward ends, the recording modes with their tangents, the transom cut and its edge.
#include "geometry/line_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/far_memory.h"
#include "geometry/geometry_message.h"
#include "geometry/hull_refresh.h"
#include "geometry/stem.h"
#include "hull_builder.h"
#include "views/capture_lists.h"

namespace {

constexpr int NO_SWITCH = 99;

// A four-section hull whose values all have short binary fractions, so that the quick
// arithmetic's truncation leaves them exact. Line 0 starts 0.5 ahead of section 0.
void make_simple_hull() {
    make_hull(2, 4);
    for (int k = 0; k < 4; ++k) hull.section_x[k] = float(k);
    set_point(0, 0, 0.5f, 0.0f);  // section 0: the forward end lies 0.5 ahead
    set_point(0, 1, 1.25f, 0.125f);
    set_point(0, 2, 1.5f, 0.25f);
    set_point(0, 3, 1.375f, 0.5f);
    set_point(1, 0, 0.0f, 1.0f);
    for (int k = 1; k < 4; ++k) set_point(1, k, 0.25f, 1.0f, 0.0f, 0.5f);
    hull.stem_line = 1;
}

std::vector<std::vector<TracedPoint>> trace_3d(int line, float side_first, float side_last, int from = 0,
                                               int to = 99, int switch_section = NO_SWITCH) {
    PolylineRecorder rec;
    trace_line(line, side_first, side_last, DXF_3D, from, to, switch_section, nullptr, nullptr, nullptr, true);
    return rec.lines;
}

TEST(LineTrace, WithNoPointsBetweenSectionsADrawingIsThePolylineThroughTheSections) {
    make_simple_hull();
    settings.points_between_sections = 0;
    const auto lines = trace_3d(0, 1.0f, 1.0f);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<TracedPoint> expected = {
        {-0.5f, 0.25f, 0.0f}, {1.0f, 1.25f, 0.125f}, {2.0f, 1.5f, 0.25f}, {3.0f, 1.375f, 0.5f}};
    ASSERT_EQ(lines[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[0][i].x, expected[i].x) << i;
        EXPECT_EQ(lines[0][i].y, expected[i].y) << i;
        EXPECT_EQ(lines[0][i].z, expected[i].z) << i;
    }
}

TEST(LineTrace, PointsBetweenSectionsLieOnTheSplineAndPassThroughTheSections) {
    make_simple_hull();
    settings.points_between_sections = 3;
    const auto lines = trace_3d(0, 1.0f, 1.0f);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 3u * 4u + 1u);
    for (int k = 1; k < 4; ++k) {
        const TracedPoint p = lines[0][4 * k];
        EXPECT_EQ(p.x, float(k));
        EXPECT_EQ(p.y, hull.y_offset[0][k]);
        EXPECT_EQ(p.z, hull.z_offset[0][k]);
    }
    // The in-between points are neither the chord nor far from it.
    const TracedPoint mid = lines[0][6];
    EXPECT_EQ(mid.x, 1.5f);
    EXPECT_GT(mid.y, 1.375f);
    EXPECT_LT(mid.y, 1.6f);
}

TEST(LineTrace, ForwardEndsOfLinesFromSectionZeroAndFromALaterSection) {
    make_simple_hull();
    settings.points_between_sections = 2;
    EXPECT_EQ(trace_3d(0, 1.0f, 1.0f)[0][0].x, -0.5f);
    hull.first_section[0] = 2;
    const TracedPoint first = trace_3d(0, 1.0f, 1.0f)[0][0];
    EXPECT_EQ(first.x, 2.0f);
    EXPECT_EQ(first.y, 1.5f);  // no stem radius: the line keeps its own point
}

TEST(LineTrace, SidesAreTracedFromTheLastDownToTheFirst) {
    make_simple_hull();
    settings.points_between_sections = 1;
    const auto lines = trace_3d(0, -1.0f, 1.0f);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), lines[1].size());
    for (size_t i = 0; i < lines[0].size(); ++i) {
        EXPECT_GE(lines[0][i].y, 0.0f);
        EXPECT_EQ(lines[1][i].y, -lines[0][i].y);
    }
}

TEST(LineTrace, BodyPlanSwitchCrossesToTheFirstSideAtTheSwitchSection) {
    make_simple_hull();
    settings.points_between_sections = 1;
    const auto lines = trace_3d(0, -1.0f, 1.0f, 0, 99, 2);
    // Fore body on +1 up to section 2, then a new polyline on -1 from the mirrored point there.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 5u);
    EXPECT_EQ(lines[0].back().x, 2.0f);
    EXPECT_GT(lines[0].back().y, 0.0f);
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_EQ(lines[1][0].x, 2.0f);
    EXPECT_EQ(lines[1][0].y, -lines[0].back().y);
    for (const TracedPoint& p : lines[1]) EXPECT_LT(p.y, 0.0f);
    // Starting at or after the switch section, only the first side is traced.
    const auto after = trace_3d(0, -1.0f, 1.0f, 2, 99, 2);
    ASSERT_EQ(after.size(), 1u);
    for (const TracedPoint& p : after[0]) EXPECT_LT(p.y, 0.0f);
}

// A straight line (from section 1, so no stem end) has the tangent (1, dy/dx, dz/dx) everywhere.
TEST(LineTrace, RecordingModesRecordPointsAndTheirTangentsAtTheSameIndex) {
    make_hull(2, 4);
    for (int k = 0; k < 4; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f + 0.25f * k, 0.5f * k);
    }
    hull.first_section[0] = 1;
    settings.points_between_sections = 3;
    std::vector<float> tx(CAPTURE_CAPACITY, -7.0f), ty(CAPTURE_CAPACITY, -7.0f), tz(CAPTURE_CAPACITY, -7.0f);
    capture_lists.counter = 5;
    const TraceResult r = trace_line(0, 1.0f, 1.0f, CAPTURE_A, 0, 99, NO_SWITCH, tx.data(), ty.data(), tz.data(), false);
    EXPECT_EQ(r.rec_count, 5 + 9);
    EXPECT_EQ(capture_lists.counter, 0);
    EXPECT_EQ(r.used_first, 1);
    EXPECT_EQ(r.used_last, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tx[i], -7.0f);
    for (int i = 5; i < 14; ++i) {
        EXPECT_EQ(capture_lists.ax[i], 1.0f + 0.25f * (i - 5));
        EXPECT_NEAR(capture_lists.ay[i], 1.25f + 0.0625f * (i - 5), 1e-5f);
        EXPECT_EQ(tx[i], 1.0f);
        EXPECT_NEAR(ty[i], 0.25f, 1e-5f);
        EXPECT_NEAR(tz[i], 0.5f, 1e-5f);
    }
    EXPECT_EQ(tx[14], -7.0f);
}

// Mode 8 takes its sections from the ignore flags: an ignored section is left out of the fit and
// the points run on across it.
TEST(LineTrace, CaptureAFitsWithoutTheIgnoredSections) {
    make_hull(2, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[k] = float(k);
        set_point(0, k, 1.0f + 0.25f * k, 0.0f);
    }
    hull.y_offset[0][3] = 9.0f;  // a bad offset, ignored
    hull.ignore_section[3] = 1;
    hull.first_section[0] = 1;
    settings.points_between_sections = 1;
    std::vector<float> tx(CAPTURE_CAPACITY), ty(CAPTURE_CAPACITY), tz(CAPTURE_CAPACITY);
    const TraceResult r = trace_line(0, 1.0f, 1.0f, CAPTURE_A, 0, 99, NO_SWITCH, tx.data(), ty.data(), tz.data(), false);
    EXPECT_EQ(r.used_first, 1);
    EXPECT_EQ(r.used_last, 4);
    ASSERT_GT(r.rec_count, 0);
    for (int i = 0; i < r.rec_count; ++i)
        EXPECT_NEAR(capture_lists.ay[i], 1.0f + 0.25f * capture_lists.ax[i], 1e-4f) << i;
    EXPECT_EQ(capture_lists.ax[r.rec_count - 1], 4.0f);
}

TEST(LineTrace, AFullCaptureListStopsRecordingWithoutWritingPastItsEnd) {
    make_simple_hull();
    settings.points_between_sections = 7;
    constexpr int GUARD = 8;
    std::vector<float> tx(CAPTURE_CAPACITY + GUARD, -7.0f), ty(tx), tz(tx);
    capture_lists.counter = CAPTURE_CAPACITY - 3;
    capture_lists.overflowed = false;
    const TraceResult r = trace_line(0, 1.0f, 1.0f, CAPTURE_B, 0, 99, NO_SWITCH, tx.data(), ty.data(), tz.data(), true);
    EXPECT_EQ(r.rec_count, CAPTURE_CAPACITY);
    EXPECT_TRUE(capture_lists.overflowed);
    for (int i = CAPTURE_CAPACITY; i < CAPTURE_CAPACITY + GUARD; ++i)
        EXPECT_TRUE(tx[i] == -7.0f && ty[i] == -7.0f && tz[i] == -7.0f);
}

TEST(LineTrace, WithoutWorkSpaceNothingIsTracedAndTheLackIsReported) {
    make_simple_hull();
    std::vector<std::string> shown;
    set_geometry_message_seam([&](const std::string& m) { shown.push_back(m); });
    set_memory_budget(memory_usage().bytes_in_use + 16);
    capture_lists.counter = 3;
    PolylineRecorder rec;
    const TraceResult r = trace_line(0, 1.0f, 1.0f, DXF_3D, 0, 99, NO_SWITCH, nullptr, nullptr, nullptr, true);
    set_geometry_message_seam(nullptr);
    set_memory_budget(DEFAULT_MEMORY_BUDGET);
    EXPECT_TRUE(rec.all().empty());
    EXPECT_EQ(r.rec_count, 3);
    EXPECT_EQ(capture_lists.counter, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Insufficient space for line interpolation");
}

// x along one side: never back, apart from the transom edge after the cut.
bool runs_aft(const std::vector<TracedPoint>& line, size_t upto) {
    for (size_t i = 1; i < upto && i < line.size(); ++i)
        if (line[i].x < line[i - 1].x) return false;
    return true;
}

// The example's sheer and chine rounded into the stem with small radii (set here, whatever the
// file holds): each line starts at its forward end on the stem half-breadth and runs aft.
TEST(LineTrace, RoundedStemBeginsAtTheForwardEndAndRunsAft) {
    load_example("trawler.hud");
    settings.points_between_sections = 3;
    hull.stem_radius.fill(0.0f);
    hull.stem_radius[0] = 0.3f;
    hull.stem_radius[1] = 0.2f;
    const float L = hull_length();
    for (int line = 0; line < hull.line_count; ++line) {
        const auto lines = trace_3d(line, 1.0f, 1.0f);
        ASSERT_EQ(lines.size(), 1u) << line;
        const TracedPoint first = lines[0].front();
        EXPECT_EQ(first.x, line_forward_end(line)) << line;
        if (hull.first_section[line] == 0) EXPECT_NEAR(first.y, stem_half_breadth(), 1e-4f * L) << line;
        EXPECT_TRUE(runs_aft(lines[0], lines[0].size())) << line;
        // No transom: each line ends at its last section.
        EXPECT_EQ(lines[0].back().x, hull.section_x[hull.last_section[line]]) << line;
    }
}

// Recorded arc points carry sin(a) (1, ...): along the circle x = x_c - r cos(a), so their first
// component is sqrt(1 - ((x_c - x)/r)^2); the splined points after the arc carry 1.
TEST(LineTrace, RecordedArcPointsCarryTheirOwnTangents) {
    load_example("trawler.hud");
    settings.points_between_sections = 3;
    hull.stem_radius.fill(0.0f);
    const float r = 0.3f;
    hull.stem_radius[0] = r;
    std::vector<float> tx(CAPTURE_CAPACITY, -7.0f), ty(tx), tz(tx);
    const TraceResult res = trace_line(0, 1.0f, 1.0f, CAPTURE_A, 0, 99, NO_SWITCH, tx.data(), ty.data(), tz.data(), false);
    const float x_c = line_forward_end(0) + r;
    int arc = 0;
    for (int i = 0; i < res.rec_count && capture_lists.ax[i] < x_c - r * stem_tangent(0).cos; ++i, ++arc) {
        const float c = (x_c - capture_lists.ax[i]) / r;
        EXPECT_NEAR(tx[i], std::sqrt(std::fmax(0.0f, 1.0f - c * c)), 2e-3f) << i;
    }
    EXPECT_GE(arc, 2);
    EXPECT_EQ(tx[0], 0.0f);  // the forward end: angle 0
    for (int i = arc; i < res.rec_count; ++i) EXPECT_EQ(tx[i], 1.0f) << i;
}

// The run to the next section is shorter than the radius: the stem tangent is held at half a turn,
// the arc stops, and nothing is NaN.
TEST(LineTrace, StemRadiusLargerThanTheRunToTheNextSectionGivesFinitePoints) {
    make_simple_hull();
    settings.points_between_sections = 2;
    hull.stem_radius[0] = 5.0f;
    const auto lines = trace_3d(0, 1.0f, 1.0f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 60u);
    for (const TracedPoint& p : lines[0])
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

// The stem circle through the line's point at section 1 (radius 13/12 on the simple hull) puts the
// tangent point on that section. Section 1 is moved into the last bits above the tangent point,
// where the two positions differ as singles but not in 16 bits: the run from the tangent point to
// the section is +0 in quick arithmetic, and the arc points must not divide by it.
TEST(LineTrace, ATangentPointWithinTheLastBitsOfTheNextSectionGivesNoRunawayPoints) {
    make_simple_hull();
    settings.points_between_sections = 2;
    settings.points_between_lines = 7;
    const float r = 13.0f / 12.0f;
    hull.stem_radius[0] = r;
    QuickReal x_t = 0.0f, y_t = 0.0f;
    for (int i = 0; i < 20; ++i) {
        const StemTangent st = stem_tangent(0);
        x_t = quick_add(line_forward_end(0), quick_mul(r, quick_sub(1.0f, st.cos)));
        y_t = quick_add(stem_half_breadth(), quick_mul(r, st.sin));
        const float above = std::nextafter(x_t, 2.0f);
        if (hull.section_x[1] == above) break;
        hull.section_x[1] = above;
    }
    ASSERT_LT(x_t, hull.section_x[1]);
    ASSERT_TRUE(quick_is_zero(quick_sub(hull.section_x[1], x_t)));
    ASSERT_FALSE(quick_is_zero(quick_sub(hull.y_offset[0][1], y_t))) << "the chord would not show the division";
    const auto lines = trace_3d(0, 1.0f, 1.0f);
    ASSERT_EQ(lines.size(), 1u);
    for (const TracedPoint& p : lines[0]) EXPECT_LT(std::fabs(p.y), 3.0f) << p.x;
}

// Distance of a point from the transom surface: the plane w = 0, or the cylinder of radius R.
float transom_distance(float x, float y, float z) {
    const float x_L = hull.section_x[hull.section_count - 1];
    const float w = hull.transom_cos * (x - x_L) - hull.transom_sin * (z - hull.transom_keel_z);
    if (hull.transom_radius == 0.0f) return std::fabs(w);
    return std::fabs(std::hypot(w + hull.transom_radius, y) - hull.transom_radius);
}

struct TransomCase {
    const char* name;
    float radius;
};

// Where the cut is a crossing with the transom (not a line ending forward of it), the cut point and
// every point of the edge lie on the transom surface, and the edge ends on the centre plane. The
// tolerance is the outline's: 1e-4 of the hull length, some ten quick-real truncations of x.
TEST(LineTrace, TransomCutAndEdgeLieOnTheTransomAndEndOnTheCentrePlane) {
    for (const TransomCase& k : {TransomCase{"curved", 2.5f}, TransomCase{"flat", 0.0f}}) {
        load_example("sailer.hud");
        hull.transom_radius = k.radius;
        update_transom();
        ASSERT_TRUE(hull.transom_active);
        settings.points_between_sections = 3;
        const int n = settings.points_between_lines + 1;
        const float tolerance = 1e-4f * hull_length();
        int crossings = 0;
        for (int line = 0; line < hull.line_count; ++line) {
            const auto lines = trace_3d(line, 1.0f, 1.0f);
            ASSERT_EQ(lines.size(), 1u);
            const auto& pts = lines[0];
            const float cut_x = hull.transom_curve_x[line * n];
            size_t cut = 0;
            while (cut < pts.size() && pts[cut].x < cut_x) ++cut;
            ASSERT_LT(cut, pts.size()) << k.name << " line " << line;
            EXPECT_TRUE(runs_aft(pts, cut + 1)) << k.name << " line " << line;
            EXPECT_EQ(pts[cut].x, cut_x);
            EXPECT_EQ(pts[cut].z, hull.transom_curve_z[line * n]);
            EXPECT_EQ(pts.back().y, 0.0f) << k.name << " line " << line;
            if (k.radius == 0.0f) EXPECT_EQ(pts.size(), cut + 2) << k.name << " line " << line;
            if (transom_distance(pts[cut].x, pts[cut].y, pts[cut].z) >= tolerance) continue;
            ++crossings;
            for (size_t i = cut + 1; i < pts.size(); ++i)
                EXPECT_LT(transom_distance(pts[i].x, pts[i].y, pts[i].z), tolerance)
                    << k.name << " line " << line << " point " << i;
        }
        EXPECT_GE(crossings, 2) << k.name;  // the sheer and the chine at least meet the transom
    }
}

// A transom radius smaller than the half-breadth at the cut cannot reach the cut point: the edge
// is drawn straight to the centre plane instead, and nothing is NaN.
TEST(LineTrace, TransomRadiusSmallerThanTheHalfBreadthGivesAStraightEdge) {
    load_example("sailer.hud");
    hull.transom_radius = 0.05f;
    update_transom();
    settings.points_between_sections = 3;
    for (int line = 0; line < hull.line_count; ++line) {
        const auto pts = trace_3d(line, 1.0f, 1.0f)[0];
        for (const TracedPoint& p : pts)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << line;
        const TracedPoint cut = pts[pts.size() - 2], end = pts.back();
        if (std::fabs(cut.y) > 0.05f) {
            EXPECT_EQ(end.x, cut.x) << line;
            EXPECT_EQ(end.z, cut.z) << line;
            EXPECT_EQ(end.y, 0.0f) << line;
        }
    }
}

}  // namespace
