// Timing is kept in whole milliseconds, as the player counts frame time.
#include "audio/MovieClip.h"

#include <climits>

// Keeps one Smacker decoder handle and a playback position beside it. A successful open leaves
// frame 0 decoded, next and first then move the decoder and frame_ together, and close gives the
// handle back and may be called repeatedly.
MovieClip::~MovieClip() {
    close();
}

void MovieClip::close() {
    if (handle_) smk_close(handle_);
    handle_ = nullptr;
    open_ = false;
    audio_ = false;
}

bool MovieClip::open(const std::uint8_t* bytes, std::uint32_t size) {
    // A clip can be reused: the earlier movie's handle is closed here before handle_ is
    // overwritten.
    close();
    handle_ = smk_open_memory(bytes, size);
    if (!handle_) return false;
    open_ = true;

    std::uint32_t frame = 0, count = 0, width = 0, height = 0;
    double usf = 0;
    smk_info_all(handle_, &frame, &count, &usf);
    smk_info_video(handle_, &width, &height);
    std::uint8_t mask = 0, channels[7] = {}, depth[7] = {};
    std::uint32_t rate[7] = {};
    smk_info_audio(handle_, &mask, channels, depth, rate);
    smk_enable_video(handle_, true);

    frameCount_ = static_cast<int>(count);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    // usf is microseconds per frame: 66667 gives about 15 frames per second and 66.667 ms, cut to
    // 66.
    const double framesPerSecond = 1000000.0 / usf;
    const double ms = 1000.0 / framesPerSecond;
    msPerFrame_ = ms < INT_MAX ? static_cast<int>(ms) : INT_MAX;
    // Multiplied as long long, because a large frame count times a long frame time could overflow
    // int before the limit is applied.
    const long long length = static_cast<long long>(frameCount_) * msPerFrame_;
    length_ = length < INT_MAX ? static_cast<int>(length) : INT_MAX;

    // The player plays track 0 only: a movie whose sound is on other tracks plays silently.
    if (mask & 1) {
        smk_enable_audio(handle_, 0, true);
        audio_ = true;
        audioBits_ = depth[0];
        audioChannels_ = channels[0];
        audioRate_ = static_cast<int>(rate[0]);
    }
    frame_ = 0;
    if (smk_first(handle_) == SMK_ERROR) {
        close();
        return false;
    }
    return true;
}

bool MovieClip::next() {
    if (!open_) return false;
    int result = smk_next(handle_);
    if (result != SMK_MORE && result != SMK_LAST) return false;
    // Counted only after a successful decode, so frame_ still names the last good frame when this
    // returns false.
    ++frame_;
    return true;
}

bool MovieClip::first() {
    if (!open_) return false;
    frame_ = 0;
    return smk_first(handle_) != SMK_ERROR;
}
