// Sound numbers by kind and line, as the speech files of each town person are numbered.
#include "audio/SpeechTables.h"

#include <vector>

namespace {

// Turns a kind and a line number into a speech sound number, and a kind into the text table that
// holds its lines. kTableSizes is indexed by table and the other two arrays by kind, so
// kTableOfKind links the two numberings: kind 0 reads table 7, which has 36 entries. The three
// functions check their indices before touching an array and answer 0 or -1 for values outside.
const int kTableSizes[kSpeechFileCount] = {35, 38, 8, 39, 39, 36, 40, 36, 1, 36, 20, 10, 14};

// By kind: the table read, -1 for none.
const int kTableOfKind[kTownPersonKinds] = {7, 3, -1, 8, 0, 1, 5, 2, 4, 9, 6};

// A row is as long as the text table of its kind, so that text and voice share one line number:
// kind 7 reads table 2 with 8 entries and has 8 sounds here. Change both together. Kinds 2 and 3
// stay empty because speechSoundOf answers for them first.
const std::vector<int> kSounds[kTownPersonKinds] = {
    // 0
    {1,  2,  3,  4,  6,  8,  10, 11, 12, 13, 16, 18, 19, 20, 31, 32, 33, 34,
     35, 36, 37, 39, 40, 38, 9,  17, 5,  14, 24, 25, 26, 21, 22, 23, 7,  15},
    // 1
    {1,  2,  3,  4,  7,  10, 12, 13, 21, 22, 23, 14, 17, 24, 25, 26, 19, 20, 44, 45,
     46, 47, 48, 49, 50, 51, 52, 53, 55, 56, 54, 11, 18, 5,  15, 9,  6,  8,  16},
    // 2: no lines
    {},
    // 3: see speechSoundOf
    {},
    // 4
    {1,  2,  3,  4,  7,  10, 12, 13, 14, 15, 17, 19, 20, 21, 27, 28, 29, 30,
     31, 32, 34, 35, 23, 24, 25, 26, 33, 11, 18, 5,  22, 9,  15, 8,  16},
    // 5
    {1,  2,  3,  20, 21, 22, 5,  8,  10, 11, 12, 13, 18, 26, 27, 19, 37, 38, 39,
     40, 41, 42, 43, 45, 46, 47, 44, 9,  17, 23, 24, 25, 14, 7,  4,  6,  15, 16},
    // 6
    {1,  2,  3,  4,  7,  10, 11, 12, 13, 14, 17, 18, 19, 20, 32, 33, 34, 35,
     36, 37, 38, 39, 40, 42, 41, 43, 21, 22, 23, 24, 5,  15, 9,  6,  8,  16},
    // 7
    {5, 6, 7, 1, 2, 4, 3, 0},
    // 8
    {1,  2,  4,  7,  10, 12, 13, 14, 15, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
     30, 31, 33, 34, 35, 32, 11, 19, 5,  16, 9,  6,  8,  17, 3,  0,  36, 37, 38},
    // 9
    {0,  21, 22, 23, 24, 25, 1,  2,  5,  8,  10, 11, 12, 13, 16, 18, 19, 20,
     36, 37, 38, 39, 40, 41, 43, 44, 45, 42, 9,  17, 3,  14, 7,  4,  6,  15},
    // 10
    {1,  2,  3,  4,  7,  10, 12, 13, 14, 15, 18, 20, 22, 23, 24, 25, 26, 21, 37, 38,
     39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 48, 11, 19, 5,  16, 9,  6,  8,  17},
};

}  // namespace

int speechTableSize(int table) {
    return table >= 0 && table < kSpeechFileCount ? kTableSizes[table] : 0;
}

int speechTableOfKind(int kind) {
    return kind >= 0 && kind < kTownPersonKinds ? kTableOfKind[kind] : -1;
}

int speechSoundOf(int line, int kind) {
    if (kind < 0 || kind >= kTownPersonKinds || kind == 2) return -1;
    if (kind == 3) return 1;
    const std::vector<int>& sounds = kSounds[kind];
    if (line < 0 || line >= static_cast<int>(sounds.size())) return -1;
    return sounds[line];
}
