// The window host: an SDL2 window showing the framebuffer at the screen's 4:3 shape, scaled
// nearest-neighbour; desktop keys and mouse as PC keyboard bytes and framebuffer pixels.
#include "platform/sdl_host.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/png_file.h"

namespace {

// Every screen mode filled a 4:3 monitor, whatever its pixel count.
constexpr double DISPLAY_ASPECT = 4.0 / 3.0;
// Shows at most this often while the program draws without waiting (hundredths of a second).
constexpr long long PRESENT_INTERVAL = 2;

// The desktop-window host: it turns desktop events into keystrokes and mouse events for the
// program, paints the framebuffer into the window, and plays a key script during the program's
// waits, on a clock in hundredths of a second since construction.
class SdlHost : public Host {
public:
    ~SdlHost() override;
    // Fills error and returns false when no usable display, window or renderer can be had.
    bool start(std::string& error);
    // The script's first waits count from the moment it is loaded.
    void load_script(std::vector<ScriptEvent> script) { player.load(std::move(script), clock_centiseconds()); }

    void open_screen(const ScreenMode& mode) override;
    void close_screen() override;
    void present() override;
    void set_title(const std::string& hull_name) override;
    void show_system_pointer(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
    long long clock_centiseconds() override;
    void wait_centiseconds(long long n) override;
    void wait_for_input() override;

protected:
    // Called after the program places the pointer itself.
    void on_mouse_placed() override;

private:
    // Handles one desktop event; true when it gave the program input.
    bool handle(const SDL_Event& e);
    // Runs the script events that are due; true when one gave input.
    bool run_due_script(bool awaiting_input);
    // Requires player.next() to be non-null.
    void run_script_event();
    SDL_Rect picture_rect() const;
    void to_frame(int wx, int wy, int& fx, int& fy) const;
    void present_if_due();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // One 0xRRGGBB value per framebuffer pixel, sized by open_screen and rewritten on each
    // present.
    std::vector<uint32_t> rgb;
    std::chrono::steady_clock::time_point start_time = std::chrono::steady_clock::now();
    // Lets the first present_if_due show at once: at clock 0 the gap is 2, which meets the
    // interval.
    long long last_present = -PRESENT_INTERVAL;
    ScriptPlayer player;
};

// Releases whichever SDL objects exist, newest first, and then shuts SDL down, even when start
// failed partway.
SdlHost::~SdlHost() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

bool SdlHost::start(std::string& error) {
    // "0" asks SDL for nearest-pixel scaling, so enlarged framebuffer pixels stay sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const std::string no_display = "navilune: no display to open a window on (";
    const std::string advice = "); run with --headless and a key script to work without one";
    // Checked before SDL_Init; setting SDL_VIDEODRIVER skips both this check and the driver check
    // below.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        error = no_display + "neither DISPLAY nor WAYLAND_DISPLAY is set" + advice;
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = no_display + SDL_GetError() + advice;
        return false;
    }
    // Without a display SDL may fall back to a driver that shows nothing; a window nobody sees
    // would wait for input forever, so only take such a driver when it was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER")) {
        error = no_display + "only the " + driver + " video driver is available" + advice;
        return false;
    }
    // The window opens at 960 by 720 (4:3). When the usable desktop area is narrower than that, or
    // less than 40 rows taller, it opens at 640 by 480 instead. A failed bounds query keeps the
    // larger size.
    int width = 960, height = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < width || usable.h < height + 40)) {
        width = 640;
        height = 480;
    }
    window = SDL_CreateWindow("Navilune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    // A null window leaves the renderer null, so one check covers both failures.
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        error = std::string("navilune: cannot open a window (") + SDL_GetError() +
                "); run with --headless and a key script to work without one";
        return false;
    }
    // Turns on SDL_TEXTINPUT events, which handle turns into printable keystrokes.
    SDL_StartTextInput();
    return true;
}

// Truncates: 1234 milliseconds after construction reads as 123.
long long SdlHost::clock_centiseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_time)
               .count() /
           10;
}

// The texture is recreated at the new mode's pixel size. RGB888 takes four bytes per pixel, which
// is why present passes width times 4 as the pitch. The closing present shows the new screen at
// once.
void SdlHost::open_screen(const ScreenMode& mode) {
    Host::open_screen(mode);
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, mode.width,
                                mode.height);
    rgb.assign(std::size_t(mode.width) * std::size_t(mode.height), 0);
    present();
}

