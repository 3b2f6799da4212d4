// The volume a closed mesh encloses: tetrahedra from one point to every triangle. Below a plane,
// each triangle is clipped to its part below and the point is taken on the plane, so that the
// unmeshed waterplane that closes the cut adds nothing.
#include "mesh/mesh_volume.h"

#include <array>

namespace {

struct Vec {
    double x, y, z;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec lerp(Vec a, Vec b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)}; }

Vec vec(const MeshPoint& p) { return {p.x, p.y, p.z}; }

double tetrahedron(Vec o, Vec p, Vec q, Vec r) {
    const Vec a = p - o, b = q - o, c = r - o;
    return (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6.0;
}

double depth(const WaterlinePlane& w, Vec p) { return w.a * p.x + w.b * p.y + w.c * p.z - w.d; }

// A point on the plane: the foot of the perpendicular from the origin.
Vec point_on_plane(const WaterlinePlane& w) {
    const double n2 = w.a * w.a + w.b * w.b + w.c * w.c;
    const double t = n2 > 0.0 ? w.d / n2 : 0.0;
    return {w.a * t, w.b * t, w.c * t};
}

// The part of a triangle below the plane, a polygon of at most four corners in the same turn.
int clip_below(const std::array<Vec, 3>& t, const WaterlinePlane& w, std::array<Vec, 4>& out) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec p = t[std::size_t(i)], q = t[std::size_t((i + 1) % 3)];
        const double dp = depth(w, p), dq = depth(w, q);
        if (dp >= 0.0) out[std::size_t(n++)] = p;
        if ((dp >= 0.0) != (dq >= 0.0)) out[std::size_t(n++)] = lerp(p, q, dp / (dp - dq));
    }
    return n;
}

}  // namespace

double signed_volume(const TriangleMesh& mesh) {
    const Vec o{0.0, 0.0, 0.0};
    double v = 0.0;
    for (const auto& t : mesh.triangles)
        v += tetrahedron(o, vec(mesh.vertices[std::size_t(t[0])]), vec(mesh.vertices[std::size_t(t[1])]),
                         vec(mesh.vertices[std::size_t(t[2])]));
    return v;
}

double volume_below(const TriangleMesh& mesh, const WaterlinePlane& plane) {
    const Vec o = point_on_plane(plane);
    double v = 0.0;
    std::array<Vec, 4> part{};
    for (const auto& t : mesh.triangles) {
        const std::array<Vec, 3> corners{vec(mesh.vertices[std::size_t(t[0])]), vec(mesh.vertices[std::size_t(t[1])]),
                                         vec(mesh.vertices[std::size_t(t[2])])};
        const int n = clip_below(corners, plane, part);
        for (int i = 1; i + 1 < n; ++i) v += tetrahedron(o, part[0], part[std::size_t(i)], part[std::size_t(i + 1)]);
    }
    return v;
}
