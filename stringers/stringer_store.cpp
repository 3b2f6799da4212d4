// The stringer store and its growth, removal and byte image.
#include "stringers/stringer_store.h"

#include <algorithm>
#include <cstring>

#include "geometry/geometry_message.h"

StringerStore stringers;

namespace {
constexpr int GROWTH_BLOCK = 8;  // stringers added to the capacity at a time
}

void reset_stringers() {
    if (stringers.block.data) release_far(stringers.block.data);
    stringers.block = FarBlock{};
    stringers.pairs = {};
    stringers.total = 0;
}

// Grows to at least GROWTH_BLOCK more than the old capacity: with capacity 8, asking for 9 gives
// 16, while asking for 30 gives 30. Only the slots beyond the old capacity are constructed anew.
bool grow_stringer_store(int n) {
    drop_released_stringers();
    const int old_capacity = stringers.capacity();
    if (n <= old_capacity) return true;
    const int capacity = std::max(n, old_capacity + GROWTH_BLOCK);
    const uint32_t bytes = uint32_t(capacity) * uint32_t(sizeof(StringerRecord));
    if (!resize_far(&stringers.block, bytes)) {
        show_geometry_message(STRINGER_OUT_OF_MEMORY);
        return false;
    }
    for (int k = old_capacity; k < capacity; ++k) new (&stringers[k]) StringerRecord{};
    return true;
}

void drop_released_stringers() {
    if (stringers.block.data) return;
    stringers.pairs = {};
    stringers.total = 0;
}

bool pair_has_stringers(int a) { return a > 0 && a < STRINGER_PAIRS && stringers.pairs[a].count > 0; }

// Shifts every later record down by the pair's count and lowers the first index of each pair that
// started after it. For example, A at 0 with 3 and B at 3 with 2: removing A moves records 3 and 4
// to 0 and 1, and B's first becomes 0.
void remove_pair_stringers(int a) {
    StringerPair& p = stringers.pairs[a];
    if (p.count <= 0) return;
    const int first = p.first, count = p.count;
    for (int k = first; k + count < stringers.total; ++k) stringers[k] = stringers[k + count];
    stringers.total -= count;
    for (StringerPair& other : stringers.pairs)
        if (other.count > 0 && other.first > first) other.first = int16_t(other.first - count);
    p.count = 0;
    p.first = 0;
}

// The new record sits at total, so pair a stays contiguous only if its stringers are last;
// layout_stringers removes the pair and sets its first to total before appending.
int append_stringer(int a) {
    if (!grow_stringer_store(stringers.total + 1)) return -1;
    const int k = stringers.total++;
    stringers[k] = StringerRecord{};
    ++stringers.pairs[a].count;
    return k;
}

// Image layout: the pairs array, then total as an int, then total records in store order.
std::string stringer_store_bytes() {
    drop_released_stringers();
    std::string bytes(sizeof(stringers.pairs) + sizeof(int) + std::size_t(stringers.total) * sizeof(StringerRecord),
                      '\0');
    char* out = bytes.data();
    std::memcpy(out, &stringers.pairs, sizeof(stringers.pairs));
    std::memcpy(out + sizeof(stringers.pairs), &stringers.total, sizeof(int));
    if (stringers.total > 0)
        std::memcpy(out + sizeof(stringers.pairs) + sizeof(int), stringers.block.data,
                    std::size_t(stringers.total) * sizeof(StringerRecord));
    return bytes;
}

void restore_stringer_store(const std::string& bytes) {
    // Resetting first means any image of the wrong size, or a failed growth, leaves an empty
    // store.
    reset_stringers();
    if (bytes.size() < sizeof(stringers.pairs) + sizeof(int)) return;
    int total = 0;
    std::memcpy(&total, bytes.data() + sizeof(stringers.pairs), sizeof(int));
    if (total < 0 || bytes.size() != sizeof(stringers.pairs) + sizeof(int) + std::size_t(total) * sizeof(StringerRecord))
        return;
    if (!grow_stringer_store(total)) return;
    std::memcpy(&stringers.pairs, bytes.data(), sizeof(stringers.pairs));
    if (total > 0)
        std::memcpy(stringers.block.data, bytes.data() + sizeof(stringers.pairs) + sizeof(int),
                    std::size_t(total) * sizeof(StringerRecord));
    stringers.total = total;
}
