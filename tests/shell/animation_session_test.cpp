// View > Animated image through the program: eight views in memory and in a file, played back with
// the left and right keys; a file played again without rendering; bad files refused; the GIF.
#include <cstdlib>

#include "core/safe_write.h"
#include "shell/session.h"
#include "views/animation_file.h"

namespace {

class AnimationSession : public Session {
protected:
    // The drawing area of a picture a script snapped, by name, as RGB bytes: the menus and the
    // status line around it are left out.
    std::string picture(const std::string& name) const {
        RgbImage image;
        EXPECT_EQ(read_png((folder / (name + ".png")).string(), image), "") << name;
        const PixelArea a = drawing_area();
        std::string out;
        for (int y = a.top; y <= a.bottom && y < image.height; ++y)
            for (int x = a.left; x <= a.right && x < image.width; ++x) {
                const Rgb& c = image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
                out += {char(c.r), char(c.g), char(c.b)};
            }
        return out;
    }
    // Eight views turning by 45 degrees of azimuth, then the storage keys.
    static std::string eight_views(const std::string& storage) {
        return "VA8{Tab}0{Tab}45{Alt-A}" + storage + "{Enter}";
    }
    // The keys that step through all eight images, snapping each.
    static std::string step_through() {
        std::string keys = "{Snap image0}";
        for (int k = 1; k < 8; ++k) keys += "{Right}{Snap image" + std::to_string(k) + "}";
        return keys;
    }
    void expect_eight_different_images() const {
        for (int k = 1; k < 8; ++k)
            EXPECT_TRUE(picture("image" + std::to_string(k)) != picture("image" + std::to_string(k - 1))) << k;
    }
    static AnimationHeader header_of(const std::string& bytes) {
        std::array<uint8_t, ANIMATION_HEADER_BYTES> h{};
        for (int k = 0; k < ANIMATION_HEADER_BYTES && k < int(bytes.size()); ++k) h[std::size_t(k)] = uint8_t(bytes[std::size_t(k)]);
        return decode_animation_header(h);
    }
};

TEST_F(AnimationSession, EightViewsInMemoryPlayWithTheKeys) {
    const std::string keys = eight_views("{Alt-M}") + step_through() + "{Right}{Snap past_last}" +
                             "{Left}{Snap back}{Home}{Snap other_key}{Esc}{Snap ended}";
    EXPECT_EQ(run(keys, example("trawler.hud")), 2);
    expect_eight_different_images();
    EXPECT_TRUE(picture("past_last") == picture("image7")) << "the right key on the last image keeps it";
    EXPECT_TRUE(picture("back") == picture("image6"));
    EXPECT_TRUE(picture("other_key") == picture("image6"));
    EXPECT_TRUE(picture("ended") != picture("image6")) << "Esc ends the playback and clears the area";
    EXPECT_EQ(view_settings.azimuth, 30.0f) << "the viewing azimuth is given back";
}

TEST_F(AnimationSession, EightViewsInAFileAreWrittenAndPlayedAgainWithoutRendering) {
    const std::string write = eight_views("{Alt-F}") + "./turn.ani{Enter}" + step_through() + "{Esc}";
    EXPECT_EQ(run(write, example("trawler.hud")), 2);
    expect_eight_different_images();
    const std::string bytes = file_text(folder / "turn.ani");
    const AnimationHeader h = header_of(bytes);
    EXPECT_EQ(h.views, 8);
    EXPECT_GT(h.image_size, 4u);
    EXPECT_EQ(bytes.size(), ANIMATION_HEADER_BYTES + 8 * std::size_t(h.image_size));
    std::vector<std::string> first(8);
    for (int k = 0; k < 8; ++k) first[std::size_t(k)] = picture("image" + std::to_string(k));

    // Another hull loaded: the images shown are the file's, so nothing was rendered.
    reset_everything();
    const std::string play = eight_views("{Alt-F}") + "./turn.ani{Enter}{Enter}" + step_through() + "{Esc}";
    EXPECT_EQ(run(play, example("sailer.hud")), 2);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(picture("image" + std::to_string(k)) == first[std::size_t(k)]) << k;
    EXPECT_TRUE(file_text(folder / "turn.ani") == bytes) << "played, not written";
}

TEST_F(AnimationSession, TruncatedAndLyingFilesAreRefused) {
    EXPECT_EQ(run(eight_views("{Alt-F}") + "./good.ani{Enter}{Esc}", example("trawler.hud")), 2);
    const std::string good = file_text(folder / "good.ani");
    ASSERT_GT(good.size(), std::size_t(ANIMATION_HEADER_BYTES));
    std::string lying = good;
    lying[0] = char(100);  // a hundred views claimed, eight held
    std::string wrong_size = good;
    wrong_size[2] = char(uint8_t(wrong_size[2]) ^ 0x10);  // an image size that is not the rectangle's
    const std::string cases[] = {good.substr(0, good.size() - 1), good.substr(0, 9), lying, wrong_size};
    for (const std::string& bad : cases) {
        reset_everything();
        write_file("bad.ani", bad);
        EXPECT_EQ(run(eight_views("{Alt-F}") + "./bad.ani{Enter}{Enter}{Snap refused}", example("trawler.hud")), 2);
        EXPECT_TRUE(has(snap("refused"), ANIMATION_FORMAT_MESSAGE)) << snap("refused");
        EXPECT_TRUE(file_text(folder / "bad.ani") == bad) << "a refused file is left as it was";
    }
}

// Answering No (Esc) renders anew; the old file stays whole until the new one is complete.
TEST_F(AnimationSession, ANewAnimationReplacesTheOldFileOnlyWhenComplete) {
    write_file("turn.ani", "old contents");
    EXPECT_EQ(run(eight_views("{Alt-F}") + "./turn.ani{Enter}{Esc}{Esc}", example("trawler.hud")), 2);
    EXPECT_EQ(header_of(file_text(folder / "turn.ani")).views, 8);
    int leftovers = 0;
    for (const auto& e : fs::directory_iterator(folder)) leftovers += has(e.path().filename().string(), ".tmp");
    EXPECT_EQ(leftovers, 0);
}

TEST_F(AnimationSession, ViewCountOutsideItsLimitIsRefused) {
    for (const char* count : {"0", "-3", "361"}) {
        reset_everything();
        EXPECT_EQ(run(std::string("VA") + count + "{Enter}{Snap refused}", example("trawler.hud")), 2);
        EXPECT_TRUE(has(snap("refused"), ANIMATION_VIEWS_MESSAGE)) << count << "\n" << snap("refused");
    }
}

TEST_F(AnimationSession, OneViewShowsOneImageThatOnlyEscEnds) {
    EXPECT_EQ(run("VA1{Alt-M}{Enter}{Snap only}{Right}{Snap right}{Left}{Snap left}{Esc}{Snap ended}",
                  example("planing.hud")),
              2);
    EXPECT_TRUE(picture("right") == picture("only"));
    EXPECT_TRUE(picture("left") == picture("only"));
    EXPECT_TRUE(picture("ended") != picture("only"));
}

// Sixty views in memory need more blocks than the allocation registry has entries: the views
// made until then are kept and played, without the out-of-memory notice.
TEST_F(AnimationSession, AMemoryShortageKeepsTheViewsRenderedSoFar) {
    std::string keys = "VA60{Tab}0{Tab}6{Alt-A}{Alt-M}{Enter}{Snap step0}";
    for (int k = 1; k < 60; ++k) keys += "{Right}{Snap step" + std::to_string(k) + "}";
    EXPECT_EQ(run(keys + "{Esc}", example("trawler.hud")), 2);
    int shown = 1;
    for (int k = 1; k < 60; ++k) shown += picture("step" + std::to_string(k)) != picture("step" + std::to_string(k - 1));
    EXPECT_GT(shown, 40);
    EXPECT_LT(shown, 60);
    EXPECT_FALSE(has(snap("step59"), "Aborted - out of memory"));
}

TEST_F(AnimationSession, TheAnimatedGifHasOneFramePerView) {
    EXPECT_EQ(run("VA8{Tab}0{Tab}45{Alt-G}Y{Alt-A}{Alt-F}{Enter}./turn.ani{Enter}{Esc}", example("trawler.hud")), 2);
    const fs::path gif = folder / "turn.gif";  // beside the animation file
    ASSERT_TRUE(fs::exists(gif));
    EXPECT_EQ(fs::status(gif).permissions() & fs::perms::all, usual_file_perms()) << "the umask's, as other outputs";
    const std::string command = "/usr/bin/python3 -c \"from PIL import Image; im = Image.open('" + gif.string() +
                                "'); print(im.n_frames, im.size[0] > 0, im.is_animated)\" > " +
                                (folder / "frames.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0);
    EXPECT_EQ(file_text(folder / "frames.txt"), "8 True True\n");
}

}  // namespace
