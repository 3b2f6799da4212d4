// Curvature of a row of values, the relaxed spline through the kept sections, and the blend.
#include "editing/line_smoothing.h"

#include "geometry/spline.h"

namespace {

// An index outside the span, or negative, counts as unflagged, so an empty span flags nothing.
bool flagged(SectionFlags flags, int i) { return i >= 0 && std::size_t(i) < flags.size() && flags[std::size_t(i)] != 0; }

}  // namespace

std::vector<CurvaturePoint> curvatures(const QuantityRow& x, const QuantityRow& v, SectionRange r, SectionFlags ignored) {
    std::vector<CurvaturePoint> out;
    // Each interior section takes the second divided difference of its two neighbours. With x 0,
    // 1, 2 and v 0, 1, 4, left is 1 and right is 3, so the curvature is (3 - 1)/1 = 2.
    for (int i = r.first + 1; i < r.last; ++i) {
        if (flagged(ignored, i - 1) || flagged(ignored, i) || flagged(ignored, i + 1)) continue;
        const std::size_t a = std::size_t(i - 1), b = std::size_t(i), c = std::size_t(i + 1);
        // Sections that do not advance along x would divide by zero or reverse the slopes, so they
        // are skipped.
        if (!(x[b] > x[a]) || !(x[c] > x[b])) continue;
        const float left = (v[b] - v[a]) / (x[b] - x[a]), right = (v[c] - v[b]) / (x[c] - x[b]);
        out.push_back({i, (right - left) / ((x[c] - x[a]) * 0.5f)});
    }
    return out;
}

bool relax_values(const QuantityRow& x, const QuantityRow& v, SectionRange r, SectionFlags listed, SectionFlags ignored,
                  QuantityRow& relaxed) {
    // px and py hold the kept sections the spline goes through; qx holds every section in the
    // range, where it is evaluated.
    std::vector<float> px, py, qx;
    for (int i = r.first; i <= r.last; ++i) {
        qx.push_back(x[std::size_t(i)]);
        if (flagged(listed, i) || flagged(ignored, i)) continue;
        px.push_back(x[std::size_t(i)]);
        py.push_back(v[std::size_t(i)]);
    }
    // A spline needs at least two points; with fewer, relaxed is left untouched.
    if (px.size() < 2) return false;
    std::vector<float> qy(qx.size());
    if (spline_values(px.data(), py.data(), int(px.size()), qx.data(), qy.data(), int(qx.size()), v[START_CONDITION_SLOT],
                      v[END_CONDITION_SLOT]) == 0)
        return false;
    // Slots outside the range, the end conditions among them, keep v's values.
    relaxed = v;
    for (int i = r.first; i <= r.last; ++i) relaxed[std::size_t(i)] = qy[std::size_t(i - r.first)];
    return true;
}

void blend_relaxed(QuantityRow& v, const QuantityRow& relaxed, float fraction, SectionRange r, SectionFlags ignored,
                   int skipped) {
    for (int i = r.first; i <= r.last; ++i) {
        if (flagged(ignored, i) || i == skipped) continue;
        const std::size_t k = std::size_t(i);
        // A fraction of 1 takes the relaxed value and 0 keeps v. With 0.25, v 4 and relaxed 0, the
        // result is 3.
        v[k] = fraction * relaxed[k] + (1.0f - fraction) * v[k];
    }
}
