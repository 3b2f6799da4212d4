// Small meshes with known volumes for the mesh tests.
#pragma once

#include <array>

#include "mesh/triangle_mesh.h"

// The box [0, a] x [0, b] x [0, c], its twelve triangles facing out.
inline TriangleMesh box_mesh(float a, float b, float c) {
    MeshBuilder m;
    std::array<int, 8> v{};
    for (int i = 0; i < 8; ++i) v[std::size_t(i)] = m.vertex({i & 1 ? a : 0.0f, i & 2 ? b : 0.0f, i & 4 ? c : 0.0f});
    auto face = [&](int p, int q, int r, int s) { m.quad(v[std::size_t(p)], v[std::size_t(q)], v[std::size_t(r)], v[std::size_t(s)]); };
    face(0, 2, 3, 1);  // z = 0, facing -z
    face(4, 5, 7, 6);  // z = c
    face(0, 1, 5, 4);  // y = 0
    face(2, 6, 7, 3);  // y = b
    face(0, 4, 6, 2);  // x = 0
    face(1, 3, 7, 5);  // x = a
    return m.take();
}
