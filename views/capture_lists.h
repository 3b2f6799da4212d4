// The capture lists that line traces fill for plate development: points A and B, one counter.
#pragma once

constexpr int CAPTURE_CAPACITY = 496;

struct CaptureLists {
    float ax[CAPTURE_CAPACITY], ay[CAPTURE_CAPACITY], az[CAPTURE_CAPACITY];
    float bx[CAPTURE_CAPACITY], by[CAPTURE_CAPACITY], bz[CAPTURE_CAPACITY];
    int counter = 0;
    // Set when a point arrived with the lists full; it was not stored. Cleared by the caller.
    bool overflowed = false;
};

extern CaptureLists capture_lists;

void reset_capture_lists();
