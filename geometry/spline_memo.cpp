// The spline memo: a small table of recent splines, found by a hash of their inputs and checked
// against the inputs themselves.
#include "geometry/spline_memo.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Two splines (half-breadth and height) per line for the largest design, with room to spare.
constexpr std::size_t SLOTS = 128;

struct Kept {
    uint64_t hash = 0;
    int n = -1, nq = -1, used = 0;
    std::vector<float> inputs;  // x, y, xq, start and end ratio
    std::vector<float> values;
};

std::array<Kept, SLOTS> kept;

// The inputs laid end to end, as they are compared.
void gather(const float* x, const float* y, int n, const float* xq, int nq, float start_ratio, float end_ratio,
            std::vector<float>& out) {
    out.resize(std::size_t(2 * n + nq + 2));
    std::memcpy(out.data(), x, sizeof(float) * std::size_t(n));
    std::memcpy(out.data() + n, y, sizeof(float) * std::size_t(n));
    std::memcpy(out.data() + 2 * n, xq, sizeof(float) * std::size_t(nq));
    out[std::size_t(2 * n + nq)] = start_ratio, out[std::size_t(2 * n + nq + 1)] = end_ratio;
}

uint64_t hash_of(const std::vector<float>& inputs) {
    uint64_t h = 1469598103934665603ull;
    for (float f : inputs) h = (h ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull;
    return h;
}

std::vector<float> scratch;

}  // namespace

int recall_spline(const float* x, const float* y, int n, const float* xq, float* yq, int nq, float start_ratio,
                  float end_ratio) {
    if (n < 0 || nq < 0) return 0;
    gather(x, y, n, xq, nq, start_ratio, end_ratio, scratch);
    const uint64_t h = hash_of(scratch);
    const Kept& k = kept[h % SLOTS];
    if (k.hash != h || k.n != n || k.nq != nq || k.inputs.size() != scratch.size() ||
        std::memcmp(k.inputs.data(), scratch.data(), sizeof(float) * scratch.size()) != 0)
        return 0;
    std::memcpy(yq, k.values.data(), sizeof(float) * std::size_t(nq));
    return k.used;
}

void keep_spline(const float* x, const float* y, int n, const float* xq, const float* yq, int nq, float start_ratio,
                 float end_ratio, int used) {
    if (used <= 0 || n < 0 || nq < 0) return;
    gather(x, y, n, xq, nq, start_ratio, end_ratio, scratch);
    const uint64_t h = hash_of(scratch);
    Kept& k = kept[h % SLOTS];
    k.hash = h, k.n = n, k.nq = nq, k.used = used;
    k.inputs = scratch;
    k.values.assign(yq, yq + nq);
}

void forget_splines() {
    for (Kept& k : kept) k = Kept{};
}
