// Sound sets on the recording OpenAL stand-in: which file each number plays, where, how long it
// stays, muting and voices.
#include <gtest/gtest.h>

#include <functional>

#include "AudioRig.h"
#include "audio/SoundSet.h"
#include "audio/SoundTables.h"
#include "itemdata/ItemKindSounds.h"

using audiotest::AudioRig;

namespace {

// The set is a member here and the mixer belongs to the base, so the set is built after the mixer
// and destroyed before it. Its sounds can therefore still hand back their sources on the way out.
struct SetRig : AudioRig {
    // Without start the mixer stays closed, as on a machine without a sound device.
    explicit SetRig(bool start = true) : AudioRig(16, start) {}
    SoundSet set{mixer};

    // Every file the set may ask for is a short sound of the given bytes at 22,050 Hz mono.
    void offer(const std::string& name, std::size_t bytes = 4410) { addSound(name, bytes); }
    std::string lastRead() const { return files.reads.empty() ? "" : files.reads.back(); }
    // The pool record of the group that holds the sound, or null.
    const SourceRecord* recordOf(int group, const Sound* sound) const {
        // A sound is matched to its record by serial number, not by address. Null is turned away
        // first because a slot without a sound gives a null pointer.
        if (sound == nullptr) return nullptr;
        for (const SourceRecord& record : mixer.records(group)) {
            if (record.ownerSerial == sound->serial()) return &record;
        }
        return nullptr;
    }
};

// Each way of naming a sound reads its file from the right folder and plays it in its group.
TEST(SoundSetTest, SoundNumbersResolveToTheirFilesGroupsAndPitches) {
    // The sound member is a getter that runs after play, because the slot is still empty when the
    // table is built.
    struct Case {
        const char* what;
        std::function<void(SoundSet&)> play;
        std::string file;
        int group;
        float pitch;
        std::function<const Sound*(const SoundSet&)> sound;
    };
    // These helpers capture the slot number and give back a getter for that slot. Spoken lines
    // share one voice slot, so voice needs no number.
    auto misc = [](int id) {
        return [id](const SoundSet& s) { return s.miscSlot(id).sound.get(); };
    };
    auto item = [](int id) {
        return [id](const SoundSet& s) { return s.itemSlot(id).sound.get(); };
    };
    auto hero = [](int row) {
        return [row](const SoundSet& s) { return s.heroSlot(row).sound.get(); };
    };
    auto voice = [](const SoundSet& s) { return s.voiceSlot().sound.get(); };
    // The group does not follow from the slot: hero lines sit in the voice slot but play in group
    // 1, while towners, the narrator and monsters use group 0. Heroes 3, 4 and 5 borrow the
    // folders of other heroes, and spoken lines of hero 3 are lowered to pitch 0.9. File names are
    // irregular, as wario97 next to warior99 shows, so they cannot be built from the number alone.
    const Case cases[] = {
        {"misc 0", [](SoundSet& s) { s.playMisc(0, 1.2f, false, 0, 0); }, "sfx\\misc\\acids1.wav",
         3, 1.2f, misc(0)},
        {"misc 89 names its folder", [](SoundSet& s) { s.playMisc(89, 1, false, 0, 0); },
         "monsters\\sneak\\sneaks1.wav", 3, 1.0f, misc(89)},
        {"misc 98", [](SoundSet& s) { s.playMisc(98, 1, false, 0, 0); }, "sfx\\misc\\fstorm.wav", 3,
         1.0f, misc(98)},
        {"item 57", [](SoundSet& s) { s.playItem(57, 1, 0, 0); }, "sfx\\items\\Magic1.wav", 4, 1.0f,
         item(57)},
        {"item 78", [](SoundSet& s) { s.playItemFlat(78, 0.8f); }, "sfx\\items\\invgem.wav", 4,
         0.8f, item(78)},
        {"cow 3", [](SoundSet& s) { s.playTownerSpeech(3, 2); }, "sfx\\towners\\cow3.wav", 0, 1.0f,
         voice},
        {"barmaid 12", [](SoundSet& s) { s.playTownerSpeech(12, 0); }, "sfx\\towners\\bmaid12.wav",
         0, 1.0f, voice},
        {"trader 7", [](SoundSet& s) { s.playTownerSpeech(7, 11); }, "sfx\\towners\\trade07.wav", 0,
         1.0f, voice},
        {"narrator 45", [](SoundSet& s) { s.playNarrator(45); }, "sfx\\narrator\\nar45.wav", 0,
         1.0f, voice},
        {"unique monster 27", [](SoundSet& s) { s.playMonsterSpeech(27); },
         "sfx\\monsters\\bloodlord.wav", 0, 1.0f, voice},
        {"barbarian 97", [](SoundSet& s) { s.playHeroSpeech(97, 3); }, "sfx\\warrior\\wario97.wav",
         1, 0.9f, voice},
        {"barbarian 99", [](SoundSet& s) { s.playHeroSpeech(99, 3); }, "sfx\\warrior\\warior99.wav",
         1, 0.9f, voice},
        {"warrior 96", [](SoundSet& s) { s.playHeroSpeech(96, 0); }, "sfx\\warrior\\warior96.wav",
         1, 1.0f, voice},
        {"warrior 105", [](SoundSet& s) { s.playHeroSpeech(105, 0); }, "sfx\\warrior\\wario105.wav",
         1, 1.0f, voice},
        {"assassin 8", [](SoundSet& s) { s.playHeroSpeech(8, 5); }, "sfx\\rogue\\rogue08.wav", 1,
         1.0f, voice},
        {"necromancer 14", [](SoundSet& s) { s.playHeroSpeech(14, 4); },
         "sfx\\sorceror\\mage14.wav", 1, 1.0f, voice},
        {"warrior death", [](SoundSet& s) { s.playHeroSound(0, 0, 0, 0, 1.0f); },
         "sfx\\misc\\dead.wav", 1, 1.0f, hero(0)},
        {"barbarian hit", [](SoundSet& s) { s.playHeroSound(3, 3, 0, 0, 1.0f); },
         "sfx\\warrior\\wario69b.wav", 1, 1.0f, hero(3)},
        {"assassin death", [](SoundSet& s) { s.playHeroSound(5, 0, 0, 0, 1.0f); },
         "sfx\\rogue\\rogue71b.wav", 1, 1.0f, hero(5)},
        {"sorceror special hit", [](SoundSet& s) { s.playHeroSound(2, 4, 0, 0, 1.1f); },
         "sfx\\sorceror\\mage68.wav", 1, 1.1f, hero(14)},
        {"drop of kind 50", [](SoundSet& s) { s.playItemDropSound(50, 1, 0, 0); },
         "sfx\\items\\flip1.wav", 4, 1.0f, item(11)},
        {"inventory of kind 50", [](SoundSet& s) { s.playItemTypeSound(50); },
         "sfx\\items\\titlemov.wav", 4, 1.0f, item(65)},
        {"drop of kind 23", [](SoundSet& s) { s.playItemDropSound(23, 1, 0, 0); },
         "sfx\\items\\gold1.wav", 4, 1.0f, item(34)},
        {"inventory of kind 45", [](SoundSet& s) { s.playItemTypeSound(45); },
         "sfx\\items\\invgem.wav", 4, 1.0f, item(78)},
    };
    // A fresh rig for each row keeps reads, slots and records of earlier rows from satisfying the
    // checks.
    for (const Case& c : cases) {
        SetRig rig;
        rig.offer(c.file);
        c.play(rig.set);
        EXPECT_EQ(rig.lastRead(), c.file) << c.what;
        const Sound* sound = c.sound(rig.set);
        ASSERT_NE(sound, nullptr) << c.what;
        const SourceRecord* record = rig.recordOf(c.group, sound);
        // This has to stop the run on failure, because the record is dereferenced below.
        ASSERT_NE(record, nullptr) << c.what;
        EXPECT_TRUE(rig.al.playing(record->source)) << c.what;
        EXPECT_FLOAT_EQ(rig.al.sourceFloat(record->source, AL_PITCH), c.pitch) << c.what;
    }
}

TEST(SoundSetTest, PrioritiesComeFromTheTablesAndTheKindOfSound) {
    struct Case {
        const char* what;
        std::function<void(SoundSet&)> play;
        const char* file;
        int group;
        int priority;
    };
    // Misc and item priorities differ from row to row, as misc 61 with 5 and misc 3 with 0 show.
    // Cries depend on the kind of cry, 4 for death and 3 for a hit, and the narrator's voice has
    // 5.
    const Case cases[] = {
        {"misc 61", [](SoundSet& s) { s.playMisc(61, 1, false, 0, 0); }, "sfx\\misc\\questdon.wav",
         3, 5},
        {"misc 3", [](SoundSet& s) { s.playMisc(3, 1, false, 0, 0); }, "sfx\\misc\\arrowall.wav", 3,
         0},
        {"item 7", [](SoundSet& s) { s.playItem(7, 1, 0, 0); }, "sfx\\items\\chest.wav", 4, 5},
        {"death cry", [](SoundSet& s) { s.playHeroSound(1, 1, 0, 0, 1); },
         "sfx\\rogue\\rogue71.wav", 1, 4},
        {"hit cry", [](SoundSet& s) { s.playHeroSound(1, 2, 0, 0, 1); }, "sfx\\rogue\\rogue69.wav",
         1, 3},
        {"voice", [](SoundSet& s) { s.playNarrator(1); }, "sfx\\narrator\\nar01.wav", 0, 5},
    };
    for (const Case& c : cases) {
        SetRig rig;
        rig.offer(c.file);
        c.play(rig.set);
        // The rig is new, so the first sound of the group takes record 0.
        EXPECT_EQ(rig.mixer.records(c.group)[0].ownerPriority, c.priority) << c.what;
    }
}

TEST(SoundSetTest, EveryTableRowNamesAWavFile) {
    // The length must exceed 4, so a bare extension without a name does not pass, and the
    // comparison cannot start before the string.
    auto isWav = [](const std::string& path) {
        return path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    };
    for (int id = 0; id < soundtables::kMiscSoundCount; ++id)
        EXPECT_TRUE(isWav(soundtables::miscSoundPath(id))) << id;
    for (int id = 0; id < soundtables::kItemSoundCount; ++id)
        EXPECT_TRUE(isWav(soundtables::itemSoundPath(id))) << id;
    for (int row = 0; row < soundtables::kHeroCryRows; ++row)
        EXPECT_TRUE(isWav(soundtables::heroCryPath(row))) << row;
    for (int i = 0; i < soundtables::kMonsterSpeechCount; ++i)
        EXPECT_TRUE(isWav(soundtables::monsterSpeechPath(i))) << i;
    for (int kind = 0; kind < soundtables::kTownerKindCount; ++kind) {
        EXPECT_TRUE(isWav(soundtables::townerSpeechPath(kind, 1))) << kind;
    }
    for (int track = 0; track < soundtables::kMusicTrackCount; ++track) {
        EXPECT_TRUE(isWav(soundtables::musicTrackFile(track))) << track;
    }
    // The bound is inclusive, because the constant is the last valid kind and not a count.
    for (int kind = 0; kind <= itemdata::kLastItemKind; ++kind) {
        itemdata::ItemKindSounds sounds = itemdata::itemKindSounds(kind);
        EXPECT_TRUE(sounds.drop > 0 || sounds.inventory > 0) << kind;  // a missing row reads {0, 0}
        // Both values are numbers of item sounds, so they must stay below the size of that table.
        // One of the two may be 0 as long as the other is set.
        EXPECT_LT(sounds.drop, soundtables::kItemSoundCount);
        EXPECT_LT(sounds.inventory, soundtables::kItemSoundCount);
    }
}

TEST(SoundSetTest, MiscSoundsStayLoadedTwentySecondsPlusTheirLengthAfterTheLastPlay) {
    SetRig rig;
    // At 22,050 Hz, mono and 16 bits, a second takes 44,100 bytes, so 22,050 bytes last 500 ms and
    // the keep-alive becomes 20,000 + 500 = 20,500.
    rig.offer("sfx\\misc\\questdon.wav", 22050);  // half a second
    rig.set.playMisc(61, 1, false, 0, 0);
    EXPECT_EQ(rig.set.miscSlot(61).state, SlotState::Expiring);
    const Sound* sound = rig.set.miscSlot(61).sound.get();
    // The source has to be finished by hand, since a sound that still plays would hold its slot
    // whatever the time.
    rig.al.finishPlaying(rig.recordOf(3, sound)->source);
    rig.set.update(15000);
    rig.set.playMisc(61, 1, false, 0, 0);  // renews the keep-alive
    // After 15,000 ms only 5,500 were left. The second play sets the full 20,500 again instead of
    // adding to the rest.
    EXPECT_EQ(rig.set.miscSlot(61).keepAlive, 20500);
    rig.al.finishPlaying(rig.recordOf(3, sound)->source);
    // This leaves 1 ms, so the slot must survive. The next update brings the count to 0 and frees
    // it.
    rig.set.update(20499);
    EXPECT_EQ(rig.set.miscSlot(61).state, SlotState::Expiring);
    rig.set.update(1);
    EXPECT_EQ(rig.set.miscSlot(61).state, SlotState::Free);
    EXPECT_EQ(rig.set.miscSlot(61).sound, nullptr);
}

TEST(SoundSetTest, ASoundStillPlayingKeepsItsSlotPastItsKeepAlive) {
    SetRig rig;
    rig.offer("sfx\\items\\gold.wav");
    rig.set.playItem(33, 1, 0, 0);
    // Item sounds wait 10 seconds where misc sounds wait 20: 10,000 plus 100 ms for 4,410 bytes.
    EXPECT_EQ(rig.set.itemSlot(33).keepAlive, 10100);  // 0.1 s long
    // The time has run out almost twice over, yet freeing now would cut the sound off. The slot
    // goes at the first update after the source has finished.
    rig.set.update(20000);
    EXPECT_EQ(rig.set.itemSlot(33).state, SlotState::Expiring);
    rig.al.finishPlaying(rig.recordOf(4, rig.set.itemSlot(33).sound.get())->source);
    rig.set.update(16);
    EXPECT_EQ(rig.set.itemSlot(33).state, SlotState::Free);
}

TEST(SoundSetTest, KeptSoundsAndHeroCriesNeverExpire) {
    SetRig rig;
    rig.offer("sfx\\misc\\portal.wav");
    rig.offer("sfx\\misc\\dead.wav");
    // The third argument asks for the sound to be kept, while hero cries are kept without asking.
    rig.set.playMisc(59, 1, true, 0, 0);
    rig.set.playHeroSound(0, 0, 0, 0, 1);
    rig.al.finishPlaying(rig.recordOf(3, rig.set.miscSlot(59).sound.get())->source);
    rig.set.update(1000000);
    EXPECT_EQ(rig.set.miscSlot(59).state, SlotState::Kept);
    EXPECT_EQ(rig.set.heroSlot(0).state, SlotState::Kept);
    // Counting reads before and after the second cry shows that it comes from the slot and not
    // from the archive.
    std::size_t reads = rig.files.reads.size();
    rig.set.playHeroSound(0, 0, 0, 0, 1);
    EXPECT_EQ(rig.files.reads.size(), reads);  // a kept cry is not loaded again
    // Kept slots are beyond the reach of update, but stopAll frees them like the others.
    rig.set.stopAll();
    EXPECT_EQ(rig.set.miscSlot(59).state, SlotState::Free);
    EXPECT_EQ(rig.set.heroSlot(0).state, SlotState::Free);
}

TEST(SoundSetTest, FlatSoundsPlayAtTheListenerWithTheCallersPitch) {
    struct Case {
        float x;
        float y;
        bool flat;
    };
    // Flatness is decided from the position. An offset as small as (0.4, -0.3) still counts as the
    // listener's place, so the check cannot be an exact comparison with zero, and it cannot use
    // the sum of the coordinates either.
    const Case cases[] = {
        {0.4f, -0.3f, true},
        {0.0f, 0.0f, true},
        {300.0f, 200.0f, false},
        // A real map position whose coordinates add up to 0 (the hero's pixel position on
        // cell (60, 20)) is still a place on the map.
        {-1280.0f, 1280.0f, false},
    };
    for (const Case& c : cases) {
        SetRig rig;
        rig.offer("sfx\\misc\\nova.wav");
        rig.set.playMisc(58, 1.3f, false, c.x, c.y);
        const Sound* sound = rig.set.miscSlot(58).sound.get();
        ALuint source = rig.recordOf(3, sound)->source;
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(sound->positional(), !c.flat);
        EXPECT_EQ(rig.al.sourceInt(source, AL_SOURCE_RELATIVE), c.flat ? AL_TRUE : AL_FALSE);
        // The caller's pitch of 1.3 applies to flat sounds only. A sound placed on the map plays
        // at 1.0.
        EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_PITCH), c.flat ? 1.3f : 1.0f);
        // A flat sound must have its position set to zero as well as being relative, or the small
        // offset passed in would shift it. Map positions are handed on unchanged with a height of
        // 0.
        std::vector<ALfloat> position =
            c.flat ? std::vector<ALfloat>{0, 0, 0} : std::vector<ALfloat>{c.x, c.y, 0};
        EXPECT_EQ(rig.al.sourceVector(source, AL_POSITION), position);
    }
}

