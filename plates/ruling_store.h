// The plate rulings between neighbouring hull lines: a slot of rulings per evaluated line pair.
#pragma once

#include <array>
#include <cstdint>

#include "core/hull.h"

constexpr int MAX_RULINGS = 496;
// Pairs are named by their higher-indexed line; stringer pairs use the spare rows up to
// total_line_count + 2, so the tables run past MAX_LINES.
constexpr int RULING_PAIRS = MAX_LINES + SPARE_ROWS;

// One ruling: its end on the high chain and its end on the low chain, and where each end lies
// along its chain (entry numbers, the high one fractional), by which crossing rulings are found.
struct RulingLine {
    float high_x = 0, high_y = 0, high_z = 0;
    float low_x = 0, low_y = 0, low_z = 0;
    float high_at = 0, low_at = 0;
};

struct RulingStore {
    // Slot of the pair whose higher-indexed line this is, or -1 when the pair has none.
    std::array<int16_t, RULING_PAIRS> ruling_slot;
    // Rulings of the pair, the two closing ones included; counts only while the pair has a slot.
    std::array<int16_t, RULING_PAIRS> ruling_count;
    // Per pair, the first ruling found from the stern end of the upper line (-1: none). Kept per
    // pair so that the transom fix reads the pair it names, not the one evaluated last.
    std::array<int16_t, RULING_PAIRS> stern_ruling;
    // Per pair, the lower-indexed line's tangent at its stern end, as the evaluation found it.
    std::array<std::array<float, 3>, RULING_PAIRS> stern_tangent{};
    int16_t ruling_slot_count = 0;
    // ruling_slot_count slots of MAX_RULINGS rulings each, grown one slot at a time.
    FarBlock block;
    RulingStore() { clear(); }
    void clear() {
        ruling_slot.fill(-1);
        ruling_count.fill(0);
        stern_ruling.fill(-1);
        ruling_slot_count = 0;
    }
};

extern RulingStore rulings;

// Every ruling_slot -1, every count 0, no slots in use; the block stays allocated for reuse.
void forget_rulings();

bool valid_pair(int pair);
// The rulings of a pair (MAX_RULINGS of room), or nullptr when it has no slot.
RulingLine* pair_rulings(int pair);
// 0 for a pair without a slot.
int pair_ruling_count(int pair);
// Gives the pair a slot, growing the block by one slot when it has none; 1 on success. A failure
// (reported by the allocation layer) leaves the store as it was.
int ensure_ruling_slot(int pair);
// Removes count rulings from index first on, shifting the later ones down; the pair's stern
// ruling follows when it lay after them.
void remove_rulings(int pair, int first, int count);
