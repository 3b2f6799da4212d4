// The stringer layout: targets at equal girth on each section, then the ends carried out into the
// intervals beyond the sections where the stringers were placed.
#include "stringers/stringer_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/hull.h"
#include "geometry/lines_at_position.h"
#include "geometry/section_curve.h"
#include "geometry/spline.h"
#include "stringers/girth.h"
#include "stringers/stringer_store.h"

StringerSettings stringer_settings;

void reset_stringer_settings() { stringer_settings = StringerSettings{}; }

namespace {

constexpr double PI = 3.14159265358979;
// The last parameter a target may take short of the far line, walking forward and back.
constexpr double LAST_FORWARD = 0.9999, LAST_BACK = 0.0001;

struct Range {
    int r0 = 0, r1 = -1;  // where both lines exist
    int first = 0;        // r0 raised to 1: section 0 carries the stem offsets
};

Range pair_range(int a) {
    Range r;
    r.r0 = std::max(hull.first_section[a - 1], hull.first_section[a]);
    r.r1 = std::min(hull.last_section[a - 1], hull.last_section[a]);
    r.first = std::max(r.r0, 1);
    return r;
}

struct Spacing {
    double interval, first;
};

Spacing spacing_for(const StringerSettings& s, double pair_girth) {
    if (s.mode == 1) {
        const double interval = pair_girth / (double(s.number) + double(s.fraction));
        return {interval, interval * double(s.fraction)};
    }
    return {double(s.interval), double(s.first_interval)};
}

// The targets of one section in turn, up its girth from the pair's starting line: place(n, t,
// girth) for each while it lies inside the pair, at most limit of them. How many were walked, or
// -1 when place failed (memory ran out).
template <class Place>
int walk_targets(const Girth& g, Spacing sp, bool back, int limit, Place&& place) {
    double t = back ? 1.0 : 0.0;
    if (back) sp = {-sp.interval, -sp.first};
    const double start_s = g.at(t).s;
    double target = start_s + sp.first;
    for (int n = 0; n < limit; ++n) {
        t = g.parameter(target, t);
        const bool inside = back ? t > LAST_BACK : t < LAST_FORWARD;
        if (!inside) return n;
        if (!place(n, t, std::fabs(g.at(t).s - start_s))) return -1;
        target += sp.interval;
    }
    return limit;
}

// Places the targets of section i; the n-th target is stringer n of the pair.
bool place_on_section(int a, int i, const StringerSettings& s, std::vector<double>& girths) {
    const SectionCurve c = line_curve_at_section(i, a);
    const Girth g(c);
    const double pair_girth = std::fabs(g.length());
    girths[std::size_t(i)] = pair_girth;
    if (!(pair_girth > 0.0)) return true;  // the lines meet here: nothing to place
    StringerPair& pair = stringers.pairs[a];
    const auto place = [&](int n, double t, double girth) {
        int k = pair.first + n;
        if (n >= pair.count) {
            k = append_stringer(a);
            if (k < 0) return false;
            stringers[k].first_section = int16_t(i);
            stringers[k].start_x = hull.section_x[i];
        }
        StringerRecord& r = stringers[k];
        r.y[i] = float(double(hull.y_offset[a][i]) + (double(c.ay2) * t + double(c.ay1)) * t);
        r.z[i] = float(double(hull.z_offset[a][i]) - (double(c.az2) * t + double(c.az1)) * t);
        r.angle[i] = float(g.angle(t));
        r.girth[i] = float(girth);
        r.placed[i] = 1;
        r.last_section = int16_t(i);
        r.end_x = hull.section_x[i];
        return true;
    };
    return walk_targets(g, spacing_for(s, pair_girth), s.direction == 1, MAX_STRINGERS_ON_SECTION, place) >= 0;
}

// The pair's girth along the hull, splined against the section positions.
struct GirthSpline {
    std::vector<float> x, girth, b, c, d;
    bool ok = false;

