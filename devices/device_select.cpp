// Selecting a device slot: its operations, flags, drawing area, character cell and viewport.
#include <algorithm>

#include "devices/graphics_device.h"
#include "devices/screen_operations.h"
#include "devices/text_cells.h"
#include "views/project_point.h"
#include "views/view_transform.h"

DeviceState current_device;

namespace {

DeviceState& d = current_device;

// Points of every drawing go to the current device's pen.
class DevicePointTarget : public PointTarget {
public:
    void pen_up() override { current_device.ops.pen_up(); }
    void draw(float u, float v) override { current_device.ops.draw_to(u, v); }
    // Only when the screen's draw_to is installed is the whole run handed to the screen in one
    // call; for any other device it returns false and draws nothing here.
    bool draw_mapped_run(const float* du, const float* dv, const std::size_t* lifts, int lift_count,
                         int count) override {
        if (current_device.ops.draw_to != screen_draw_to) return false;
        screen_draw_mapped_run(du, dv, lifts, lift_count, count);
        return true;
    }
};

DevicePointTarget device_points;

void set_flags(int slot) {
    // Each slot above NO_OUTPUT_SLOT, the printers and files, counts as monochrome.
    d.monochrome = (slot >= 1 && slot <= 4) || slot > NO_OUTPUT_SLOT;
    d.planar16 = slot >= 5 && slot <= 7;
    d.colour256 = slot == 8 || slot == 9;
    d.ega_mono_mcga = slot == 3 || slot == 4;
    d.planar = slot >= 3 && slot <= 7;
    d.fine_line = slot == 20 || slot == DXF_SLOT;
}

void set_screen_area() {
    // For 640 x 350, the cell is 8 wide and (350 + 4) / 25 = 14 high; 480 lines give 19, which is
    // capped to 16.
    d.cell_width = d.slot == HERCULES_SLOT ? 9 : d.width == 320 ? 4 : 8;
    d.cell_height = std::min(16, (d.height + 4) / 25);
    // area_right is reset to the full width only while area_left is still 0, so this test must
    // come before area_left is set; later calls keep the earlier area_right.
    if (d.area_left == 0) d.area_right = d.width - 1;
    // Width 640 gives area_left 160.
    d.area_left = (d.width + 1) / 4;  // the left quarter stays for the menus
    d.area_top = d.cell_height;       // one text row for the menu bar
    d.area_bottom = d.height - 1;
    set_device_extent(float(d.area_right - d.area_left), float(d.area_bottom - d.area_top));
}

}  // namespace

bool is_screen_slot(int slot) { return slot >= FIRST_SCREEN_SLOT && slot <= LAST_SCREEN_SLOT; }
bool is_printer_slot(int slot) { return slot >= FIRST_PRINTER_SLOT && slot < DEVICE_SLOTS; }

void reset_device_for_tests() {
    d = DeviceState{};
    d.ops = device_table[0].ops;
    set_point_target(nullptr);
}

void select_device(int slot) {
    // An out-of-range slot falls back to slot 0, whose operations do nothing.
    if (slot < 0 || slot >= DEVICE_SLOTS) slot = 0;
    const GraphicsDevice& row = device_table[std::size_t(slot)];
    d.slot = slot;
    d.ops = row.ops;
    d.width = row.width;
    d.height = row.height;
    set_flags(slot);
    // 640 x 480 with aspect 0.75 gives 1.0.
    d.ratio = float(row.width) / float(row.height) * row.aspect;
    d.viewport_x = 0;
    d.viewport_y = 0;
    d.viewport_width = d.width;
    d.viewport_height = d.height;
    d.viewport_on = false;
    // A printer draws on the whole page. Slots that are neither printer nor screen keep the area
    // fields as they were.
    if (is_printer_slot(slot)) {
        d.area_left = 0;
        d.area_top = 0;
        d.area_right = d.width - 1;
        d.area_bottom = d.height - 1;
        set_device_extent(float(d.width), float(d.height));
    } else if (is_screen_slot(slot)) {
        set_screen_area();
    }
    set_point_target(&device_points);
}

namespace {
HardCopyChooser hard_copy_chooser = nullptr;
}  // namespace

void set_hard_copy_chooser(HardCopyChooser chooser) { hard_copy_chooser = chooser; }

int begin_output(int slot) {
    if (view_settings.hard_copy && hard_copy_chooser) {
        // With hard copy on, the chooser's slot replaces the one asked for; a non-printer choice
        // opens nothing and gives 0.
        slot = hard_copy_chooser();
        if (!is_printer_slot(slot)) return 0;
    }
    select_device(slot);
    d.ops.open();
    return 1;
}

void set_viewport(bool on) {
    // The previous state is kept in viewport_was_on. The viewport's origin is the drawing area's
    // corner only on a screen, and its size stays the whole device.
    d.viewport_was_on = d.viewport_on;
    d.viewport_on = on;
    if (on && is_screen_slot(d.slot)) {
        d.viewport_x = d.area_left;
        d.viewport_y = d.area_top;
    } else {
        d.viewport_x = 0;
        d.viewport_y = 0;
    }
    d.viewport_width = d.width;
    d.viewport_height = d.height;
}

void clear_drawing_area() {
    // In hard copy, the device's clear is all that runs. Otherwise only a screen is cleared, with
    // a stale palette applied and the text cursor and character buffer reset.
    if (view_settings.hard_copy) {
        d.ops.clear();
        return;
    }
    if (!is_screen_slot(d.slot)) return;
    d.ops.clear();
    if (d.palette_stale) set_palette();
    reset_text_cursor();
    blank_character_buffer();
}

int detect_adapter() { return VGA_16_SLOT; }
