// The cubic spline: intervals, a backward and a forward sweep for the second derivatives,
// coefficients, evaluation. Temporaries are doubles; every tabulated value is stored as a single.
#include "geometry/spline.h"

#include <cstdint>

#include "core/far_memory.h"
#include "geometry/geometry_message.h"
#include "geometry/spline_memo.h"

namespace {

struct Points {
    float x[SPLINE_MAX_POINTS], y[SPLINE_MAX_POINTS];
    float h[SPLINE_MAX_POINTS];   // interval lengths
    float sm[SPLINE_MAX_POINTS];  // interval slopes, then the second derivatives
    int m = 0;
};

// Keeps only points whose x exceeds the last one kept, so that every later step indexes the
// points it used and no interval has zero length.
void take_points(const float* x, const float* y, int n, Points& p) {
    p.x[0] = x[0];
    p.y[0] = y[0];
    p.m = 1;
    for (int i = 1; i < n; ++i) {
        if (!(x[i] > p.x[p.m - 1])) continue;
        const int k = p.m - 1;
        p.h[k] = float(double(x[i]) - p.x[k]);
        p.sm[k] = float((double(y[i]) - p.y[k]) / p.h[k]);
        p.x[p.m] = x[i];
        p.y[p.m] = y[i];
        ++p.m;
    }
}

// Second derivatives into p.sm, with P and Q of the sweeps held in the c and d arrays.
// Returns false when the end ratios make the system singular.
bool second_derivatives(Points& p, float start_ratio, float end_ratio, float* P, float* Q) {
    const int m = p.m;
    P[m - 2] = end_ratio;
    Q[m - 2] = 0.0f;
    for (int i = m - 2; i >= 1; --i) {
        const double t = 2.0 * (double(p.h[i - 1]) + p.h[i]) + double(p.h[i]) * P[i];
        if (t == 0.0) return false;
        P[i - 1] = float(-double(p.h[i - 1]) / t);
        Q[i - 1] = float((6.0 * (double(p.sm[i]) - p.sm[i - 1]) - double(p.h[i]) * Q[i]) / t);
    }
    const double t = 1.0 - double(start_ratio) * P[0];
    p.sm[0] = t == 0.0 ? 0.0f : float(double(start_ratio) * Q[0] / t);
    for (int i = 1; i < m; ++i) p.sm[i] = float(double(p.sm[i - 1]) * P[i - 1] + Q[i - 1]);
    return true;
}

void coefficients(const Points& p, float* b, float* c, float* d) {
    for (int i = 0; i + 1 < p.m; ++i) {
        const double h = p.h[i];
        d[i] = float((double(p.sm[i + 1]) - p.sm[i]) / (6.0 * h));
        c[i] = float(double(p.sm[i]) / 2.0);
        b[i] = float((double(p.y[i + 1]) - p.y[i]) / h - h * (h * d[i] + c[i]));
    }
}

// Queries from the last to the first, the interval walking back with them. The walk forward
// never moves for ascending queries; it only keeps unordered ones on their own interval.
void evaluate(const Points& p, const float* b, const float* c, const float* d, const float* xq,
              float* yq, int nq, float* slope) {
    const int last = p.m - 2;
    int j = last;
    for (int q = nq - 1; q >= 0; --q) {
        while (j > 0 && xq[q] < p.x[j]) --j;
        while (j < last && xq[q] >= p.x[j + 1]) ++j;
        const double dx = double(xq[q]) - p.x[j];
        const double bj = b[j], cj = c[j], dj = d[j];
        // A query exactly at the last point returns that point, as at every other point.
        if (j == last && xq[q] == p.x[last + 1])
            yq[q] = p.y[last + 1];
        else
            yq[q] = float(((dj * dx + cj) * dx + bj) * dx + p.y[j]);
        if (slope) slope[q] = float((2.0 * cj + 3.0 * dj * dx) * dx + bj);
    }
}

// Work space of the registry for the three coefficient arrays and a slope array; its lack is said.
bool take_work_space(FarBlock& block) {
    if (allocate_far(&block, uint32_t(4 * SPLINE_MAX_POINTS * sizeof(float)))) return true;
    show_geometry_message(SPLINE_HEAP_OVERFLOW);
    return false;
}

// The work space asked for, then the spline fitted or taken from the memo. Values without
// slopes go through the spline memo; the work space is asked for even when they are kept, so that
// a registry without room fails the same way whether or not the spline was fitted before.
int spline_with_work_space(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
                           float start_ratio, float end_ratio, float* slope) {
    if (n < 2 || n > SPLINE_MAX_POINTS || nq < 0 || nq > SPLINE_MAX_POINTS) return 0;
    if (!x || !y || (nq > 0 && (!xq || !yq))) return 0;
    FarBlock block;
    if (!take_work_space(block)) return 0;
    const bool memo = slope == nullptr;
    if (const int kept = memo ? recall_spline(x, y, n, xq, yq, nq, start_ratio, end_ratio) : 0) {
        release_far(block.data);
        return kept;
    }
    float* work = static_cast<float*>(block.data);
    float* b = work;
    float* c = work + SPLINE_MAX_POINTS;
    float* d = work + 2 * SPLINE_MAX_POINTS;
    float* discarded = work + 3 * SPLINE_MAX_POINTS;
    const int used = spline_fit(x, y, n, xq, yq, nq, start_ratio, end_ratio, b, c, d,
                                slope ? slope : discarded);
    release_far(block.data);
    if (memo) keep_spline(x, y, n, xq, yq, nq, start_ratio, end_ratio, used);
    return used;
}

}  // namespace

int spline_fit(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
               float start_ratio, float end_ratio, float* b, float* c, float* d, float* slope) {
    if (n < 2 || n > SPLINE_MAX_POINTS || nq < 0 || nq > SPLINE_MAX_POINTS) return 0;
    if (!x || !y || !b || !c || !d || (nq > 0 && (!xq || !yq))) return 0;
    Points p;
    take_points(x, y, n, p);
    // Fewer than two usable points give no interval: nothing is fitted or written.
    if (p.m < 2) return 0;
    if (!second_derivatives(p, start_ratio, end_ratio, c, d)) return 0;
    coefficients(p, b, c, d);
    evaluate(p, b, c, d, xq, yq, nq, slope);
    return p.m;
}

bool spline_work_space_available() {
    FarBlock block;
    if (!take_work_space(block)) return false;
    release_far(block.data);
    return true;
}

int spline_values(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
                  float start_ratio, float end_ratio) {
    return spline_with_work_space(x, y, n, xq, yq, nq, start_ratio, end_ratio, nullptr);
}

int spline_values_slopes(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
                         float start_ratio, float end_ratio, float* slope) {
    if (!slope) return 0;
    return spline_with_work_space(x, y, n, xq, yq, nq, start_ratio, end_ratio, slope);
}
