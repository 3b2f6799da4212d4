// The animation file: its little-endian header, the checks a header must pass against the file
// and the screen, and the writer that replaces a file only with complete images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "devices/screen_fixture.h"
#include "devices/screen_rects.h"
#include "views/animation_file.h"

namespace fs = std::filesystem;

namespace {

// The header is 14 bytes: views at 0, image_size as four bytes at 2, then width, height, left and
// top as two bytes each. Each field is stored low byte first.
TEST(AnimationHeaderTest, FieldsAreLittleEndianAtTheirOffsets) {
    AnimationHeader h;
    h.views = 8;
    h.image_size = 0x00012345;
    h.width = 0x0102;
    h.height = 0x0304;
    h.left = 0x0506;
    h.top = 0x0708;
    const auto b = encode_animation_header(h);
    const std::array<uint8_t, 14> expected{8, 0, 0x45, 0x23, 0x01, 0, 2, 1, 4, 3, 6, 5, 8, 7};
    EXPECT_EQ(b, expected);
    const AnimationHeader back = decode_animation_header(b);
    EXPECT_EQ(back.views, 8);
    EXPECT_EQ(back.image_size, 0x00012345u);
    EXPECT_EQ(back.top, 0x0708);
}

class AnimationFileTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        folder = fs::temp_directory_path() / ("navilune_animation_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        ScreenTest::TearDown();
    }
    AnimationHeader header(int views, int left, int top, int width, int height) {
        AnimationHeader h;
        h.views = int16_t(views);
        h.left = uint16_t(left);
        h.top = uint16_t(top);
        h.width = uint16_t(width);
        h.height = uint16_t(height);
        // image_size is computed the way the usable check expects, so only the field each case
        // changes makes a header fail.
        h.image_size = animation_image_size(left, width, height);
        return h;
    }
    static std::string bytes_of(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
};

// The image size is what save_rect gives on the screen in use: a byte a pixel on the 256-colour
// screens, four planes of a bit a pixel on the 16-colour ones, one plane on two colours.
TEST_F(AnimationFileTest, ImageSizeFollowsTheFramebufferFormat) {
    const struct {
        int slot;
        uint32_t size;
    } cases[] = {{9, 4 + 100 * 10}, {VGA_16_SLOT, 4 + 13 * 4 * 10}, {4, 4 + 13 * 10}};
    for (const auto& c : cases) {
        reset_device_for_tests();
        open(c.slot);
        EXPECT_EQ(animation_image_size(200, 100, 10), c.size) << "slot " << c.slot;
        // save_rect from (200, 50) to (299, 59) covers the same 100 by 10 rectangle, so its block
        // must be the same size.
        EXPECT_EQ(animation_image_size(200, 100, 10), save_rect(200, 50, 299, 59).block.size());
    }
}

TEST_F(AnimationFileTest, AHeaderIsCheckedAgainstTheFileAndTheScreen) {
    open(9);
    const AnimationHeader good = header(3, 100, 50, 200, 100);
    // A file must hold the header plus views times image_size. One byte short is refused.
    const std::uintmax_t whole = ANIMATION_HEADER_BYTES + 3 * std::uintmax_t(good.image_size);
    EXPECT_TRUE(animation_header_usable(good, whole));
    EXPECT_FALSE(animation_header_usable(good, whole - 1)) << "truncated";
    AnimationHeader h = good;
    for (int views : {0, -1, 361}) {
        h.views = int16_t(views);
        // The file size of 1 << 30 is large enough that only the view count can be the reason for
        // refusal.
        EXPECT_FALSE(animation_header_usable(h, 1u << 30)) << views;
    }
    h = good;
    h.image_size += 1;
    EXPECT_FALSE(animation_header_usable(h, 1u << 30)) << "size not the rectangle's";
    h = header(1, 600, 50, 200, 100);
    EXPECT_FALSE(animation_header_usable(h, 1u << 30)) << "off the right of the screen";
    h = header(1, 0, 400, 10, 100);
    EXPECT_FALSE(animation_header_usable(h, 1u << 30)) << "off the bottom";
    h = header(1, 0, 0, 0, 0);
    EXPECT_FALSE(animation_header_usable(h, 1u << 30)) << "empty";
}

TEST_F(AnimationFileTest, WrittenImagesReadBackAndTheCountIsWhatWasWritten) {
    open(9);
    const fs::path target = folder / "turn.ani";
    // The header announces 8 views but only three images are written. finish stores the count
    // written.
    const AnimationHeader h = header(8, 100, 50, 20, 10);
    std::vector<std::vector<uint8_t>> images;
    {
        AnimationWriter w(target);
        ASSERT_TRUE(w.begin(h));
        for (int k = 0; k < 3; ++k) {
            // Row k of the rectangle is painted k + 1, so the three images differ.
            for (int x = 0; x < 20; ++x) frame().pixel(100 + x, 50 + k) = uint8_t(k + 1);
            images.push_back(save_rect(100, 50, 119, 59).block);
            ASSERT_TRUE(w.add(images.back()));
        }
        EXPECT_FALSE(fs::exists(target)) << "nothing stands under the name before the end";
        // An image of the wrong size is refused and not counted.
        EXPECT_FALSE(w.add(std::vector<uint8_t>(5))) << "an image of another size";
        ASSERT_TRUE(w.finish());
    }
    std::ifstream in(target, std::ios::binary);
    AnimationReader r;
    const auto read = r.open(in, fs::file_size(target));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->views, 3) << "stopped early: the count is the images written";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r.image(k), images[std::size_t(k)]);
    // An index past the count gives an empty image.
    EXPECT_TRUE(r.image(3).empty());
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path());
    // Only the target is left, so the writer's working file does not remain beside it.
    EXPECT_EQ(left.size(), 1u) << "no temporary file left";
}

