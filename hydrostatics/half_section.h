// The immersed part of one side of a section: area, waterline terms, first moments, deepest point.
#pragma once

#include "hydrostatics/arc_integrals.h"
#include "hydrostatics/section_arcs.h"

// Crossing positions: none found, and the codes of the top chord.
inline constexpr int NO_WATERLINE_CROSSING = -2;

struct HalfSection {
    QuickReal area_lower = 0.0f;   // from the arcs of lines that also exist at the previous section
    QuickReal area_higher = 0.0f;  // from the arcs of lines that also exist at the next section
    QuickReal point_y = 0.0f, point_z = 0.0f;  // first waterline crossing from the top; (0, c) for none
    QuickReal breadth_sum = 0.0f;  // sum of +-t over the crossings: the waterline inside this side
    QuickReal cube_sum = 0.0f;     // sum of +-t^3: three times the waterline's transverse moment
    // -2 none; -1 or 0 the top chord; 2j-1 or 2j arc j; 2*lines the bottom chord; from
    // 4*lines - 2i down, arc i of the mirrored continuation.
    int crossing_position = NO_WATERLINE_CROSSING;
};

struct HalfSectionMoments {
    QuickReal lateral_lower = 0.0f;   // integral of t dA, toward lower sections
    QuickReal lateral_higher = 0.0f;  // and toward higher sections
    // integral of z dA, z the depth in the hull's own frame, toward lower and higher sections
    QuickReal vertical_lower = 0.0f, vertical_higher = 0.0f;
    QuickReal area = 0.0f;            // the area the moments belong to (toward lower sections)
};

struct DeepestPoint {
    QuickReal clearance = 0.0f;  // c - the largest y*sin + z*cos; positive: the section is clear
    QuickReal y = 0.0f, z = 0.0f;  // where it occurs (y negative on the mirrored side)
    // 2j for line j's point, 2j-1 for a point inside arc j, 0 for line 0; the mirrored side
    // continues from 2*lines upward.
    int position = 0;
};

// The heel terms of every arc of a section for one side (sin; the mirrored side -sin).
struct SectionHeelTerms {
    QuickReal sin = 0.0f, cos = 1.0f;
    ArcHeelTerms top, bottom;
    std::array<ArcHeelTerms, MAX_LINES> girth{};
};
SectionHeelTerms section_heel_terms(const SectionArcs& arcs, QuickReal sin, QuickReal cos);
// Both sides at once, each the same as section_heel_terms of its side.
void section_heel_terms(const SectionArcs& arcs, QuickReal sin, QuickReal cos, SectionHeelTerms& first,
                        SectionHeelTerms& mirrored);

// One side of the section at the slot for the waterline (c, sin, cos); the mirrored side passes -sin.
HalfSection integrate_half_section(int slot, int first_line, int end_line, QuickReal c, QuickReal sin,
                                   QuickReal cos);
HalfSection integrate_half_section(const SectionArcs& arcs, const WaterlineFrame& frame);
// The same with the arcs' heel terms worked out beforehand.
HalfSection integrate_half_section(const SectionArcs& arcs, const SectionHeelTerms& terms, QuickReal c);

HalfSectionMoments integrate_half_section_moment(int slot, int first_line, int end_line, QuickReal sin,
                                                 QuickReal cos, QuickReal c);
HalfSectionMoments integrate_half_section_moment(const SectionArcs& arcs, const WaterlineFrame& frame);

// Which sides of a section an integration takes: the first (sin) and the mirrored (-sin).
enum SideFlags : int { FIRST_SIDE = 1, MIRRORED_SIDE = 2, BOTH_SIDES = 3 };

// Over both sides of the section, with the heel of the floating condition.
DeepestPoint deepest_section_point(int slot, QuickReal c);
DeepestPoint deepest_section_point(const SectionArcs& arcs, QuickReal c, QuickReal sin, QuickReal cos,
                                   int sides = BOTH_SIDES);
// Both sides, from the section's heel terms.
DeepestPoint deepest_section_point(const SectionArcs& arcs, const SectionHeelTerms& first,
                                   const SectionHeelTerms& mirrored, QuickReal c);
