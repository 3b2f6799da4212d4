// The host layer's interface: the screen's indexed framebuffer, palette and text grid, key and
// mouse input, the clock, and the window; the only seam between the program and the machine.
//
// Nothing here includes SDL or operating-system headers. The base Host is a quiet machine (no
// input, a virtual clock that advances as the program waits); the backends in platform/ derive
// from it: sdl_host.cpp (a window) and headless_host.cpp (key scripts and snapshots).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A screen mode as the host needs it: its size, its text cells and how many colours it shows.
struct ScreenMode {
    int width = 0, height = 0;
    int cell_width = 8, cell_height = 16;
    int colours = 16;  // 2, 16 or 256
};

// One screen: 8-bit indexed pixels, the palette that colours them, and the characters that text
// output left in each cell (blank where none), so that tests and scripts can read the screen.
struct Framebuffer {
    ScreenMode mode;
    std::vector<uint8_t> pixels;  // row-major, width * height
    std::array<Rgb, 256> palette{};
    int text_columns = 0, text_rows = 0;
    std::vector<char> text;  // text_columns * text_rows

    int width() const { return mode.width; }
    int height() const { return mode.height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mode.width && y < mode.height; }
    uint8_t& pixel(int x, int y) { return pixels[std::size_t(y) * std::size_t(mode.width) + std::size_t(x)]; }
    uint8_t pixel(int x, int y) const { return pixels[std::size_t(y) * std::size_t(mode.width) + std::size_t(x)]; }

    bool has_cell(int column, int row) const {
        return column >= 0 && row >= 0 && column < text_columns && row < text_rows;
    }
    char& cell(int column, int row) { return text[std::size_t(row) * std::size_t(text_columns) + std::size_t(column)]; }
    char cell(int column, int row) const {
        return text[std::size_t(row) * std::size_t(text_columns) + std::size_t(column)];
    }
    // One text row with its trailing blanks removed.
    std::string text_line(int row) const {
        std::string line(text.begin() + std::ptrdiff_t(row) * text_columns,
                         text.begin() + std::ptrdiff_t(row + 1) * text_columns);
        line.erase(line.find_last_not_of(' ') + 1);
        return line;
    }
    // The whole grid, one line per text row, each ended by a newline.
    std::string text_grid() const {
        std::string all;
        for (int r = 0; r < text_rows; ++r) all += text_line(r) + "\n";
        return all;
    }

    void reset(const ScreenMode& m) {
        mode = m;
        pixels.assign(std::size_t(std::max(0, m.width)) * std::size_t(std::max(0, m.height)), 0);
        text_columns = m.cell_width > 0 ? m.width / m.cell_width : 0;
        text_rows = m.cell_height > 0 ? m.height / m.cell_height : 0;
        text.assign(std::size_t(text_columns) * std::size_t(text_rows), ' ');
    }
};

// Mouse buttons as the driver reports them.
constexpr int LEFT_BUTTON = 1, RIGHT_BUTTON = 2, MIDDLE_BUTTON = 4;

struct MouseReading {
    int x = 0, y = 0;  // framebuffer pixels
    int buttons = 0;
};

// Thrown through the program to end it: the key script ran out, or the window was closed with
// no close hook installed. main() catches it, says `message` on standard error when it is not
// empty, and returns `status`.
struct HostExit {
    int status = 0;
    std::string message;
};

class Host {
public:
    virtual ~Host() = default;

    Framebuffer frame;

    // Enter a screen mode: a cleared framebuffer of its size, its text grid blank, the mode's
    // power-on palette.
    virtual void open_screen(const ScreenMode& mode) {
        frame.reset(mode);
        set_default_palette();
        screen_open = true;
    }
    // Leave the graphics screen (the program is ending or handing the screen to another program).
    virtual void close_screen() { screen_open = false; }
    bool is_screen_open() const { return screen_open; }
    // Show the framebuffer now (backends also show it whenever the program waits).
    virtual void present() {}
    // The window title becomes "Navilune - " and the hull name.
    virtual void set_title(const std::string& hull_name) { title = "Navilune - " + hull_name; }
    const std::string& window_title() const { return title; }

    // Keys, one byte at a time as a PC keyboard gives them: an ASCII code, or 0 followed by the
    // scan code of an extended key. Bytes arrive only while the program waits (below).
    bool key_pending() const { return !keys.empty(); }
    // The next byte; waits for input when none is pending.
    int take_key_byte() {
        while (keys.empty()) wait_for_input();
        const int k = keys.front();
        keys.erase(keys.begin());
        return k;
    }
    // Puts key bytes into the keyboard buffer (the backends' own input goes this way too).
    void type_keys(const std::vector<int>& bytes) { keys.insert(keys.end(), bytes.begin(), bytes.end()); }

