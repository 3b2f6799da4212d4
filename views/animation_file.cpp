// Reading and writing the animation image file.
#include "views/animation_file.h"

#include <system_error>
#include <unistd.h>

#include "devices/graphics_device.h"
#include "devices/screen_rects.h"

namespace {

void put16(uint8_t* p, uint16_t v) {
    // The low byte comes first: 0x1234 is stored as 34 12.
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t(v >> 8);
}
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

std::array<uint8_t, ANIMATION_HEADER_BYTES> encode_animation_header(const AnimationHeader& h) {
    std::array<uint8_t, ANIMATION_HEADER_BYTES> b{};
    put16(&b[0], uint16_t(h.views));
    // The 32-bit size is stored as two words, low word first: 70000 (0x11170) becomes 0x1170 then
    // 0x0001.
    put16(&b[2], uint16_t(h.image_size & 0xFFFF));
    put16(&b[4], uint16_t(h.image_size >> 16));
    put16(&b[6], h.width);
    put16(&b[8], h.height);
    put16(&b[10], h.left);
    put16(&b[12], h.top);
    return b;
}

AnimationHeader decode_animation_header(const std::array<uint8_t, ANIMATION_HEADER_BYTES>& b) {
    AnimationHeader h;
    h.views = int16_t(get16(&b[0]));
    h.image_size = uint32_t(get16(&b[2])) | (uint32_t(get16(&b[4])) << 16);
    h.width = get16(&b[6]);
    h.height = get16(&b[8]);
    h.left = get16(&b[10]);
    h.top = get16(&b[12]);
    return h;
}

uint32_t animation_image_size(int left, int width, int height) {
    // The right pixel column is the rectangle's last one, left + width − 1.
    return uint32_t(saved_rect_size(left, left + width - 1, height));
}

bool animation_header_usable(const AnimationHeader& h, std::uintmax_t file_size) {
    const DeviceState& d = current_device;
    if (h.views < 1 || h.views > MAX_ANIMATION_VIEWS) return false;
    // The rectangle must fit the current screen, so a file saved in a larger mode is refused.
    if (h.width < 1 || h.height < 1 || h.left + h.width > d.width || h.top + h.height > d.height) return false;
    if (h.image_size != animation_image_size(h.left, h.width, h.height)) return false;
    // Division counts only whole images: a file of 14 + 3·1000 + 500 bytes with image size 1000
    // holds 3, enough for at most 3 views. The division also avoids multiplying views by the size.
    return file_size >= ANIMATION_HEADER_BYTES &&
           (file_size - ANIMATION_HEADER_BYTES) / h.image_size >= std::uintmax_t(h.views);
}

std::optional<AnimationHeader> AnimationReader::open(std::istream& in, std::uintmax_t file_size) {
    std::array<uint8_t, ANIMATION_HEADER_BYTES> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), ANIMATION_HEADER_BYTES);
    // A file shorter than the header is refused before anything is decoded.
    if (in.gcount() != ANIMATION_HEADER_BYTES) return std::nullopt;
    const AnimationHeader h = decode_animation_header(bytes);
    if (!animation_header_usable(h, file_size)) return std::nullopt;
    // The stream is kept by pointer, so it must outlive later image() calls.
    in_ = &in;
    header_ = h;
    return h;
}

std::vector<uint8_t> AnimationReader::image(int k) {
    if (!in_ || k < 0 || k >= header_.views) return {};
    // Clearing the error state lets a seek work after an earlier short read left eof or fail set.
    in_->clear();
    // Image k starts after the header and k whole images: k 2 with size 1000 gives offset 2014.
    in_->seekg(std::streamoff(ANIMATION_HEADER_BYTES) + std::streamoff(k) * std::streamoff(header_.image_size));
    std::vector<uint8_t> block(header_.image_size);
    if (read_chunked(*in_, block.data(), block.size()) != block.size()) return {};
    // The block's own header must be the rectangle's: what restore_rect will trust.
    const uint32_t rows = uint32_t(block[0] | (block[1] << 8));
    if (block.size() < 4 || rows != header_.height) return {};
    return block;
}

AnimationWriter::AnimationWriter(std::filesystem::path target) : target_(std::move(target)) {
    temporary_ = target_;
    // The process id in the temporary name keeps two running copies that write the same target
    // from sharing one file.
    temporary_ += ".tmp" + std::to_string(::getpid());
}

AnimationWriter::~AnimationWriter() {
    if (out_.is_open()) out_.close();
    std::error_code ignored;
    // After a successful rename the temporary name is gone and this removal does nothing;
    // otherwise it deletes the leftover.
    std::filesystem::remove(temporary_, ignored);
}

bool AnimationWriter::begin(const AnimationHeader& h) {
    header_ = h;
    // The first header written counts no views; finish rewrites it with the real count.
    header_.views = 0;
    out_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    const auto bytes = encode_animation_header(header_);
    out_.write(reinterpret_cast<const char*>(bytes.data()), ANIMATION_HEADER_BYTES);
    return bool(out_);
}

bool AnimationWriter::add(const std::vector<uint8_t>& image) {
    if (!out_.is_open() || image.size() != header_.image_size) return false;
    // The position before the write is kept, so a failed write can seek back to it.
    const auto start = out_.tellp();
    if (write_chunked(out_, image.data(), image.size()) != image.size()) {
        // A partial image is cut off, so that the file holds only whole ones.
        out_.clear();
        // The next add overwrites the partial bytes from here, and finish's resize removes any
        // that remain.
        out_.seekp(start);
        return false;
    }
    ++written_;
    return true;
}

bool AnimationWriter::finish() {
    if (!out_.is_open()) return false;
    // With no images, the temporary file is closed and the destructor removes it; the target is
    // not touched.
    if (written_ == 0) {
        out_.close();
        return false;
    }
    header_.views = int16_t(written_);
    const auto bytes = encode_animation_header(header_);
    // The header is rewritten in place at offset 0 with the number of images actually added.
    out_.seekp(0);
    out_.write(reinterpret_cast<const char*>(bytes.data()), ANIMATION_HEADER_BYTES);
    out_.flush();
    const bool ok = bool(out_);
    out_.close();
    if (!ok) return false;
    // whole is 14 + written × image_size; resizing drops a partial image left after a failed last
    // add.
    const std::uintmax_t whole = ANIMATION_HEADER_BYTES + std::uintmax_t(written_) * header_.image_size;
    std::error_code e;
    std::filesystem::resize_file(temporary_, whole, e);
    if (e) return false;
    // Whatever mode a file was made with, the animation is left an ordinary writable file.
    std::filesystem::permissions(temporary_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, e);
    // rename puts the finished file under the target's name, replacing the old one.
    std::filesystem::rename(temporary_, target_, e);
    return !e;
}

std::size_t write_chunked(std::ostream& out, const uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // Pieces are at most TRANSFER_CHUNK bytes: 70000 bytes go as 32000, 32000 and 6000.
        const std::size_t piece = std::min(TRANSFER_CHUNK, size - done);
        out.write(reinterpret_cast<const char*>(data + done), std::streamsize(piece));
        // Writing stops at the first failed piece, and that piece is not counted in done.
        if (!out) break;
        done += piece;
    }
    return done;
}

std::size_t read_chunked(std::istream& in, uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const std::size_t piece = std::min(TRANSFER_CHUNK, size - done);
        in.read(reinterpret_cast<char*>(data + done), std::streamsize(piece));
        // A short read still adds the bytes it got, then ends the loop.
        done += std::size_t(in.gcount());
        if (std::size_t(in.gcount()) != piece) break;
    }
    return done;
}
