// One sound effect: a WAV file's samples in one OpenAL buffer, played on sources borrowed from the
// mixer's pool.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "audio/AlApi.h"

class AudioFiles;
class Mixer;
namespace wav {
struct Header;
}

class Sound {
  public:
    // Null when the mixer is disabled, the file is empty or missing, or its header cannot
    // be played (logged); mixerError "Unsupported audio format." for a channel count other
    // than 1 or 2, "Create Sound," for an OpenAL error.
    static std::unique_ptr<Sound> create(const std::string& path, Mixer& mixer, int group);
    // Seconds the file would play, read from its header alone, with or without a device; 0
    // when no archive holds it or its header cannot be played (logged as create logs it).
    static float fileSeconds(const std::string& path, AudioFiles& files);

    // Never throws; an owner that wants OpenAL failures reported calls release first.
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    virtual void refreshGain();

    // Takes back every source the sound owns and deletes its buffer; mixerError
    // "Delete Sound," on an OpenAL error. Afterwards the sound is inert.
    void release();

    // Offset in whole seconds; true when a source was given (or a paused source resumed).
    bool play(int offsetSeconds, float x, float y, float pitch, bool loop);
    bool playFlat(float pitch);
    bool playAt(float x, float y);
    bool isPlaying() const;
    // Seconds, stretched by the pitch of the source it plays on.
    float duration() const;
    // Pauses the source it holds; the next play resumes it there.
    void pause();
    void stop();

    // Still owns the pool source it was last given (another sound may have taken it).
    bool holdsSource() const;

    bool positional() const { return positional_; }
    void setPositional(bool positional) { positional_ = positional; }
    int priority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }
    float x() const { return x_; }
    float y() const { return y_; }
    void setPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    bool paused() const { return paused_; }
    int group() const { return group_; }
    int serial() const { return serial_; }
    ALuint buffer() const { return buffer_; }
    ALuint source() const { return source_; }
    float storedDuration() const { return duration_; }

  protected:
    Sound(Mixer& mixer, int group);
    // Makes the buffer from the samples and takes the next serial; mixerError "Create Sound,".
    void init(const wav::Header& header, const std::uint8_t* samples, std::uint32_t length);

  private:
    void teardown(bool checked);

    Mixer& mixer_;
    ALuint source_ = 0;
    ALuint buffer_ = 0;
    bool hasBuffer_ = false;
    bool holdsSource_ = false;
    int group_;
    float x_ = 0.0f;
    float y_ = 0.0f;
    bool positional_ = false;
    int priority_ = 2;
    bool paused_ = false;
    float duration_ = 0.0f;
    int serial_ = -1;
};
