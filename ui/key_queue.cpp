// The pending-key queue and the out-of-memory recovery's hold on it.
#include "ui/key_queue.h"

#include <array>

#include "core/far_memory.h"
#include "ui/key_codes.h"

namespace {

// Unused slots hold Escape, so assigning a fresh PendingKeys empties the queue and refills every
// slot.
struct PendingKeys {
    std::array<int, PENDING_KEY_SLOTS> slots;
    int count = 0;
    PendingKeys() { slots.fill(KEY_ESCAPE); }
};

PendingKeys pending;

}  // namespace

void push_key(int code) {
    if (pending.count >= PENDING_KEY_SLOTS) return;
    pending.slots[std::size_t(pending.count++)] = code;
}

std::optional<int> take_pending_key() {
    if (pending.count == 0) return std::nullopt;
    // The last code pushed is read first, and its slot goes back to Escape.
    const std::size_t top = std::size_t(--pending.count);
    const int code = pending.slots[top];
    pending.slots[top] = KEY_ESCAPE;
    return code;
}

int pending_key_count() { return pending.count; }

void clear_pending_keys() { pending = PendingKeys{}; }

void set_pending_keys(std::initializer_list<int> bottom_first) {
    clear_pending_keys();
    // The codes are pushed in order, so the first listed is read last: the recovery keys give six
    // Escapes and then 128.
    for (int code : bottom_first) push_key(code);
}

void queue_out_of_memory_keys() {
    // Seven codes fill every slot, so none is dropped.
    set_pending_keys({KEY_OUT_OF_MEMORY, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
}

void install_out_of_memory_key_seam() { set_out_of_memory_key_seam(queue_out_of_memory_keys); }

void reset_key_queue_for_tests() { clear_pending_keys(); }