void SdlHost::close_screen() {
    Host::close_screen();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void SdlHost::set_title(const std::string& hull_name) {
    Host::set_title(hull_name);
    SDL_SetWindowTitle(window, window_title().c_str());
}

// The largest 4:3 rectangle centred in the window.
SDL_Rect SdlHost::picture_rect() const {
    // Example: a 1000 by 600 output first gives h 750, which is too tall, so h becomes 600 and w
    // 800, and the rectangle starts at x 100, y 0. The minimum of 1 keeps the divisions in
    // to_frame away from zero.
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &ww, &wh);
    int w = ww, h = int(ww / DISPLAY_ASPECT);
    if (h > wh) {
        h = wh;
        w = int(wh * DISPLAY_ASPECT);
    }
    return {(ww - w) / 2, (wh - h) / 2, std::max(w, 1), std::max(h, 1)};
}

// Window points are first scaled to renderer pixels, then placed within picture_rect and scaled to
// the frame. With a 640-wide frame in a rectangle at x 100 and 800 wide, x 500 gives 400 * 640 /
// 800 = 320. Positions over the black bars clamp to the nearest edge pixel.
void SdlHost::to_frame(int wx, int wy, int& fx, int& fy) const {
    // Mouse events come in window points, which may differ from renderer pixels on scaled desktops.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0 && wh > 0) {
        wx = int(long(wx) * pw / ww);
        wy = int(long(wy) * ph / wh);
    }
    const SDL_Rect r = picture_rect();
    fx = std::clamp(int(long(wx - r.x) * frame.width() / r.w), 0, std::max(0, frame.width() - 1));
    fy = std::clamp(int(long(wy - r.y) * frame.height() / r.h), 0, std::max(0, frame.height() - 1));
}

void SdlHost::on_mouse_placed() {
    // The program moved the pointer: move the desktop pointer to the same framebuffer pixel.
    if (frame.width() <= 0 || frame.height() <= 0) return;
    const SDL_Rect r = picture_rect();
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    // Adding half a framebuffer pixel puts the pointer in the middle of that pixel's rectangle
    // rather than on its corner; the result is then scaled back from renderer pixels to window
    // points.
    const long px = r.x + long(pointer.x) * r.w / frame.width() + r.w / (2 * frame.width());
    const long py = r.y + long(pointer.y) * r.h / frame.height() + r.h / (2 * frame.height());
    // Warps only while the pointer is inside the window, so the desktop pointer is never pulled in
    // from elsewhere.
    if (pw > 0 && ph > 0 && (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_FOCUS))
        SDL_WarpMouseInWindow(window, int(px * ww / pw), int(py * wh / ph));
}

void SdlHost::present() {
    // Recorded first, so present_if_due measures from the start of this present.
    last_present = clock_centiseconds();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Before any screen is open, nothing is copied and the window is only cleared to black.
    if (texture && !frame.pixels.empty()) {
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
            const Rgb& c = frame.palette[frame.pixels[i]];
            rgb[i] = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
        SDL_UpdateTexture(texture, nullptr, rgb.data(), frame.width() * 4);
        const SDL_Rect r = picture_rect();
        SDL_RenderCopy(renderer, texture, nullptr, &r);
    }
    SDL_RenderPresent(renderer);
}

void SdlHost::present_if_due() {
    // Keeps a program that draws without waiting from presenting more than once every two
    // hundredths.
    if (clock_centiseconds() - last_present >= PRESENT_INTERVAL) present();
}

bool SdlHost::handle(const SDL_Event& e) {
    switch (e.type) {
    // Closing is only requested and never counts as input.
    case SDL_QUIT: request_close(); return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) request_close();
        // Any window event, such as a resize or an exposure, redraws, so the picture follows the
        // new size.
        present();
        return false;
    case SDL_TEXTINPUT: {
        // While Alt is held, the key-down event already sends the extended key, so text from the
        // same press is dropped.
        if (SDL_GetModState() & KMOD_ALT) return false;  // Alt-letters come as extended keys
        bool typed = false;
        for (const char* p = e.text.text; *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            // Only printable ASCII is typed, one keystroke per character; other text bytes are
            // dropped.
            if (c >= 32 && c < 127) {
                type_keys({c});
                typed = true;
            }
        }
        return typed;
    }
    case SDL_KEYDOWN: {
        const Uint16 mod = e.key.keysym.mod;
        const std::vector<int> bytes =
            pc_key_bytes(e.key.keysym.sym, mod & KMOD_SHIFT, mod & KMOD_CTRL, mod & KMOD_ALT);
        type_keys(bytes);
        // Counts as input only when the key produced bytes.
        return !bytes.empty();
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int wx = 0, wy = 0;
        // Reads the current pointer state rather than the event's fields, so every mouse event
        // reports the present position and every held button.
        const Uint32 state = SDL_GetMouseState(&wx, &wy);
        int fx = 0, fy = 0;
        to_frame(wx, wy, fx, fy);
        int buttons = 0;
        if (state & SDL_BUTTON_LMASK) buttons |= LEFT_BUTTON;
        if (state & SDL_BUTTON_RMASK) buttons |= RIGHT_BUTTON;
        if (state & SDL_BUTTON_MMASK) buttons |= MIDDLE_BUTTON;
        mouse_event(fx, fy, buttons);
        return true;
    }
    default: return false;
    }
}

