// Unfolding the ruling strip: two triangles per ruling, placed against the base already laid.
#include "plates/plate_development.h"

#include <cmath>

#include "geometry/quick_real.h"
#include "plates/flat_cover.h"
#include "plates/ruling_crossings.h"

namespace {

struct Vec3 {
    float x, y, z;
};
Vec3 high_end(const RulingLine& r) { return {r.high_x, r.high_y, r.high_z}; }
Vec3 low_end(const RulingLine& r) { return {r.low_x, r.low_y, r.low_z}; }
Vec3 minus(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// A side b split against a base a: its length along the base and its distance across it.
struct Split {
    float along, across;
};
// along is the dot product over |a| and across the cross product's length over |a|, so across is
// never negative here and callers set its sign; e.g. a = (2,0,0), b = (1,1,0) gives 1 and 1. A
// zero base puts all of b's length into along.
Split split(Vec3 a, Vec3 b) {
    const QuickReal base = quick_sqrt(quick_add(quick_add(quick_mul(a.x, a.x), quick_mul(a.y, a.y)), quick_mul(a.z, a.z)));
    if (quick_is_zero(base)) return {std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z), 0.0f};
    const float cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return {(a.x * b.x + a.y * b.y + a.z * b.z) / base, std::sqrt(cx * cx + cy * cy + cz * cz) / base};
}

struct Flat {
    float u, v;
};

// The point at along and across from origin o, the flat base running along d.
Flat place(Flat o, Flat d, Split s, float& area) {
    const float d2 = d.u * d.u + d.v * d.v;
    // With no base direction, the point is offset by across in u and along in v, and no area is
    // added.
    if (d2 == 0.0f) return {o.u + s.across, o.v + s.along};
    const QuickReal length = quick_sqrt(d2);
    // Half the base times the height is the area of the triangle this point closes, summed over
    // the unfolding whether or not triangles overlap.
    area += length * std::fabs(s.across) * 0.5f;
    // The base direction d is scaled to unit length; the across direction is d turned a quarter
    // turn to (d.v, -d.u).
    return {o.u + (s.along * d.u + s.across * d.v) / length, o.v + (s.along * d.v - s.across * d.u) / length};
}

void turn_horizontal(FlatPlate& p, int n) {
    // w and s are the differences of the summed ends of the first and the last ruling; turning by
    // this angle takes (w, s) onto (c, 0), so that direction lies along +u. When c is zero, no
    // turn is made.
    const float w = (p.high_u[0] + p.low_u[0]) - (p.high_u[n - 1] + p.low_u[n - 1]);
    const float s = (p.high_v[0] + p.low_v[0]) - (p.high_v[n - 1] + p.low_v[n - 1]);
    const float c = std::sqrt(w * w + s * s);
    const float cos = c != 0.0f ? w / c : 1.0f, sin = c != 0.0f ? s / c : 0.0f;
    auto turn = [&](float& u, float& v) {
        const float tu = cos * u + sin * v, tv = cos * v - sin * u;
        u = tu, v = tv;
    };
    for (int i = 0; i < n; ++i) turn(p.high_u[i], p.high_v[i]), turn(p.low_u[i], p.low_v[i]);
}

void take_extent(FlatPlate& p, float u, float v) {
    // Each bound moves only where the quick difference has the sign that widens the extent.
    if (quick_sign(quick_sub(u, p.u_min)) < 0) p.u_min = u;
    if (quick_sign(quick_sub(u, p.u_max)) > 0) p.u_max = u;
    if (quick_sign(quick_sub(v, p.v_min)) < 0) p.v_min = v;
    if (quick_sign(quick_sub(v, p.v_max)) > 0) p.v_max = v;
}

// The flat triangles between successive rulings, as they were unfolded.
std::vector<FlatTriangle> flat_triangles(const FlatPlate& p, int n) {
    std::vector<FlatTriangle> t;
    for (int i = 1; i < n; ++i) {
        // The two triangles of each ruling interval split it along the diagonal from the previous
        // low end to the new high end, as the unfolding placed them.
        t.push_back({{p.low_u[i - 1], p.high_u[i - 1], p.high_u[i]}, {p.low_v[i - 1], p.high_v[i - 1], p.high_v[i]}});
        t.push_back({{p.high_u[i], p.low_u[i - 1], p.low_u[i]}, {p.high_v[i], p.low_v[i - 1], p.low_v[i]}});
    }
    return t;
}

}  // namespace

FlatPlate develop_rulings(const RulingLine* r, int n) {
    FlatPlate p;
    // A null array or n below 1 yields a default FlatPlate with no points.
    if (!r || n < 1) return p;
    p.high_u.resize(n), p.high_v.resize(n), p.low_u.resize(n), p.low_v.resize(n);
    const Vec3 first = minus(high_end(r[0]), low_end(r[0]));
    // Ruling 0 is laid along v: its high end at the origin, and its low end at the ruling's
    // length.
    Flat h{0.0f, 0.0f}, l{0.0f, std::sqrt(first.x * first.x + first.y * first.y + first.z * first.z)};
    p.high_u[0] = h.u, p.high_v[0] = h.v, p.low_u[0] = l.u, p.low_v[0] = l.v;
    for (int i = 1; i < n; ++i) {
        const Vec3 h0 = high_end(r[i - 1]), l0 = low_end(r[i - 1]), h1 = high_end(r[i]), l1 = low_end(r[i]);
        // The new high end is split against the previous ruling from its low end l0 and placed
        // from the unfolded l along the direction to h.
        Split s = split(minus(h0, l0), minus(h1, l0));
        // A high end further aft than the last one unfolds on the other side of its base.
        if (h1.x > h0.x) s.across = -s.across;
        const Flat h_new = place(l, {h.u - l.u, h.v - l.v}, s, p.area);
        Split t = split(minus(l0, h1), minus(l1, h1));
        // The new low end always goes on the negative across side of the base from h_new to the
        // previous low end.
        t.across = -std::fabs(t.across);
        const Flat l_new = place(h_new, {l.u - h_new.u, l.v - h_new.v}, t, p.area);
        h = h_new, l = l_new;
        p.high_u[i] = h.u, p.high_v[i] = h.v, p.low_u[i] = l.u, p.low_v[i] = l.v;
    }
    turn_horizontal(p, n);
    for (int i = 0; i < n; ++i) take_extent(p, p.high_u[i], p.high_v[i]), take_extent(p, p.low_u[i], p.low_v[i]);
    // Where rulings cross, the unfolded triangles may overlap, and area counts the overlap more
    // than once; covered_area gives the union instead.
    p.rulings_cross = find_crossing_rulings(r, n).any();
    if (p.rulings_cross) p.covered_area = float(covered_area(flat_triangles(p, n)));
    return p;
}

FlatPlate develop_plate(int pair) { return develop_rulings(pair_rulings(pair), pair_ruling_count(pair)); }
