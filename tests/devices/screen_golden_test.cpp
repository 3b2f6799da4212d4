// Golden test patterns, one per screen family: lines of every pen style in all eight octants and
// by XOR, the whole stroke font and bitmap font, the role palette, a rectangle saved and put back
// elsewhere, and the mouse pointer.
#include <cmath>
#include <string>

#include "devices/golden.h"
#include "devices/raster.h"
#include "devices/screen_fixture.h"
#include "devices/screen_rects.h"
#include "ui/mouse.h"
#include "ui/text_output.h"

namespace {

class ScreenPattern : public ScreenTest {
protected:
    void star(int cx, int cy, int radius) {
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.14159265358979 / 8.0;
            draw_line(cx, cy, cx + int(std::lround(radius * std::cos(a))), cy - int(std::lround(radius * std::sin(a))));
        }
    }
    void draw_pattern() {
        // The bitmap font, 19 characters a row, in the menu column.
        for (int c = 32; c < 127; ++c) draw_cell_character((c - 32) % 19, 2 + (c - 32) / 19, char(c), TEXT_COLOUR);
        text_at(0, 8, "&Hot letter");
        text_inverted(0, 9, "Inverted line  ");
        // The role colours (pen styles on two-colour screens), one swatch each.
        for (int role = 0; role < 13; ++role) {
            current_device.ops.set_colour(role);
            for (int y = 200; y < 212; ++y) draw_span(4 + role * 12, 13 + role * 12, y);
        }
        set_viewport(true);
        // Stars in each pen style, then one drawn twice by XOR over a block (it must vanish) and
        // one drawn once.
        current_device.ops.set_colour(3);
        const int styles[4] = {PEN_SOLID, PEN_DOTTED, PEN_NORMAL, PEN_THICK};
        for (int s = 0; s < 4; ++s) {
            current_device.pen_style = styles[s];
            star(230 + 120 * s, 90, 50);
        }
        current_device.pen_style = PEN_NORMAL;
        current_device.ops.set_colour(2);
        for (int y = 160; y < 240; ++y) draw_span(180, 280, y);
        current_device.ops.set_colour(4);
        current_device.xor_drawing = true;
        star(230, 200, 45);
        star(230, 200, 45);
        star(350, 200, 45);
        current_device.xor_drawing = false;
        // The stroke font, 48 characters a line, through the view transform (one world unit a
        // device unit).
        set_horizontal_range(0.0f, view_settings.area_width);
        set_vertical_range(0.0f, view_settings.area_height);
        current_device.ops.set_colour(1);
        const std::string all = [] {
            std::string s;
            for (int c = 32; c < 127; ++c) s += char(c);
            return s;
        }();
        for (int line = 0; line < 2; ++line) {
            current_device.ops.move_to(10.0f, 190.0f - 24.0f * line);
            current_device.ops.draw_text(all.substr(std::size_t(line) * 48, 48));
        }
        current_device.ops.move_to(10.0f, 130.0f);
        current_device.ops.draw_text("Displacement 12.345 t  LCB 4.56 m");
        set_viewport(false);
        // The block of the first two stars, saved and put back lower right.
        const SavedRect saved = save_rect(176, 36, 420, 144);
        restore_rect_at(saved, 400, 350);
        // The pointer.
        settings.mouse = 1;
        mouse_init();
        mouse_place(90, 300);
        show_pointer();
    }
};

TEST_F(ScreenPattern, TwoColourMcga) {
    open(4);
    clear_drawing_area();
    draw_pattern();
    expect_golden(frame(), "pattern_2_colour");
}

TEST_F(ScreenPattern, SixteenColourVga) {
    open(7);
    clear_drawing_area();
    draw_pattern();
    expect_golden(frame(), "pattern_16_colour");
}

TEST_F(ScreenPattern, TwoHundredFiftySixColourVga) {
    open(9);
    clear_drawing_area();
    draw_pattern();
    expect_golden(frame(), "pattern_256_colour");
}

}  // namespace
