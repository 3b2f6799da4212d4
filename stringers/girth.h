// The girth along a section curve between two lines: the exact arc length of the parabola and its
// inversion by Newton's method.
#pragma once

#include "geometry/section_curve.h"

// Y(t) = y_a + (ay2 t + ay1) t, Z(t) = z_a - (az2 t + az1) t, t from 0 at line a to 1 at the line
// above; (dY/dt)^2 + (dZ/dt)^2 = A + B t + Q t^2.
class Girth {
public:
    explicit Girth(const SectionCurve& c);
    struct Value {
        double s, ds;
    };
    // s(t), an antiderivative of the speed (the arc from t0 to t1 is s(t1) - s(t0)), and ds/dt.
    Value at(double t) const;
    // The t where s(t) = s, by Newton from t0 (at most 10 steps, ending on a step below 0.0001).
    double parameter(double s, double t0) const;
    // The arc from line a to the line above.
    double length() const { return at(1.0).s - at(0.0).s; }
    // The direction of the curve at t across the section, atan2(dY/dt, dZ/dt).
    double angle(double t) const;

private:
    enum class Shape { uniform, doubling, curved };
    double ay1_, az1_, e_, f_, a_, q_ = 0.0, d_ = 0.0, r_ = 0.0, k1_ = 0.0, k2_ = 0.0;
    double turn_ = 0.0;  // doubling: where the speed q |t - turn| is zero
    Shape shape_ = Shape::uniform;
};
