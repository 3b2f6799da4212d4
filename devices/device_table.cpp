// The 24 device slots: menu text, extent in device units, aspect and the nine operations.
#include "devices/graphics_device.h"
#include "devices/hardcopy/hard_copy_operations.h"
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

// Plotters, PostScript, the graphics terminals, PDF and SVG write their page language as they draw.
constexpr DeviceOps VECTOR{vector_move_to, vector_draw_to, vector_open,      vector_close,   vector_clear,
                           vector_set_colour, vector_pen_up, vector_draw_text, no_pixels};
// The raster printers draw with the screen's raster code into a page bitmap.
constexpr DeviceOps RASTER{screen_move_to,    screen_draw_to, raster_page_open, raster_page_close, raster_page_clear,
                           screen_set_colour, screen_pen_up,  screen_draw_text, write_pixels_page};
// The DXF file is written by File > DXF output through the drawings' DXF codes.
constexpr DeviceOps DXF_FILE = NO_DEVICE;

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
    {"&Epson 80 dpi", 640, 576, 1.0f, RASTER},
    {"epson l&Q series 180 dpi", 1440, 1440, 1.0f, RASTER},
    {"&IBM graphics", 480, 576, 1.0f, RASTER},
    {"&Hewlett-Packard", 7200, 7200, 1.0f, VECTOR},
    {"&Tektronix 4010", 4096, 3072, 0.75f, VECTOR},
    {"&Bidirectional Tektronix", 4096, 3072, 0.75f, VECTOR},
    {"&ReGIS", 540, 480, 0.75f, VECTOR},
    {"&Postscript", 576, 576, 1.0f, VECTOR},
    {"&Laserjet 150 dpi", 1200, 1200, 1.0f, RASTER},
    {"laserjet &300 dpi", 2400, 2400, 1.0f, RASTER},
    {"&DXF file", 1000, 1000, 1.0f, DXF_FILE},
    {"pd&F file", 2000, 2000, 1.0f, VECTOR},
    {"&SVG file", 2000, 2000, 1.0f, VECTOR},
}};
