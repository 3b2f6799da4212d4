// The arcs of one section over a range of lines, as the section integrals walk them.
#include "hydrostatics/section_arcs.h"

#include "geometry/section_curve.h"

namespace {

// The straight arc from (y0, z0) to (y1, z1).
SectionArc chord(QuickReal y0, QuickReal z0, QuickReal y1, QuickReal z1) {
    // Only the two end points and two differences are set. a1 is the change in half-breadth, y1
    // less y0, and b1 the fall in z, z0 less z1. A level chord from (0, 2) to (3, 2) gets a1 = 3
    // and b1 = 0.
    SectionArc a;
    a.y0 = y0;
    a.z0 = z0;
    a.a1 = quick_sub(y1, y0);
    a.b1 = quick_sub(z0, z1);
    a.y1 = y1;
    a.z1 = z1;
    return a;
}

// A real section looks up where the line starts and ends along the hull. A line running from
// section 2 to section 5 gets to_lower false and to_higher true at slot 2, and both true at slots
// 3 and 4. A stem slot counts toward both sides.
void set_sides(GirthArc& g, int line, int slot) {
    g.line = int16_t(line);
    if (is_real_section(slot)) {
        g.to_lower = hull.first_section[line] < slot;
        g.to_higher = hull.last_section[line] > slot;
    } else {
        g.to_lower = g.to_higher = true;
    }
}

}  // namespace

// Real sections take slots 0 to section_count - 1, and stem positions take the slots from
// section_count up.
bool is_real_section(int slot) { return slot < hull.section_count; }

SectionArcs section_arcs(int slot, int first_line, int end_line) {
    SectionArcs s;
    s.slot = slot;
    s.first_line = first_line;
    s.end_line = end_line;
    const auto& y = hull.y_offset;
    const auto& z = hull.z_offset;

    if (first_line == 0) {
        s.top.arc = chord(0.0f, z[0][slot], y[0][slot], z[0][slot]);
        s.top.line = 0;
    } else {
        const int last = end_line - 1;
        s.top.arc = chord(y[last][slot], z[last][slot], y[first_line][slot], z[first_line][slot]);
        s.top.line = int16_t(first_line);
    }
    // The first line adds to the maximum half-breadth only where it exists at this slot. The girth
    // arcs below never include it.
    if (line_exists_at(first_line, slot) && y[first_line][slot] > s.max_half_breadth)
        s.max_half_breadth = y[first_line][slot];

    TangentCarry carry;
    int lowest = first_line;
    // The lines are walked top down because each curve takes the tangent that the one above handed
    // on. A line missing at this slot is passed over and leaves the carry unchanged.
    for (int j = first_line + 1; j < end_line; ++j) {
        if (!line_exists_at(j, slot)) continue;
        const SectionCurve c = section_curve(slot, j, carry);
        carry = carry_tangent(c, carry);
        GirthArc& g = s.girth[s.count++];
        const int u = upper_line(slot, j);
        g.arc = SectionArc{y[j][slot], z[j][slot], c.ay1, c.ay2, c.az1, c.az2, y[u][slot], z[u][slot]};
        set_sides(g, j, slot);
        if (y[j][slot] > s.max_half_breadth) s.max_half_breadth = y[j][slot];
        // If no line after first_line exists, lowest stays first_line.
        lowest = j;
    }

    // A flat or chined bottom closes the hull's section along its lowest line.
    if (first_line == 0 && !quick_is_zero(y[lowest][slot])) {
        // A bottom that closes at the centreline, with a zero half-breadth, needs no chord.
        s.has_bottom = true;
        s.bottom.arc = chord(0.0f, z[lowest][slot], y[lowest][slot], z[lowest][slot]);
        set_sides(s.bottom, lowest, slot);
    }
    return s;
}
