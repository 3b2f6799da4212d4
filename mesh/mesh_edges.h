// Whether a mesh is closed: every edge between exactly two triangles, walked once each way.
#pragma once

#include "mesh/triangle_mesh.h"

struct EdgeCheck {
    long edges = 0;        // undirected edges
    long open = 0;         // edges of one triangle only
    long overshared = 0;   // edges of three triangles or more
    long same_way = 0;     // edges two triangles walk the same way (a turned triangle)
    bool watertight() const { return edges > 0 && open == 0 && overshared == 0 && same_way == 0; }
};

EdgeCheck check_edges(const TriangleMesh& mesh);
