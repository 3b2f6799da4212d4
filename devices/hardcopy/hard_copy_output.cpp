// The hard-copy output buffer, the page width and the devices' file extensions.
#include "devices/hardcopy/hard_copy_output.h"

#include "core/settings.h"
#include "devices/graphics_device.h"

namespace {
constexpr double MM_PER_INCH = 25.4;
}  // namespace

// One buffer shared by every hard-copy device, created on the first call.
std::string& hard_copy_output() {
    static std::string bytes;
    return bytes;
}

double page_width_mm() {
    // An unset or non-positive width falls back to 210. With page_unit 1 the value counts as
    // inches, the fallback included: 8.5 gives 215.9 mm.
    const double width = settings.page_width > 0.0f ? double(settings.page_width) : 210.0;
    return settings.page_unit == 1 ? width * MM_PER_INCH : width;
}

const char* hard_copy_extension(int slot) {
    switch (slot) {
    // Both Tektronix slots share ".tek". Every other slot, the raster printers included, gets
    // ".prn".
    case HPGL_SLOT: return ".plt";
    case TEKTRONIX_SLOT:
    case TEKTRONIX_BIDIRECTIONAL_SLOT: return ".tek";
    case REGIS_SLOT: return ".rgs";
    case POSTSCRIPT_SLOT: return ".ps";
    case DXF_SLOT: return ".dxf";
    case PDF_SLOT: return ".pdf";
    case SVG_SLOT: return ".svg";
    default: return ".prn";
    }
}

bool is_raster_printer_slot(int slot) {
    return slot == EPSON_SLOT || slot == EPSON_LQ_SLOT || slot == IBM_SLOT || slot == LASERJET_150_SLOT ||
           slot == LASERJET_300_SLOT;
}
