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

// One side of the section for the waterline (c, sin, cos); the mirrored side passes -sin.
HalfSection integrate_half_section(const SectionArcs& arcs, const WaterlineFrame& frame);

HalfSectionMoments integrate_half_section_moment(const SectionArcs& arcs, const WaterlineFrame& frame);

// Which sides of a section an integration takes: the first (sin) and the mirrored (-sin).
enum SideFlags : int { FIRST_SIDE = 1, MIRRORED_SIDE = 2, BOTH_SIDES = 3 };

// Over the sides asked for, for the waterline level c and the heel (sin, cos).
DeepestPoint deepest_section_point(const SectionArcs& arcs, QuickReal c, QuickReal sin, QuickReal cos,
                                   int sides = BOTH_SIDES);
