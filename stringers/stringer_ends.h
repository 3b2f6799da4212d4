// A stringer's start and end put on the sections a trace or fit runs between, for as long as the
// guard lives: a start on the stem as the stem offset of the rows given (the distance ahead of
// section 0), otherwise the end sections moved to the stringer's start and end x.
#pragma once

#include <initializer_list>

#include "stringers/stringer_store.h"

class StringerEnds {
public:
    // first..last: the sections used, within the stringer's own range.
    StringerEnds(const StringerRecord& r, int first, int last, std::initializer_list<float*> y_rows);
    ~StringerEnds();
    StringerEnds(const StringerEnds&) = delete;
    StringerEnds& operator=(const StringerEnds&) = delete;

private:
    int first_, last_;
    float first_x_, last_x_;
};
