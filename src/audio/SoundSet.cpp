// Sound sets: which file and priority each sound number plays with, where it plays, and how long it
// stays loaded.
#include "audio/SoundSet.h"

#include <algorithm>

#include "audio/Mixer.h"
#include "audio/SourcePool.h"
#include "itemdata/ItemKindSounds.h"

namespace {

// Decides when a sound is loaded, how it is started and when it is dropped. A play call picks a
// slot, loads the file through Sound::create if the slot is Free, sets priority and position, and
// starts the sound. update counts Expiring slots down by the frame time and frees the silent ones,
// while Kept slots stay until stopAll or destruction. A slot that is not Free holds a sound, and
// the code dereferences it on that ground. Spoken lines share one voice slot; speaker and line
// number are remembered beside it so that a repeated request does not restart the line.
constexpr int kMiscKeepAliveMs = 20000;
constexpr int kItemKeepAliveMs = 10000;
constexpr int kVoiceKeepAliveMs = 1000;
constexpr int kVoicePriority = 5;

// A damaged header (a byte rate of 1) can state a length of years; times are held below
// what an int of milliseconds can carry.
constexpr double kLongestMs = 1 << 30;

// Adds the sound's length to the base, so an item sound of 2.5 s gets 10000 + 2500 = 12500 ms. The
// cap leaves room for the base, since 1073741824 + 20000 still fits an int; converting a double
// beyond int's range would be undefined.
int keepAliveAfter(int baseMs, const Sound& sound) {
    double ms = std::min(1000.0 * sound.duration(), kLongestMs);
    return baseMs + static_cast<int>(ms);
}

// (0, 0) means "at the listener". Both coordinates must truncate to 0: a map position
// whose coordinates merely add up to 0 (as on a whole diagonal of cells) is a real place.
bool isFlat(float x, float y) {
    // The casts drop the fraction, so (0.9, -0.9) is flat while (1, 0) and (5, -5) are positions.
    return static_cast<int>(x) == 0 && static_cast<int>(y) == 0;
}

}  // namespace

SoundSet& SoundSet::globalInstance() {
    static SoundSet set(Mixer::instance());
    return set;
}

// The default reader yields (0, 0), so heroPosition_ can be called before bindHeroPosition;
// calling an empty std::function would throw.
SoundSet::SoundSet(Mixer& mixer) : mixer_(mixer), heroPosition_([] { return HeroPosition{}; }) {}

SoundSet::~SoundSet() = default;

void SoundSet::freeSlot(SoundSlot& slot) {
    if (slot.sound) {
        slot.sound->stop();
        // Called explicitly because release reports an OpenAL failure as mixerError, which the
        // destructor run by reset cannot do.
        slot.sound->release();
        slot.sound.reset();
    }
    slot.state = SlotState::Free;
    slot.keepAlive = 0;
}

void SoundSet::playEffect(SoundSlot& slot, const std::string& path, int group, int priority,
                          int keepAliveBase, SlotState loadedState, bool keep, float pitch, float x,
                          float y) {
    if (slot.state == SlotState::Free) {
        slot.sound = Sound::create(path, mixer_, group);
        // A failed load leaves the slot Free, so the next request tries the file again.
        if (!slot.sound) return;
        slot.keepAlive = keepAliveAfter(keepAliveBase, *slot.sound);
        // keep counts only on loading; a later call does not change the state of a loaded slot.
        slot.state = keep ? SlotState::Kept : loadedState;
    } else if (slot.state == SlotState::Expiring) {
        // Each replay renews the countdown; a Kept slot needs none, as expire skips it.
        slot.keepAlive = keepAliveAfter(keepAliveBase, *slot.sound);
    }
    Sound& sound = *slot.sound;
    sound.setPriority(priority);
    if (isFlat(x, y)) {
        sound.setPosition(0.0f, 0.0f);
        sound.setPositional(false);
        sound.playFlat(pitch);
    } else {
        sound.setPositional(true);
        sound.playAt(x, y);
    }
}

