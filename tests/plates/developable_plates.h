// Two-line hulls whose plate is developable and whose area is known exactly: a vertical cylinder
// side, a flared cone side and a flat inclined panel, with the true edge curves they were laid from.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "core/hull.h"
#include "geometry/hull_builder.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"

struct PlateFixture {
    int pair;
    double exact_area;
};

struct Point3 {
    double x, y, z;
};

namespace developable {

// The lines run over sections 1 .. SECTIONS - 1 at x = section number, clear of the stem section.
constexpr int FIRST = 1;

// The fixtures' lines are cubic splines through the offsets; with the curvature at each end equal
// to that of its neighbour (ratio 1) a smooth curve is followed to its ends, where natural ends
// would bend it straight.
inline void set_end_ratios_one() {
    for (int l = 0; l < hull.line_count; ++l)
        for (LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control})
            (*a)[l][START_CONDITION_SLOT] = (*a)[l][END_CONDITION_SLOT] = 1.0f;
}

struct Controls {
    float y_control, z_control;
};
inline Controls straight(int) { return {0.0f, 1.0f}; }

// Lays both lines through the true edge points at every section; controls(k) gives line 1's
// controls there (its curve up to line 0).
template <class Edge, class ControlsAt>
void lay_two_lines(int sections, Edge edge, ControlsAt controls) {
    make_hull(2, sections);
    for (int k = 0; k < sections; ++k) hull.section_x[k] = float(k);
    for (int k = FIRST; k < sections; ++k) {
        const Point3 top = edge(0, double(k)), bottom = edge(1, double(k));
        const auto [yc, zc] = controls(k);
        set_point(0, k, float(top.y), float(top.z), 0.0f, 0.0f);
        set_point(1, k, float(bottom.y), float(bottom.z), yc, zc);
    }
    for (int l = 0; l < 2; ++l) hull.first_section[l] = FIRST;
    set_end_ratios_one();
    reset_plate_settings();
    forget_rulings();
}

// The area of a closed plane polygon: half the length of the sum of its edges' cross products
// (the shoelace formula in the polygon's own plane).
inline double plane_polygon_area(const std::vector<Point3>& p) {
    double sx = 0, sy = 0, sz = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point3 a = p[i], b = p[(i + 1) % p.size()];
        sx += a.y * b.z - a.z * b.y, sy += a.z * b.x - a.x * b.z, sz += a.x * b.y - a.y * b.x;
    }
    return 0.5 * std::sqrt(sx * sx + sy * sy + sz * sz);
}

// Vertical cylinder: plan circle of radius 20 about (x 6, y -12), sheer at z -1, line 1 at z 2,
// 13 sections (x 1 .. 12 used).
namespace cylinder {
constexpr int SECTIONS = 13;
constexpr double XC = 6, YC = -12, R = 20, Z_TOP = -1, Z_BOTTOM = 2;
inline Point3 edge(int line, double x) {
    return {x, YC + std::sqrt(R * R - (x - XC) * (x - XC)), line == 0 ? Z_TOP : Z_BOTTOM};
}
inline double arc(double a, double b) { return R * (std::asin((b - XC) / R) - std::asin((a - XC) / R)); }
inline double area() { return (Z_BOTTOM - Z_TOP) * arc(FIRST, SECTIONS - 1); }
}  // namespace cylinder

// Cone about the vertical axis through (x 4, y -14), radius rho(z) = 20 - (z - 2): 20 at line 1
// (z 2), 23 at the sheer (z -1), so the side flares out going up. Sections x 1 .. 9, three ahead
// of the axis and five abaft it; their curves are hyperbolae. (Ends equally far either side would
// make the two end curves the same curve moved along x, with parallel tangents at every height:
// the search then finds rulings straight from one end curve to the other.)
namespace cone {
constexpr int SECTIONS = 10;
constexpr double XC = 4, YC = -14, R = 20, M = -1, Z0 = 2, Z_TOP = -1;
inline double rho(double z) { return R + M * (z - Z0); }
inline double y_at(double x, double z) { return YC + std::sqrt(rho(z) * rho(z) - (x - XC) * (x - XC)); }
inline Point3 edge(int line, double x) {
    const double z = line == 0 ? Z_TOP : Z0;
    return {x, y_at(x, z), z};
}
// With z control 0.5 the curve's z runs evenly with its parameter, so y is a parabola in z; the
// y control makes it pass through the hyperbola at mid-height as well as at both lines. The
// straight chord would lie up to 3.1e-3 off the hyperbola at the end sections, and a sideways
// shift there moves the plate's end several times as far along the cone: 1.7e-3 of the area.
// This parabola lies within 1e-4 of the hyperbola, its error changing sign up the curve: 1e-7.
inline Controls best_quadratic(int k) {
    const double x = double(k), y1 = y_at(x, Z0), y0 = y_at(x, Z_TOP), mid = y_at(x, 0.5 * (Z0 + Z_TOP));
    const double dy = y0 - y1;
    return {float(2.0 * (mid - y1) - 1.5 * dy), 0.5f};
}
// The cone's area between two z levels and the planes x = a and x = b, in closed form: with
// psi = asin((x - XC) / rho) round the axis, dA = rho sqrt(1 + M^2) dpsi dz, and
// integral of r asin(c / r) dr = r^2 / 2 asin(c / r) + c / 2 sqrt(r^2 - c^2).
inline double area() {
    auto primitive = [](double r, double c) { return 0.5 * r * r * std::asin(c / r) + 0.5 * c * std::sqrt(r * r - c * c); };
    const double a = FIRST - XC, b = SECTIONS - 1 - XC, r0 = rho(Z0), r1 = rho(Z_TOP);
    const double across = (primitive(r1, b) - primitive(r1, a)) - (primitive(r0, b) - primitive(r0, a));
    return std::sqrt(1 + M * M) * std::fabs(across / M);
}
}  // namespace cone

