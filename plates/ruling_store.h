// The plate rulings between neighbouring hull lines: which line pairs have a slot of rulings.
#pragma once

#include <array>
#include <cstdint>

#include "core/hull.h"

struct RulingStore {
    // Slot of the pair whose higher-indexed line this is, or -1 when the pair has none.
    std::array<int16_t, MAX_LINES> ruling_slot;
    int16_t ruling_slot_count = 0;
    RulingStore() { ruling_slot.fill(-1); }
};

extern RulingStore rulings;

// Every ruling_slot -1 and no slots in use; the arrays stay allocated for reuse.
void forget_rulings();
