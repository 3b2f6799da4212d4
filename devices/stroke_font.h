// The stroke font of the drawing text: 95 characters (32 to 126) as stroke bytes and their index.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A byte 0 lifts the pen; any other byte is a point with x = high nibble * 16 and y = low nibble
// - 16 (so every point lies at or right of, and below, the text position). Character c uses the
// bytes from index[c - 32] up to, not including, index[c - 31]; character 127 uses none.
struct StrokeFont {
    std::vector<uint8_t> bytes;
    std::array<int, 97> index{};  // running totals: entry 0 is 0, entry 96 is 0
};

// Built on first use: the byte counts of entries 1 to 95 turned into running totals.
const StrokeFont& stroke_font();
// Entry k (1 to 95) of the index before it becomes running totals: the byte count of character
// k + 31.
int stroke_byte_count(int character);

// Width of a character cell in units of the drawing area width / 20480, and height in units of
// its height / 480.
constexpr int STROKE_ADVANCE = 320;
constexpr int STROKE_HEIGHT = 16;
