// The guarded exponential and power, and the ITTC friction line.
#include "resistance/guarded_math.h"

#include <cmath>

double guarded_exp(double x) {
    if (x < -30.0) return 0.0;
    if (x > 30.0) x = 30.0;
    return std::exp(x);
}

double guarded_pow(double a, double b, DragResult& result) {
    if (a > 0.0) return guarded_exp(b * std::log(a));
    add_message_once(result, NEGATIVE_BASE_MESSAGE);
    return 0.0;
}

std::optional<double> divisor_pow(double a, double b) {
    if (!(a > 0.0)) return std::nullopt;
    const double p = guarded_exp(b * std::log(a));
    if (!(p > 0.0)) return std::nullopt;  // limited to zero: as useless as a zero base
    return p;
}

std::optional<double> ittc_friction(double reynolds) {
    if (!(reynolds > 0.0)) return std::nullopt;
    const double d = std::log10(reynolds) - 2.0;
    if (!(d > 0.0)) return std::nullopt;
    return 0.075 / (d * d);
}
