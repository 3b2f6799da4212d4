// The 22 device slots: menu text, extent in device units, aspect and the nine operations.
#include "devices/graphics_device.h"
#include "devices/screen_operations.h"

namespace {

constexpr DeviceOps NO_DEVICE{no_move, no_move, no_action, no_action, no_action,
                              no_colour, no_action, no_text, no_pixels};

constexpr DeviceOps screen(void (*write_pixels)(int, int, int)) {
    return {screen_move_to, screen_draw_to, screen_open, screen_close,
            screen_clear,   screen_set_colour, screen_pen_up, screen_draw_text, write_pixels};
}

constexpr DeviceOps HERCULES{screen_move_to, screen_draw_to,      hercules_open,    hercules_close,
                             screen_clear,   hercules_set_colour, hercules_pen_up, screen_draw_text,
                             write_pixels_hercules};

// The printers, plotters and the DXF file keep their rows; their command languages are not here.
constexpr DeviceOps PRINTER = NO_DEVICE;

}  // namespace

const std::array<GraphicsDevice, DEVICE_SLOTS> device_table{{
    {"", 1, 1, 1.0f, NO_DEVICE},
    {"&CGA        2 col/200 line", 640, 200, 0.75f, screen(write_pixels_cga)},
    {"&Hercules   2 col/348 line", 720, 348, 0.75f, HERCULES},
    {"EGA m&Ono   2 col/350 line", 640, 350, 0.75f, screen(write_pixels_ega_mono)},
    {"&MCGA       2 col/480 line", 640, 480, 0.75f, screen(write_pixels_ega_mono)},
    {"&Low EGA   16 col/200 line", 640, 200, 0.75f, screen(write_pixels_planar)},
    {"&EGA       16 col/350 line", 640, 350, 0.75f, screen(write_pixels_planar)},
    {"&VGA       16 col/480 line", 640, 480, 0.75f, screen(write_pixels_planar)},
    {"&200 line/256 col VGA", 320, 200, 0.75f, screen(write_pixels_256)},
    {"&480 line/256 col VGA", 640, 480, 0.75f, screen(write_pixels_256)},
    {"&NONE", 1, 1, 1.0f, NO_DEVICE},
    {"&Epson 80 dpi", 640, 576, 1.0f, PRINTER},
    {"epson l&Q series 180 dpi", 1440, 1440, 1.0f, PRINTER},
    {"&IBM graphics", 480, 576, 1.0f, PRINTER},
    {"&Hewlett-Packard", 7200, 7200, 1.0f, PRINTER},
    {"&Tektronix 4010", 4096, 3072, 0.75f, PRINTER},
    {"&Bidirectional Tektronix", 4096, 3072, 0.75f, PRINTER},
    {"&ReGIS", 540, 480, 0.75f, PRINTER},
    {"&Postscript", 576, 576, 1.0f, PRINTER},
    {"&Laserjet 150 dpi", 1200, 1200, 1.0f, PRINTER},
    {"laserjet &300 dpi", 2400, 2400, 1.0f, PRINTER},
    {"&DXF file", 1000, 1000, 1.0f, PRINTER},
}};
