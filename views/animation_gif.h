// The animation as an animated GIF that any picture viewer plays: one frame per rendered view,
// looping, written through a temporary file.
#pragma once

#include <filesystem>
#include <memory>

#include "devices/frame_capture.h"

class AnimatedGif {
public:
    explicit AnimatedGif(std::filesystem::path target);
    ~AnimatedGif();
    // Each frame in the first frame's size, with its own palette; a tenth of a second each.
    bool add(const FrameCapture& frame);
    // The file under its name when at least one frame was written.
    bool finish();
    int frames() const { return frames_; }

private:
    struct File;
    std::filesystem::path target_, temporary_;
    std::unique_ptr<File> file_;
    int frames_ = 0;
    bool failed_ = false;
};
