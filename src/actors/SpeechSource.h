// What a talking monster hands to the dialog it speaks through: the line to say and what to do
// when the dialog closes; and the dialog's side, which the panels install.
#pragma once
#include <cstdint>

class SpeechSource {
  public:
    virtual ~SpeechSource() = default;
    // The dialog closed.
    virtual void onTalkEnded() {}
    // The speech category of the line (1 a unique monster's).
    virtual std::int32_t category() const { return 0; }
    virtual std::int32_t textNumber() const { return 0; }
    // The number the speech box passes to a hero voice.
    virtual std::int32_t heroSpeechExtra() const { return 0; }
};

// Opens the talking-monster dialog on a source; the panels install theirs.
class MonsterSpeechHost {
  public:
    virtual ~MonsterSpeechHost() = default;
    // Null while no dialog is there.
    static MonsterSpeechHost* installed();
    static void install(MonsterSpeechHost* host);
    // Speaks through the installed dialog; without one the talk ends as soon as it begins, so
    // the speaker still moves its quest on. Whether a dialog took it.
    static bool speakOrEnd(SpeechSource& source);
    virtual void speak(SpeechSource& source) = 0;
};
