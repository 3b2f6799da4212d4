// The arcs of one section over a range of lines, as the section integrals walk them.
#pragma once

#include <array>
#include <cstdint>

#include "core/hull.h"
#include "hydrostatics/arc_integrals.h"

// One girth arc or chord, with the sides of the section toward which its area counts: toward
// lower sections when its line also exists at the previous section, toward higher sections when
// it also exists at the next.
struct GirthArc {
    SectionArc arc;
    int16_t line = 0;
    bool to_lower = true, to_higher = true;
};

// A section's arcs for lines [first_line, end_line): the top chord (for the hull from the
// centreline out to line 0; for a tank from its last line back to its first), the girth arcs of
// the lines present, top down, and for the hull the bottom chord from the centreline out to the
// lowest line present, when that line has a half-breadth.
struct SectionArcs {
    int slot = 0;
    int first_line = 0, end_line = 0;
    GirthArc top;
    int count = 0;
    std::array<GirthArc, MAX_LINES> girth{};
    bool has_bottom = false;
    GirthArc bottom;
    QuickReal max_half_breadth = 0.0f;  // largest y_offset of the lines present
};

// Whether a slot holds a real section; every later slot is a position within the stem, where the
// stem lines run on through the slot in both directions.
bool is_real_section(int slot);

// Builds the arcs of the lines [first_line, end_line) present at the slot, with the tangent carry
// walked from the first curve of the range. The hull's range starts at line 0.
SectionArcs section_arcs(int slot, int first_line, int end_line);
