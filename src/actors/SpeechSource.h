// What the monster speech dialog asks of the one who talks: which text it shows, and what the
// talker does once the dialog closes.
#pragma once
#include <cstdint>

class SpeechSource {
  public:
    virtual ~SpeechSource() = default;

    // The dialog has closed.
    virtual void onTalkEnded() = 0;
    // 1: a monster's speech.
    virtual std::int32_t category() const = 0;
    virtual std::int32_t textNumber() const = 0;
    virtual std::int32_t heroSpeechExtra() const = 0;
};
