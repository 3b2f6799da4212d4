// The program's one ruling store and its slot bookkeeping.
#include "plates/ruling_store.h"

#include <algorithm>

RulingStore rulings;

void forget_rulings() {
    rulings.clear();
    // After a restart the block was released with the other temporary ones.
}

bool valid_pair(int pair) { return pair >= 1 && pair < RULING_PAIRS; }

RulingLine* pair_rulings(int pair) {
    if (!valid_pair(pair)) return nullptr;
    const int slot = rulings.ruling_slot[pair];
    if (slot < 0 || slot >= rulings.ruling_slot_count || !rulings.block.data) return nullptr;
    const std::size_t needed = std::size_t(slot + 1) * MAX_RULINGS * sizeof(RulingLine);
    if (rulings.block.size < needed) return nullptr;
    return static_cast<RulingLine*>(rulings.block.data) + std::size_t(slot) * MAX_RULINGS;
}

int pair_ruling_count(int pair) { return pair_rulings(pair) ? rulings.ruling_count[pair] : 0; }

int ensure_ruling_slot(int pair) {
    if (!valid_pair(pair)) return 0;
    if (pair_rulings(pair)) return 1;
    const int slot = rulings.ruling_slot_count;
    const uint32_t size = uint32_t(std::size_t(slot + 1) * MAX_RULINGS * sizeof(RulingLine));
    if (rulings.block.size < size && !resize_far(&rulings.block, size)) return 0;
    rulings.ruling_slot[pair] = int16_t(slot);
    rulings.ruling_count[pair] = 0;
    rulings.stern_ruling[pair] = -1;
    rulings.ruling_slot_count = int16_t(slot + 1);
    return 1;
}

void remove_rulings(int pair, int first, int count) {
    RulingLine* r = pair_rulings(pair);
    const int n = pair_ruling_count(pair);
    if (!r || first < 0 || count <= 0 || first + count > n) return;
    int16_t& stern = rulings.stern_ruling[pair];
    const bool stern_removed = stern >= first && stern < first + count;
    const RulingLine removed_stern = stern_removed ? r[stern] : RulingLine{};
    std::copy(r + first + count, r + n, r + first);
    rulings.ruling_count[pair] = int16_t(n - count);
    if (stern >= first + count) {
        stern = int16_t(stern - count);
    } else if (stern_removed) {
        // Another ruling of the same fan, from the same stern point, takes its place; otherwise
        // the pair has no stern ruling left.
        const bool same_point = first < n - count && r[first].low_x == removed_stern.low_x &&
                                r[first].low_y == removed_stern.low_y && r[first].low_z == removed_stern.low_z;
        stern = same_point ? int16_t(first) : int16_t(-1);
    }
}
