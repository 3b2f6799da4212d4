// Points a drawing hands to project_point one after another, gathered first: the screen then
// works them out eight at a time before they are handed on, in order, with the pen lifted where
// the drawing lifted it.
#pragma once

#include <cstddef>
#include <vector>

class PointRun {
public:
    void clear();
    // Lifts the pen before the next point (or at the end).
    void pen_up();
    void add(float x, float y, float z);
    // Hands every point on to project_point with `code`.
    void draw(int code) const;

private:
    std::vector<float> x_, y_, z_;
    std::vector<std::size_t> lifts_;  // the pen is lifted before these points
};
