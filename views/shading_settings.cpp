// The shaded-surface settings and the work space they imply.
#include "views/shading_settings.h"

#include "core/settings.h"

ShadingSettings shading_settings;

void reset_shading_settings() { shading_settings = ShadingSettings{}; }

long shading_work_bytes(int lines_drawn) {
    const long lines = lines_drawn > 1 ? lines_drawn : 2;
    return (lines - 1) * 4 * (long(settings.points_between_lines) + 1) * 4 + 4;
}
