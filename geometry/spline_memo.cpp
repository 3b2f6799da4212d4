// The spline memo: a small table of recent splines, found by a hash of their inputs and checked
// against the inputs themselves.
#include "geometry/spline_memo.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Two splines (half-breadth and height) per line for the largest design, with room to spare. A
// spline may sit in any of WAYS slots from the one its hash names, so that two splines whose
// hashes name one slot do not push each other out in turn as the views draw the same lines.
constexpr std::size_t SLOTS = 256, WAYS = 4;

struct Kept {
    uint64_t hash = 0, last_use = 0;
    int n = -1, nq = -1, used = 0;
    std::vector<float> inputs;  // x, y, xq, start and end ratio
    std::vector<float> values;
};

std::array<Kept, SLOTS> kept;
uint64_t uses = 0;

// The slot a hash names first, from its top bits: the multiplications carry every input bit up
// into them, while the low bits see only the inputs' low bits, which are zero in every quick real.
std::size_t home(uint64_t h) { return std::size_t(h >> 56) % SLOTS; }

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
    for (std::size_t way = 0; way < WAYS; ++way) {
        Kept& k = kept[(home(h) + way) % SLOTS];
        if (k.hash != h || k.n != n || k.nq != nq || k.inputs.size() != scratch.size() ||
            std::memcmp(k.inputs.data(), scratch.data(), sizeof(float) * scratch.size()) != 0)
            continue;
        std::memcpy(yq, k.values.data(), sizeof(float) * std::size_t(nq));
        k.last_use = ++uses;
        return k.used;
    }
    return 0;
}

void keep_spline(const float* x, const float* y, int n, const float* xq, const float* yq, int nq, float start_ratio,
                 float end_ratio, int used) {
    if (used <= 0 || n < 0 || nq < 0) return;
    gather(x, y, n, xq, nq, start_ratio, end_ratio, scratch);
    const uint64_t h = hash_of(scratch);
    // An empty slot, else the one used longest ago.
    Kept* k = &kept[home(h)];
    for (std::size_t way = 1; way < WAYS && k->n >= 0; ++way) {
        Kept& other = kept[(home(h) + way) % SLOTS];
        if (other.n < 0 || other.last_use < k->last_use) k = &other;
    }
    k->hash = h, k->n = n, k->nq = nq, k->used = used, k->last_use = ++uses;
    k->inputs = scratch;
    k->values.assign(yq, yq + nq);
}

void forget_splines() {
    for (Kept& k : kept) k = Kept{};
}
