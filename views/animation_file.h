// The animation image file: a 14-byte little-endian header and the saved screen rectangles back to
// back, read with every header field checked against the file and the screen.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <vector>

constexpr int ANIMATION_HEADER_BYTES = 14;
// The most views an animation holds: a full turn in steps of one degree.
constexpr int MAX_ANIMATION_VIEWS = 360;
constexpr std::size_t TRANSFER_CHUNK = 32000;

struct AnimationHeader {
    int16_t views = 0;
    uint32_t image_size = 0;
    uint16_t width = 0, height = 0, left = 0, top = 0;
};

std::array<uint8_t, ANIMATION_HEADER_BYTES> encode_animation_header(const AnimationHeader& h);
AnimationHeader decode_animation_header(const std::array<uint8_t, ANIMATION_HEADER_BYTES>& bytes);

// The block size save_rect gives an image of that place and size on the current screen.
uint32_t animation_image_size(int left, int width, int height);

// A header is usable when its count is within 1 .. MAX_ANIMATION_VIEWS, its rectangle lies on
// the current screen, its image size is what that rectangle saves to on this screen, and the file
// holds every image it counts.
bool animation_header_usable(const AnimationHeader& h, std::uintmax_t file_size);

// Reads an animation from a stream of known size: the header (nothing when it is not usable),
// then image k on request.
class AnimationReader {
public:
    std::optional<AnimationHeader> open(std::istream& in, std::uintmax_t file_size);
    // Image k's saved block: empty on a short read or when its own row count and byte width are
    // not the header's rectangle.
    std::vector<uint8_t> image(int k);

private:
    std::istream* in_ = nullptr;
    AnimationHeader header_;
};

// Writes the images to a temporary file beside the target; finish() puts the count of images
// written into the header and renames the temporary over the target.
class AnimationWriter {
public:
    explicit AnimationWriter(std::filesystem::path target);
    ~AnimationWriter();
    bool begin(const AnimationHeader& h);
    bool add(const std::vector<uint8_t>& image);
    // True when the file now stands under the target's name; with no image written the old file
    // is left as it was.
    bool finish();
    int written() const { return written_; }

private:
    std::filesystem::path target_, temporary_;
    std::ofstream out_;
    AnimationHeader header_;
    int written_ = 0;
};

// The 32000-byte pieces a block crosses the file in; the bytes moved.
std::size_t write_chunked(std::ostream& out, const uint8_t* data, std::size_t size);
std::size_t read_chunked(std::istream& in, uint8_t* data, std::size_t size);
