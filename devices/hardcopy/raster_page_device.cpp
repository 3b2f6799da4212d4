// The raster printers' page: the screen's raster code draws into a bitmap of the device's size,
// and each finished page goes out in the printer's language.
#include <algorithm>

#include "devices/graphics_device.h"
#include "devices/hardcopy/hard_copy_operations.h"
#include "devices/hardcopy/hard_copy_output.h"
#include "devices/hardcopy/raster_printer_languages.h"

namespace {

DeviceState& d = current_device;

PageBitmap page;
bool inked = false;

void blank_page() {
    page.width = d.width;
    page.height = d.height;
    page.bits.assign(std::size_t(page.row_bytes() * page.height), 0);
    inked = false;
}

void send_page() {
    if (inked) write_raster_page(hard_copy_output(), d.slot, page);
    inked = false;
}

}  // namespace

const PageBitmap& raster_page() { return page; }

void raster_page_open() {
    hard_copy_output().clear();
    blank_page();
    d.pen_is_up = true;
    d.pen_style = PEN_NORMAL;
    begin_raster_document(hard_copy_output(), d.slot);
}

void raster_page_close() {
    send_page();
    end_raster_document(hard_copy_output(), d.slot);
}

// A new page: the drawn one is sent and the bitmap blanked; a page never drawn on is not sent.
void raster_page_clear() {
    if (!inked) return;
    send_page();
    std::fill(page.bits.begin(), page.bits.end(), uint8_t(0));
}

void write_pixels_page(int byte_column, int row, int mask) {
    if (byte_column < 0 || row < 0 || byte_column >= page.row_bytes() || row >= page.height) return;
    uint8_t& b = page.bits[std::size_t(row * page.row_bytes() + byte_column)];
    b = uint8_t(d.xor_drawing ? (b ^ mask) : (b | mask));
    inked = true;
}