TEST(SoundSetTest, HeroCriesPlayAtTheListenerAndTheOwnerFormReadsTheHeroPosition) {
    SetRig rig;
    rig.offer("sfx\\rogue\\rogue69.wav");
    // The bound position is far from the origin on purpose. If it reached the source, the cry
    // would be placed on the map and both checks below would fail.
    rig.set.bindHeroPosition([] { return HeroPosition{320, 160}; });
    rig.set.playHeroSoundAtOwner(1, 2, 1.0f);
    // Hero 1 with cry 2 lands in row 7, while hero 2 with cry 4 uses row 14 in the table of sound
    // numbers above.
    ALuint source = rig.recordOf(1, rig.set.heroSlot(7).sound.get())->source;
    EXPECT_EQ(rig.al.sourceInt(source, AL_SOURCE_RELATIVE), AL_TRUE);
    EXPECT_EQ(rig.al.sourceVector(source, AL_POSITION), (std::vector<ALfloat>{0, 0, 0}));
}

TEST(SoundSetTest, MutingSilencesEverythingButPlainItemSounds) {
    SetRig rig;
    // The files are all present, so an empty slot further down can come only from muting and not
    // from a failed load.
    for (const char* file :
         {"sfx\\items\\flip.wav", "sfx\\misc\\nova.wav", "sfx\\misc\\dead.wav",
          "sfx\\narrator\\nar01.wav", "sfx\\items\\flipaxe.wav", "sfx\\items\\invaxe.wav"}) {
        rig.offer(file);
    }
    rig.set.setMuted(true);
    // A plain playItem ignores muting. The flat, drop and inventory forms play item sounds too but
    // obey it.
    rig.set.playItem(10, 1, 0, 0);
    EXPECT_NE(rig.set.itemSlot(10).sound, nullptr);
    rig.set.playItemFlat(13, 1);
    rig.set.playItemDropSound(4, 1, 0, 0);  // kind 4: flipaxe / invaxe
    rig.set.playItemTypeSound(4);
    rig.set.playMisc(58, 1, false, 0, 0);
    rig.set.playHeroSound(0, 0, 0, 0, 1);
    rig.set.playNarrator(1);
    EXPECT_EQ(rig.set.itemSlot(13).sound, nullptr);
    EXPECT_EQ(rig.set.itemSlot(37).sound, nullptr);
    EXPECT_EQ(rig.set.miscSlot(58).sound, nullptr);
    EXPECT_EQ(rig.set.heroSlot(0).sound, nullptr);
    EXPECT_EQ(rig.set.voice(), nullptr);
    rig.set.setMuted(false);
    // The same call now fills slot 13, which proves that muting alone had kept it empty.
    rig.set.playItemFlat(13, 1);
    EXPECT_NE(rig.set.itemSlot(13).sound, nullptr);
}

