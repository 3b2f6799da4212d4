// Program-wide settings and the water density they derive.
#include "core/settings.h"

Settings settings;

void update_water_density() {
    const float sg = settings.water_specific_gravity;
    settings.water_density = {sg * 1000.0f, sg, sg * 62.5f, (sg * 62.5f) / 2240.0f};
}

void reset_settings() { settings = Settings{}; }
