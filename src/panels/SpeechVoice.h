// The voice a spoken line plays: what the speech text box needs of the sound set, so that the
// box can be driven without a mixer.
#pragma once
#include <cstdint>

class SoundSet;

// Categories of a spoken line.
enum SpeechCategory : std::int32_t {
    kTownPersonSpeech = 0,
    kUniqueMonsterSpeech = 1,
    kNarratorSpeech = 2,
    kHeroSpeech = 3,
};

class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;
    // Starts the voice of a category from its beginning.
    virtual void play(std::int32_t category, std::int32_t voice, std::int32_t speaker,
                      std::int32_t heroExtra) = 0;
    // Whole seconds of the voice last played; for one that could not play, of its file when
    // that can be read; else 0.
    virtual std::int32_t durationSeconds() const = 0;
    // Pauses the voice where it is; the same line can be played again from its beginning.
    virtual void pause() = 0;
    // Plays the paused voice on from where it stopped.
    virtual void resume() = 0;
    virtual bool playing() const = 0;
    // Stops and frees the voice.
    virtual void release() = 0;
};

// The voice slot of a sound set (the interface set by default).
class SoundSetVoice : public SpeechVoice {
  public:
    explicit SoundSetVoice(SoundSet* sounds = nullptr) : sounds_(sounds) {}

    void play(std::int32_t category, std::int32_t voice, std::int32_t speaker,
              std::int32_t heroExtra) override;
    std::int32_t durationSeconds() const override;
    void pause() override;
    void resume() override;
    bool playing() const override;
    void release() override;

  private:
    SoundSet& sounds() const;

    SoundSet* sounds_;
};
