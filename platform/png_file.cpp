// PNG files of the screen through libpng, and the snapshot pair of image and text grid.
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

// Deleter for File: closes the stream when its owner leaves scope, on every return path below,
// including those taken after a libpng error; a null stream is skipped.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Each framebuffer byte is a palette index; the image keeps the framebuffer's width, height and
// row order.
RgbImage framebuffer_image(const Framebuffer& frame) {
    RgbImage image;
    image.width = frame.width();
    image.height = frame.height();
    image.pixels.reserve(frame.pixels.size());
    for (uint8_t p : frame.pixels) image.pixels.push_back(frame.palette[p]);
    return image;
}

std::string write_png(const std::string& path, const RgbImage& image) {
    // Checked before the file is opened, so an empty screen leaves no file behind.
    if (image.width <= 0 || image.height <= 0) return "no screen to write to " + path;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot create " + path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // When the write struct cannot be made, info stays null and both cases are released through
    // the same branch.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory writing " + path;
    }
    // Declared before setjmp, so that a libpng error jumps over no constructed object.
    std::vector<png_byte> row(std::size_t(image.width) * 3);
    // libpng reports errors by jumping back here; the structs are freed, and File closes the
    // partly written file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot write " + path;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Each row is packed into the single row buffer as r, g, b bytes, three per pixel, and handed
    // to libpng from top to bottom.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
            row[std::size_t(x) * 3] = c.r;
            row[std::size_t(x) * 3 + 1] = c.g;
            row[std::size_t(x) * 3 + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A buffered write can fail only when flushed; File closes the stream on return.
    if (std::fflush(file.get()) != 0) return "cannot write " + path;
    return "";
}

std::string read_png(const std::string& path, RgbImage& image) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return "cannot open " + path;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "out of memory reading " + path;
    }
    std::vector<png_byte> row;  // before setjmp, as above
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "not a readable PNG: " + path;
    }
    png_init_io(png, file.get());
    // The transforms below must come after png_read_info and before png_read_update_info, so that
    // the row size reflects them.
    png_read_info(png, info);
    // Whatever the file holds, read it as eight-bit RGB.
    png_set_strip_16(png);
    png_set_palette_to_rgb(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_read_update_info(png, info);
    const int width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
    // After the transforms every row should hold exactly three bytes per pixel; any other layout
    // is refused before image is touched.
    if (png_get_rowbytes(png, info) != std::size_t(width) * 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "unexpected pixel layout in " + path;
    }
    row.resize(std::size_t(width) * 3);
    image.width = width;
    image.height = height;
    // image is resized and zeroed here; a libpng error while reading rows returns with it partly
    // filled.
    image.pixels.assign(std::size_t(width) * std::size_t(height), Rgb{});
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < width; ++x)
            image.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = {
                row[std::size_t(x) * 3], row[std::size_t(x) * 3 + 1], row[std::size_t(x) * 3 + 2]};
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return "";
}

// Both files use the name with .png or .txt added. The text file is written only after the image
// succeeds, so a failure there leaves only the .png.
std::string write_snapshot(const Framebuffer& frame, const std::string& name) {
    const std::string problem = write_png(name + ".png", framebuffer_image(frame));
    if (!problem.empty()) return problem;
    File text(std::fopen((name + ".txt").c_str(), "w"));
    if (!text) return "cannot create " + name + ".txt";
    const std::string grid = frame.text_grid();
    // A short write or a failed flush of the grid is reported as a write failure.
    if (std::fwrite(grid.data(), 1, grid.size(), text.get()) != grid.size() || std::fflush(text.get()) != 0)
        return "cannot write " + name + ".txt";
    return "";
}
