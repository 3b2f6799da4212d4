// The extents of the hull that the views fit their windows to and draw their stem and waterline from.
#pragma once

// The largest and smallest section-0 offsets of the hull lines: how far forward of section 0 the
// stem reaches at its foremost and its aftmost line.
struct StemOffsets {
    float s_max = 0.0f, s_min = 0.0f;
};
StemOffsets stem_offsets();

// One scan of the hull lines over the sections where each exists: the foremost stem point x_s,
// the last section's x_e, the full beam (twice the largest offset) and the z range.
struct HullExtents {
    float x_s = 0.0f, x_e = 0.0f;
    float beam = 0.0f;
    float z_min = 0.0f, z_max = 0.0f;
};
HullExtents hull_extents();

// The greatest half-breadth over the sections from 1 and the first section that reaches it (the
// midship section of the body plan); section 1 when nothing is wider than 0.
struct Midship {
    int section = 1;
    float half_breadth = 0.0f;
};
Midship midship_section();
