// The transom laid flat: its outline unrolled along the girth of its circle in plan and up its
// raked plane, with the keel-level bottom edge and the top edge.
#pragma once

#include <vector>

// Why a transom cannot be developed; none when it can.
enum class TransomProblem { none, no_transom, no_rake, radius_too_small, no_breadth };

// What the development reads of the transom.
struct TransomShape {
    const float *x = nullptr, *y = nullptr, *z = nullptr;  // the outline
    int count = 0;
    float radius = 0.0f;                  // R; 0 for a transom flat in plan
    float sin = 0.0f, cos = 1.0f;         // of the rake
    float keel_z = 0.0f;
    float x_last = 0.0f;                  // the last section's position
    float end_half_breadth = 0.0f;        // y_e: where the bottom edge starts
};

struct DevelopedTransom {
    TransomProblem problem = TransomProblem::none;
    std::vector<float> u, v;              // the outline points forward of the last section
    std::vector<float> bottom_u, bottom_v;  // continuing the outline at keel level
    std::vector<float> top_u, top_v;
    float u_min = 0.0f, u_max = -1.0e30f, v_min = 1.0e30f, v_max = -1.0e30f;
};

DevelopedTransom develop_transom_shape(const TransomShape& s);
// The hull's transom as the last refresh left it; y_e found at the last section when the outline
// runs aft of it.
TransomShape hull_transom_shape();
