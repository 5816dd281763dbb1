// The speech voice on the sound set's voice slot.
#include "panels/SpeechVoice.h"

#include "audio/Sound.h"
#include "audio/SoundSet.h"

// Passes the speech box's requests to one sound set's voice slot. Each method finds the set
// through sounds(), which falls back to the global one when none was given. No playback state is
// kept here: play() picks the call for the category, and the others act on whatever voice the slot
// holds.
SoundSet& SoundSetVoice::sounds() const {
    return sounds_ ? *sounds_ : SoundSet::globalInstance();
}

void SoundSetVoice::play(std::int32_t category, std::int32_t voice, std::int32_t speaker,
                         std::int32_t heroExtra) {
    SoundSet& set = sounds();
    switch (category) {
        case kTownPersonSpeech:
            set.playTownerSpeech(voice, speaker);
            break;
        case kUniqueMonsterSpeech:
            set.playMonsterSpeech(voice);
            break;
        case kNarratorSpeech:
            set.playNarrator(voice);
            break;
        default:
            set.playHeroSpeech(voice, heroExtra);
            break;
    }
}

std::int32_t SoundSetVoice::durationSeconds() const {
    return sounds().voiceDuration();
}

void SoundSetVoice::pause() {
    sounds().pauseVoice();
}

void SoundSetVoice::resume() {
    SoundSet& set = sounds();
    // The set's pause is lifted before the voice itself is played on; an empty slot then plays
    // nothing.
    set.clearVoicePause();
    if (Sound* voice = set.voice()) voice->play(0, 0.0f, 0.0f, 1.0f, false);
}

bool SoundSetVoice::playing() const {
    Sound* voice = sounds().voice();
    // An empty slot counts as not playing, and so does a voice that holds no source.
    return voice && voice->holdsSource() && voice->isPlaying();
}

void SoundSetVoice::release() {
    SoundSet& set = sounds();
    set.pauseVoice();
    set.stopVoice();
}
