// The sound of the movie that plays: each frame's samples queued on one source through 30 buffers.
#pragma once
#include <cstdint>
#include <deque>

#include "audio/AlApi.h"

class MovieSoundStream {
  public:
    static constexpr int kBufferCount = 30;

    // Creates the source and the buffers; mixerError "Create Video Stream Sound object,".
    explicit MovieSoundStream(AlApi& al);
    // Never throws: it may run at process exit.
    ~MovieSoundStream();
    MovieSoundStream(const MovieSoundStream&) = delete;
    MovieSoundStream& operator=(const MovieSoundStream&) = delete;

    // The checked teardown: stop, then delete the source and the buffers;
    // mixerError "Delete Audio Stream object,". The destructor then does nothing more.
    void release();

    // Takes the format of the next movie's sound; mixerError "Unsupported audio format."
    // for channel counts other than 1 and 2. Bit depth 8 is 8-bit, any other 16-bit.
    void configure(int bits, int channels, int rate);
    // Queues one frame's samples. False when not configured, for no bytes, or when every
    // buffer is still queued (that sound is dropped); mixerError
    // "MovieSoundStream track buffer fill," on an OpenAL error.
    bool append(const std::uint8_t* bytes, std::uint32_t size);
    // Stops the source and takes every buffer back (at each loop of a movie).
    void reset();
    // Reset, and unconfigured until the next movie with sound.
    void stop();

    bool configured() const { return configured_; }
    std::size_t freeBuffers() const { return free_.size(); }
    ALuint source() const { return source_; }
    ALenum format() const { return format_; }
    int rate() const { return rate_; }

  private:
    void reclaimProcessed();
    void destroy(bool checked);

    AlApi& al_;
    ALuint source_ = 0;
    ALuint buffers_[kBufferCount] = {};
    bool alive_ = false;
    std::deque<ALuint> free_;
    bool configured_ = false;
    ALenum format_ = 0;
    int rate_ = 0;
};
