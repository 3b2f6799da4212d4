// The spline memo: the inputs laid end to end, the values with the count of points used.
#include "geometry/spline_memo.h"

#include <bit>
#include <cstring>
#include <vector>

#include "geometry/float_memo.h"

namespace {

// Two splines (half-breadth and height) per line for the largest design, with room to spare.
FloatMemo memo(512);

std::vector<float> inputs, values;

// The inputs laid end to end, as they are compared.
void gather(const float* x, const float* y, int n, const float* xq, int nq, float start_ratio, float end_ratio) {
    inputs.resize(std::size_t(2 * n + nq + 2));
    std::memcpy(inputs.data(), x, sizeof(float) * std::size_t(n));
    std::memcpy(inputs.data() + n, y, sizeof(float) * std::size_t(n));
    std::memcpy(inputs.data() + 2 * n, xq, sizeof(float) * std::size_t(nq));
    inputs[std::size_t(2 * n + nq)] = start_ratio, inputs[std::size_t(2 * n + nq + 1)] = end_ratio;
}

}  // namespace

int recall_spline(const float* x, const float* y, int n, const float* xq, float* yq, int nq, float start_ratio,
                  float end_ratio) {
    if (n < 0 || nq < 0) return 0;
    gather(x, y, n, xq, nq, start_ratio, end_ratio);
    const std::vector<float>* kept = memo.recall(inputs);
    if (!kept) return 0;
    std::memcpy(yq, kept->data(), sizeof(float) * std::size_t(nq));
    return std::bit_cast<int>(kept->back());
}

void keep_spline(const float* x, const float* y, int n, const float* xq, const float* yq, int nq, float start_ratio,
                 float end_ratio, int used) {
    if (used <= 0 || n < 0 || nq < 0) return;
    gather(x, y, n, xq, nq, start_ratio, end_ratio);
    values.assign(yq, yq + nq);
    values.push_back(std::bit_cast<float>(used));
    memo.keep(inputs, values.data(), values.size());
}

void forget_splines() { memo.forget(); }
