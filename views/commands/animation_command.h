// View > Animated image: perspective views rendered while the azimuth, heel or pitch steps, kept
// in memory or in a file, and played back with the left and right keys.
#pragma once

#include <cstdint>

#include "ui/dialog_definition.h"

struct AnimationSettings {
    int16_t views = 8;
    float start_angle = 0.0f;
    float increment = 1.0f;
    int16_t storage = 0;    // 0 memory, 1 file
    int16_t parameter = 0;  // 0 azimuth, 1 heel, 2 pitch
    int16_t gif = 0;        // also write an animated GIF
};

extern AnimationSettings animation_settings;
void reset_animation_settings();

const DialogBox& animation_dialog();
DialogBox animation_file_dialog();
DialogBox animation_reuse_question();

inline constexpr const char* ANIMATION_VIEWS_MESSAGE = "NUMBER OF VIEWS MUST BE 1 TO 360";
inline constexpr const char* ANIMATION_FORMAT_MESSAGE = "CAN NOT USE THIS FILE: INCORRECT FORMAT";
inline constexpr const char* ANIMATION_MEMORY_MESSAGE = "Insufficient memory to manage the requested images";
inline constexpr const char* ANIMATION_WRITE_MESSAGE = "CAN NOT WRITE TO THIS FILE";
inline constexpr const char* ANIMATION_READ_MESSAGE = "CAN NOT READ THIS RECORD";
inline constexpr const char* ANIMATION_GIF_MESSAGE = "CAN NOT WRITE THE ANIMATED GIF";

void view_animated_image();
