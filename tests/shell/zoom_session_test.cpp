// Whole sessions through the View menu: Zoom after a view, and after commands that are no view.
#include "shell/session.h"

namespace {

class ViewSession : public Session {
protected:
    // Pixels inside the drawing area (its frame left out) that differ from the area's background.
    int drawn_pixels() const {
        const DeviceState& d = current_device;
        const Framebuffer& f = screen->frame;
        const uint8_t background = f.pixel(d.area_left + 3, d.area_bottom - 3);
        int n = 0;
        for (int y = d.area_top + 2; y < d.area_bottom - 1; ++y)
            for (int x = d.area_left + 2; x < d.area_right - 1; ++x) n += f.pixel(x, y) != background;
        return n;
    }
};

// The View menu clears the drawing area as it opens; Zoom then draws only when the last command
// chosen from a menu is a view it can enlarge. Enter takes the zoom box as it stands (and, when
// Zoom did nothing, chooses Zoom again, which again does nothing).
TEST_F(ViewSession, ZoomRedrawsOnlyAViewChosenLast) {
    fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    const struct {
        const char* script;
        bool drawn;
    } cases[] = {
        {"VT{Esc}VZ{Enter}", true},                      // the top view, enlarged
        {"VT{Esc}SI{Esc}VZ{Enter}", false},              // after Stat > Immersed areas
        {"VT{Esc}FN{Enter}{Enter}{Esc}VZ{Enter}", false},  // after File > New (the old hull let go)
        {"VT{Esc}FOtrawler{Enter}{Esc}VZ{Enter}", false},  // after File > Open
        {"VT{Esc}SI{Esc}VTZ{Enter}", true},              // a view chosen again after the plot
        {"VG{Esc}VZ{Enter}", false},                     // the general arrangement has no zoom
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(c.script, (folder / "trawler.hud").string()), 2) << c.script;
        EXPECT_TRUE(has(grid(), "view Options")) << c.script;  // the View menu is still open
        if (c.drawn) {
            EXPECT_GT(drawn_pixels(), 1000) << c.script;
        } else {
            EXPECT_EQ(drawn_pixels(), 0) << c.script;
        }
    }
}

}  // namespace
