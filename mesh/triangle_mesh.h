// A triangle mesh with shared vertices: points equal to the last bit are one vertex, and triangles
// that lose a corner to that sharing are left out.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct MeshPoint {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct TriangleMesh {
    std::vector<MeshPoint> vertices;
    std::vector<std::array<int, 3>> triangles;  // vertex indices, counter-clockwise seen from outside
};

// Builds a mesh point by point; the corners of each triangle or quadrilateral are given in the
// order that makes it face outward.
class MeshBuilder {
public:
    // Room for this many points and triangles, so that a large mesh is not moved as it grows.
    void reserve(std::size_t points, std::size_t triangles);
    int vertex(MeshPoint p);
    void triangle(int a, int b, int c);
    // The quadrilateral a, b, c, d (in order round its edge) as the triangles (a, b, c), (a, c, d).
    void quad(int a, int b, int c, int d);
    TriangleMesh take() { return std::move(mesh_); }

private:
    struct Key {
        uint32_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    TriangleMesh mesh_;
    std::unordered_map<Key, int, KeyHash> index_;
};
