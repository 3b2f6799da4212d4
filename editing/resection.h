// Re-sectioning: a new set of sections at new positions, every line interpolated at them, and the
// stem rebuilt along the old stem profile when sections are placed inside the stem.
#pragma once

#include <string>
#include <vector>

enum class StemChoice { retain = 0, interpolate = 1, specify = 2 };

constexpr int MIN_RESECTION_COUNT = 2;
constexpr int MAX_RESECTION_COUNT = 61;

// The old design's measures the new positions are spread from.
struct ResectionReference {
    float x0 = 0.0f;     // section 0
    float x_last = 0.0f;  // the last section
    float r_max = 0.0f;  // the foremost line end's distance ahead of section 0
};
ResectionReference resection_reference();

// Appends positions from the last one (or x0 when there is none) evenly up to the last section,
// so that n positions result. Nothing is appended when there is no room.
void spread_to_last_section(std::vector<float>& positions, int n);
// Retain stem: section 0 kept, n positions evenly to the last section.
std::vector<float> retained_stem_positions(int n);

// A line's new section range: j, the first new position at or aft of its forward end, and k, the
// last at or forward of its end. first > last when no new position falls within the line.
struct NewRange {
    int first = 0, last = -1;
};
NewRange new_range(const std::vector<float>& positions, int line);

// Why the positions cannot replace the sections (empty when they can): too few or too many, not
// increasing, or a line that no new section would reach.
std::string resection_refusal(const std::vector<float>& positions);

// Replaces the sections by the positions (already checked); every line interpolated there, the
// stem rebuilt when the choice puts sections inside it. The caller refreshes the hull.
void resection(const std::vector<float>& positions, StemChoice choice);
