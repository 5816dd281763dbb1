// The pool's vocabulary: source groups, pool records, source requests and the gain pair.
#pragma once
#include <AL/al.h>

// What plays in each group of the source pool; a sound borrows sources of its own group only.
enum SourceGroup : int {
    SpeechGroup = 0,   // voices of the town people, the narrator and the unique monsters
    HeroGroup = 1,     // the hero's cries and speech
    MonsterGroup = 2,  // the sounds of the monster types
    MiscGroup = 3,     // the misc sound effects
    ItemGroup = 4,     // item, object and interface sounds
};
constexpr int kSourceGroupCount = 5;

// One pooled OpenAL source and the sound that last took it.
struct SourceRecord {
    ALuint source = 0;
    ALuint buffer = 0;
    int ownerSerial = -1;   // -1: free
    int ownerPriority = 0;  // higher is more important
};

// A sound's ask for a source: the pool fills in source.
struct SourceRequest {
    ALuint source = 0;
    ALuint buffer = 0;
    int serial = -1;
    int priority = 0;
};

// Sound effects read the first gain, the music stream the second; both 0..1.
struct GainPair {
    float sound = 0.0f;
    float music = 0.0f;
};
