// The scratch slot's column of the hull kept while stations between sections pass through it.
#pragma once

#include <algorithm>
#include <array>

#include "core/hull.h"

// Saves the scratch slot's column of the four line arrays and its section_x on construction, and
// writes them back on destruction. Callers may therefore overwrite the slot for each station, and
// the hull is restored on every return path. Copying is forbidden, so the restore happens once.
class ScratchColumn {
public:
    ScratchColumn() : x_(hull.section_x[SCRATCH_SLOT]) {
        for (std::size_t q = 0; q < rows_.size(); ++q)
            for (int r = 0; r < rows(); ++r) saved_[q][std::size_t(r)] = (*rows_[q])[r][SCRATCH_SLOT];
    }
    ~ScratchColumn() {
        for (std::size_t q = 0; q < rows_.size(); ++q)
            for (int r = 0; r < rows(); ++r) (*rows_[q])[r][SCRATCH_SLOT] = saved_[q][std::size_t(r)];
        hull.section_x[SCRATCH_SLOT] = x_;
    }
    ScratchColumn(const ScratchColumn&) = delete;
    ScratchColumn& operator=(const ScratchColumn&) = delete;

private:
    // Capped at MAX_LINE_ROWS because saved_ holds that many rows per array.
    static int rows() { return std::min<int>(hull.array_rows, MAX_LINE_ROWS); }
    const std::array<LineArray*, 4> rows_{&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};
    float x_;
    std::array<std::array<float, MAX_LINE_ROWS>, 4> saved_{};
};
