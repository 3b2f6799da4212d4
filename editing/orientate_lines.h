// Orientate lines: the hull's lines rebuilt as the cuts of a family of parallel planes (buttocks,
// diagonals, waterlines) with the section curves, between line 0 and the last hull line.
#pragma once

#include <string>
#include <vector>

enum class PlaneFamily { buttocks = 0, diagonals = 1, waterlines = 2 };

struct PlaneRange {
    float largest = -1.0e30f;  // the largest plane value of any hull point (sections 1 on)
    float first = 0.0f;        // the lowest plane: the first multiple of the interval above the smallest
};
// sin(a) y + cos(a) z over every hull line's point at sections 1 on, a in degrees.
PlaneRange plane_value_range(float a, float interval);

// The plane values from the highest down; empty when none lies within the hull. More than `limit`
// planes are not counted further (the caller refuses them), so a tiny interval ends at once.
std::vector<float> plane_values(float theta, float interval, int limit);

// The most new lines the line arrays can take besides the lines kept and the extra copy.
int plane_limit();

constexpr const char* OUT_OF_LINES = "Out of lines for expansion";

// Rebuilds the lines through the planes (from plane_values) at angle theta; the tanks must be gone.
// Empty on success; otherwise the message, with the design as it was.
std::string orientate_lines(PlaneFamily family, float theta, const std::vector<float>& planes);
