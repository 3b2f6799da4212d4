// Pixels to world co-ordinates of the current window and back.
#include "editing/commands/screen_points.h"

#include "devices/graphics_device.h"
#include "views/view_transform.h"

WorldPoint pixel_to_world(int x, int y) {
    const ViewSettings& vs = view_settings;
    const DeviceState& d = current_device;
    // v counts up from the bottom of the device, because pixel rows count down from the top. The
    // extra 0.5 takes the pixel's centre.
    const float u = float(x - d.area_left), v = float(d.height - y) + 0.5f;
    return {(u - vs.offset_x) / vs.scale_x, (v - vs.offset_y) / vs.scale_y};
}

void world_to_pixel(float y, float z, int& px, int& py) {
    const DevicePoint p = world_to_device(y, z);
    const DeviceState& d = current_device;
    // The device point is truncated to whole pixels and its vertical axis is flipped back to rows
    // counted from the top.
    px = d.area_left + int(p.u);
    py = d.height - int(p.v);
}
