// A triangle mesh with shared vertices, welded on exact positions.
#include "mesh/triangle_mesh.h"

#include <bit>

namespace {

// -0 and +0 are one position: the halves meet on the centre plane with either sign.
uint32_t position_bits(float v) { return std::bit_cast<uint32_t>(v == 0.0f ? 0.0f : v); }

}  // namespace

std::size_t MeshBuilder::KeyHash::operator()(const Key& k) const {
    std::size_t h = k.x;
    h = h * 0x9E3779B97F4A7C15ull ^ k.y;
    h = h * 0x9E3779B97F4A7C15ull ^ k.z;
    return h;
}

void MeshBuilder::reserve(std::size_t points, std::size_t triangles) {
    mesh_.vertices.reserve(points);
    mesh_.triangles.reserve(triangles);
    index_.reserve(points);
}

int MeshBuilder::vertex(MeshPoint p) {
    const Key key{position_bits(p.x), position_bits(p.y), position_bits(p.z)};
    const auto [it, added] = index_.try_emplace(key, int(mesh_.vertices.size()));
    if (added) mesh_.vertices.push_back({p.x == 0.0f ? 0.0f : p.x, p.y == 0.0f ? 0.0f : p.y, p.z == 0.0f ? 0.0f : p.z});
    return it->second;
}

void MeshBuilder::triangle(int a, int b, int c) {
    // A corner shared with another means the surface has pinched to an edge or a point there.
    if (a == b || b == c || c == a) return;
    mesh_.triangles.push_back({a, b, c});
}

void MeshBuilder::quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
}
