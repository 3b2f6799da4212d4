// Closed-form integrals over one quadratic section arc below a heeled waterline.
//
// An arc runs from a line's point (y0, z0) at s = 0 to the upper line's point at s = 1:
//   y(s) = y0 + a1*s + a2*s^2,  z(s) = z0 - (b1*s + b2*s^2)   (z is a depth).
// In the heeled frame of a section, d = y*sin + z*cos - c is the depth below the waterline and
// t = y*cos - z*sin the position along it. Every integral here is a line integral along the arc
// whose integrand vanishes on the waterline (d = 0), so clipping the arc to its wet parameter
// intervals gives the exact contribution of the immersed region. All arithmetic is quick.
#pragma once

#include "geometry/quick_real.h"
#include "geometry/section_curve.h"

// The constants the section integrals share: one third and one sixth as the program holds them.
inline constexpr QuickReal ONE_THIRD = 0.33333299f;
inline constexpr QuickReal ONE_SIXTH = 0.16666700f;

struct SectionArc {
    QuickReal y0 = 0.0f, z0 = 0.0f;  // point at s = 0
    QuickReal a1 = 0.0f, a2 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    // The point at s = 1 as stored (the upper line's offsets): the arc that starts there measures
    // its depth from the same values, so both arcs see one depth at the point they share.
    QuickReal y1 = 0.0f, z1 = 0.0f;
};

// The heeled waterline of one side of a section: sine and cosine of the heel (the mirrored side
// passes -sin) and the waterline level c.
struct WaterlineFrame {
    QuickReal sin = 0.0f, cos = 1.0f, c = 0.0f;
};

// Crossings collected along a walk of arcs: the first waterline point met from the top of the
// girth, and the sums of +-t, +-t^2 and +-t^3 over every crossing.
struct WaterlineCrossings {
    bool found = false;
    QuickReal point_y = 0.0f, point_z = 0.0f;
    QuickReal breadth_sum = 0.0f, square_sum = 0.0f, cube_sum = 0.0f;
};

// Area moments of the immersed part of an arc: area = integral of d dt, lateral = integral of
// t*d dt (the first moment about the heeled vertical through the origin), depth = integral of
// d^2/2 dt (the first moment about the waterline).
struct ArcMoments {
    QuickReal area = 0.0f, lateral = 0.0f, depth = 0.0f;
};

// I(s) = integral from 0 to s of d(sigma)*t'(sigma), with w the depth of the arc's start point.
QuickReal arc_waterline_area(QuickReal s, QuickReal sin, QuickReal cos, QuickReal w, QuickReal a1,
                             QuickReal a2, QuickReal b1, QuickReal b2);

// I(s) = (N + O) - U, the trapezoid N = (w + d/2) t, the chord O and the bulge U, where d and t
// are the changes of depth and of position along the waterline from 0 to s. Only N depends on
// the waterline level, so a span is worked out once for a heel and finished for each level.
struct ArcSpan {
    QuickReal dt = 0.0f, half_dd = 0.0f, chord = 0.0f, bulge = 0.0f;
};
ArcSpan arc_span(QuickReal s, QuickReal sin, QuickReal cos, QuickReal a1, QuickReal a2, QuickReal b1, QuickReal b2);
QuickReal span_area(const ArcSpan& span, QuickReal w);

// Everything the integrals of one arc take from the heel alone, in the order they take it: the
// depths of its ends less the level (y sin + z cos), the crossing equation (G/2) s^2 + L s - w = 0,
// the change q1 s + q2 s^2 of y sin + z cos along the arc, and the span of the whole arc.
struct ArcHeel {
    QuickReal sin = 0.0f, cos = 1.0f;
    QuickReal start = 0.0f, end = 0.0f;
    QuickReal l = 0.0f, g = 0.0f;
    QuickReal q1 = 0.0f, q2 = 0.0f;
    ArcSpan whole;
};
ArcHeel arc_heel(const SectionArc& arc, QuickReal sin, QuickReal cos);
// Both sides at once (sin and -sin), sharing the products; each equals arc_heel of its side.
// Where the arc ends on the start point of an arc already worked out (upper_first and
// upper_mirrored, its two sides), that start is its end.
void arc_heel(const SectionArc& arc, QuickReal sin, QuickReal cos, ArcHeel& first, ArcHeel& mirrored,
              const ArcHeel* upper_first = nullptr, const ArcHeel* upper_mirrored = nullptr);

// The immersed area of one arc, given the solver's two crossing parameters (either order), the
// start depth w and the end depth w_end. A point is immersed when its depth is zero or more, and
// the crossings are the solver's inside the arc (0 < s < 1) made to agree with the two ends: where
// the ends' wetness asks for one crossing more or fewer, the solver's root at the end nearer the
// waterline is dropped, or a crossing is placed on that end. So a line lying in the waterline
// is crossed once, by one of its two arcs, however the truncation falls on either.
// Each crossing adds +t, +t^3 to the sums where the arc leaves the water (s increasing) and
// -t, -t^3 where it enters; the topmost crossing becomes the waterline point when none is
// recorded yet. top_at_high_root tells whether that topmost crossing is the solver's larger root
// (s_high); a crossing placed on an end is neither root.
QuickReal integrate_arc_immersed(QuickReal s_high, QuickReal s_low, QuickReal w, QuickReal w_end, QuickReal sin,
                                 QuickReal cos, const SectionArc& arc, WaterlineCrossings& crossings,
                                 bool* top_at_high_root = nullptr);
// The same with the arc's heel terms worked out beforehand.
QuickReal integrate_arc_immersed(QuickReal s_high, QuickReal s_low, QuickReal w, QuickReal w_end, const ArcHeel& heel,
                                 const SectionArc& arc, WaterlineCrossings& crossings,
                                 bool* top_at_high_root = nullptr);

// One arc at the waterline level c from its heel terms: its start and end depths, the solver's
// crossings, and integrate_arc_immersed over them.
QuickReal integrate_arc_at_level(const SectionArc& arc, const ArcHeel& heel, QuickReal c,
                                 WaterlineCrossings& crossings, bool* top_at_high_root);

// The area and both first moments of the immersed part of an arc, clipped exactly as
// integrate_arc_immersed clips the area.
ArcMoments integrate_arc_moments(QuickReal s1, QuickReal s2, const WaterlineFrame& frame,
                                 const SectionArc& arc);

// Start depth of an arc: y0*sin + z0*cos - c; end depth: y1*sin + z1*cos - c.
QuickReal arc_start_depth(const SectionArc& arc, const WaterlineFrame& frame);
QuickReal arc_end_depth(const SectionArc& arc, const WaterlineFrame& frame);

// The parameters where the arc meets the waterline, the larger first, NO_CROSSING markers where
// there is none (a straight arc's root outside 0 < s < 1 comes back as a marker); w is the arc's
// start depth. This is the curve-line solution of the section
// curves in its cancellation-free form: the textbook form loses the small root of a nearly
// straight arc at a small heel (the difference of two nearly equal 16-bit roots), and the
// immersed area of that arc with it.
CurveCrossings waterline_crossings(const SectionArc& arc, const WaterlineFrame& frame, QuickReal w);
CurveCrossings waterline_crossings(const ArcHeel& heel, QuickReal w);