TEST(SoundSetTest, IdsOutsideTheTablesAndMissingFilesPlayNothing) {
    SetRig rig;
    // Most of these numbers lie just past an end: misc ends at 98, items at 78, heroes at 5, cries
    // at 4 and towners at 11.
    rig.set.playMisc(99, 1, false, 0, 0);
    rig.set.playMisc(-1, 1, false, 0, 0);
    rig.set.playItem(79, 1, 0, 0);
    rig.set.playHeroSound(6, 0, 0, 0, 1);
    rig.set.playHeroSound(0, 5, 0, 0, 1);
    rig.set.playTownerSpeech(1, 12);
    rig.set.playMonsterSpeech(29);
    rig.set.playHeroSpeech(-1, 0);
    // The calls above must be refused before any file name is made, so not even a failed lookup is
    // recorded.
    EXPECT_TRUE(rig.files.reads.empty());
    EXPECT_FALSE(rig.set.isMiscPlaying(99));
    // Number 5 is valid, so this gets as far as loading. The failure must leave the slot free and
    // not half filled.
    rig.set.playMisc(5, 1, false, 0, 0);  // no archive holds it
    EXPECT_EQ(rig.set.miscSlot(5).state, SlotState::Free);
    EXPECT_FALSE(rig.set.isMiscPlaying(5));
}

