// Plate areas: developable plates of known area rolled out, their rulings' own triangles and their
// flat outline; the plates of real hulls against the 3-d strip between their lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/hull.h"
#include "core/settings.h"
#include "developable_plates.h"
#include "plates/commands/plate_outputs.h"
#include "plates/evaluate_rulings.h"
#include "plates/plate_chains.h"
#include "plates/plate_development.h"
#include "plates/plate_settings.h"
#include "plates/ruling_crossings.h"
#include "plates/ruling_store.h"
#include "strip_area.h"

namespace {

double triangle_area(Point3 a, Point3 b, Point3 c) {
    const Point3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return 0.5 * std::hypot(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}
Point3 high_of(const RulingLine& r) { return {r.high_x, r.high_y, r.high_z}; }
Point3 low_of(const RulingLine& r) { return {r.low_x, r.low_y, r.low_z}; }

// The rulings' triangles as they lie in space: (L[i-1], H[i-1], H[i]) and (H[i], L[i-1], L[i]).
double ruling_triangles_area(int pair) {
    const RulingLine* r = pair_rulings(pair);
    double a = 0;
    for (int i = 1; i < pair_ruling_count(pair); ++i)
        a += triangle_area(low_of(r[i - 1]), high_of(r[i - 1]), high_of(r[i])) +
             triangle_area(high_of(r[i]), low_of(r[i - 1]), low_of(r[i]));
    return a;
}

// The DXF's first polyline (the outline): its layer and its vertices' (10, 20) pairs.
struct Outline {
    std::string layer;
    std::vector<std::pair<double, double>> vertices;
};
Outline first_polyline(const std::string& dxf) {
    std::istringstream in(dxf);
    Outline o;
    bool inside = false;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
        const int c = std::stoi(code);
        value.erase(0, value.find_first_not_of(' '));
        if (c == 0 && inside && value == "SEQEND") break;
        if (c == 0 && value == "POLYLINE") inside = true;
        if (c == 0 && inside && value == "VERTEX") o.vertices.emplace_back(NAN, NAN);
        if (!inside) continue;
        if (c == 8 && o.layer.empty()) o.layer = value;
        if (c == 10 && !o.vertices.empty()) o.vertices.back().first = std::stod(value);
        if (c == 20 && !o.vertices.empty()) o.vertices.back().second = std::stod(value);
    }
    return o;
}

double shoelace(const std::vector<std::pair<double, double>>& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto [x0, y0] = p[i];
        const auto [x1, y1] = p[(i + 1) % p.size()];
        twice += x0 * y1 - x1 * y0;
    }
    return 0.5 * std::fabs(twice);
}

std::string percent_off(double value, double exact) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.3f %%", 100.0 * (value - exact) / exact);
    return text;
}

// The chains are built again as the evaluation built them, without the raked-transom cut-off.
struct TransomOff {
    int16_t kept = hull.transom_active;
    TransomOff() { hull.transom_active = 0; }
    ~TransomOff() { hull.transom_active = kept; }
};

// Where a point lies along a chain: the fractional index of the chain's nearest segment.
double chain_position(const PlateChain& c, Point3 p) {
    double best = 1e300, at = 0;
    for (int i = 0; i + 1 < c.length; ++i) {
        const Point3 a{c.x[i], c.y[i], c.z[i]}, d{c.x[i + 1] - a.x, c.y[i + 1] - a.y, c.z[i + 1] - a.z};
        const double dd = d.x * d.x + d.y * d.y + d.z * d.z;
        const double t = dd > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) / dd, 0.0, 1.0) : 0.0;
        const double gap = std::hypot(a.x + t * d.x - p.x, a.y + t * d.y - p.y, a.z + t * d.z - p.z);
        if (gap < best) best = gap, at = i + t;
    }
    return at;
}

// Two rulings cross inside the plate when their ends come in opposite orders along the two edges:
// the number of such pairs among the evaluated pair's rulings.
int crossing_ruling_pairs(int pair) {
    TransomOff off;
    const PlateChains c = build_plate_chains(pair, plate_settings.end_curve_points);
    if (c.status != ChainStatus::ok) return -1;
    const RulingLine* r = pair_rulings(pair);
    const int n = pair_ruling_count(pair);
    std::vector<double> high(static_cast<std::size_t>(n)), low(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        high[std::size_t(i)] = chain_position(c.high, high_of(r[i]));
        low[std::size_t(i)] = chain_position(c.low, low_of(r[i]));
    }
    constexpr double apart = 1e-3;  // of a chain step: ends closer than this share a point
    int crossings = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const double dh = high[std::size_t(a)] - high[std::size_t(b)], dl = low[std::size_t(a)] - low[std::size_t(b)];
            if (std::fabs(dh) > apart && std::fabs(dl) > apart && (dh > 0) != (dl > 0)) ++crossings;
        }
    return crossings;
}

