// The graphics device layer: the 24-slot device table, the current device and its drawing area.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The nine operations every device slot fills, in table order. An operation a device does not
// need is an empty one.
struct DeviceOps {
    void (*move_to)(float u, float v);
    void (*draw_to)(float u, float v);
    void (*open)();
    void (*close)();
    void (*clear)();
    void (*set_colour)(int role);
    void (*pen_up)();
    void (*draw_text)(std::string_view text);
    void (*write_pixels)(int byte_column, int row, int mask);
};

struct GraphicsDevice {
    const char* menu_text;
    int width, height;  // device units
    float aspect;
    DeviceOps ops;
};

constexpr int DEVICE_SLOTS = 24;
// Slots 1 to 9 are the screen modes, 11 to 23 the printers, plotters and files (the position in
// the plotter/printer menu plus 10: 21 the DXF file, 22 and 23 the PDF and SVG files); 0 and 10
// mean no device.
constexpr int FIRST_SCREEN_SLOT = 1, LAST_SCREEN_SLOT = 9;
constexpr int NO_OUTPUT_SLOT = 10, FIRST_PRINTER_SLOT = 11, DXF_SLOT = 21;
constexpr int EPSON_SLOT = 11, EPSON_LQ_SLOT = 12, IBM_SLOT = 13, HPGL_SLOT = 14, TEKTRONIX_SLOT = 15,
              TEKTRONIX_BIDIRECTIONAL_SLOT = 16, REGIS_SLOT = 17, POSTSCRIPT_SLOT = 18, LASERJET_150_SLOT = 19,
              LASERJET_300_SLOT = 20, PDF_SLOT = 22, SVG_SLOT = 23;
constexpr int LAST_PRINTER_SLOT = DEVICE_SLOTS - 1;
constexpr int HERCULES_SLOT = 2;
constexpr int VGA_16_SLOT = 7;  // 640 x 480, 16 colours: what detection finds on this host

extern const std::array<GraphicsDevice, DEVICE_SLOTS> device_table;

// Pen styles of the raster primitives.
constexpr int PEN_SOLID = 0, PEN_DOTTED = 1, PEN_NORMAL = 2, PEN_THICK = 3;

// The current device (one program-wide record).
struct DeviceState {
    int slot = 0;
    DeviceOps ops{};
    int width = 1, height = 1;
    float ratio = 1.0f;  // width / height * aspect: the views keep true proportions with it
    bool monochrome = true, planar16 = false, colour256 = false, ega_mono_mcga = false, planar = false,
         fine_line = false;
    // The drawing area, in device units, and the character cell.
    int area_left = 0, area_top = 0, area_right = 0, area_bottom = 0;
    int cell_width = 8, cell_height = 8;
    // The viewport clips raster output and places mapped points.
    int viewport_x = 0, viewport_y = 0, viewport_width = 1, viewport_height = 1;
    bool viewport_on = false, viewport_was_on = false;
    // The stroke-text position (mapped reals) and the current point (device integers).
    float text_u = 0.0f, text_v = 0.0f;
    int point_x = 0, point_y = 0;
    bool pen_is_up = true;
    int pen_style = PEN_NORMAL;
    int colour = 1;
    bool xor_drawing = false;
    // Set when something reloaded the palette (shading); the next clear restores the roles.
    bool palette_stale = false;
};

extern DeviceState current_device;

void reset_device_for_tests();

bool is_screen_slot(int slot);
bool is_printer_slot(int slot);

// Makes a slot current: its operations, extent, flags, drawing area and character cell; tells the
// view transform the area's extent; installs the device as the target of drawn points.
void select_device(int slot);
// Starts output on a device: selects the slot and opens it. 1 on success. In hard copy the
// hard-copy chooser asks for the device and its port or file first; its slot replaces `slot`,
// and a refusal (cancelled, no device) is 0 with nothing selected.
int begin_output(int slot);
// The question begin_output asks in hard copy (installed by the user interface): the chosen
// printer slot, or 0 when there is none. Without one, hard copy uses the slot it is given.
using HardCopyChooser = int (*)();
void set_hard_copy_chooser(HardCopyChooser chooser);
// Viewport on (screen): origin at the drawing area's top left, size the whole screen; off: the
// whole device.
void set_viewport(bool on);
// The screen: clears inside the drawing area, redraws its frame, restores a stale palette, resets
// the text cursor and blanks the character buffer. Hard copy: the device's clear (a new page).
void clear_drawing_area();
// The screen slot this host provides when the mode is left to automatic detection.
int detect_adapter();
// Programs the palette from the colour roles (Settings colours, EGA colour numbers).
void set_palette();

// The monotonic clock in hundredths of a second, and a wait that returns early on input.
long long clock_centiseconds();
void wait_centiseconds(long long n);
