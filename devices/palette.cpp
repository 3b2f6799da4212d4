// The palette of the colour roles: EGA colour numbers through the DAC levels.
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "platform/host.h"

void set_palette() {
    DeviceState& d = current_device;
    d.palette_stale = false;
    if (!is_screen_slot(d.slot) || d.monochrome) return;
    // The EGA modes set palette register i to the role's colour, the VGA modes write the role's
    // levels to DAC entry i with register i = i: either way entry i shows the role's EGA colour.
    Framebuffer& frame = host().frame;
    for (std::size_t i = 0; i < settings.colours.size(); ++i) frame.palette[i] = ega_colour_rgb(settings.colours[i] & 63);
}
