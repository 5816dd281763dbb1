// One opened Smacker movie: its decoder handle, timing, size, track 0's sound format and current
// frame.
#pragma once
#include <cstdint>

#include "formats/smacker/Smacker.h"

class MovieClip {
  public:
    MovieClip() = default;
    ~MovieClip();
    MovieClip(const MovieClip&) = delete;
    MovieClip& operator=(const MovieClip&) = delete;

    // Opens the movie from bytes the caller may free afterwards, with video and (when track 0
    // has sound) track 0's audio, and decodes frame 0. False when it cannot be played.
    bool open(const std::uint8_t* bytes, std::uint32_t size);
    void close();
    // Decodes the next frame; false when it cannot be decoded (the last good one stays).
    bool next();
    // Back to frame 0.
    bool first();

    bool isOpen() const { return open_; }
    bool hasAudio() const { return audio_; }
    int frameCount() const { return frameCount_; }
    int frame() const { return frame_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int msPerFrame() const { return msPerFrame_; }
    int length() const { return length_; }
    int audioBits() const { return audioBits_; }
    int audioChannels() const { return audioChannels_; }
    int audioRate() const { return audioRate_; }

    // The current frame's palette indices (width x height, top row first) and its palette
    // of 256 red-green-blue triples; null when there is none.
    const std::uint8_t* video() const { return open_ ? smk_get_video(handle_) : nullptr; }
    const std::uint8_t* palette() const { return open_ ? smk_get_palette(handle_) : nullptr; }
    // The current frame's sound on track 0.
    const std::uint8_t* audio() const { return audio_ ? smk_get_audio(handle_, 0) : nullptr; }
    std::uint32_t audioSize() const { return audio_ ? smk_get_audio_size(handle_, 0) : 0; }

  private:
    smk handle_ = nullptr;
    bool open_ = false;
    bool audio_ = false;
    int frameCount_ = 0;
    int frame_ = 0;
    int width_ = 0, height_ = 0;
    int msPerFrame_ = 0;
    int length_ = 0;
    int audioBits_ = 0, audioChannels_ = 0, audioRate_ = 0;
};