void SoundSet::playMisc(int id, float pitch, bool keep, float x, float y) {
    if (muted_ || id < 0 || id >= soundtables::kMiscSoundCount) return;
    playEffect(misc_[id], soundtables::miscSoundPath(id), MiscGroup,
               soundtables::miscSound(id).priority, kMiscKeepAliveMs, SlotState::Expiring, keep,
               pitch, x, y);
}

bool SoundSet::isMiscPlaying(int id) const {
    if (id < 0 || id >= soundtables::kMiscSoundCount) return false;
    const SoundSlot& slot = misc_[id];
    return slot.state != SlotState::Free && slot.sound && slot.sound->isPlaying();
}

void SoundSet::stopMisc(int id) {
    if (id < 0 || id >= soundtables::kMiscSoundCount) return;
    if (misc_[id].sound) misc_[id].sound->stop();
}

void SoundSet::playItem(int id, float pitch, float x, float y) {
    if (id < 0 || id >= soundtables::kItemSoundCount) return;
    playEffect(items_[id], soundtables::itemSoundPath(id), ItemGroup,
               soundtables::itemSound(id).priority, kItemKeepAliveMs, SlotState::Expiring, false,
               pitch, x, y);
}

void SoundSet::playItemFlat(int id, float pitch) {
    if (!muted_) playItem(id, pitch, 0.0f, 0.0f);
}

void SoundSet::playItemDropSound(int itemKind, float pitch, float x, float y) {
    if (!muted_) playItem(itemdata::itemKindSounds(itemKind).drop, pitch, x, y);
}

void SoundSet::playItemTypeSound(int itemKind) {
    if (!muted_) playItem(itemdata::itemKindSounds(itemKind).inventory, 1.0f, 0.0f, 0.0f);
}

void SoundSet::playHeroSound(int heroClass, int kind, float x, float y, float pitch) {
    if (muted_ || heroClass < 0 || heroClass >= soundtables::kHeroClassCount || kind < 0 ||
        kind >= soundtables::kHeroCryKinds) {
        return;
    }
    int row = soundtables::heroCryRow(heroClass, kind);
    SoundSlot& slot = heroes_[row];
    // Hero slots are either Free or Kept, so a cry is loaded once and update does not unload it.
    if (slot.state != SlotState::Kept) {
        freeSlot(slot);
        slot.sound = Sound::create(soundtables::heroCryPath(row), mixer_, HeroGroup);
        if (!slot.sound) return;
        slot.state = SlotState::Kept;
    }
    Sound& sound = *slot.sound;
    sound.setPriority(soundtables::heroCryPriority(kind));
    sound.setPositional(false);
    sound.play(0, x, y, pitch, false);
}

void SoundSet::playHeroSoundAtOwner(int heroClass, int kind, float pitch) {
    HeroPosition position = heroPosition_();
    playHeroSound(heroClass, kind, static_cast<float>(position.x), static_cast<float>(position.y),
                  pitch);
}

void SoundSet::playVoice(VoiceKind kind, int speechId, const std::string& path, int group,
                         float pitch) {
    freeSlot(voice_);
    voice_.sound = Sound::create(path, mixer_, group);
    if (!voice_.sound) return;
    Sound& sound = *voice_.sound;
    voice_.keepAlive = keepAliveAfter(kVoiceKeepAliveMs, sound);
    voice_.state = SlotState::Expiring;
    sound.setPositional(false);
    sound.setPosition(0.0f, 0.0f);
    sound.setPriority(kVoicePriority);
    sound.play(0, 0.0f, 0.0f, pitch, false);
    speechId_ = speechId;
    voiceKind_ = kind;
}

