// The stringer store: per line pair its stringers' count and first index, per stringer its points
// from section to section, grown through the allocation registry.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/far_memory.h"
#include "core/hull.h"

inline constexpr const char* STRINGER_OUT_OF_MEMORY = "Out of memory in stringer calculation";

// A pair is named by its higher-indexed line a (lines a - 1 and a); rows up to the spare ones.
constexpr int STRINGER_PAIRS = MAX_LINES + SPARE_ROWS;

struct StringerPair {
    int16_t count = 0;
    int16_t first = 0;      // index of its first stringer in the store
    int16_t direction = 0;  // 0: spaced back (up) from line a, 1: forward (down) from line a - 1
    float width = 0.0f, thickness = 0.0f;
};

// One stringer: a point on each section of its range; sections it skipped are not placed, and no
// reader uses their values.
struct StringerRecord {
    std::array<float, SECTION_SLOTS> y{}, z{}, angle{};
    // On a section where it was placed: the girth from the pair's starting line round the curve.
    std::array<float, SECTION_SLOTS> girth{};
    std::array<uint8_t, SECTION_SLOTS> placed{};
    int16_t first_section = -1, last_section = -1;
    float start_x = 0.0f, end_x = 0.0f;
};

struct StringerStore {
    std::array<StringerPair, STRINGER_PAIRS> pairs{};
    FarBlock block;  // StringerRecord[capacity()]
    int total = 0;   // stringers in use, all pairs' one after another

    int capacity() const { return int(block.size / sizeof(StringerRecord)); }

    StringerRecord& operator[](int k) { return static_cast<StringerRecord*>(block.data)[k]; }
    const StringerRecord& operator[](int k) const { return static_cast<const StringerRecord*>(block.data)[k]; }
};

extern StringerStore stringers;

// Empties the store and zeroes every pair's count (start-up, a hull loaded or made, sections
// added, deleted or re-sectioned, a restart).
void reset_stringers();
// Room for n stringers in all; false (with the message, and the store as it was) when memory runs out.
bool grow_stringer_store(int n);
// Removes the pair's stringers and closes the gap behind them.
void remove_pair_stringers(int a);
// A new stringer at the end of the store, counted to pair a (whose stringers must be the last
// ones); -1 when memory runs out.
int append_stringer(int a);
bool pair_has_stringers(int a);
// After the registry freed the store's block (a restart, memory recovery), the store is empty.
void drop_released_stringers();

// The whole store as bytes and back, for the undo stack.
std::string stringer_store_bytes();
void restore_stringer_store(const std::string& bytes);
