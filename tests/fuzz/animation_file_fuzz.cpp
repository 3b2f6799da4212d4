// Fuzz target for the animation file reader: any bytes either are refused at the header or give
// images whose blocks put back inside the screen, and never read past the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "devices/graphics_device.h"
#include "devices/screen_rects.h"
#include "platform/headless_host.h"
#include "views/animation_file.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "animation_file_fuzz: %s\n", what);
    std::abort();
}

// The 640 x 480 16-colour screen the images are played on, opened once.
bool screen_open() {
    static HeadlessHost host;
    static const bool open = [] {
        install_host(&host);
        return begin_output(VGA_16_SLOT) == 1;
    }();
    return open;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!screen_open()) return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    AnimationReader reader;
    const auto header = reader.open(in, size);
    if (!header) return 0;
    if (header->views < 1 || header->views > MAX_ANIMATION_VIEWS) fail("a view count outside its limit");
    if (ANIMATION_HEADER_BYTES + std::uintmax_t(header->views) * header->image_size > size)
        fail("a header promising more images than the file holds");
    for (int k = 0; k < header->views; ++k) {
        SavedRect saved;
        saved.left = header->left;
        saved.top = header->top;
        saved.block = reader.image(k);
        if (saved.block.empty()) continue;
        if (saved.block.size() != header->image_size) fail("an image of another size than the header's");
        restore_rect(saved);
    }
    return 0;
}
