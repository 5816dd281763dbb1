// The file names behind every sound number: misc and item sounds, hero cries, voices and music
// tracks.
#pragma once
#include <string>

namespace soundtables {

constexpr int kMiscSoundCount = 99;
constexpr int kItemSoundCount = 79;
constexpr int kHeroCryKinds = 5;
constexpr int kHeroCryRows = 15;
constexpr int kMonsterSpeechCount = 29;
constexpr int kTownerKindCount = 12;
constexpr int kHeroClassCount = 6;
constexpr int kMusicTrackCount = 8;

struct SoundFile {
    const char* file;
    int priority;  // higher is more important
};

// Ids must lie within the counts above.
const SoundFile& miscSound(int id);
const SoundFile& itemSound(int id);
// "sfx\misc\" + file, unless the file names its own folder.
std::string miscSoundPath(int id);
std::string itemSoundPath(int id);

// Hero classes 0 and 3 cry as group 0, 1 and 5 as group 1, the others as group 2.
int heroClassGroup(int heroClass);
int heroCryRow(int heroClass, int kind);
std::string heroCryPath(int row);
int heroCryPriority(int kind);

std::string monsterSpeechPath(int index);
// Town-person kinds 0..11; kind 2 (the cow) names its file by the whole id.
std::string townerSpeechPath(int kind, int speechId);
std::string narratorSpeechPath(int speechId);
std::string heroSpeechPath(int heroClass, int speechId);
float heroSpeechPitch(int heroClass);

std::string musicTrackFile(int track);

}  // namespace soundtables
