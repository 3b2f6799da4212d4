// The hull surface as a closed triangle mesh: both halves, the deck closed flat at the sheer, the
// stem face and the transom (or the last section) closed.
#pragma once

#include "mesh/triangle_mesh.h"

struct MeshDensity {
    int girth_points = 9;             // points on each section curve between two lines
    int points_between_sections = 0;  // stations between two sections, the lines splined to them
};

constexpr int MAX_MESH_GIRTH_POINTS = 40;
constexpr int MAX_MESH_POINTS_BETWEEN_SECTIONS = 20;

// The density the drawings use: the points between lines and between sections set now.
MeshDensity drawing_density();

// The mesh of the current hull, in the hull's co-ordinates (x aft, y to starboard, z down), its
// triangles facing out. Empty for a hull of fewer than two lines or two sections. The transom
// outline is traced for the density's girth points while the mesh is built and restored after.
TriangleMesh build_hull_mesh(const MeshDensity& density);
