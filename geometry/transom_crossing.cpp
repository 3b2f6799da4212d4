// The transom crossing: Newton's method on the cylinder or the cubic plane equation, or the
// quadratic and linear cases in closed form.
#include "geometry/transom_crossing.h"

#include "core/hull.h"

namespace {

// Far below 0, so the range check in transom_crossing always rejects it and nothing is found.
constexpr QuickReal NO_ROOT = -1.0e30f;
// Newton stops after 11 steps, or sooner once a step is smaller than 0.005 in X.
constexpr int NEWTON_STEPS = 11;

// The transom from the hull: the sine and cosine of its rake, its radius (0 for a plane), and the
// point (x_L, z_K) its plane passes through.
struct Transom {
    QuickReal sin, cos, radius, x_L, z_K;
};

QuickReal cubic(QuickReal a, QuickReal b, QuickReal c, QuickReal d, QuickReal X) {
    return quick_add(a, quick_mul(X, quick_add(b, quick_mul(X, quick_add(c, quick_mul(X, d))))));
}

QuickReal cubic_slope(QuickReal b, QuickReal c, QuickReal d, QuickReal X) {
    return quick_add(b, quick_mul(X, quick_add(quick_mul(2.0f, c), quick_mul(3.0f, quick_mul(X, d)))));
}

// The plane co-ordinate: positive aft of the transom plane.
QuickReal plane_w(const Transom& t, QuickReal x, QuickReal z) {
    // w = cos*(x - x_L) - sin*(z - z_K), which is zero on the plane.
    return quick_sub(quick_mul(t.cos, quick_sub(x, t.x_L)), quick_mul(t.sin, quick_sub(z, t.z_K)));
}

struct Value {
    QuickReal f, slope;
};

// Newton from the middle of the interval; a flat spot steps by 0.01.
template <class F>
QuickReal newton(F&& function, QuickReal& slope_at_end) {
    // The root found may lie outside [0, 1]; transom_crossing makes that check.
    QuickReal X = 0.5f;
    for (int k = 0; k < NEWTON_STEPS; ++k) {
        const Value v = function(X);
        const QuickReal step = quick_is_zero(v.slope) ? 0.01f : quick_div(v.f, v.slope);
        X = quick_sub(X, step);
        if (quick_sign(quick_sub(quick_abs(step), 0.005f)) < 0) break;
    }
    // The slope at the final X is worked out once more so that curved_root can tell which way f
    // crosses zero.
    slope_at_end = function(X).slope;
    return X;
}

QuickReal curved_root(const TransomInterval& in, const Transom& t, bool& forward_end) {
    const QuickReal R = t.radius;
    const QuickReal along = quick_mul(t.cos, in.dx);
    // f is (w + R)^2 + y^2 - R^2, which is zero on a cylinder of radius R whose axis lies R aft of
    // the plane. Its slope follows by the chain rule: dw/dX = cos*dx - sin*z'(X).
    auto F = [&](QuickReal X) {
        const QuickReal x = quick_add(in.x, quick_mul(X, in.dx));
        const QuickReal y = cubic(in.y, in.by, in.cy, in.dy, X);
        const QuickReal z = cubic(in.z, in.bz, in.cz, in.dz, X);
        const QuickReal wr = quick_add(plane_w(t, x, z), R);
        const QuickReal f = quick_sub(quick_add(quick_mul(wr, wr), quick_mul(y, y)), quick_mul(R, R));
        const QuickReal dw = quick_sub(along, quick_mul(t.sin, cubic_slope(in.bz, in.cz, in.dz, X)));
        const QuickReal slope =
            quick_mul(2.0f, quick_add(quick_mul(wr, dw), quick_mul(y, cubic_slope(in.by, in.cy, in.dy, X))));
        return Value{f, slope};
    };
    QuickReal slope = 0.0f;
    const QuickReal X = newton(F, slope);
    // True when the root is at or after X = 0 and f rises through it, or before X = 0 and f does
    // not rise.
    forward_end = (quick_sign(X) >= 0) == (quick_sign(slope) > 0);
    return X;
}

QuickReal plane_root(const TransomInterval& in, const Transom& t, bool& forward_end) {
    const QuickReal N = plane_w(t, in.x, in.z);
    const QuickReal V = quick_sub(quick_mul(t.cos, in.dx), quick_mul(t.sin, in.bz));
    const QuickReal S = quick_mul(t.sin, in.cz);
    const QuickReal I = quick_mul(t.sin, in.dz);
    forward_end = quick_sign(N) < 0;
    if (!quick_is_zero(in.dz)) {
        // w(X) = N + V X - S X^2 - I X^3
        auto W = [&](QuickReal X) {
            const QuickReal f = quick_add(N, quick_mul(X, quick_sub(V, quick_mul(X, quick_add(S, quick_mul(X, I))))));
            const QuickReal slope =
                quick_sub(V, quick_mul(X, quick_add(quick_mul(2.0f, S), quick_mul(3.0f, quick_mul(X, I)))));
            return Value{f, slope};
        };
        QuickReal unused = 0.0f;
        return newton(W, unused);
    }
    // With no cubic or quadratic term the root is -N/V. Example: N = -1, V = 2 gives X = 0.5.
    if (quick_is_zero(in.cz)) return quick_is_zero(V) ? NO_ROOT : quick_neg(quick_div(N, V));
    // -S X^2 + V X + N = 0, with the minus root taken. Example: N = -1, V = 3, S = 1 gives disc =
    // 5 and X = (3 - 2.236)/2 = 0.382.
    const QuickReal disc = quick_add(quick_mul(V, V), quick_mul(4.0f, quick_mul(S, N)));
    if (quick_sign(disc) < 0 || quick_is_zero(S)) return NO_ROOT;
    return quick_div(quick_sub(V, quick_sqrt(disc)), quick_mul(2.0f, S));
}

}  // namespace

TransomCrossing transom_crossing(const TransomInterval& in, float& out_x, float& out_y, float& out_z) {
    TransomCrossing result;
    // x_L is the last section's x; with no sections, section 0's x is used.
    const Transom t{hull.transom_sin, hull.transom_cos, hull.transom_radius,
                    hull.section_x[hull.section_count > 0 ? hull.section_count - 1 : 0], hull.transom_keel_z};
    // A vertical transom (no rake) cuts nothing.
    if (quick_is_zero(t.sin)) {
        result.forward_end = true;
        return result;
    }
    const QuickReal X = quick_is_zero(t.radius) ? plane_root(in, t, result.forward_end)
                                                : curved_root(in, t, result.forward_end);
    // An X outside [0, 1], NO_ROOT included, leaves found false and the outputs unwritten, but
    // forward_end keeps its value.
    if (quick_sign(X) < 0 || quick_sign(quick_sub(X, 1.0f)) > 0) return result;
    result.found = true;
    out_x = quick_add(in.x, quick_mul(X, in.dx));
    out_y = cubic(in.y, in.by, in.cy, in.dy, X);
    out_z = cubic(in.z, in.bz, in.cz, in.dz, X);
    return result;
}
