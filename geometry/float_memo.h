// A small table of results kept with the inputs they were worked out from. A result is handed back
// only for inputs equal bit for bit to those it was kept with, so a memo never changes a result:
// it caches a pure function. Each entry may sit in any of eight slots from the one its hash
// names, the one used longest ago making room, so that entries whose hashes meet do not push each
// other out in turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FloatMemo {
public:
    explicit FloatMemo(std::size_t slots);
    // The values kept for exactly these inputs, or nullptr.
    const std::vector<float>* recall(const std::vector<float>& inputs);
    void keep(const std::vector<float>& inputs, const float* values, std::size_t count);
    void forget();

private:
    struct Kept {
        uint64_t hash = 0, last_use = 0;
        bool used = false;
        std::vector<float> inputs, values;
    };
    std::size_t home(uint64_t hash) const;
    std::vector<Kept> kept_;
    uint64_t uses_ = 0;
};
