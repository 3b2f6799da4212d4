// Where the edges of a flat plate cross the hull's sections.
#pragma once

#include <vector>

struct SectionMark {
    int section;
    float u, v;
};

// The marks along one edge: x holds the 3-d x of the edge's ruling ends, u and v their flat
// positions. Section 0 is never marked, and a section is marked only where it lies between two
// successive ruling ends, never beyond them.
std::vector<SectionMark> section_marks(const float* x, const float* u, const float* v, int n);