// Move keeps the held buttons, Press adds its button and Release clears it, so Press, then Moves,
// then Release make a drag. A failed snapshot is logged, and the script goes on.
void SdlHost::run_script_event() {
    const ScriptEvent& e = *player.next();
    switch (e.kind) {
    case ScriptEvent::KEYS: type_keys(e.bytes); break;
    case ScriptEvent::MOVE: mouse_event(e.x, e.y, pointer.buttons); break;
    case ScriptEvent::PRESS: mouse_event(e.x, e.y, pointer.buttons | e.button); break;
    case ScriptEvent::RELEASE: mouse_event(e.x, e.y, pointer.buttons & ~e.button); break;
    case ScriptEvent::SNAP: {
        const std::string problem = write_snapshot(frame, e.name);
        if (!problem.empty()) SDL_Log("{Snap %s}: %s", e.name.c_str(), problem.c_str());
        break;
    }
    case ScriptEvent::WAIT: break;
    }
    // Popped with the time after the event ran, so the next wait counts from here.
    player.pop(clock_centiseconds());
}

// Plays due events in order and stops after the first input event, so each call gives the program
// at most one input. An input event that no wait precedes is held back until the program waits for
// input; a timed one, and every snapshot, runs as soon as it is due. Example: "{Snap a}x" while
// awaiting input writes a, then types x and returns true.
bool SdlHost::run_due_script(bool awaiting_input) {
    while (const ScriptEvent* e = player.next()) {
        if (e->is_input() && !player.next_is_timed() && !awaiting_input) return false;
        if (player.due_time() > clock_centiseconds()) return false;
        const bool input = e->is_input();
        run_script_event();
        if (input) return true;
    }
    return false;
}

void SdlHost::wait_centiseconds(long long n) {
    // With n at zero or below, the loop still polls events and runs the due script once before
    // breaking.
    const long long target = clock_centiseconds() + n;
    SDL_Event e;
    while (!input_pending()) {
        while (SDL_PollEvent(&e)) handle(e);
        // Passing false lets only timed input events and non-input events through during a timed
        // wait.
        run_due_script(false);
        if (input_pending()) break;
        const long long now = clock_centiseconds();
        if (now >= target) break;
        present_if_due();
        // Sleeps at most 2 hundredths (20 milliseconds), or until an event arrives without
        // removing it, so the script and the display are checked often.
        SDL_WaitEventTimeout(nullptr, int(std::min<long long>(target - now, 2) * 10));
    }
    present_if_due();
}

void SdlHost::wait_for_input() {
    // Shows what the program drew before the wait begins.
    present();
    SDL_Event e;
    for (;;) {
        if (run_due_script(true)) return;
        int timeout = 100;
        if (const ScriptEvent* next = player.next(); next)
            timeout = int(std::clamp<long long>((player.due_time() - clock_centiseconds()) * 10, 0, 100));
        if (SDL_WaitEventTimeout(&e, timeout)) {
            bool input = handle(e);
            while (SDL_PollEvent(&e)) input = handle(e) || input;
            if (input) {
                present();
                return;
            }
        }
    }
}

}  // namespace

// Returns null with error filled when the window cannot open; the script is loaded only after a
// successful start.
std::unique_ptr<Host> make_sdl_host(std::vector<ScriptEvent> script, std::string& error) {
    auto sdl = std::make_unique<SdlHost>();
    if (!sdl->start(error)) return nullptr;
    sdl->load_script(std::move(script));
    return sdl;
}
