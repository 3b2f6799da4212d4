// The hard-copy device question of begin_output: the output port or file and the device.
#include "ui/hard_copy_device_dialog.h"

#include <algorithm>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "ui/command_ui.h"
#include "ui/conf_commands.h"
#include "ui/trimmed_text.h"

const DialogBox& hard_copy_device_dialog() {
    // The lambda runs once: the device names from OUTPUT_DEVICE_OPTIONS follow the fixed texts,
    // and the box ends with an empty text like the other boxes.
    static const DialogBox box = [] {
        DialogBox b{{"2505", "  Graphics output to:  ", "[                      ]", "Select a graphics", "device from the",
                     "menu at right"}};
        for (const char* option : OUTPUT_DEVICE_OPTIONS) b.texts.emplace_back(option);
        b.texts.emplace_back("");
        return b;
    }();
    return box;
}

int ask_hard_copy_device() {
    std::string port = settings.output_port;
    // The setting holds a slot that is NO_OUTPUT_SLOT higher than the option's index; a stored
    // value outside the list is clamped to its first or last option.
    int16_t device = int16_t(std::clamp(settings.output_device - NO_OUTPUT_SLOT, 0, OUTPUT_DEVICE_COUNT - 1));
    const DialogField fields[] = {text_field(port), option_field(device)};
    if (ui_dialog(hard_copy_device_dialog(), fields) != 1) return 0;
    // A blank port keeps the previous one; otherwise the port is stored without surrounding
    // blanks.
    if (!trimmed(port).empty()) settings.output_port = trimmed(port);
    settings.output_device = int16_t(NO_OUTPUT_SLOT + std::clamp<int>(device, 0, OUTPUT_DEVICE_COUNT - 1));
    // Option 0 maps back to NO_OUTPUT_SLOT, which is reported as 0, the same as a cancel.
    return settings.output_device == NO_OUTPUT_SLOT ? 0 : settings.output_device;
}
