// One small page on every hard-copy device compared byte for byte with its golden file: a frame,
// a dotted and a thick line, and a label; NAVILUNE_UPDATE_GOLDEN=1 writes the files anew. (PDF
// carries its creation time and is checked through ghostscript instead.)
#include "tests/devices/hard_copy_support.h"

namespace {

class HardCopyGolden : public HardCopyTest {
protected:
    // In the page's top left corner, so that the raster pages stay small: the rows below the
    // drawing and the columns right of it are not sent.
    static void small_page() {
        const DeviceState& d = current_device;
        const float w = float(d.width), h = float(d.height);
        const float left = 0.02f * w, right = 0.3f * w, bottom = 0.7f * h, top = 0.98f * h;
        const float middle = (bottom + top) / 2.0f;
        draw_figure({{left, bottom, right, bottom}, {right, bottom, right, top}, {right, top, left, top},
                     {left, top, left, bottom}});
        d.ops.set_colour(1);  // dotted
        d.ops.pen_up();
        d.ops.draw_to(left, bottom);
        d.ops.draw_to(right, top);
        d.ops.set_colour(3);  // thick
        d.ops.pen_up();
        d.ops.draw_to(left, middle);
        d.ops.draw_to(right, middle);
        d.ops.move_to(left + 0.02f * w, bottom + 0.05f * h);
        d.ops.draw_text("Navilune 1:50");
    }
};

TEST_F(HardCopyGolden, EachDeviceWritesItsSmallPageAsBefore) {
    const char* update = std::getenv("NAVILUNE_UPDATE_GOLDEN");
    for (int slot = FIRST_PRINTER_SLOT; slot <= LAST_PRINTER_SLOT; ++slot) {
        if (slot == DXF_SLOT || slot == PDF_SLOT) continue;
        const std::string name = "small_page_" + std::to_string(slot) + hard_copy_extension(slot);
        SCOPED_TRACE(name);
        const std::string bytes = draw_on(slot, small_page);
        const fs::path golden = fs::path(NAVILUNE_FIXTURES) / "hardcopy" / name;
        if (update && std::string(update) == "1") {
            fs::create_directories(golden.parent_path());
            std::ofstream(golden, std::ios::binary) << bytes;
            continue;
        }
        ASSERT_TRUE(fs::exists(golden)) << "no golden file; NAVILUNE_UPDATE_GOLDEN=1 writes it";
        const std::string expected = read(golden);
        if (bytes != expected) {
            write(name, bytes);
            std::ofstream(golden.string() + ".out", std::ios::binary) << bytes;
            ADD_FAILURE() << name << " differs from its golden file; see " << golden.string() << ".out";
        }
    }
}

}  // namespace
