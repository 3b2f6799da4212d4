// The animated image: the dialog, the fit pass over all views, the render pass into memory blocks
// or a file (and the GIF), and the playback under the left and right keys.
#include "views/commands/animation_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "core/far_memory.h"
#include "core/hull.h"
#include "devices/frame_capture.h"
#include "devices/graphics_device.h"
#include "devices/raster.h"
#include "devices/screen_rects.h"
#include "devices/shade_levels.h"
#include "geometry/degrees.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/output_file.h"
#include "views/animation_file.h"
#include "views/animation_gif.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/shading_settings.h"
#include "views/view_fit.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace fs = std::filesystem;

// Kept between runs of the command; ask edits a copy in the dialog and stores it back only when
// the dialog is confirmed.
AnimationSettings animation_settings;

void reset_animation_settings() { animation_settings = AnimationSettings{}; }

// The fields follow the order of the DialogField array in ask: views, start angle, increment, the
// GIF flag, then one option group for storage (memory or file) and one for the parameter (azimuth,
// heel or pitch).
const DialogBox& animation_dialog() {
    static const DialogBox box{{"0112",
                                "PARAMETER TO ANIMATE ..",
                                "&No. of views       [     ]",
                                "&Start angle        [        ]",
                                "&Increment          [        ]",
                                "animated &GIF (Y/N)       [ ]",
                                "use &Memory",
                                "use &File",
                                " ",
                                "&Azimuth",
                                "&Heel",
                                "&Pitch",
                                ""}};
    return box;
}

DialogBox animation_file_dialog() { return {{"0115", "Enter save file name", "[                              ]", ""}}; }

DialogBox animation_reuse_question() { return {{"0216", "File already exists. Use", "its data?  (Y/N)", ""}}; }