    double value(int piece, double at) const {
        const double h = at - x[std::size_t(piece)];
        return girth[std::size_t(piece)] + ((d[std::size_t(piece)] * h + c[std::size_t(piece)]) * h + b[std::size_t(piece)]) * h;
    }
    double slope(int piece, double at) const {
        const double h = at - x[std::size_t(piece)];
        return (3.0 * d[std::size_t(piece)] * h + 2.0 * c[std::size_t(piece)]) * h + b[std::size_t(piece)];
    }
    int piece_for(double at) const {
        int p = 0;
        while (p + 2 < int(x.size()) && at >= x[std::size_t(p) + 1]) ++p;
        return p;
    }
    // The x in (lo, hi) where the girth equals target, Newton from the middle; nothing when it
    // does not settle inside the interval.
    bool solve(double lo, double hi, double target, double& out) const {
        if (!ok) return false;
        double at = 0.5 * (lo + hi);
        for (int step = 0; step < 20; ++step) {
            const int p = piece_for(at);
            const double ds = slope(p, at);
            const double dx = ds == 0.0 ? 0.1 : (value(p, at) - target) / ds;
            at -= dx;
            if (std::fabs(dx) < 0.0001) {
                out = at;
                return at > lo && at < hi;
            }
        }
        return false;
    }
};

// The girth at section 0, where the lines stand at the stem: the height between them there.
double stem_girth(int a) { return std::fabs(double(hull.z_offset[a][0]) - double(hull.z_offset[a - 1][0])); }

GirthSpline girth_spline(int a, const Range& r, const std::vector<double>& girths) {
    GirthSpline s;
    if (r.r0 == 0) {
        s.x.push_back(hull.section_x[0]);
        s.girth.push_back(float(stem_girth(a)));
    }
    for (int i = r.first; i <= r.r1; ++i) {
        s.x.push_back(hull.section_x[i]);
        s.girth.push_back(float(girths[std::size_t(i)]));
    }
    const int n = int(s.x.size());
    s.b.resize(std::size_t(std::max(n, 1)));
    s.c.resize(s.b.size());
    s.d.resize(s.b.size());
    s.ok = n >= 2 && spline_fit(s.x.data(), s.girth.data(), n, nullptr, nullptr, 0, 0.0f, 0.0f, s.b.data(),
                                s.c.data(), s.d.data(), nullptr) == n;
    return s;
}

// The far line's point at x, and the angle of the pair's curve there at the section given.
void place_on_far_line(StringerRecord& r, int slot, int far_line, int a, float x, int angle_section, bool stem_interval) {
    std::array<float, SECTION_SLOTS> positions{}, y{}, z{}, yc{}, zc{};
    positions[std::size_t(slot)] = x;
    if (interpolate_line_at(far_line, positions.data(), y.data(), z.data(), yc.data(), zc.data(), slot, slot)) {
        r.y[slot] = y[std::size_t(slot)];
        r.z[slot] = z[std::size_t(slot)];
    } else {
        r.y[slot] = hull.y_offset[far_line][angle_section];
        r.z[slot] = hull.z_offset[far_line][angle_section];
    }
    const Girth g(line_curve_at_section(angle_section, a));
    const double t = far_line == a ? 0.0 : 1.0;
    r.angle[slot] = stem_interval ? float(PI) : float(g.angle(t));
    r.placed[slot] = 1;
}

// A stringer starting at section 1 of a pair that runs to the stem: carried to section 0 at the
// same share of the pair's girth as at section 1. Its start x is where that point of the stem
// curve stands ahead of section 0; its y there is the stem's half-breadth.
void carry_to_stem(StringerRecord& r, int a, int direction) {
    const double g1_length = std::fabs(Girth(line_curve_at_section(1, a)).length());
    if (!(g1_length > 0.0)) return;
    // The share of the girth from line a, whichever line the girths start at.
    const double from_start = double(r.girth[1]) / g1_length;
    const double share = direction == 0 ? from_start : 1.0 - from_start;
    const SectionCurve c0 = line_curve_at_section(0, a);
    const Girth g0(c0);
    const double t0 = g0.parameter(g0.at(0.0).s + share * g0.length(), direction == 1 ? 1.0 : 0.0);
    if (!(t0 >= 0.0 && t0 <= 1.0)) return;
    const double ahead = double(hull.y_offset[a][0]) + (double(c0.ay2) * t0 + double(c0.ay1)) * t0;
    r.y[0] = hull.y_offset[hull.stem_line][1];  // on the stem, at its half-breadth
    r.z[0] = float(double(hull.z_offset[a][0]) - (double(c0.az2) * t0 + double(c0.az1)) * t0);
    r.angle[0] = float(g0.angle(t0));
    r.placed[0] = 1;
    r.first_section = 0;
    r.start_x = float(double(hull.section_x[0]) - ahead);
}

void extend_ends(int a, const StringerSettings& s, const Range& range, const std::vector<double>& girths) {
    const StringerPair& pair = stringers.pairs[a];
    if (pair.count == 0) return;
    const GirthSpline spline = girth_spline(a, range, girths);
    const double target = s.mode == 1
                              ? girths[std::size_t(range.r1)] / (double(s.number) + double(s.fraction)) * double(s.fraction)
                              : double(s.first_interval);
    const int far_line = s.direction == 0 ? a - 1 : a;
    const bool stem_extension = range.r0 == 0 && !(s.mode == 0 && stem_girth(a) <= double(s.first_interval));
    for (int k = pair.first; k < pair.first + pair.count; ++k) {
        StringerRecord& r = stringers[k];
        const int l = r.first_section;
        if (range.r0 == 0 && l == 1 && stem_extension) {
            carry_to_stem(r, a, s.direction);
        } else if (l > range.first || (range.r0 == 0 && l == 1)) {
            double x;
            if (spline.solve(hull.section_x[l - 1], hull.section_x[l], target, x)) {
                r.first_section = int16_t(l - 1);
                r.start_x = float(x);
                place_on_far_line(r, l - 1, far_line, a, float(x), range.r0, l == 1);
            }
        }
        const int last = r.last_section;
        if (last < range.r1) {
            double x;
            if (spline.solve(hull.section_x[last], hull.section_x[last + 1], target, x)) {
                r.last_section = int16_t(last + 1);
                r.end_x = float(x);
                place_on_far_line(r, last + 1, far_line, a, float(x), range.r1, false);
            }
        }
    }
}

}  // namespace

