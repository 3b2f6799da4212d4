// A point target that keeps what it is sent: for tests, and for commands that measure a drawing.
#pragma once

#include <vector>

#include "views/project_point.h"

class PointRecorder : public PointTarget {
public:
    struct Entry {
        bool pen_up;
        float u, v;
    };
    void pen_up() override { entries.push_back({true, 0.0f, 0.0f}); }
    void draw(float u, float v) override { entries.push_back({false, u, v}); }
    std::vector<Entry> entries;
};