TEST(DevelopablePlates, TheLinesFollowTheTrueEdgesAndTheStripMeasureFindsTheExactArea) {
    for (const DevelopablePlate& plate : developable_plates()) {
        SCOPED_TRACE(plate.name);
        const PlateFixture f = plate.make();
        settings.points_between_sections = 7;
        // The chains are the plate's own fit of the lines: every point of either line within 1e-4
        // of the plate's width of its true edge, which keeps the area within 1e-4 too.
        const PlateChains c = build_plate_chains(f.pair, 1);
        ASSERT_EQ(c.status, ChainStatus::ok);
        const double width = std::hypot(hull.y_offset[0][1] - hull.y_offset[1][1], hull.z_offset[0][1] - hull.z_offset[1][1]);
        double worst = 0;
        auto check = [&](const PlateChain& chain, int line, int from, int to) {
            for (int i = from; i < to; ++i) {
                const Point3 e = plate.edge(line, chain.x[i]);
                worst = std::max({worst, std::fabs(chain.y[i] - e.y), std::fabs(chain.z[i] - e.z)});
            }
        };
        check(c.high, 1, 1, c.high.length);
        check(c.low, 0, 0, c.own_low);
        EXPECT_LT(worst, 1e-4 * width);
        const double strip = strip_area_3d(f.pair);
        std::cout << plate.name << ": exact area " << f.exact_area << ", strip " << strip << " ("
                  << percent_off(strip, f.exact_area) << "), worst edge deviation " << worst / width << " of the width\n";
        EXPECT_NEAR(strip, f.exact_area, 2e-3 * f.exact_area);
    }
}

TEST(StripArea, FollowsALineThatStartsAndEndsBetweenTheOthersEnds) {
    const std::array<double, 2> exact = make_cylinder_with_short_middle_line();
    for (int pair : {1, 2}) {
        const double strip = strip_area_3d(pair);
        std::cout << "short middle line, pair " << pair << ": exact " << exact[pair - 1] << ", strip " << strip << " ("
                  << percent_off(strip, exact[pair - 1]) << ")\n";
        EXPECT_NEAR(strip, exact[pair - 1], 2e-3 * exact[pair - 1]) << "pair " << pair;
    }
}

// The rollout, the rulings' own triangles and the DXF outline all keep a developable plate's area,
// and its rulings do not cross, at the points between sections a new hull has (0) and the examples
// have (1). With more points, Kilgore's condition can also hold on an end curve where no ruling
// runs; those rulings cross others and the user is told so.
TEST(DevelopablePlates, RollOutToTheirExactAreas) {
    for (const DevelopablePlate& plate : developable_plates())
        for (int points_between : {0, 1, 3, 7}) {
            SCOPED_TRACE(std::string(plate.name) + ", points between sections " + std::to_string(points_between));
            const PlateFixture f = plate.make();
            settings.points_between_sections = int16_t(points_between);
            plate_settings.plate_line = int16_t(f.pair);
            ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
            const double rollout = develop_plate(f.pair).area, triangles = ruling_triangles_area(f.pair);
            const Outline outline = first_polyline(plate_outline_dxf(f.pair));
            ASSERT_GT(outline.vertices.size(), 3u);
            EXPECT_EQ(outline.layer.substr(0, 1), "O");
            const double outline_area = shoelace(outline.vertices);
            const int crossings = crossing_ruling_pairs(f.pair);
            const bool told = find_crossing_rulings(f.pair).any();
            std::cout << plate.name << " p=" << points_between << " exact " << f.exact_area << ": rollout "
                      << percent_off(rollout, f.exact_area) << ", triangles " << percent_off(triangles, f.exact_area)
                      << ", outline " << percent_off(outline_area, f.exact_area) << ", crossing pairs " << crossings
                      << (told ? " (told)" : "") << '\n';
            EXPECT_EQ(told, crossings > 0);
            if (points_between <= 1) EXPECT_EQ(crossings, 0);
            if (told) continue;
            EXPECT_NEAR(rollout, f.exact_area, 1e-3 * f.exact_area);
            EXPECT_NEAR(triangles, f.exact_area, 1e-3 * f.exact_area);
            EXPECT_NEAR(outline_area, f.exact_area, 1e-3 * f.exact_area);
        }
}

// Every neighbouring pair of the examples rolls out to the area of its strip of hull within 2 %
// (the plate is ruled, the hull between two lines in general is not), unless its rulings cross.
TEST(PlateArea, ExamplePlatesRollOutToTheirStripOfHull) {
    std::cout << "hull     pair  strip area  rollout area  difference  crossing pairs  covered area\n";
    for (const char* name : {"trawler", "sailer"}) {
        load_example(std::string(name) + ".hud");
        for (int pair = 1; pair < hull.line_count; ++pair) {
            SCOPED_TRACE(std::string(name) + " pair " + std::to_string(pair));
            plate_settings.plate_line = int16_t(pair);
            ASSERT_EQ(evaluate_rulings().status, EvaluateStatus::done);
            const double strip = strip_area_3d(pair), rollout = develop_plate(pair).area;
            const int crossings = crossing_ruling_pairs(pair);
            char row[160];
            std::snprintf(row, sizeof row, "%-8s %4d  %10.3f  %12.3f  %10s  %14d  %12.3f\n", name, pair, strip, rollout,
                          percent_off(rollout, strip).c_str(), crossings, double(develop_plate(pair).shown_area()));
            std::cout << row;
            ASSERT_GE(crossings, 0);
            EXPECT_EQ(find_crossing_rulings(pair).any(), crossings > 0);
            if (crossings == 0) EXPECT_NEAR(rollout, strip, 0.02 * strip);
        }
    }
}

}  // namespace
