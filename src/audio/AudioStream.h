// One long WAV track played straight from the archives in chunks on its own source, with gain
// fades.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "audio/AlApi.h"
#include "audio/AudioFiles.h"
#include "audio/SourcePool.h"
#include "formats/WavHeader.h"

enum class StreamState { Unloaded = 0, Loaded = 1, Playing = 2, Stopped = 3, Paused = 4 };
enum class FadeMode { None = 0, FadingOut = 1, FadingIn = 2, FadedOut = 3 };

class AudioStream {
  public:
    static constexpr std::int32_t kChunkBytes = 262144;
    // A fade takes one step per frame once this many milliseconds have gathered.
    static constexpr int kFadeStepMs = 60;
    static constexpr float kFadeStep = 0.1f;

    // Creates the source and the two buffers; mixerError "Create Audio Stream object,".
    AudioStream(const GainPair& gains, AlApi& al, AudioFiles& files);
    // Never throws: it may run at process exit.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // The checked teardown: unload, then delete the source and the buffers;
    // mixerError "Delete Audio Stream object,". The destructor then does nothing more.
    void release();

    // Loads a track's header; a track of fewer than three whole chunks, one no archive
    // holds, or one whose header cannot be played stays unloaded.
    void open(const std::string& path);
    bool play();
    bool stop();
    bool pause();
    void update(int frameMs);
    // Readies the source and the fade for a new track.
    void prepare();
    // Stops the source, detaches its buffers and closes the archive stream.
    void unload();
    bool startAt(int seconds);

    // Fades to silence in steps of the given gain, then pauses; the fade in plays the
    // stream again.
    void startFadeOut(float step = kFadeStep);
    void startFadeIn();

    StreamState state() const { return state_; }
    FadeMode fadeMode() const { return fadeMode_; }
    float gain() const { return gain_; }
    int chunkCount() const { return chunkCount_; }
    int currentChunk() const { return currentChunk_; }
    int msPerChunk() const { return msPerChunk_; }
    ALuint source() const { return source_; }

  private:
    void fill(int chunk, ALuint buffer);
    void refill();
    void detachBuffers();
    void closeTrack();
    void stepFade();
    void destroy(bool checked);
    int nextChunk(int chunk) const { return chunk + 1 < chunkCount_ ? chunk + 1 : 0; }

    const GainPair& gains_;
    AlApi& al_;
    AudioFiles& files_;
    ALuint source_ = 0;
    ALuint buffers_[2] = {0, 0};
    bool alive_ = false;
    std::unique_ptr<std::uint8_t[]> readBuffer_;

    wav::Header header_;
    ALenum format_ = 0;
    StreamState state_ = StreamState::Unloaded;
    bool trackOpen_ = false;
    std::int32_t trackNumber_ = -1;
    std::int32_t fileSize_ = 0;
    int msPerChunk_ = 0;
    int chunkCount_ = 0;
    int currentChunk_ = 0;

    FadeMode fadeMode_ = FadeMode::None;
    float gain_ = 0.0f;
    float fadeInTarget_ = 0.0f;
    float fadeOutTarget_ = 0.0f;
    float fadeStep_ = kFadeStep;
    int fadeAccumulator_ = 0;
};

// The OpenAL buffer format of a WAV header; mixerError "Unsupported audio format." for a
// channel count other than 1 or 2.
ALenum alFormatOf(const wav::Header& header);