// Flat panel in the plane z = 2 + 0.1 x - 0.3 y (tilted both ways): the chine (line 0) a parabola
// in plan, y = 3.5 - 0.015 (x - 7)^2, the lower edge a sine, y = 0.5 + 0.3 sin(pi (x - 1) / 16).
// Sections x 1 .. 12.
namespace flat {
constexpr int SECTIONS = 13;
inline double z_of(double x, double y) { return 2.0 + 0.1 * x - 0.3 * y; }
inline Point3 edge(int line, double x) {
    const double y = line == 0 ? 3.5 - 0.015 * (x - 7) * (x - 7) : 0.5 + 0.3 * std::sin(M_PI * (x - 1) / 16);
    return {x, y, z_of(x, y)};
}
// The in-plane outline: the chine forward to aft, the end section, the lower edge aft to forward.
inline double area() {
    constexpr int N = 20000;
    std::vector<Point3> outline;
    const double a = FIRST, b = SECTIONS - 1;
    for (int i = 0; i <= N; ++i) outline.push_back(edge(0, a + (b - a) * i / N));
    for (int i = N; i >= 0; --i) outline.push_back(edge(1, a + (b - a) * i / N));
    return plane_polygon_area(outline);
}
}  // namespace flat

}  // namespace developable

inline PlateFixture make_cylinder_side() {
    using namespace developable;
    lay_two_lines(cylinder::SECTIONS, cylinder::edge, straight);
    return {1, cylinder::area()};
}

inline PlateFixture make_cone_side() {
    using namespace developable;
    lay_two_lines(cone::SECTIONS, cone::edge, cone::best_quadratic);
    return {1, cone::area()};
}

inline PlateFixture make_flat_panel() {
    using namespace developable;
    lay_two_lines(flat::SECTIONS, flat::edge, straight);
    return {1, flat::area()};
}

// The cylinder side with a third line between the two, at z 0.5 over sections 3 .. 8 only: the
// same surface, its upper part there split off as a pair of its own. The exact areas of the
// strips of pairs 1 and 2.
inline std::array<double, 2> make_cylinder_with_short_middle_line() {
    using namespace developable::cylinder;
    constexpr int FROM = 3, TO = 8;
    constexpr double Z_MIDDLE = 0.5;
    make_hull(3, SECTIONS);
    for (int k = 0; k < SECTIONS; ++k) hull.section_x[k] = float(k);
    for (int k = developable::FIRST; k < SECTIONS; ++k) {
        const float y = float(edge(0, double(k)).y);
        set_point(0, k, y, float(Z_TOP), 0.0f, 0.0f);
        if (k >= FROM && k <= TO) set_point(1, k, y, float(Z_MIDDLE));
        set_point(2, k, y, float(Z_BOTTOM));
    }
    hull.first_section[0] = hull.first_section[2] = developable::FIRST;
    hull.first_section[1] = FROM, hull.last_section[1] = TO;
    developable::set_end_ratios_one();
    const double upper = (Z_MIDDLE - Z_TOP) * arc(FROM, TO);
    return {upper, area() - upper};
}

// The fixtures with their true edges: edge(line, x) is the exact point of the line at x.
struct DevelopablePlate {
    const char* name;
    PlateFixture (*make)();
    Point3 (*edge)(int line, double x);
};

inline const std::array<DevelopablePlate, 3>& developable_plates() {
    static const std::array<DevelopablePlate, 3> plates{{
        {"cylinder", make_cylinder_side, developable::cylinder::edge},
        {"cone", make_cone_side, developable::cone::edge},
        {"flat", make_flat_panel, developable::flat::edge},
    }};
    return plates;
}
