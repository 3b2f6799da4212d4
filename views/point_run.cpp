// A run of points worked out ahead and handed on in order.
#include "views/point_run.h"

#include "views/project_point.h"

void PointRun::clear() { x_.clear(), y_.clear(), z_.clear(), lifts_.clear(); }

void PointRun::pen_up() { lifts_.push_back(x_.size()); }

void PointRun::add(float x, float y, float z) { x_.push_back(x), y_.push_back(y), z_.push_back(z); }

void PointRun::draw(int code) const {
    project_run(x_.data(), y_.data(), z_.data(), lifts_.data(), int(lifts_.size()), int(x_.size()), code);
}
