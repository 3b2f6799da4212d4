// The memo's table: hashing, finding and making room.
#include "geometry/float_memo.h"

#include <bit>
#include <cstring>

namespace {

constexpr std::size_t WAYS = 8;

// Every input bit reaches every bit of the hash: the inputs' low bits, zero in every quick real,
// would otherwise leave the low bits of a plain multiplicative hash nearly constant.
uint64_t hash_of(const std::vector<float>& inputs) {
    uint64_t h = 1469598103934665603ull;
    for (float f : inputs) h = (h ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

}  // namespace

FloatMemo::FloatMemo(std::size_t slots) : kept_(slots) {}

std::size_t FloatMemo::home(uint64_t hash) const { return std::size_t(hash % kept_.size()); }

const std::vector<float>* FloatMemo::recall(const std::vector<float>& inputs) {
    const uint64_t h = hash_of(inputs);
    for (std::size_t way = 0; way < WAYS; ++way) {
        Kept& k = kept_[(home(h) + way) % kept_.size()];
        if (!k.used || k.hash != h || k.inputs.size() != inputs.size() ||
            std::memcmp(k.inputs.data(), inputs.data(), sizeof(float) * inputs.size()) != 0)
            continue;
        k.last_use = ++uses_;
        return &k.values;
    }
    return nullptr;
}

void FloatMemo::keep(const std::vector<float>& inputs, const float* values, std::size_t count) {
    const uint64_t h = hash_of(inputs);
    // An empty slot, else the one used longest ago.
    Kept* k = &kept_[home(h)];
    for (std::size_t way = 1; way < WAYS && k->used; ++way) {
        Kept& other = kept_[(home(h) + way) % kept_.size()];
        if (!other.used || other.last_use < k->last_use) k = &other;
    }
    k->hash = h, k->used = true, k->last_use = ++uses_;
    k->inputs = inputs;
    k->values.assign(values, values + count);
}

void FloatMemo::forget() {
    for (Kept& k : kept_) k = Kept{};
}
