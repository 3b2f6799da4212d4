// The girth along a section curve in closed form, and its inversion.
#include "stringers/girth.h"

#include <cmath>

Girth::Girth(const SectionCurve& c)
    : ay1_(c.ay1), az1_(c.az1), e_(2.0 * double(c.ay2)), f_(2.0 * double(c.az2)) {
    a_ = ay1_ * ay1_ + az1_ * az1_;
    const double b = 2.0 * (ay1_ * e_ + az1_ * f_);
    const double q2 = e_ * e_ + f_ * f_;
    if (!(q2 > 0.0)) return;
    q_ = std::sqrt(q2);
    d_ = a_ - b * b / (4.0 * q2);
    if (!(d_ > 0.0)) {
        // Straight, but not at an even pace: the speed is q |t - turn|, and the point may run
        // back along its own track.
        shape_ = Shape::doubling;
        turn_ = -b / (2.0 * q2);
        return;
    }
    shape_ = Shape::curved;
    r_ = std::sqrt(d_);
    k1_ = (b / 2.0) / (r_ * q_);
    k2_ = q_ / r_;
}

Girth::Value Girth::at(double t) const {
    if (shape_ == Shape::uniform) return {t * std::sqrt(std::max(a_, 0.0)), std::sqrt(std::max(a_, 0.0))};
    if (shape_ == Shape::doubling) {
        const double u = t - turn_;
        return {0.5 * q_ * u * std::fabs(u), q_ * std::fabs(u)};
    }
    const double u = k2_ * t + k1_;
    const double root = std::sqrt(u * u + 1.0);
    // Far down the negative side u + root loses every digit; -1/(2u) is its value there.
    const double log_argument = u <= -1000.0 ? -0.5 / u : u + root;
    return {(std::log(log_argument) + u * root) * d_ / (2.0 * q_), root * k2_ * d_ / q_};
}

double Girth::parameter(double s, double t0) const {
    if (shape_ == Shape::uniform) return (s <= 0.0 || a_ <= 0.0) ? 0.0 : s / std::sqrt(a_);
    if (shape_ == Shape::doubling) return turn_ + std::copysign(std::sqrt(2.0 * std::fabs(s) / q_), s);
    double t = t0;
    for (int step = 0; step < 10; ++step) {
        const Value v = at(t);
        if (!(v.ds > 0.0)) break;
        const double dt = (v.s - s) / v.ds;
        t -= dt;
        if (std::fabs(dt) < 0.0001) break;
    }
    return t;
}

double Girth::angle(double t) const {
    const double dy = e_ * t + ay1_, dz = -(f_ * t + az1_);
    if (dy == 0.0 && dz == 0.0) return 3.14159265358979;
    return std::atan2(dy, dz);
}
