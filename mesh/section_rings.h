// The girth points of the hull's section curves, one half of a section from the sheer down to the
// lowest line, at the sections and at stations between them.
#pragma once

#include <vector>

#include "mesh/triangle_mesh.h"

// Girth point g = line * steps + t: t steps of the curve down from a line toward the next one.
// Lines missing at a station leave their girth points to the curve that runs past them; points
// below the lowest line present stay at that line's point.
using HalfRing = std::vector<MeshPoint>;

// How many girth points a half ring has with `steps` steps from one line to the next.
int half_ring_size(int steps);

// A real section's half ring (sections 1 onward).
HalfRing section_half_ring(int section, int steps);
// Section 0, where the lines meet the stem: the offsets there lie ahead of the section, and the
// points stand at the stem half-breadth.
HalfRing stem_half_ring(int steps);
// `count` stations between the stem and section 1: each line from section 0 splined to stations
// evenly from its own stem end to section 1, the section curves between them.
std::vector<HalfRing> half_rings_behind_stem(int count, int steps);
// `count` stations evenly between section k and section k + 1, each with the lines interpolated
// along the hull to its position.
std::vector<HalfRing> half_rings_between(int k, int count, int steps);
