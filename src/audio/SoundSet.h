// The sound-effect front of one owner: misc, item and hero-cry slots loaded on first use, and one
// voice.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/Sound.h"
#include "audio/SoundTables.h"

class Mixer;

// Where the hero stands on the map (pixels), for the cries played at their owner.
struct HeroPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

enum class SlotState { Free = 0, Expiring = 1, Kept = 2 };

struct SoundSlot {
    SlotState state = SlotState::Free;
    int keepAlive = 0;  // milliseconds left once the sound is silent
    std::unique_ptr<Sound> sound;
};

// Who speaks in the voice slot.
enum VoiceKind : int {
    NoVoice = -1,
    MonsterVoice = 0,
    TownerVoice = 1,
    HeroVoice = 2,
    NarratorVoice = 3
};

class SoundSet {
  public:
    static constexpr int kHeroSlotCount = 20;

    // The interface set that serves everything without a set of its own; created on first use.
    static SoundSet& globalInstance();

    explicit SoundSet(Mixer& mixer);
    // Frees every sound without throwing (sets live until process exit).
    ~SoundSet();
    SoundSet(const SoundSet&) = delete;
    SoundSet& operator=(const SoundSet&) = delete;

    // The hero's position record the cries at their owner read.
    void bindHeroPosition(std::function<HeroPosition()> reader) {
        heroPosition_ = std::move(reader);
    }

    void playMisc(int id, float pitch, bool keep, float x, float y);
    bool isMiscPlaying(int id) const;
    // Silences a misc sound; its slot keeps the loaded sound for the next play.
    void stopMisc(int id);
    // Plays even while muted; the three forms after it do not.
    void playItem(int id, float pitch, float x, float y);
    void playItemFlat(int id, float pitch);
    void playItemDropSound(int itemKind, float pitch, float x, float y);
    void playItemTypeSound(int itemKind);

    void playHeroSound(int heroClass, int kind, float x, float y, float pitch);
    void playHeroSoundAtOwner(int heroClass, int kind, float pitch);

    void playTownerSpeech(int speechId, int townerKind);
    void playNarrator(int speechId);
    void playMonsterSpeech(int index);
    void playHeroSpeech(int speechId, int heroClass);

    void pauseVoice();
    void stopVoice();
    // Whole seconds of the voice. A line asked for that made no voice (the mixer off, the set
    // muted, the file damaged) is measured by its file's header; 0 when that cannot be read.
    int voiceDuration() const;

    // Frees the sounds whose keep-alive ran out once they are silent.
    void update(int frameMs);
    void stopAll();

    bool muted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }
    bool voicePaused() const { return paused_; }
    void clearVoicePause() { paused_ = false; }
    Sound* voice() { return voice_.sound.get(); }
    int speechId() const { return speechId_; }
    int voiceKind() const { return voiceKind_; }
    const SoundSlot& miscSlot(int id) const { return misc_[id]; }
    const SoundSlot& itemSlot(int id) const { return items_[id]; }
    const SoundSlot& heroSlot(int row) const { return heroes_[row]; }
    const SoundSlot& voiceSlot() const { return voice_; }

  private:
    // Misc and item sounds share their slot rules.
    void playEffect(SoundSlot& slot, const std::string& path, int group, int priority,
                    int keepAliveBase, SlotState loadedState, bool keep, float pitch, float x,
                    float y);
    // A line's voice unless the same one is in the slot already.
    void askVoice(VoiceKind kind, int speechId, const std::string& path, int group, float pitch);
    void playVoice(VoiceKind kind, int speechId, const std::string& path, int group, float pitch);
    void forgetVoice();
    void freeSlot(SoundSlot& slot);
    void expire(SoundSlot& slot, int frameMs);

    Mixer& mixer_;
    std::function<HeroPosition()> heroPosition_;
    SoundSlot items_[soundtables::kItemSoundCount];
    SoundSlot misc_[soundtables::kMiscSoundCount];
    SoundSlot heroes_[kHeroSlotCount];
    SoundSlot voice_;
    int speechId_ = -1;
    int voiceKind_ = NoVoice;
    // The file of the last line asked for, whether or not it made a voice.
    std::string voicePath_;
    bool paused_ = false;
    bool muted_ = false;
};
