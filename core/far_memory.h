// The allocation registry: every far working block of the program, its owners and the memory budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// A far block and the size it was allocated with. The registry records the address of the
// FarBlock that owns a block (its owner), so that recovery can empty the owner itself.
struct FarBlock {
    void* data = nullptr;
    uint32_t size = 0;
};

constexpr int REGISTRY_ENTRIES = 64;
constexpr int PERMANENT_ENTRIES = 5;

// Allocates size bytes into owner and registers it; 1 on success. A failure (no memory within the
// budget, or a full table) runs the out-of-memory recovery and returns 0.
int allocate_far(FarBlock* owner, uint32_t size);
// Resizes the block of owner (allocating it when owner is empty); 1 when the result is not empty.
// A failed resize keeps the old block, unchanged, in owner.
int resize_far(FarBlock* owner, uint32_t size);
// Frees the block held by the registered owner whose data is block; unregistered blocks are left alone.
void release_far(void* block);
// Frees every block registered after the five permanent ones and empties their owners.
void release_temporary();

// Out-of-memory recovery. Blocks are not freed on the spot, because the command that failed may
// still be using them: the release is marked pending and done by release_pending_temporary(),
// which the main loop calls once the command has unwound. The key reader installs the seam that
// queues the six Escapes and the code 128.
void out_of_memory_recovery();
bool temporary_release_pending();
void release_pending_temporary();
void set_out_of_memory_key_seam(std::function<void()> queue_keys);

// Memory accounting, for Help > Memory usage and for tests that exhaust memory.
struct MemoryUsage {
    int entries;
    std::size_t bytes_in_use;
    std::size_t budget;
};
MemoryUsage memory_usage();
void set_memory_budget(std::size_t bytes);
constexpr std::size_t DEFAULT_MEMORY_BUDGET = std::size_t(256) << 20;

// Frees every block, permanent ones included, and restores the default budget (program start, tests).
void reset_far_memory();
