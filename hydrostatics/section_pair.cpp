// One step of the longitudinal integration: the hull between the previous station and a section.
#include "hydrostatics/section_pair.h"

#include "geometry/quick_ops.h"
#include "hydrostatics/float_condition.h"

namespace {

using qr::add;
using qr::difference;
using qr::larger;
using qr::mul;
using qr::product;
using qr::smaller;
using qr::sub;

// Both sides of the section, summed, and the waterline breadth between their waterline points.
struct SectionTerms {
    QuickReal area_lower = 0.0f, area_higher = 0.0f, breadth_sum = 0.0f, square_sum = 0.0f, cube_sum = 0.0f;
    QuickReal waterline_breadth = 0.0f;
};

SectionTerms combine(const HalfSection& first, const HalfSection& mirrored) {
    SectionTerms t;
    t.area_lower = add(first.area_lower, mirrored.area_lower);
    t.area_higher = add(first.area_higher, mirrored.area_higher);
    t.breadth_sum = add(first.breadth_sum, mirrored.breadth_sum);
    t.cube_sum = add(first.cube_sum, mirrored.cube_sum);
    // The mirrored side measures its crossings on the mirror: its moment lies to the other side.
    t.square_sum = sub(first.square_sum, mirrored.square_sum);
    const QuickReal across = add(first.point_y, mirrored.point_y);
    const QuickReal rise = sub(first.point_z, mirrored.point_z);
    t.waterline_breadth = quick_sqrt(add(mul(across, across), mul(rise, rise)));
    return t;
}

SectionTerms measure_section(const SectionArcs& arcs, const SectionHeel& first_heel,
                             const SectionHeel& mirrored_heel, int sides, QuickReal c) {
    HalfSection first, mirrored;
    first.point_z = mirrored.point_z = c;
    if (sides & FIRST_SIDE) first = integrate_half_section(arcs, first_heel, c);
    if (sides & MIRRORED_SIDE) mirrored = integrate_half_section(arcs, mirrored_heel, c);
    return combine(first, mirrored);
}

// The integrals of f, f x and f x^2 over [x1, x2] for f linear from f1 to f2, in forms whose
// terms share one sign for stations on one side of x = 0, so that the 16-bit arithmetic does not
// lose the small difference of large products.
QuickReal integral(QuickReal f1, QuickReal f2, QuickReal dx) { return product(0.5f, add(f1, f2), dx); }

QuickReal first_moment(QuickReal f1, QuickReal f2, QuickReal x1, QuickReal x2, QuickReal dx) {
    // dx (f1 (2 x1 + x2) + f2 (x1 + 2 x2)) / 6
    const QuickReal w1 = add(add(x1, x1), x2), w2 = add(x1, add(x2, x2));
    return mul(mul(ONE_SIXTH, dx), add(mul(f1, w1), mul(f2, w2)));
}

QuickReal second_moment(QuickReal f1, QuickReal f2, QuickReal x1, QuickReal x2, QuickReal dx) {
    // dx (f1 (3 x1^2 + 2 x1 x2 + x2^2) + f2 (x1^2 + 2 x1 x2 + 3 x2^2)) / 12
    const QuickReal xx1 = mul(x1, x1), xx2 = mul(x2, x2), x12 = mul(x1, x2);
    const QuickReal cross = add(x12, x12);
    const QuickReal w1 = add(add(mul(3.0f, xx1), cross), xx2);
    const QuickReal w2 = add(add(xx1, cross), mul(3.0f, xx2));
    return mul(product(0.5f, ONE_SIXTH, dx), add(mul(f1, w1), mul(f2, w2)));
}

// The immersed part [x1, x2] of the pair from the two clearances (positive: clear of the water).
struct WetSpan {
    bool any = false;
    QuickReal x1 = 0.0f, x2 = 0.0f;
};

WetSpan wet_span(QuickReal x_prev, QuickReal x_k, QuickReal q_prev, QuickReal q_k, PairAccumulators& acc) {
    const bool prev_clear = quick_sign(q_prev) > 0, clear = quick_sign(q_k) > 0;
    WetSpan s;
    if (prev_clear && clear) return s;
    s.any = true;
    const QuickReal length = sub(x_k, x_prev);
    if (prev_clear) {  // the waterline begins inside the pair
        s.x1 = sub(x_k, qr::div(mul(length, q_k), sub(q_k, q_prev)));
        s.x2 = x_k;
        // Where the waterline begins again further aft, the entry moves there.
        acc.entry_found = true;
        acc.entry_point = s.x1;
    } else if (clear) {  // the waterline ends inside the pair
        s.x1 = x_prev;
        s.x2 = add(x_prev, qr::div(mul(length, q_prev), sub(q_prev, q_k)));
    } else {
        s.x1 = x_prev;
        s.x2 = x_k;
    }
    acc.x_min = smaller(acc.x_min, s.x1);
    acc.x_max = larger(acc.x_max, s.x2);
    return s;
}

}  // namespace