void SoundSet::askVoice(VoiceKind kind, int speechId, const std::string& path, int group,
                        float pitch) {
    // Asking again for the current line leaves it undisturbed; once forgetVoice has reset both
    // fields, the same line can start anew.
    if (voiceKind_ == kind && speechId_ == speechId) return;
    // Kept even when nothing plays, so that the line can still be timed by its file.
    voicePath_ = path;
    if (!muted_) playVoice(kind, speechId, path, group, pitch);
}

void SoundSet::playTownerSpeech(int speechId, int townerKind) {
    if (townerKind < 0 || townerKind >= soundtables::kTownerKindCount) return;
    askVoice(TownerVoice, speechId, soundtables::townerSpeechPath(townerKind, speechId),
             SpeechGroup, 1.0f);
}

void SoundSet::playNarrator(int speechId) {
    askVoice(NarratorVoice, speechId, soundtables::narratorSpeechPath(speechId), SpeechGroup,
             1.0f);
}

void SoundSet::playMonsterSpeech(int index) {
    if (index < 0 || index >= soundtables::kMonsterSpeechCount) return;
    askVoice(MonsterVoice, index, soundtables::monsterSpeechPath(index), SpeechGroup, 1.0f);
}

void SoundSet::playHeroSpeech(int speechId, int heroClass) {
    if (speechId < 0 || heroClass < 0 || heroClass >= soundtables::kHeroClassCount) return;
    askVoice(HeroVoice, speechId, soundtables::heroSpeechPath(heroClass, speechId), HeroGroup,
             soundtables::heroSpeechPitch(heroClass));
}

void SoundSet::pauseVoice() {
    paused_ = true;
    // Forgetting line and speaker lets askVoice accept the same line after a pause; it is then
    // loaded afresh and started at offset 0. The path stays for voiceDuration.
    speechId_ = -1;
    voiceKind_ = NoVoice;
    if (voice_.sound) voice_.sound->pause();
}

void SoundSet::stopVoice() {
    paused_ = false;
    forgetVoice();
    freeSlot(voice_);
}

void SoundSet::forgetVoice() {
    speechId_ = -1;
    voiceKind_ = NoVoice;
    voicePath_.clear();
}

int SoundSet::voiceDuration() const {
    double seconds = 0.0;
    if (voice_.sound) {
        seconds = voice_.sound->duration();
    } else if (!voicePath_.empty()) {
        seconds = Sound::fileSeconds(voicePath_, mixer_.files());
    }
    // Fractions are dropped, so 3.9 s gives 3.
    return static_cast<int>(std::min<double>(seconds, kLongestMs / 1000.0));
}

void SoundSet::expire(SoundSlot& slot, int frameMs) {
    if (slot.state != SlotState::Expiring) return;
    // The count goes on below zero while the sound still plays. A voice of 3 s starts at 1000 +
    // 3000 = 4000 and, at 20 ms a frame, reaches 0 on the 200th tick.
    slot.keepAlive -= frameMs;
    // A sound that still plays keeps its slot until a later tick finds it silent.
    if (slot.keepAlive <= 0 && !slot.sound->isPlaying()) freeSlot(slot);
}

void SoundSet::update(int frameMs) {
    for (SoundSlot& slot : misc_) expire(slot, frameMs);
    for (SoundSlot& slot : items_) expire(slot, frameMs);
    for (SoundSlot& slot : heroes_) expire(slot, frameMs);
    // A voice slot that is already Free must not reach forgetVoice below: a muted line has only
    // its path, which voiceDuration still needs. While paused_ is set the countdown stands still,
    // so the silent voice is not freed.
    if (paused_ || voice_.state != SlotState::Expiring) return;
    expire(voice_, frameMs);
    if (voice_.state == SlotState::Free) forgetVoice();
}

void SoundSet::stopAll() {
    for (SoundSlot& slot : misc_) freeSlot(slot);
    for (SoundSlot& slot : items_) freeSlot(slot);
    for (SoundSlot& slot : heroes_) freeSlot(slot);
    freeSlot(voice_);
    forgetVoice();
}
