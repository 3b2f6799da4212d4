// Fuzz target for the configuration reader: any input is read safely, every stored value is in
// range, and accepted settings that the file can hold are written and read back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/config_file.h"
#include "devices/graphics_device.h"

namespace {

void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "config_file_fuzz: %s\n--- text ---\n%s\n", what, text.c_str());
    std::abort();
}

bool in_range(const Settings& s) {
    if (s.output_device < NO_OUTPUT_SLOT || s.output_device > LAST_PRINTER_SLOT || s.graphics_mode < 0 || s.graphics_mode > 9) return false;
    if (s.units < 0 || s.units > 3 || s.mouse < 0 || s.mouse > 2 || !(s.mouse_speed > 0)) return false;
    if (s.points_between_sections < 0 || s.points_between_sections > 7) return false;
    if (s.points_between_lines < 0 || s.points_between_lines > 40) return false;
    if (!(s.water_specific_gravity > 0) || !(s.page_width > 0) || s.page_unit < 0 || s.page_unit > 1) return false;
    for (int16_t c : s.colours)
        if (c < 0 || c > 63) return false;
    return s.run_programs.size() <= std::size_t(MAX_RUN_PROGRAMS);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ConfigParse parse = parse_configuration_text(text, Settings{});
    if (!in_range(parse.values)) fail("a value out of range was stored", std::string(text));
    if (!parse.accepted) return 0;
    const std::optional<std::string> written = configuration_text(parse.values);
    if (!written) return 0;  // a value the file cannot hold exactly: such settings are not written
    const ConfigParse again = parse_configuration_text(*written, Settings{});
    if (!again.accepted) fail("the written settings do not read back", *written);
    if (configuration_text(again.values) != written) fail("the settings read back differ", *written);
    return 0;
}