TEST(SoundSetTest, AVoiceIsNotRestartedForTheSameLineAndIsReplacedAtOnceByAnother) {
    SetRig rig;
    rig.offer("sfx\\towners\\healer12.wav", 88200);
    rig.offer("sfx\\towners\\healer13.wav");
    rig.set.playTownerSpeech(12, 5);
    const Sound* first = rig.set.voice();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rig.set.speechId(), 12);
    EXPECT_EQ(rig.set.voiceKind(), TownerVoice);
    EXPECT_EQ(rig.set.voiceDuration(), 2);
    // A voice is held for 1 second plus its length: 88,200 bytes at 44,100 a second are 2,000 ms,
    // which gives 3,000.
    EXPECT_EQ(rig.set.voiceSlot().keepAlive, 3000);
    // An unchanged read count and the same pointer show that the repeated line was ignored, not
    // loaded and started again.
    std::size_t reads = rig.files.reads.size();
    rig.set.playTownerSpeech(12, 5);
    EXPECT_EQ(rig.files.reads.size(), reads);
    EXPECT_EQ(rig.set.voice(), first);
    rig.set.playTownerSpeech(13, 5);
    EXPECT_EQ(rig.set.speechId(), 13);
    // The first voice was still playing, so its record must be given up before the new one looks
    // for a source. Otherwise the new voice would sit in another record and both would be heard.
    EXPECT_EQ(rig.mixer.records(0)[0].ownerSerial, rig.set.voice()->serial());
    // A line no archive holds leaves the slot free and the ids as they were.
    rig.set.playTownerSpeech(14, 5);
    EXPECT_EQ(rig.set.voice(), nullptr);
    EXPECT_EQ(rig.set.speechId(), 13);
}

