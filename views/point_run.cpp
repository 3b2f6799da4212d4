// A run of points worked out ahead and handed on in order.
#include "views/point_run.h"

#include "views/device_point_memo.h"
#include "views/project_point.h"

void PointRun::clear() {
    x_.clear(), y_.clear(), z_.clear(), lift_.clear();
    lift_next_ = false;
}

void PointRun::pen_up() { lift_next_ = true; }

void PointRun::add(float x, float y, float z) {
    x_.push_back(x), y_.push_back(y), z_.push_back(z);
    lift_.push_back(lift_next_);
    lift_next_ = false;
}

void PointRun::draw(int code) const {
    prefetch_device_points(x_.data(), y_.data(), z_.data(), int(x_.size()), code);
    for (std::size_t k = 0; k < x_.size(); ++k) {
        if (lift_[k]) ::pen_up();
        project_point(x_[k], y_[k], z_[k], code);
    }
    if (lift_next_) ::pen_up();
}
