// The allocation registry: a table of block owners over a byte budget.
#include "core/far_memory.h"

#include <malloc.h>

#include <cstdlib>

namespace {

// Drawings ask for their working blocks (a contour grid is several hundred kilobytes) and give
// them back on every redraw; the C library would hand the freed top of the heap back to the
// system each time and fault every page in again on the next redraw. It keeps up to this much.
constexpr int KEPT_FREE_BYTES = 64 << 20;
const bool heap_kept = mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES) == 1;

struct Registry {
    FarBlock* owners[REGISTRY_ENTRIES] = {};
    int count = 0;
    std::size_t bytes = 0;
    std::size_t budget = DEFAULT_MEMORY_BUDGET;
    bool release_pending = false;
    std::function<void()> queue_keys;
};

Registry& registry() {
    static Registry r;
    return r;
}

int find_owner(const FarBlock* owner) {
    Registry& r = registry();
    for (int i = 0; i < r.count; ++i)
        if (r.owners[i] == owner) return i;
    return -1;
}

void remove_entry(int i) {
    Registry& r = registry();
    for (int k = i; k + 1 < r.count; ++k) r.owners[k] = r.owners[k + 1];
    r.owners[--r.count] = nullptr;
}

void free_owner(FarBlock* owner) {
    Registry& r = registry();
    std::free(owner->data);
    r.bytes -= owner->size;
    owner->data = nullptr;
    owner->size = 0;
}

bool within_budget(std::size_t old_size, std::size_t new_size) {
    const Registry& r = registry();
    return r.bytes - old_size + new_size <= r.budget;
}

}  // namespace

int allocate_far(FarBlock* owner, uint32_t size) {
    Registry& r = registry();
    // An owner that already holds a registered block gets a new one in its place: a second entry
    // would leave the old block unfreed and its bytes counted for ever.
    const bool registered = owner->data && find_owner(owner) >= 0;
    const std::size_t replaced = registered ? owner->size : 0;
    if ((!registered && r.count >= REGISTRY_ENTRIES) || !within_budget(replaced, size)) {
        out_of_memory_recovery();
        return 0;
    }
    void* data = std::malloc(size == 0 ? 1 : size);
    if (!data) {
        out_of_memory_recovery();
        return 0;
    }
    if (registered)
        free_owner(owner);
    else
        r.owners[r.count++] = owner;
    owner->data = data;
    owner->size = size;
    r.bytes += size;
    return 1;
}

int resize_far(FarBlock* owner, uint32_t size) {
    if (!owner->data || find_owner(owner) < 0) return allocate_far(owner, size);
    Registry& r = registry();
    if (!within_budget(owner->size, size)) {
        out_of_memory_recovery();
        return 0;
    }
    void* data = std::realloc(owner->data, size == 0 ? 1 : size);
    if (!data) {
        out_of_memory_recovery();
        return 0;
    }
    r.bytes = r.bytes - owner->size + size;
    owner->data = data;
    owner->size = size;
    return size != 0;
}

void release_far(void* block) {
    if (!block) return;
    Registry& r = registry();
    for (int i = 0; i < r.count; ++i) {
        if (r.owners[i]->data == block) {
            FarBlock* owner = r.owners[i];
            remove_entry(i);
            free_owner(owner);
            return;
        }
    }
}

void release_temporary() {
    Registry& r = registry();
    while (r.count > PERMANENT_ENTRIES) {
        FarBlock* owner = r.owners[r.count - 1];
        remove_entry(r.count - 1);
        free_owner(owner);
    }
    r.release_pending = false;
}

void out_of_memory_recovery() {
    Registry& r = registry();
    r.release_pending = true;
    if (r.queue_keys) r.queue_keys();
}

bool temporary_release_pending() { return registry().release_pending; }

void release_pending_temporary() {
    if (registry().release_pending) release_temporary();
}

void set_out_of_memory_key_seam(std::function<void()> queue_keys) {
    registry().queue_keys = std::move(queue_keys);
}

MemoryUsage memory_usage() {
    const Registry& r = registry();
    return {r.count, r.bytes, r.budget};
}

void set_memory_budget(std::size_t bytes) { registry().budget = bytes; }

void reset_far_memory() {
    Registry& r = registry();
    while (r.count > 0) {
        FarBlock* owner = r.owners[r.count - 1];
        remove_entry(r.count - 1);
        free_owner(owner);
    }
    r.budget = DEFAULT_MEMORY_BUDGET;
    r.release_pending = false;
}