QuickReal slot_waterline_offset(int slot) {
    return is_real_section(slot) ? hull.waterline_offset[slot] : hull.waterline_offset[0];
}

QuickReal station_level(QuickReal level, QuickReal x, int slot) {
    return difference(level, mul(x, float_condition.tan_pitch), slot_waterline_offset(slot));
}

namespace {

// The pair from the previous station to a section measured as t, with clearance q_k.
void integrate_pair(const SectionTerms& t, QuickReal q_k, QuickReal x_prev, QuickReal x_k, QuickReal rho,
                    PairAccumulators& acc) {
    const QuickReal a1 = acc.prev_area, a2 = t.area_lower;
    const QuickReal b1 = acc.prev_breadth_sum, b2 = t.breadth_sum;
    const QuickReal s1 = acc.prev_rho_cube, s2 = mul(rho, t.cube_sum);
    const QuickReal q_prev = acc.prev_clearance;

    acc.area = a2;
    acc.bwl = larger(acc.bwl, t.waterline_breadth);
    acc.max_section_area = larger(acc.max_section_area, a2);
    acc.min_clearance = smaller(acc.min_clearance, q_k);

    const WetSpan span = wet_span(x_prev, x_k, q_prev, q_k, acc);
    const QuickReal dx = span.any ? sub(span.x2, span.x1) : 0.0f;
    if (!quick_is_zero(dx)) {
        const QuickReal x1 = span.x1, x2 = span.x2;
        acc.rho_it = add(acc.rho_it, product(ONE_SIXTH, add(s1, s2), dx));
        acc.volume = add(acc.volume, integral(a1, a2, dx));
        acc.buoyant_mass = add(acc.buoyant_mass, product(rho, 0.5f, add(a1, a2), dx));
        acc.mass_moment = add(acc.mass_moment, mul(rho, first_moment(a1, a2, x1, x2, dx)));
        acc.waterplane_area = add(acc.waterplane_area, integral(b1, b2, dx));
        acc.waterplane_moment = add(acc.waterplane_moment, first_moment(b1, b2, x1, x2, dx));
        acc.rho_il0 = add(acc.rho_il0, mul(rho, second_moment(b1, b2, x1, x2, dx)));
        acc.waterplane_lateral_moment =
            add(acc.waterplane_lateral_moment, product(0.25f, add(acc.prev_square_sum, t.square_sum), dx));
        acc.lwl = add(acc.lwl, dx);
    }

    acc.prev_area = t.area_higher;
    acc.prev_breadth_sum = b2;
    acc.prev_square_sum = t.square_sum;
    acc.prev_rho_cube = s2;
    acc.prev_clearance = q_k;
}

}  // namespace

void section_pair_step(const SectionArcs& arcs, const SectionHeels& heels, QuickReal x_prev, QuickReal x_k,
                       QuickReal level, QuickReal rho, PairAccumulators& acc) {
    const QuickReal c = station_level(level, x_k, arcs.slot);
    const SectionTerms t = measure_section(arcs, heels.first, heels.mirrored, heels.sides, c);
    const QuickReal q_k = sub(c, heels.deepest.value);  // the deepest point's clearance
    integrate_pair(t, q_k, x_prev, x_k, rho, acc);
}
