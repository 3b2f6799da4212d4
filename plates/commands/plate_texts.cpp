// The plate commands' texts built from figures: the plate area and the crossing rulings.
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "plates/commands/plate_commands.h"

std::string plate_area_text(float area, bool with_unit) {
    char text[96];
    std::snprintf(text, sizeof text, "Plate area = %.4f", double(area));
    std::string shown = text;
    if (with_unit) shown += std::string(" sq ") + LENGTH_UNIT_NAMES[settings.units & 3];
    return shown;
}

std::string crossing_summary(const RulingCrossings& c, int rulings) {
    char text[128];
    std::snprintf(text, sizeof text, "%d of %d rulings cross: %d to %d, x %.3f to %.3f", c.count, rulings, c.first,
                  c.last, double(c.x_min), double(c.x_max));
    return text;
}
