// Walking an edge of the flat plate from the stern and each section from the last one forward.
#include "plates/section_marks.h"

#include "core/hull.h"

std::vector<SectionMark> section_marks(const float* x, const float* u, const float* v, int n) {
    std::vector<SectionMark> marks;
    int k = hull.section_count - 1, i = 1;
    while (i < n && k >= 1) {
        const float xk = hull.section_x[k];
        if (x[i] < xk && x[i - 1] != x[i]) {
            const float f = (xk - x[i]) / (x[i - 1] - x[i]);
            // A section aft of both ends is not reached by this piece of the edge: no mark drawn
            // out beyond the plate.
            if (f >= 0.0f && f <= 1.0f) marks.push_back({k, u[i] + (u[i - 1] - u[i]) * f, v[i] + (v[i - 1] - v[i]) * f});
            --k;
        } else {
            ++i;
        }
    }
    return marks;
}
