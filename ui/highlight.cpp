// Highlighted menu lines: inverse video on two-colour screens, the menu-bar colour on the others.
#include "ui/highlight.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "platform/host.h"
#include "ui/mouse.h"
#include "ui/text_output.h"

// On colour screens the text is drawn normally, then each pixel of its cells is swapped:
// background pixels (0) take the HIGHLIGHT_ROLE colour and all others become 0, so the letters
// come out dark on the menu-bar colour.
void show_highlighted(int column, int line, std::string_view text) {
    const DeviceState& d = current_device;
    if (d.monochrome) {
        text_inverted(column, line, text);
        return;
    }
    push_pointer_hidden();
    text_at(column, line, text);
    Framebuffer& f = host().frame;
    const int n = shown_length(text);
    // The box is clamped to the framebuffer, so text running past an edge writes no pixels outside
    // it; shown_length sets its width. With column 2, 8-pixel cells and 5 shown characters, x runs
    // from 16 to 55.
    const int left = std::max(0, column * d.cell_width), top = std::max(0, line * d.cell_height);
    const int right = std::min(f.width(), (column + n) * d.cell_width);
    const int bottom = std::min(f.height(), (line + 1) * d.cell_height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) f.pixel(x, y) = f.pixel(x, y) == 0 ? uint8_t(HIGHLIGHT_ROLE) : uint8_t(0);
    pop_pointer();
}

void show_plain(int column, int line, std::string_view text) { text_at(column, line, text); }