// The fuzz target's seed: two 16 x 2 images on the 16-colour screen, four planes a row.
TEST_F(AnimationFileTest, TheSmallFixtureReadsAndPutsItsImagesBack) {
    open(VGA_16_SLOT);
    const fs::path path = fs::path(NAVILUNE_FIXTURES) / "animations" / "two_small_views.ani";
    std::ifstream in(path, std::ios::binary);
    AnimationReader r;
    // The two images are 16 by 2 on 16 colours. Two bytes per plane row, four planes and two rows
    // give 16, plus 4 makes 20.
    const auto h = r.open(in, fs::file_size(path));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->views, 2);
    EXPECT_EQ(h->image_size, 20u);
    SavedRect saved;
    saved.left = h->left;
    saved.top = h->top;
    saved.block = r.image(1);
    ASSERT_EQ(saved.block.size(), 20u);
    EXPECT_EQ(restore_rect(saved), 1);
    // Saving the same rectangle again must give the bytes just restored.
    EXPECT_EQ(save_rect(h->left, h->top, h->left + h->width - 1, h->top + h->height - 1).block, saved.block);
}

TEST_F(AnimationFileTest, NothingWrittenLeavesTheOldFileAsItWas) {
    open(9);
    const fs::path target = folder / "old.ani";
    std::ofstream(target) << "old";
    {
        AnimationWriter w(target);
        ASSERT_TRUE(w.begin(header(8, 0, 20, 10, 10)));
        // With no image added, finish fails and the earlier file keeps its bytes.
        EXPECT_FALSE(w.finish());
    }
    EXPECT_EQ(bytes_of(target), "old");
}

TEST_F(AnimationFileTest, ChunkedTransferMovesBlocksLargerThanOnePiece) {
    // Two chunks plus 123 bytes make the transfer cross chunk boundaries, including a partial last
    // piece. The pattern k * 7, taken mod 256, shows bytes landing in place.
    std::vector<uint8_t> block(2 * TRANSFER_CHUNK + 123);
    for (std::size_t k = 0; k < block.size(); ++k) block[k] = uint8_t(k * 7);
    std::stringstream s;
    EXPECT_EQ(write_chunked(s, block.data(), block.size()), block.size());
    std::vector<uint8_t> back(block.size());
    EXPECT_EQ(read_chunked(s, back.data(), back.size()), block.size());
    EXPECT_EQ(back, block);
    std::istringstream shortened(std::string(100, 'x'));
    // A stream shorter than asked returns the bytes it had, 100, not the size asked for.
    EXPECT_EQ(read_chunked(shortened, back.data(), back.size()), 100u);
}

}  // namespace