namespace {

// Gives the name offered for the animation file; ANIMATION_GIF is used only in memory mode to name
// the GIF.
const OutputFileKind ANIMATION_FILE{"Enter save file name", "_animation", ".ani"};
const OutputFileKind ANIMATION_GIF{"", "_animation", ".gif"};

// Azimuth, heel and pitch of one view: the start values stepped by the increments.
struct Angles {
    // Index 0 is the azimuth, 1 the heel and 2 the pitch; ask gives a step only to the chosen
    // parameter, so the other two stay at their start values.
    std::array<float, 3> start{}, step{};
    std::array<float, 3> at(int view) const {
        // For example, a start of 10 with a step of 5 gives 25 for view 3.
        return {start[0] + float(view) * step[0], start[1] + float(view) * step[1], start[2] + float(view) * step[2]};
    }
};

// Sets the three angles on the shared view and float state together with the sine and cosine of
// the heel and the tangent of the pitch (in radians) that the drawing reads from there.
void apply_angles(const std::array<float, 3>& a) {
    view_settings.azimuth = a[0];
    FloatCondition& f = float_condition;
    f.heel = a[1];
    f.sin_heel = float(degree_sine(a[1]));
    f.cos_heel = float(degree_cosine(a[1]));
    f.pitch = a[2];
    f.tan_pitch = float(std::tan(a[2] * DEGREES_TO_RADIANS));
}

// The azimuth, heel and pitch as they were before the animation, put back when it ends.
class AngleGuard {
public:
    // Copies the whole FloatCondition, so the derived heel and pitch values that apply_angles
    // overwrites come back as well.
    AngleGuard() : azimuth_(view_settings.azimuth), condition_(float_condition) {}
    ~AngleGuard() {
        view_settings.azimuth = azimuth_;
        float_condition = condition_;
    }

private:
    float azimuth_;
    FloatCondition condition_;
};

struct ImageRect {
    int left = 0, top = 0, width = 0, height = 0;
    // Right and bottom are inclusive: left 10 with width 5 gives right 14.
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
};

ImageRect drawing_area_rect() {
    const DeviceState& d = current_device;
    // One pixel inside the area's border on each side: area_left 0 and area_right 639 give left 1
    // and width 638, so right() is 638.
    return {d.area_left + 1, d.area_top + 1, d.area_right - d.area_left - 1, d.area_bottom - d.area_top - 1};
}

long free_memory() {
    const MemoryUsage m = memory_usage();
    // Clamped to zero when the bytes in use have already passed the budget.
    return m.budget > m.bytes_in_use ? long(m.budget - m.bytes_in_use) : 0L;
}

// The union of every view's fitted window.
ViewWindow common_window(const Angles& angles, int views, float m) {
    // Starts inverted so that the first view's window replaces it; ask always asks for at least
    // one view, so the loop runs.
    ViewWindow all{1.0e30f, -1.0e30f, 1.0e30f, -1.0e30f};
    for (int i = 0; i < views; ++i) {
        apply_angles(angles.at(i));
        const ViewWindow w = perspective_window(hull_extents(), m);
        all.x_min = std::min(all.x_min, w.x_min);
        all.x_max = std::max(all.x_max, w.x_max);
        all.y_min = std::min(all.y_min, w.y_min);
        all.y_max = std::max(all.y_max, w.y_max);
    }
    return all;
}

// The union's window grown to 1/a of its area, in the area's proportions and never smaller than
// the union itself.
ViewWindow scaled_window(const ViewWindow& u, float a, float m) {
    const float across = u.x_max - u.x_min, up = u.y_max - u.y_min;
    // Solves w·h = across·up/a with w = m·h: across 10, up 5, a 0.5 and m 2 give h = √50 ≈ 7.07
    // and w ≈ 14.14, an area of 100, which is 50 divided by 0.5.
    float h = float(std::sqrt(double(across) * up / (double(a) * m))), w = m * h;
    // The height is raised to cover the union first; if the width is then raised, h only grows, so
    // it still covers the union's height.
    if (h < up) h = up, w = m * h;
    if (w < across) w = across, h = w / m;
    const float cx = (u.x_min + u.x_max) / 2.0f, cy = (u.y_min + u.y_max) / 2.0f;
    return {cx - w / 2.0f, cx + w / 2.0f, cy - h / 2.0f, cy + h / 2.0f};
}

// Where the union lies on the screen in the window, a pixel wider on each side, inside the area.
ImageRect union_on_screen(const ViewWindow& u, const ViewWindow& window) {
    // Sets up a viewport on the window just long enough to map the union's corners to pixels; the
    // union's high y gives the top row, and the low y the bottom row.
    set_perspective(false);
    set_horizontal_range(window.x_min, window.x_max);
    set_vertical_range(window.y_min, window.y_max);
    set_viewport(true);
    const DevicePoint low = world_to_device(u.x_min, u.y_min), high = world_to_device(u.x_max, u.y_max);
    const ImageRect area = drawing_area_rect();
    const int left = std::max(area.left, device_column(low.u) - 1);
    const int right = std::min(area.right(), device_column(high.u) + 1);
    const int top = std::max(area.top, device_row(high.v) - 1);
    const int bottom = std::min(area.bottom(), device_row(low.v) + 1);
    set_viewport(false);
    // Falls back to the whole drawing area when the clamped rectangle comes out empty.
    if (right < left || bottom < top) return area;
    return {left, top, right - left + 1, bottom - top + 1};
}

void draw_view(const std::array<float, 3>& angles, const ViewWindow& window) {
    apply_angles(angles);
    set_lines_to_draw();
    const SectionSpan span = sections_in_front(angles[0], view_settings.eye_z);
    // The area is cleared before the check, so a view with no sections in front still leaves a
    // blank image to store.
    clear_drawing_area();
    if (span.first < 0) return;
    ViewSettings& vs = view_settings;
    // The elevation is not one of the stepped angles, so its sine and cosine are worked out again
    // from the setting for each view.
    vs.sin_elevation = float(degree_sine(vs.elevation));
    vs.cos_elevation = float(degree_cosine(vs.elevation));
    PerspectiveRequest r;
    r.window = {window.x_min, window.x_max, window.y_min, window.y_max};
    r.first_section = span.first;
    r.last_section = span.last;
    r.line_count = drawing.line_count;
    r.side_from = view_options.side_from;
    r.side_to = view_options.side_to;
    r.heel = angles[1];
    r.pitch = angles[2];
    r.azimuth = angles[0];
    r.waterline_interval = view_options.waterline_interval;
    r.diagonal_interval = view_options.diagonal_interval;
    r.diagonal_angle = view_options.diagonal_angle;
    r.buttock_interval = view_options.buttock_interval;
    draw_perspective(r);
}

// Where the images are: memory blocks, or the animation file.
class ImageStore {
public:
    virtual ~ImageStore() = default;
    virtual int count() const = 0;
    // The block of image k; empty when it cannot be read.
    virtual std::vector<uint8_t> image(int k) = 0;
};

// Registry entries the images leave for the windows that menus and messages save the screen under.
constexpr int ENTRIES_LEFT_FREE = 8;

class MemoryImages : public ImageStore {
public:
    // Releases every block that add allocated through allocate_far.
    ~MemoryImages() override {
        for (auto& b : blocks_)
            if (b->data) release_far(b->data);
    }
    // False when memory (or a registry entry) runs short: the views rendered so far are kept.
    bool add(const std::vector<uint8_t>& block) {
        const MemoryUsage m = memory_usage();
        // Refuses before allocating when the registry is within ENTRIES_LEFT_FREE of full, or when
        // this block would take the bytes in use past the budget.
        if (m.entries >= REGISTRY_ENTRIES - ENTRIES_LEFT_FREE || m.bytes_in_use + block.size() > m.budget) return false;
        auto owner = std::make_unique<FarBlock>();
        if (!allocate_far(owner.get(), uint32_t(block.size()))) return false;
        std::copy(block.begin(), block.end(), static_cast<uint8_t*>(owner->data));
        blocks_.push_back(std::move(owner));
        return true;
    }
    int count() const override { return int(blocks_.size()); }
    // Returns a copy of the stored block; k must be below count().
    std::vector<uint8_t> image(int k) override {
        const FarBlock& b = *blocks_[std::size_t(k)];
        const auto* data = static_cast<const uint8_t*>(b.data);
        return {data, data + b.size};
    }

private:
    std::vector<std::unique_ptr<FarBlock>> blocks_;
};

class FileImages : public ImageStore {
public:
    // The stream is opened here; open() reports whether that worked and reads the header.
    FileImages(const fs::path& path, std::uintmax_t size) : in_(path, std::ios::binary), size_(size) {}
    std::optional<AnimationHeader> open() {
        if (!in_) return std::nullopt;
        // The reader checks the header against the file size; the number of views comes from the
        // header.
        header_ = reader_.open(in_, size_);
        if (header_) count_ = header_->views;
        return header_;
    }
    int count() const override { return count_; }
    std::vector<uint8_t> image(int k) override { return reader_.image(k); }
    void limit(int views) { count_ = std::min(count_, views); }

private:
    std::ifstream in_;
    std::uintmax_t size_;
    AnimationReader reader_;
    std::optional<AnimationHeader> header_;
    int count_ = 0;
};

// An empty block counts as unreadable, and restore_rect has to return 1 for the image to count as
// shown.
bool show_image(ImageStore& store, int k, const ImageRect& rect) {
    SavedRect saved;
    saved.left = rect.left;
    saved.top = rect.top;
    saved.block = store.image(k);
    return !saved.block.empty() && restore_rect(saved) == 1;
}

// Image 0, then the right key for the next and the left for the previous until Esc.
void play_back(ImageStore& store, const ImageRect& rect) {
    // In every shading mode except outline, the shade palette is prepared before any image is
    // restored.
    if (shading_settings.mode != SHADE_OUTLINE) prepare_shade_palette();
    int views = store.count(), k = 0;
    // When an image cannot be shown, the message appears and views shrinks to that index, so it
    // and every later image become unreachable: a failure at image 5 of 8 leaves images 0 to 4.
    auto show = [&](int i) {
        if (show_image(store, i, rect)) return true;
        ui_message(ANIMATION_READ_MESSAGE);
        views = i;
        return false;
    };
    // Nothing is played when the store is empty or the first image fails.
    if (views < 1 || !show(0)) return;
    for (;;) {
        const int key = get_key();
        if (key == KEY_ESCAPE || key == KEY_OUT_OF_MEMORY) return;
        // There is no wrap-around: a key that would step past either end is ignored, and so is
        // every other key.
        const int next = key == KEY_RIGHT ? k + 1 : key == KEY_LEFT ? k - 1 : k;
        if (next == k || next < 0 || next >= views) continue;
        if (show(next)) k = next;
    }
}

// What the dialog asked for, and the file it names.
struct Request {
    Angles angles;
    int views = 0;
    bool in_file = false, gif = false;
    fs::path path;
    bool play_only = false;
};

std::optional<Request> ask() {
    // The dialog edits a copy, so cancelling leaves the settings as they were; a confirmed but
    // out-of-range view count is still stored.
    AnimationSettings s = animation_settings;
    const DialogField fields[] = {integer_field(s.views), real_field(s.start_angle), real_field(s.increment),
                                  yes_no_field(s.gif),     option_field(s.storage),   option_field(s.parameter)};
    if (ui_dialog(animation_dialog(), fields) != 1) return std::nullopt;
    animation_settings = s;
    if (s.views < 1 || s.views > MAX_ANIMATION_VIEWS) {
        ui_message(ANIMATION_VIEWS_MESSAGE);
        return std::nullopt;
    }
    Request r;
    r.views = s.views;
    // Only storage 1 selects the file; any other value keeps the images in memory.
    r.in_file = s.storage == 1;
    r.gif = s.gif != 0;
    // Starts from the current azimuth, heel and pitch; only the chosen parameter gets the dialog's
    // start value and step.
    r.angles.start = {view_settings.azimuth, float_condition.heel, float_condition.pitch};
    // The clamp keeps the index inside the three angles whatever value the option holds.
    const int p = std::clamp<int>(s.parameter, 0, 2);
    r.angles.start[std::size_t(p)] = s.start_angle;
    r.angles.step[std::size_t(p)] = s.increment;
    if (!r.in_file) return r;
    std::string name = offered_output_name(ANIMATION_FILE);
    const DialogField name_field[] = {text_field(name)};
    if (ui_dialog(animation_file_dialog(), name_field) != 1) return std::nullopt;
    r.path = output_path_for_name(name, ANIMATION_FILE);
    std::error_code e;
    // An answer of Y to the question about an existing file plays it without rendering; any other
    // answer renders over it, and an error while checking counts as no file.
    if (fs::exists(r.path, e)) r.play_only = ui_dialog(animation_reuse_question()) == 1;
    return r;
}

void play_file(const Request& r) {
    std::error_code e;
    // The file size is needed by the reader to check the header.
    const std::uintmax_t size = fs::file_size(r.path, e);
    if (e) {
        ui_message("THIS FILE NOT ACCESSIBLE");
        return;
    }
    FileImages images(r.path, size);
    const std::optional<AnimationHeader> h = images.open();
    if (!h) {
        ui_message(ANIMATION_FORMAT_MESSAGE);
        return;
    }
    // Playback needs room for one image in memory, even when the images are read from the file.
    if (free_memory() < long(h->image_size)) {
        ui_message(ANIMATION_MEMORY_MESSAGE);
        return;
    }
    clear_drawing_area();
    play_back(images, {h->left, h->top, h->width, h->height});
}

// The area factor: how much of the screen one image may take for the memory left.
float area_factor(const Request& r, const ImageRect& area) {
    // In file mode the working image may take 40% of the free memory; in memory mode 60% is shared
    // among all the views. For example, free 600000, an area size of 100000 and 10 views give
    // 0.6·600000/(10·100000) = 0.36.
    long free = free_memory();
    // Shading needs working space of its own, plus 72 bytes, so that is taken off before the share
    // is worked out.
    if (shading_settings.mode != SHADE_OUTLINE) free -= shading_work_bytes(drawing.line_count) + 72;
    const double size = double(saved_rect_size(area.left, area.right(), area.height));
    const double a = r.in_file ? double(free) * 0.4 / size : double(free) * 0.6 / (double(r.views) * size);
    return float(std::min(1.0, a));
}

void render_and_play(const Request& r) {
    set_lines_to_draw();
    const float a = area_factor(r, drawing_area_rect());
    // Written as !(a > 0) so that a zero, a negative value or a NaN all stop here.
    if (!(a > 0.0f)) {
        ui_message(ANIMATION_MEMORY_MESSAGE);
        return;
    }
    const float m = area_ratio();
    // The fit pass leaves the last view's angles applied; each view in the loop sets its own
    // again, and the AngleGuard in view_animated_image restores the originals.
    const ViewWindow all = common_window(r.angles, r.views, m);
    const ViewWindow window = scaled_window(all, a, m);
    const ImageRect rect = union_on_screen(all, window);
    std::unique_ptr<AnimationWriter> writer;
    if (r.in_file) {
        writer = std::make_unique<AnimationWriter>(r.path);
        // A probe save, used only for sizes: the saved rectangle's left edge can differ from the
        // one asked for, so the header takes its left and width from the probe.
        const SavedRect probe = save_rect(rect.left, rect.top, rect.right(), rect.bottom());
        AnimationHeader h;
        h.image_size = uint32_t(probe.block.size());
        h.width = uint16_t(rect.right() - probe.left + 1);
        h.height = uint16_t(rect.height);
        h.left = uint16_t(probe.left);
        h.top = uint16_t(rect.top);
        if (!writer->begin(h)) {
            ui_message("THIS FILE NOT ACCESSIBLE");
            return;
        }
    }
    std::unique_ptr<AnimatedGif> gif;
    if (r.gif) {
        // Beside the animation file; in memory mode, beside the hull file.
        fs::path path = r.in_file ? r.path : output_path_for_name(offered_output_name(ANIMATION_GIF), ANIMATION_GIF);
        // replace_extension makes the name end in ".gif" even when it comes from the ".ani" path.
        gif = std::make_unique<AnimatedGif>(path.replace_extension(".gif"));
    }
    MemoryImages memory;
    // Records the left edge of the last saved image, which playback uses for its rectangle.
    int left = rect.left;
    for (int i = 0; i < r.views; ++i) {
        draw_view(r.angles.at(i), window);
        const SavedRect saved = save_rect(rect.left, rect.top, rect.right(), rect.bottom());
        left = saved.left;
        // A failing GIF does not stop the rendering; it is reported only after the loop, when
        // finish fails.
        if (gif) gif->add(capture_frame(saved.left, rect.top, rect.right() - saved.left + 1, rect.height));
        // A write error in file mode shows a message; a full memory store stops quietly, and the
        // views rendered so far are played.
        if (writer ? !writer->add(saved.block) : !memory.add(saved.block)) {
            if (writer) ui_message(ANIMATION_WRITE_MESSAGE);
            break;
        }
    }
    clear_drawing_area();
    if (gif && !gif->finish()) ui_message(ANIMATION_GIF_MESSAGE);
    const ImageRect shown{left, rect.top, rect.right() - left + 1, rect.height};
    if (!writer) {
        play_back(memory, shown);
        return;
    }
    // When the file cannot be completed, nothing is played; the writer is destroyed before
    // play_file opens the same path for reading.
    if (!writer->finish()) return;
    writer.reset();
    play_file(r);
}

}  // namespace

void view_animated_image() {
    // With no sections or no lines there is nothing to draw, so no dialog is shown.
    if (hull.section_count < 1 || hull.line_count < 1) return;
    const std::optional<Request> r = ask();
    if (!r) return;
    // Made only after the dialog succeeds, so the angles are restored on every later path,
    // including the early returns inside render_and_play.
    AngleGuard guard;
    if (r->play_only)
        play_file(*r);
    else
        render_and_play(*r);
    // After either path the device palette is marked stale and the drawing area is cleared.
    current_device.palette_stale = true;
    clear_drawing_area();
}