    // The mouse, in framebuffer pixels, kept inside the range the program set.
    virtual bool mouse_available() const { return true; }
    MouseReading mouse() const { return pointer; }
    void place_mouse(int x, int y) {
        pointer.x = std::clamp(x, range_x0, std::max(range_x0, range_x1));
        pointer.y = std::clamp(y, range_y0, std::max(range_y0, range_y1));
        on_mouse_placed();
    }
    void set_mouse_range(int x0, int x1, int y0, int y1) {
        range_x0 = x0;
        range_x1 = x1;
        range_y0 = y0;
        range_y1 = y1;
        place_mouse(pointer.x, pointer.y);
    }
    // Whether the desktop's own pointer shows over the window (the program draws its own).
    virtual void show_system_pointer(bool) {}

    // The monotonic clock in hundredths of a second.
    virtual long long clock_centiseconds() { return virtual_clock; }
    // Lets n hundredths pass, returning early as soon as input is pending.
    virtual void wait_centiseconds(long long n) {
        if (n > 0 && !input_pending()) virtual_clock += n;
    }
    // Waits until input arrives: a key, or a move or button of the mouse. The quiet host has none
    // to give.
    virtual void wait_for_input() { throw HostExit{2, "navilune: waiting for input that cannot come"}; }
    // A key in the buffer or a mouse button held down: what ends a timed wait early.
    bool input_pending() const { return key_pending() || pointer.buttons != 0; }

    // What closing the window does; without a hook the program ends with status 0.
    std::function<void()> close_hook;
    void request_close() {
        if (close_hook)
            close_hook();
        else
            throw HostExit{0, ""};
    }

protected:
    virtual void on_mouse_placed() {}
    void set_default_palette();
    void mouse_event(int x, int y, int buttons) {
        pointer.x = std::clamp(x, range_x0, std::max(range_x0, range_x1));
        pointer.y = std::clamp(y, range_y0, std::max(range_y0, range_y1));
        pointer.buttons = buttons;
    }

    std::vector<int> keys;
    MouseReading pointer;
    int range_x0 = 0, range_x1 = 1 << 20, range_y0 = 0, range_y1 = 1 << 20;
    long long virtual_clock = 0;
    bool screen_open = false;
    std::string title = "Navilune";
};

// The EGA colour number c (bits blue, green, red, then secondary blue, green, red) as the six-bit
// DAC levels: none 00h, primary 2Ah, secondary 15h, both 3Fh.
constexpr std::array<uint8_t, 3> ega_dac_levels(int c) {
    auto level = [c](int primary_bit, int secondary_bit) {
        return uint8_t(((c >> primary_bit) & 1 ? 0x2A : 0) + ((c >> secondary_bit) & 1 ? 0x15 : 0));
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}

// A six-bit DAC level as an eight-bit display level (3Fh is full brightness).
constexpr uint8_t dac_to_display(uint8_t level) { return uint8_t((int(level) * 255 + 31) / 63); }

constexpr Rgb ega_colour_rgb(int c) {
    const auto l = ega_dac_levels(c);
    return {dac_to_display(l[0]), dac_to_display(l[1]), dac_to_display(l[2])};
}

// The palette a mode starts with: white on black for two colours; the sixteen standard colours,
// then a grey ramp, for the others.
inline void Host::set_default_palette() {
    frame.palette.fill(Rgb{});
    if (frame.mode.colours <= 2) {
        frame.palette[1] = {255, 255, 255};
        return;
    }
    static constexpr int standard[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < 16; ++i) frame.palette[std::size_t(i)] = ega_colour_rgb(standard[i]);
    if (frame.mode.colours > 16)
        for (int i = 0; i < 16; ++i) {
            const uint8_t v = uint8_t((i * 255 + 7) / 15);
            frame.palette[std::size_t(16 + i)] = {v, v, v};
        }
}

namespace host_detail {
inline Host*& installed() {
    static Host* h = nullptr;
    return h;
}
}  // namespace host_detail

// The host the program runs on: the one installed, or a quiet one.
inline Host& host() {
    static Host quiet;
    Host* h = host_detail::installed();
    return h ? *h : quiet;
}
// Installs a host (nullptr returns to the quiet one); the caller keeps it alive.
inline void install_host(Host* h) { host_detail::installed() = h; }
