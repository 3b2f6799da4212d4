// Writing the configuration file in its fixed layout, safely over the old one.
#include <charconv>
#include <cmath>

#include "core/config_file.h"
#include "core/safe_write.h"

namespace {

// "%.*f" in the C locale whatever the host's.
std::string fixed(float value, int decimals) {
    // When the buffer is too short, to_chars reports an error and "nan" is written instead of a
    // partial number.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed,
                                      decimals);
    if (error != std::errc()) return "nan";
    return std::string(buffer, end);
}

// "%2d"
std::string width2(int value) {
    std::string text = std::to_string(value);
    // Pads on the left to two characters: 5 gives " 5", while 12 and -3 stay as they are.
    return text.size() < 2 ? std::string(2 - text.size(), ' ') + text : text;
}

bool has_line_break(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// These are the float items the file holds; if any is infinite or not a number, no text is made.
bool finite_settings(const Settings& s) {
    for (float v : {s.z_sign, s.x_direction, s.water_specific_gravity, s.mouse_speed, s.page_width, s.x_stretch,
                    s.y_stretch})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::optional<std::string> config_word(std::string_view text) {
    // A line break would split the item over two lines and shift every item read after it.
    if (has_line_break(text)) return std::nullopt;
    // Quotes are needed for an empty text, a text starting with a quote, or one holding blanks:
    // "my hulls" becomes "\"my hulls\"", "" becomes "\"\"". The reader's quoted word ends at the
    // next quote, so such a text holding a quote cannot come back whole.
    const bool needs_quotes =
        text.empty() || text.front() == '"' || text.find_first_of(" \t\v\f") != std::string_view::npos;
    if (!needs_quotes) return std::string(text);
    if (text.find('"') != std::string_view::npos) return std::nullopt;
    return "\"" + std::string(text) + "\"";
}

std::optional<std::string> configuration_text(const Settings& s) {
    // The reader refuses a count above MAX_RUN_PROGRAMS, so such settings are never written.
    if (!finite_settings(s) || s.run_programs.size() > std::size_t(MAX_RUN_PROGRAMS)) return std::nullopt;
    const auto port = config_word(s.output_port);
    const auto text_device = config_word(s.text_device);
    const auto directory = config_word(s.hull_directory);
    if (!port || !text_device || !directory) return std::nullopt;

    std::string out;
    out += width2(s.output_device) + ' ' + *port + '\n';
    out += *text_device + '\n';
    // The second number fills the item the reader reads and ignores; it is always 0.
    out += std::to_string(s.graphics_mode) + " 0\n";
    out += std::to_string(s.units) + '\n';
    out += *directory + '\n';
    out += fixed(s.z_sign, 6) + ' ' + fixed(s.x_direction, 6) + ' ' + fixed(s.water_specific_gravity, 6) + '\n';
    out += std::to_string(s.mouse) + ' ' + fixed(s.mouse_speed, 3) + ' ' + std::to_string(s.drawing_right_margin) +
           '\n';
    out += std::to_string(s.points_between_sections) + ' ' + std::to_string(s.points_between_lines) + '\n';
    const int entries[10] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12};
    // Same palette entries, in the same order, as the reader's FILE_COLOUR_ENTRIES; both lists
    // must change together.
    for (int k = 0; k < 10; ++k) out += (k ? " " : "") + std::to_string(s.colours[entries[k]]);
    out += '\n' + fixed(s.page_width, 6) + ' ' + std::to_string(s.page_unit) + ' ' + fixed(s.x_stretch, 6) + ' ' +
           fixed(s.y_stretch, 6) + '\n';
    out += '\n' + std::to_string(s.font_size);
    // The count must end its line: the reader skips to the next line and then takes each name and
    // command as a whole line.
    out += '\n' + std::to_string(s.run_programs.size()) + '\n';
    for (const RunProgram& p : s.run_programs) {
        if (has_line_break(p.name) || has_line_break(p.command)) return std::nullopt;
        out += p.name + '\n' + p.command + '\n' + std::to_string(p.add_hull_file) + ' ' +
               std::to_string(p.reopen) + '\n';
    }
    // A file that would be refused when read back is not written at all.
    if (!parse_configuration_text(out, s).accepted) return std::nullopt;
    return out;
}

ConfigWriteResult write_configuration(const std::filesystem::path& path, ReadOnlyTarget read_only) {
    const std::optional<std::string> text = configuration_text(settings);
    if (!text) return {false, CONFIG_WRITE_ERROR};
    switch (write_file_safely(path, *text, read_only)) {
    case SafeWriteResult::ok: return {true, {}};
    // Only a file that cannot be created gives the open message; every other failure, and settings
    // that give no text, give the write message.
    case SafeWriteResult::cannot_create: return {false, CONFIG_OPEN_ERROR};
    case SafeWriteResult::cannot_write:
    case SafeWriteResult::does_not_read_back:
    case SafeWriteResult::not_a_file:
    case SafeWriteResult::read_only: break;
    }
    return {false, CONFIG_WRITE_ERROR};
}
