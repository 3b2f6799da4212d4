// Reading the configuration file: its items in order, the item count, range checks and defaults.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "core/config_file.h"
#include "core/number_scanner.h"
#include "core/whole_file.h"

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The configuration text read item by item, the way the file is laid out: numbers and words
// separated by white space, and the Run programs' name and command lines taken whole.
class ConfigReader {
public:
    explicit ConfigReader(std::string_view text) : text_(text) {}

    bool integer(int& value, int width = 0) {
        NumberScanner scan(text_.substr(pos_));
        const ScanResult r = scan.read_int(value, width);
        pos_ += scan.position();
        return r == ScanResult::ok;
    }

    bool real(float& value) {
        NumberScanner scan(text_.substr(pos_));
        const ScanResult r = scan.read_real(value);
        pos_ += scan.position();
        return r == ScanResult::ok;
    }

    // One word; a word opening with a double quote runs to the closing quote on the same line.
    bool word(std::string& value) {
        while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) return false;
        if (text_[pos_] == '"') {
            const std::size_t close = text_.find_first_of("\"\n", pos_ + 1);
            if (close == std::string_view::npos || text_[close] != '"') return false;
            value.assign(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            return true;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !is_space(text_[pos_])) ++pos_;
        value.assign(text_.substr(start, pos_ - start));
        return true;
    }

    // The next line whole, cut to max characters, without its line end; false at the end of text.
    bool line(std::string& value, std::size_t max) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
        if (end == std::string_view::npos) end = text_.size();
        std::string_view whole = text_.substr(pos_, end - pos_);
        if (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);
        value.assign(whole.substr(0, max));
        pos_ = next;
        return true;
    }

    // Past the end of the current line, whatever is left on it.
    void end_line() {
        const std::size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

using Item = std::function<bool()>;

// One read of several items: the first item that fails ends it. Returns the items read.
int read_items(std::initializer_list<Item> items) {
    int n = 0;
    for (const Item& item : items) {
        if (!item()) break;
        ++n;
    }
    return n;
}

// An integer item stored only when it lies in [low, high].
Item int_in(ConfigReader& in, int16_t& target, int low, int high, int width = 0) {
    return [&in, &target, low, high, width] {
        int v = 0;
        if (!in.integer(v, width) || v < low || v > high) return false;
        target = int16_t(v);
        return true;
    };
}

// A real item stored only when above low (reals are finite once read).
Item real_above(ConfigReader& in, float& target, float low) {
    return [&in, &target, low] {
        float v = 0.0f;
        if (!in.real(v) || !(v > low)) return false;
        target = v;
        return true;
    };
}

Item real_any(ConfigReader& in, float& target) {
    return [&in, &target] { return in.real(target); };
}

Item word_into(ConfigReader& in, std::string& target) {
    return [&in, &target] { return in.word(target); };
}

constexpr int INT16_LOW = std::numeric_limits<int16_t>::min();
constexpr int INT16_HIGH = std::numeric_limits<int16_t>::max();

// The palette entries the file holds, in file order.
constexpr int FILE_COLOUR_ENTRIES[10] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12};

int read_run_programs(ConfigReader& in, Settings& s, int count) {
    int n = 0;
    for (int k = 0; k < count; ++k) {
        RunProgram p;
        if (in.line(p.name, RUN_NAME_LENGTH)) ++n;
        if (in.line(p.command, RUN_COMMAND_LENGTH)) ++n;
        n += read_items({int_in(in, p.add_hull_file, INT16_LOW, INT16_HIGH),
                         int_in(in, p.reopen, INT16_LOW, INT16_HIGH)});
        in.end_line();
        s.run_programs.push_back(std::move(p));
    }
    return n;
}

}  // namespace

ConfigParse parse_configuration_text(std::string_view text, const Settings& base) {
    ConfigParse result{base, 0, false};
    Settings& s = result.values;
    s.run_programs.clear();
    ConfigReader in(text);
    int16_t ignored = 0;
    int n = 0;
    n += read_items({int_in(in, s.output_device, 10, 23, 2), word_into(in, s.output_port)});
    n += read_items({word_into(in, s.text_device)});
    n += read_items({int_in(in, s.graphics_mode, 0, 9), int_in(in, ignored, INT16_LOW, INT16_HIGH),
                     int_in(in, s.units, 0, 3)});
    n += read_items({word_into(in, s.hull_directory)});
    n += read_items({real_any(in, s.z_sign), real_any(in, s.x_direction),
                     real_above(in, s.water_specific_gravity, 0.0f)});
    n += read_items({int_in(in, s.mouse, 0, 2), real_above(in, s.mouse_speed, 0.0f),
                     int_in(in, s.drawing_right_margin, 0, INT16_HIGH)});
    n += read_items({int_in(in, s.points_between_sections, 0, 7), int_in(in, s.points_between_lines, 0, 40)});
    for (int entry : FILE_COLOUR_ENTRIES) n += read_items({int_in(in, s.colours[entry], 0, 63)});
    n += read_items({real_above(in, s.page_width, 0.0f), int_in(in, s.page_unit, 0, 1),
                     real_above(in, s.x_stretch, 0.0f), real_above(in, s.y_stretch, 0.0f)});
    n += read_items({int_in(in, s.font_size, 1, INT16_HIGH)});
    int16_t programs = 0;
    const int count_read = read_items({int_in(in, programs, INT16_LOW, INT16_HIGH)});
    n += count_read;
    result.items_read = n;
    if (count_read == 0 || programs < 0 || programs > MAX_RUN_PROGRAMS) return result;
    in.end_line();
    n += read_run_programs(in, s, programs);
    result.items_read = n;
    result.accepted = n == CONFIG_BASE_ITEMS + RUN_PROGRAM_ITEMS * programs;
    return result;
}

namespace {

// What a missing or rejected file leaves: the defaults, with the colours and font size given.
void set_config_defaults(Settings& s) {
    const Settings d;
    s.output_port = d.output_port;
    s.output_device = d.output_device;
    s.graphics_mode = d.graphics_mode;
    s.mouse = d.mouse;
    s.mouse_speed = d.mouse_speed;
    s.units = d.units;
    s.hull_directory.clear();
    s.z_sign = d.z_sign;
    s.x_direction = d.x_direction;
    s.water_specific_gravity = d.water_specific_gravity;
    s.x_stretch = d.x_stretch;
    s.y_stretch = d.y_stretch;
    s.page_width = d.page_width;
    s.page_unit = d.page_unit;
    s.points_between_sections = d.points_between_sections;
    s.points_between_lines = d.points_between_lines;
    s.run_programs.clear();
}

}  // namespace

bool read_configuration(const std::filesystem::path& path) {
    const std::optional<std::string> text = read_whole_file(path);
    bool accepted = false;
    if (text) {
        ConfigParse parse = parse_configuration_text(*text, settings);
        accepted = parse.accepted;
        if (accepted) {
            parse.values.palette_update_pending = settings.palette_update_pending;
            settings = std::move(parse.values);
        } else {
            settings.colours = parse.values.colours;
            settings.font_size = parse.values.font_size;
        }
    }
    if (!accepted) set_config_defaults(settings);
    update_water_density();
    return accepted;
}
