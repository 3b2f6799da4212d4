// The refreshes after an Edit command: the transom, then the tanks.
#include "editing/design_refresh.h"

#include "geometry/hull_refresh.h"
#include "tanks/tank_statics.h"

void refresh_edited_design() {
    update_transom();
    tank_capacities();
}
