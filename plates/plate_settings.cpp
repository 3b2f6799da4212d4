// The program's one set of plate settings.
#include "plates/plate_settings.h"

PlateSettings plate_settings;

void reset_plate_settings() { plate_settings = PlateSettings{}; }