LayoutRefusal layout_refusal(int a, const StringerSettings& s) {
    if (a < 1 || a >= hull.line_count) return LayoutRefusal::bad_pair;
    if (s.mode == 0 && !(s.interval > 0.0f)) return LayoutRefusal::bad_interval;
    if (s.mode == 1 && !(double(s.number) + double(s.fraction) > 0.0)) return LayoutRefusal::bad_number;
    if (stringers_needed(a, s) > MAX_STRINGERS_ON_SECTION) return LayoutRefusal::too_many;
    return LayoutRefusal::none;
}

double stringers_needed(int a, const StringerSettings& s) {
    const Range range = pair_range(a);
    double most = 0.0;
    for (int i = range.first; i <= range.r1; ++i) {
        const Girth g(line_curve_at_section(i, a));
        const double pair_girth = std::fabs(g.length());
        if (!(pair_girth > 0.0)) continue;
        const Spacing sp = spacing_for(s, pair_girth);
        // One more than a section takes, walked as the layout walks: so a layout is refused
        // exactly when it would stop short.
        const int walked = walk_targets(g, sp, s.direction == 1, MAX_STRINGERS_ON_SECTION + 1,
                                        [](int, double, double) { return true; });
        double need = walked;
        if (walked > MAX_STRINGERS_ON_SECTION) {
            // Beyond it, the targets that fit in the girth the walk takes them from.
            const double reach = std::fabs(s.direction == 1 ? g.at(1.0).s - g.at(LAST_BACK).s
                                                            : g.at(LAST_FORWARD).s - g.at(0.0).s);
            need = std::max(need, std::ceil((reach - sp.first) / sp.interval));
        }
        most = std::max(most, need);
    }
    return most;
}

bool layout_stringers(int a, const StringerSettings& s) {
    if (layout_refusal(a, s) != LayoutRefusal::none) return true;
    drop_released_stringers();
    remove_pair_stringers(a);
    StringerPair& pair = stringers.pairs[a];
    pair.first = int16_t(stringers.total);
    pair.count = 0;
    pair.direction = s.direction;
    const Range range = pair_range(a);
    std::vector<double> girths(SECTION_SLOTS, 0.0);
    for (int i = range.first; i <= range.r1; ++i)
        if (!place_on_section(a, i, s, girths)) return false;
    if (range.r1 >= range.first) extend_ends(a, s, range, girths);
    return true;
}
