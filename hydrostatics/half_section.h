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
    QuickReal square_sum = 0.0f;   // sum of +-t^2: twice the waterline's first moment about the centreline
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
    QuickReal value = 0.0f;      // the largest y*sin + z*cos of the section
    QuickReal clearance = 0.0f;  // c - value; positive: the section is clear
    QuickReal y = 0.0f, z = 0.0f;  // where it occurs (y negative on the mirrored side)
    // 2j for line j's point, 2j-1 for a point inside arc j, 0 for line 0; the mirrored side
    // continues from 2*lines upward.
    int position = 0;
};

// The heel terms of every arc of a section for one side (sin; the mirrored side -sin).
struct SectionHeel {
    QuickReal sin = 0.0f, cos = 1.0f;
    ArcHeel top, bottom;
    std::array<ArcHeel, MAX_LINES> girth{};
};
SectionHeel section_heel(const SectionArcs& arcs, QuickReal sin, QuickReal cos);
// Both sides at once, each the same as section_heel of its side.
void section_heel(const SectionArcs& arcs, QuickReal sin, QuickReal cos, SectionHeel& first, SectionHeel& mirrored);

// One side of the section, its arcs' heel terms taken for that side's sine, at the waterline
// level c.
HalfSection integrate_half_section(const SectionArcs& arcs, const SectionHeel& heel, QuickReal c);

HalfSectionMoments integrate_half_section_moment(const SectionArcs& arcs, const SectionHeel& heel, QuickReal c);

// Which sides of a section an integration takes: the first (sin) and the mirrored (-sin).
enum SideFlags : int { FIRST_SIDE = 1, MIRRORED_SIDE = 2, BOTH_SIDES = 3 };

// Over the sides asked for, from the heel terms of both sides, for the waterline level c.
DeepestPoint deepest_section_point(const SectionArcs& arcs, const SectionHeel& first, const SectionHeel& mirrored,
                                   QuickReal c, int sides = BOTH_SIDES);

// Everything of a section that depends on the heel alone, over the sides asked for: both sides'
// arc terms and the deepest point (its clearance at a level c is c - deepest.value).
struct SectionHeels {
    int sides = BOTH_SIDES;
    SectionHeel first, mirrored;
    DeepestPoint deepest;
};
void section_heels(const SectionArcs& arcs, QuickReal sin, QuickReal cos, int sides, SectionHeels& into);
