// Writing the animated GIF with giflib.
#include "views/animation_gif.h"

#include "core/safe_write.h"

#include <gif_lib.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <vector>

// The open giflib handle and the frame size fixed by the first frame, created by the first
// successful call to add; every later frame has to match this width and height.
struct AnimatedGif::File {
    GifFileType* gif = nullptr;
    int width = 0, height = 0;
};

namespace {

// Written into the graphics control block of every frame, so 10 gives each frame a tenth of a
// second.
constexpr int FRAME_DELAY = 10;  // hundredths of a second

// The application extension that makes viewers repeat the frames, written once right after the
// screen descriptor; the chain of && stops at the first giflib call that fails, and the result is
// true only when all four succeed.
bool put_loop_extension(GifFileType* gif) {
    static const GifByteType application[] = "NETSCAPE2.0";
    static const GifByteType loop_forever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loop_forever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Goes before each image: no disposal, the fixed delay and no transparent colour;
// EGifGCBToExtension packs the block into the four bytes and returns how many it used.
bool put_delay(GifFileType* gif) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = FRAME_DELAY;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    const size_t length = EGifGCBToExtension(&control, bytes);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), bytes) == GIF_OK;
}

// Copies the frame's 256 palette entries into a new giflib map, or returns null when the map
// cannot be made; each caller frees the map as soon as the descriptor that uses it is written.
ColorMapObject* colour_map(const FrameCapture& frame) {
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (!map) return nullptr;
    for (int i = 0; i < 256; ++i)
        map->Colors[i] = {frame.palette[std::size_t(i)][0], frame.palette[std::size_t(i)][1],
                          frame.palette[std::size_t(i)][2]};
    return map;
}

}  // namespace

// The temporary sits beside the target with the process id appended, for example "out.gif" becomes
// "out.gif.tmp1234"; only finish moves it to the target name.
AnimatedGif::AnimatedGif(std::filesystem::path target) : target_(std::move(target)) {
    temporary_ = target_;
    temporary_ += ".tmp" + std::to_string(::getpid());
}

// Closes a handle that finish did not close and removes the temporary; after a successful finish
// the rename has already moved it, so the remove finds nothing and its error is ignored.
AnimatedGif::~AnimatedGif() {
    if (file_ && file_->gif) EGifCloseFile(file_->gif, nullptr);
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

bool AnimatedGif::add(const FrameCapture& frame) {
    // Once any step has failed, failed_ stays set and every later add returns false, as does
    // finish.
    if (failed_ || frame.width < 1 || frame.height < 1) return false;
    // On the first frame the file is opened, the size is fixed, and the screen descriptor (with
    // this frame's palette as the global map) and the loop extension are written.
    if (!file_) {
        file_ = std::make_unique<File>();
        int error = 0;
        file_->gif = EGifOpenFileName(temporary_.c_str(), false, &error);
        file_->width = frame.width;
        file_->height = frame.height;
        ColorMapObject* map = colour_map(frame);
        // The comma expression calls EGifSetGifVersion, which reports no status, and then carries
        // on the chain with true; passing true asks for GIF89, which the extensions require.
        const bool ok = file_->gif && map && (EGifSetGifVersion(file_->gif, true), true) &&
                        EGifPutScreenDesc(file_->gif, frame.width, frame.height, 8, 0, map) == GIF_OK &&
                        put_loop_extension(file_->gif);
        GifFreeMapObject(map);
        // The assignment inside !( ) sets failed_ and makes the function return false in one step.
        if (!ok) return !(failed_ = true);
    }
    // A frame of any other size fails the whole file, not just that frame.
    if (frame.width != file_->width || frame.height != file_->height) return !(failed_ = true);
    // Each frame also carries its own palette as a local colour map, so frames whose palettes
    // differ still show their colours.
    ColorMapObject* map = colour_map(frame);
    bool ok = map && put_delay(file_->gif) &&
              EGifPutImageDesc(file_->gif, 0, 0, frame.width, frame.height, false, map) == GIF_OK;
    GifFreeMapObject(map);
    // One row buffer is reused for every line; frame.indices holds width × height palette indices
    // row by row, so with width 320 row 2 starts at index 640.
    std::vector<GifPixelType> row(std::size_t(frame.width));
    for (int y = 0; ok && y < frame.height; ++y) {
        std::memcpy(row.data(), frame.indices.data() + std::size_t(y) * std::size_t(frame.width), row.size());
        ok = EGifPutLine(file_->gif, row.data(), frame.width) == GIF_OK;
    }
    if (!ok) return !(failed_ = true);
    // Counts only frames that were written in full; finish refuses to publish when the count is
    // still zero.
    ++frames_;
    return true;
}

bool AnimatedGif::finish() {
    // False when no frame ever opened the file, or when an earlier finish already closed it.
    if (!file_ || !file_->gif) return false;
    const bool closed = EGifCloseFile(file_->gif, nullptr) == GIF_OK;
    // Cleared straight after the close, even a failed one, so the destructor never closes the
    // handle a second time.
    file_->gif = nullptr;
    // A failed, aborted or empty animation stays under the temporary name, and the destructor then
    // deletes it.
    if (!closed || failed_ || frames_ == 0) return false;
    std::error_code e;
    // The library makes its file for the owner alone; the drawing is an output like the others.
    std::filesystem::permissions(temporary_, usual_file_perms(), e);
    // The rename replaces any existing target; a failed permissions change is overwritten because
    // the rename clears e when it succeeds, so only the rename decides the result.
    std::filesystem::rename(temporary_, target_, e);
    return !e;
}
