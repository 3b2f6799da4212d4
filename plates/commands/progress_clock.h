// When a long calculation's progress figure is due: at most once a second, the time of the last
// showing advanced by exactly one second each time, so that the figure keeps a steady beat.
#pragma once

class ProgressBeat {
public:
    explicit ProgressBeat(long long started) : shown_at_(started) {}
    // now in hundredths of a second; true when the figure is to be shown again.
    bool due(long long now) {
        if (now - shown_at_ <= 100) return false;
        shown_at_ += 100;
        return true;
    }

private:
    long long shown_at_;
};
