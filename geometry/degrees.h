// Degrees to sine and cosine with the program's one conversion factor.
#pragma once

#include <cmath>

// The factor every degree-to-radian conversion uses; it is not the full-precision pi/180, and
// stored sines and cosines depend on it.
constexpr double DEGREES_TO_RADIANS = 0.01745329;

inline double degree_sine(double degrees) { return std::sin(degrees * DEGREES_TO_RADIANS); }
inline double degree_cosine(double degrees) { return std::cos(degrees * DEGREES_TO_RADIANS); }
