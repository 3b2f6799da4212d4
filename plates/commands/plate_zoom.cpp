// Plate > Zoom: a box chosen on the last plate plot becomes the window it is drawn again in.
#include "devices/graphics_device.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_plot.h"
#include "views/commands/zoom_box.h"
#include "views/view_transform.h"

void plate_zoom() {
    const PlatePlot plot = last_plate_plot();
    if (!plot || !is_screen_slot(current_device.slot)) return;
    PlateRoll roll;
    choose_zoom_window();
    view_settings.refit = 0;
    plot();
    view_settings.refit = 1;
}