// A line that makes no voice (the mixer closed, the set muted) is still measured, from its
// file's header; a missing or damaged file gives 0, and so does a voice stopped.
TEST(SoundSetTest, AVoiceThatCannotPlayIsMeasuredByItsFile) {
    struct Case {
        const char* what;
        bool mixerOpen, muted;
        std::function<void(SoundSet&)> play;
        std::string file, bytes;
        int seconds;
    };
    encoders::WavFormat lowPitched;
    lowPitched.sampleRate = 11025;
    lowPitched.bitsPerSample = 8;
    // With 8 bits and one channel a sample is one byte, so 11,025 * 30 bytes last 30 seconds.
    // Measuring with the default format's 44,100 bytes a second would give 7.
    const std::string halfMinute = encoders::wavFile(lowPitched, std::string(11025 * 30, 'x'));
    encoders::WavFormat threeChannels;
    threeChannels.channels = 3;
    const Case cases[] = {
        {"the healer, mixer closed", false, false, [](SoundSet& s) { s.playTownerSpeech(12, 5); },
         "sfx\\towners\\healer12.wav", encoders::wavFile({}, std::string(44100 * 2, 'x')), 2},
        {"the narrator, mixer closed", false, false, [](SoundSet& s) { s.playNarrator(3); },
         "sfx\\narrator\\nar03.wav", halfMinute, 30},
        {"a unique monster, mixer closed", false, false,
         [](SoundSet& s) { s.playMonsterSpeech(27); }, "sfx\\monsters\\bloodlord.wav",
         encoders::wavFile({}, std::string(44100 * 7 + 200, 'x')), 7},
        {"a hero, muted", true, true, [](SoundSet& s) { s.playHeroSpeech(96, 0); },
         "sfx\\warrior\\warior96.wav", encoders::wavFile({}, std::string(44100 * 4, 'x')), 4},
        {"a missing file", false, false, [](SoundSet& s) { s.playTownerSpeech(12, 5); },
         "sfx\\towners\\healer13.wav", halfMinute, 0},
        {"a header cut short", false, false, [](SoundSet& s) { s.playTownerSpeech(12, 5); },
         "sfx\\towners\\healer12.wav", halfMinute.substr(0, 30), 0},
        {"three channels", false, false, [](SoundSet& s) { s.playTownerSpeech(12, 5); },
         "sfx\\towners\\healer12.wav", encoders::wavFile(threeChannels, std::string(4410, 'x')),
         0},
    };
    for (const Case& c : cases) {
        SetRig rig(c.mixerOpen);
        // Either a closed mixer or muting is enough to prevent a voice, and the measured length
        // must be there in both cases.
        rig.set.setMuted(c.muted);
        rig.files.files[c.file] = c.bytes;
        EXPECT_EQ(rig.set.voiceDuration(), 0) << c.what << ": nothing asked for";
        c.play(rig.set);
        EXPECT_EQ(rig.set.voice(), nullptr) << c.what;
        EXPECT_EQ(rig.set.voiceDuration(), c.seconds) << c.what;
        // There is no sound to pause here, so the call must leave the measured length alone. Only
        // stopVoice takes it back to 0.
        rig.set.pauseVoice();
        EXPECT_EQ(rig.set.voiceDuration(), c.seconds) << c.what << ": paused";
        rig.set.stopVoice();
        EXPECT_EQ(rig.set.voiceDuration(), 0) << c.what << ": stopped";
    }
}

