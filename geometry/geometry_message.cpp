// The seam through which geometry messages reach the user interface.
#include "geometry/geometry_message.h"

namespace {
std::function<void(const std::string&)>& seam() {
    static std::function<void(const std::string&)> show;
    return show;
}
}  // namespace

void show_geometry_message(const std::string& text) {
    if (seam()) seam()(text);
}

void set_geometry_message_seam(std::function<void(const std::string&)> show) { seam() = std::move(show); }
