// Offsets tables for lofting: half-breadths where waterline levels cut each section, and each
// line's half-breadth, depth and girth from the top line, all from the section curves.
#pragma once

#include <optional>
#include <vector>

// The largest half-breadth at which the section's curves meet the level (a stored depth); none
// when no curve reaches it.
std::optional<float> half_breadth_at_level(int section, float level);

// The length along the section's curves from line 0 down to the line (0 for line 0 itself).
double girth_from_top(int section, int line);

struct LineOffsets {
    bool present = false;  // the line runs over this section
    float half_breadth = 0.0f, depth = 0.0f;
    double girth = 0.0;
};

struct SectionOffsets {
    int section = 0;
    float x = 0.0f;
    std::vector<std::optional<float>> at_levels;  // one for each level asked for
    std::vector<LineOffsets> lines;               // one for each hull line
};

// The sections from 1 (section 0 holds the stem's data, not a section shape), each with its
// half-breadths at the levels and its lines' offsets.
std::vector<SectionOffsets> offsets_table(const std::vector<float>& levels);

// The lowest point of the hull lines over the sections from 1 (the largest depth): the base the
// tables give heights from.
float hull_base_depth();
