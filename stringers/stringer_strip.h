// The strip of one stringer as a plate: the stringer and its edge a width away along the
// section-plane normal, written into the two spare line rows behind the lines.
#pragma once

#include <optional>

#include "stringers/stringer_ends.h"

enum class StripRefusal { none, no_stringers, no_such_stringer, no_width };

// Why pair a's stringer n (both from 0) cannot be made a strip.
StripRefusal strip_refusal(int a, int n);

// Writes the two rows (total_line_count + 1: the edge, + 2: the stringer) and moves the end
// sections to the stringer's start and end while it lives; the section positions come back when
// it goes. Sections the stringer skipped take values interpolated along x between their
// neighbours, so that no stale value is fitted. A stringer on the stem keeps its edge a width
// off it there too, the edge row standing off the stem half-breadth while the guard lives.
class StripRows {
public:
    StripRows(int a, int n);
    ~StripRows();
    StripRows(const StripRows&) = delete;
    StripRows& operator=(const StripRows&) = delete;
    // The strip's pair: its higher-indexed row.
    int plate_line() const { return row_ + 1; }

private:
    int row_;
    float kept_standoff_;  // the edge row's stem standoff before the strip
    std::optional<StringerEnds> ends_;
};