TEST(SoundSetTest, PausedVoicesWaitAndStoppedOrExpiredOnesGo) {
    SetRig rig;
    rig.offer("sfx\\narrator\\nar01.wav");
    rig.set.playNarrator(1);
    ALuint source = rig.mixer.records(0)[0].source;
    rig.set.pauseVoice();
    EXPECT_TRUE(rig.set.voicePaused());
    // Pausing gives up the line's number although the sound stays in its slot.
    EXPECT_EQ(rig.set.speechId(), -1);
    EXPECT_EQ(rig.al.sources.at(source).state, AL_PAUSED);
    rig.set.update(100000);
    ASSERT_NE(rig.set.voice(), nullptr);  // a paused voice does not expire
    // This ends the paused mark, and the sound is then started again through its own play call.
    rig.set.clearVoicePause();
    EXPECT_TRUE(rig.set.voice()->play(0, 0, 0, 1.0f, false));
    EXPECT_TRUE(rig.al.playing(source));
    rig.al.finishPlaying(source);
    // The 100,000 ms spent paused did not count, so the full 1,100 ms are still there. This update
    // leaves 1 ms and the next one ends the voice.
    rig.set.update(1099);  // 1 s plus its 0.1 s
    ASSERT_NE(rig.set.voice(), nullptr);
    rig.set.update(1);
    EXPECT_EQ(rig.set.voice(), nullptr);
    EXPECT_EQ(rig.set.voiceKind(), NoVoice);

    rig.set.playNarrator(1);
    rig.set.stopVoice();
    EXPECT_EQ(rig.set.voice(), nullptr);
    EXPECT_FALSE(rig.al.playing(source));
    // A serial of -1 marks a record without an owner, so the source is free for the next voice and
    // not merely silent.
    EXPECT_EQ(rig.mixer.records(0)[0].ownerSerial, -1);
}

