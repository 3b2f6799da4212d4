// The floating-point error: raised where a non-finite value would be shown, stored or written.
#pragma once

#include <cmath>
#include <exception>

// What the main loop shows before it restarts.
inline constexpr const char* FLOATING_POINT_ERROR_MESSAGE = "Floating point error\nRestarting .. beware";

// Linux does not trap floating-point faults, so computations check their results and throw this;
// the main loop catches it, shows FLOATING_POINT_ERROR_MESSAGE and returns to its restart point.
class FloatingPointError : public std::exception {
public:
    const char* what() const noexcept override { return "Floating point error"; }
};

// Throws FloatingPointError when value is NaN or infinite; otherwise returns it unchanged.
inline double require_finite(double value) {
    if (!std::isfinite(value)) throw FloatingPointError();
    return value;
}
inline float require_finite(float value) {
    if (!std::isfinite(value)) throw FloatingPointError();
    return value;
}