TEST(SoundSetTest, StopAllSilencesAndFreesEverySlot) {
    SetRig rig;
    rig.offer("sfx\\misc\\nova.wav");
    rig.offer("sfx\\items\\gold.wav");
    rig.offer("sfx\\narrator\\nar01.wav");
    // This one is kept and the item sound below expires, so both ways of holding a slot are
    // covered along with the voice.
    rig.set.playMisc(58, 1, true, 0, 0);
    rig.set.playItem(33, 1, 0, 0);
    rig.set.playNarrator(1);
    rig.set.stopAll();
    EXPECT_EQ(rig.set.miscSlot(58).sound, nullptr);
    EXPECT_EQ(rig.set.itemSlot(33).sound, nullptr);
    EXPECT_EQ(rig.set.voice(), nullptr);
    EXPECT_EQ(rig.set.speechId(), -1);
    for (const auto& entry : rig.al.sources) EXPECT_NE(entry.second.state, AL_PLAYING);
    // Stopping the sources is not enough. The buffers of the three sounds must be deleted too, or
    // the count would be higher.
    EXPECT_EQ(rig.al.buffers.size(), 2u);  // the music stream's only
}

TEST(SoundSetTest, ASetDestroyedAfterItsFilesFailToDeleteDoesNotThrow) {
    auto rig = std::make_unique<SetRig>();
    rig->offer("sfx\\misc\\nova.wav");
    rig->set.playMisc(58, 1, true, 0, 0);
    // The failure is armed last, so it strikes the first deletion during teardown. The set goes
    // before the mixer, and an exception that escaped a destructor would end the process.
    rig->al.failNext("deleteBuffers", AL_INVALID_OPERATION);
    EXPECT_NO_THROW(rig.reset());
}

// A header whose byte rate is 1 states a length of decades: the keep-alive must stay a
// positive count of milliseconds rather than wrap around and free the sound at once.
TEST(SoundSetTest, AbsurdLengthsDoNotOverflowTheKeepAlive) {
    SetRig rig;
    encoders::WavFormat format;
    format.byteRate = 1;
    // At 1 byte a second, 3,000,000 bytes claim 3,000,000 seconds, or 3,000,000,000 ms. That is
    // more than a signed 32-bit count can hold, which ends at 2,147,483,647.
    rig.files.files["sfx\\narrator\\nar01.wav"] =
        encoders::wavFile(format, std::string(3000000, '\0'));
    rig.set.playNarrator(1);
    ASSERT_NE(rig.set.voice(), nullptr);
    EXPECT_GT(rig.set.voiceSlot().keepAlive, 1000000000);
    EXPECT_GT(rig.set.voiceDuration(), 1000000);
    // With the source finished, only the keep-alive still holds the voice. A count that had
    // wrapped to a negative value would free it at this small step.
    rig.al.finishPlaying(rig.mixer.records(0)[0].source);
    rig.set.update(75);
    EXPECT_NE(rig.set.voice(), nullptr);
}

}  // namespace
