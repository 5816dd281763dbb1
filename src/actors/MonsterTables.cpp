// The monster type and unique monster tables, one row per line with its index.
#include "actors/MonsterTables.h"

namespace actors {

namespace {

// Empty rows: cost 1 so a budget never divides or loops on them, graphics id 39 (no set).
constexpr MonsterType kEmptyType = {"NA", 1, 0, 0, 0,  1, 0, 0, {0, 0, 0, 0}, 0, 0, 0,
                                    0,    0, 0, 0, 39, 0, 0, 0, {0, 0}};
// Fills the gaps in the unique table and is also what uniqueMonster returns for a row outside it.
// The values go in by position, so they must keep the field order of UniqueMonster. Its type row
// is 0, which is a real row (SKELETON, and BONERIPPER truly uses it), so the type row cannot tell
// an empty entry from a filled one; the name "NA" can. The half level of 0 keeps a gap from
// matching a search for dungeon level 1 or deeper. The loot bonus stays at the ordinary 1 rather
// than 0, and the colour is the plain 109.
constexpr UniqueMonster kEmptyUnique = {
    "NA", 0, 0, 0, 0, kPlainColourTranslation, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 1};

// name, cost, dungeon levels, hit points, level, experience, resistances, armour, to-hit,
// damage, melee and special damage kinds, colour, graphics id, AI kind, grade, ability flags
const MonsterType kMonsterTypes[kMonsterTypeCount] = {
    {"SKELETON", 553, 1, 2,  2,  4, 1, 64, {75, 0, 0, 0}, 0, 20, 1,
     4,          1,   1, 58, 23, 3, 0, 0,  {0, 0}},  // 0
    {"SKELETON CAPTAIN",
     575,
     1,
     3,
     3,
     6,
     2,
     90,
     {75, 0, 0, 0},
     10,
     20,
     2,
     7,
     1,
     1,
     68,
     25,
     3,
     0,
     0,
     {0, 0}},  // 1
    {"SKELETON ARCHER",
     567,
     2,
     3,
     2,
     4,
     3,
     110,
     {75, 0, 0, 0},
     0,
     15,
     1,
     2,
     1,
     1,
     63,
     24,
     4,
     0,
     0,
     {0, 0}},  // 2
    {"CORPSE AXE", 553, 2, 3, 3, 5,     2, 68, {75, 0, 0, 0}, 0, 25, 3, 5, 1, 1,
     57,           23,  3, 1, 0, {0, 0}},  // 3
    {"CORPSE CAPTAIN",
     575,
     2,
     4,
     3,
     9,
     4,
     200,
     {75, 0, 0, 0},
     5,
     30,
     3,
     9,
     1,
     1,
     67,
     25,
     3,
     1,
     0,
     {0, 0}},  // 4
    {"CORPSE BOW", 567, 2, 4, 8, 16,    5, 210, {75, 0, 0, 0}, 0, 25, 1, 4, 1, 1,
     62,           24,  4, 1, 0, {0, 0}},  // 5
    {"BURNING DEAD", 553, 2, 4, 8, 12, 4, 154, {75, 50, 0, 0}, 5, 30, 3, 7, 1, 1, 109, 23, 3, 2, 0,
     {0, 0}},  // 6
    {"BURNING DEAD CAPTAIN",
     575,
     3,
     5,
     16,
     30,
     6,
     393,
     {75, 50, 0, 0},
     15,
     35,
     4,
     10,
     1,
     1,
     109,
     25,
     3,
     2,
     0,
     {0, 0}},  // 7
    {"BURNING DEAD ARCHER",
     567,
     3,
     5,
     10,
     24,
     7,
     364,
     {75, 50, 0, 0},
     5,
     30,
     1,
     6,
     1,
     2,
     109,
     24,
     4,
     2,
     0,
     {0, 0}},  // 8
    {"HORROR", 553, 3, 5,  12, 20, 6, 264, {75, 0, 25, 50}, 15, 35, 4,
     9,        1,   1, 54, 23, 3,  3, 0,   {0, 0}},  // 9
    {"HORROR CAPTAIN",
     575,
     4,
     6,
     35,
     50,
     8,
     604,
     {75, 0, 25, 50},
     30,
     40,
     5,
     14,
     1,
     1,
     64,
     25,
     3,
     3,
     2,
     {0, 0}},  // 10
    {"HORROR ARCHER",
     567,
     4,
     6,
     15,
     45,
     9,
     594,
     {75, 0, 25, 50},
     15,
     35,
     2,
     9,
     1,
     1,
     59,
     24,
     4,
     3,
     0,
     {0, 0}},  // 11
    {"COLD DEATH", 553, 4,  6,  20, 30, 8, 400, {75, 0, 0, 75}, 20, 40, 4,
     13,           1,   16, 55, 23, 3,  4, 0,   {0, 0}},  // 12
    kEmptyType,                                           // 13
    kEmptyType,                                           // 14
    kEmptyType,                                           // 15
    kEmptyType,                                           // 16
    kEmptyType,                                           // 17
    {"ZOMBIE", 799, 1, 2,   4,  7, 1, 54, {75, 0, 0, 25}, 5, 10, 2,
     5,        1,   1, 109, 35, 1, 0, 0,  {0, 0}},  // 18
    {"GHOUL", 799, 2, 3,  7,  11, 2, 58, {75, 0, 0, 75}, 10, 10, 3,
     10,      1,   1, 85, 35, 1,  1, 0,  {0, 0}},  // 19
    {"ROTTING CARCASS",
     799,
     2,
     4,
     15,
     25,
     4,
     136,
     {75, 25, 0, 25},
     15,
     25,
     5,
     15,
     1,
     1,
     86,
     35,
     1,
     2,
     0,
     {0, 0}},  // 20
    {"BLACK DEATH",
     799,
     3,
     5,
     25,
     40,
     6,
     240,
     {75, 0, 25, 50},
     20,
     30,
     6,
     22,
     1,
     1,
     87,
     35,
     1,
     3,
     0,
     {0, 0}},  // 21
    {"SCAVENGER", 410, 1, 3,   3,  6, 2, 80, {0, 25, 0, 0}, 10, 20, 1,
     5,           1,   1, 109, 22, 5, 0, 0,  {0, 0}},  // 22
    {"PLAGUE EATER", 410, 2, 4, 12, 24, 4, 188, {0, 0, 25, 25}, 20, 30, 1, 8, 1, 1, 51, 22, 5, 1, 0,
     {0, 0}},  // 23
    {"SHADOW BEAST",
     410,
     3,
     5,
     24,
     36,
     6,
     375,
     {0, 25, 0, 50},
     25,
     35,
     3,
     12,
     1,
     1,
     50,
     22,
     5,
     2,
     0,
     {0, 0}},  // 24
    {"BONE GASHER",
     410,
     4,
     6,
     28,
     40,
     8,
     552,
     {25, 0, 25, 25},
     30,
     35,
     5,
     15,
     1,
     1,
     52,
     22,
     5,
     3,
     0,
     {0, 0}},  // 25
    {"FALLEN ONE", 543, 1, 3, 2, 5,     1, 52, {0, 0, 0, 0}, 10, 15, 1, 4, 1, 1,
     18,           9,   2, 0, 0, {0, 0}},  // 26
    {"FALLEN ONE", 623, 1, 3, 1, 4,     1, 46, {0, 0, 0, 0}, 0, 15, 1, 3, 1, 1,
     12,           8,   2, 0, 0, {0, 0}},  // 27
    {"CARVER", 543, 2, 3,  5, 9, 3, 90, {0, 0, 0, 25}, 15, 20, 2,
     7,        1,   1, 17, 9, 2, 1, 0,  {0, 0}},  // 28
    {"CARVER", 623, 2, 3,  4, 8, 3, 83, {0, 0, 0, 25}, 5, 20, 2,
     5,        1,   1, 11, 8, 2, 1, 0,  {0, 0}},  // 29
    {"DEVIL KIN", 543, 2, 4,  16, 24, 5, 180, {0, 25, 0, 0}, 20, 25, 4,
     10,          1,   1, 19, 9,  2,  2, 0,   {0, 0}},  // 30
    {"DEVIL KIN", 623, 2, 4,  12, 24, 5, 155, {0, 25, 0, 0}, 10, 25, 3,
     7,           1,   1, 13, 8,  2,  2, 0,   {0, 0}},  // 31
    {"DARK ONE", 543, 3, 5,  24, 36, 7, 280, {0, 0, 25, 75}, 25, 30, 4,
     12,         1,   1, 16, 9,  2,  3, 0,   {0, 0}},  // 32
    {"DARK ONE", 623, 3, 5,  20, 36, 7, 255, {0, 0, 25, 75}, 15, 30, 4,
     8,          1,   1, 10, 8,  2,  3, 0,   {0, 0}},  // 33
    {"FIEND", 364, 2, 3, 3, 6, 3, 102, {0, 0, 0, 0}, 0, 35, 1,
     6,       1,   1, 5, 3, 6, 0, 0,   {0, 0}},  // 34
    {"BLINK", 364, 3, 5,   12, 28, 7, 340, {0, 0, 0, 0}, 15, 45, 1,
     8,       1,   1, 109, 3,  6,  1, 0,   {0, 0}},  // 35
    {"GLOOM", 364, 4, 6, 28, 36, 9, 509, {25, 0, 0, 25}, 35, 70, 4,
     12,      1,   1, 3, 3,  6,  2, 0,   {0, 0}},  // 36
    kEmptyType,                                    // 37
    {"HIDDEN", 992, 2, 5,   8,  24, 5, 278, {0, 0, 0, 0}, 25, 35, 3,
     6,        1,   1, 109, 28, 7,  0, 2,   {0, 0}},  // 38
    kEmptyType,                                       // 39
    kEmptyType,                                       // 40
    kEmptyType,                                       // 41
    {"FLESH CLAN", 1030, 4, 6,   30, 45, 8, 460, {0, 0, 0, 0}, 40, 50, 4,
     10,           1,    1, 109, 14, 8,  0, 3,   {0, 0}},  // 42
    {"FLESH CLAN ARCHER",
     1040,
     4,
     6,
     20,
     35,
     8,
     448,
     {0, 0, 0, 0},
     35,
     35,
     1,
     7,
     1,
     1,
     109,
     12,
     9,
     0,
     2,
     {0, 0}},    // 43
    kEmptyType,  // 44
    kEmptyType,  // 45
    kEmptyType,  // 46
    kEmptyType,  // 47
    kEmptyType,  // 48
    kEmptyType,  // 49
    kEmptyType,  // 50
    kEmptyType,  // 51
    kEmptyType,  // 52
    kEmptyType,  // 53
    kEmptyType,  // 54
    kEmptyType,  // 55
    {"WYRM", 2420, 0,    0,   60, 90, 11, 660, {50, 0, 0, 0}, 25, 40, 5,
     12,     1,    4096, 117, 36, 14, 0,  0,   {0, 0}},  // 56
    {"CAVE SLUG", 2420, 0,    0,   75, 110, 13, 994, {50, 0, 0, 0}, 30, 50, 7,
     15,          1,    4096, 141, 36, 14,  1,  0,   {0, 0}},  // 57
    kEmptyType,                                                // 58
    kEmptyType,                                                // 59
    kEmptyType,                                                // 60
    kEmptyType,                                                // 61
    kEmptyType,                                                // 62
    kEmptyType,                                                // 63
    kEmptyType,                                                // 64
    kEmptyType,                                                // 65
    kEmptyType,                                                // 66
    kEmptyType,                                                // 67
    {"OVERLORD", 1130, 5, 7,   60, 80, 10, 635, {0, 25, 0, 0}, 55, 55, 6,
     12,         1,    1, 109, 20, 10, 0,  0,   {0, 0}},  // 68
    kEmptyType,                                           // 69
    kEmptyType,                                           // 70
    kEmptyType,                                           // 71
    kEmptyType,                                           // 72
    kEmptyType,                                           // 73
    kEmptyType,                                           // 74
    kEmptyType,                                           // 75
    kEmptyType,                                           // 76
    kEmptyType,                                           // 77
    kEmptyType,                                           // 78
    kEmptyType,                                           // 79
    kEmptyType,                                           // 80
    kEmptyType,                                           // 81
    kEmptyType,                                           // 82
    kEmptyType,                                           // 83
    kEmptyType,                                           // 84
    kEmptyType,                                           // 85
    kEmptyType,                                           // 86
    kEmptyType,                                           // 87
    kEmptyType,                                           // 88
    kEmptyType,                                           // 89
    kEmptyType,                                           // 90
    kEmptyType,                                           // 91
    kEmptyType,                                           // 92
    kEmptyType,                                           // 93
    kEmptyType,                                           // 94
    kEmptyType,                                           // 95
    kEmptyType,                                           // 96
    kEmptyType,                                           // 97
    kEmptyType,                                           // 98
    kEmptyType,                                           // 99
    kEmptyType,                                           // 100
    kEmptyType,                                           // 101
    kEmptyType,                                           // 102
    kEmptyType,                                           // 103
    kEmptyType,                                           // 104
    kEmptyType,                                           // 105
    kEmptyType,                                           // 106
    kEmptyType,                                           // 107
    kEmptyType,                                           // 108
    kEmptyType,                                           // 109
    kEmptyType,                                           // 110
    kEmptyType,                                           // 111
    kEmptyType,                                           // 112
    kEmptyType,                                           // 113
    {"GOLEM", 386, 0, 0,   1,  1,  1, 0, {0, 0, 0, 0}, 1, 1, 1,
     1,       1,   1, 109, 15, 22, 0, 3, {0, 0}},  // 114
    kEmptyType,                                    // 115
    kEmptyType,                                    // 116
    {"SKELETON KING",
     1,
     0,
     0,
     240,
     240,
     12,
     570,
     {50, 25, 25, 25},
     50,
     60,
     6,
     16,
     1,
     1,
     109,
     26,
     39,
     2,
     3,
     {0, 0}},    // 117
    kEmptyType,  // 118
    {"BUTCHER", 1, 0,   0, 220, 220, 6, 710,   {50, 25, 25, 25}, 50, 50, 6, 12,
     1,         1, 109, 4, 25,  0,   3, {0, 0}},  // 119
    kEmptyType,                                   // 120
    kEmptyType,                                   // 121
    kEmptyType,                                   // 122
    kEmptyType,                                   // 123
    kEmptyType,                                   // 124
    kEmptyType,                                   // 125
    kEmptyType,                                   // 126
    kEmptyType,                                   // 127
};

// name, level, treasure level, damage, colour, resistances, hit points, type row, AI kind,
// grade, escort, half level, loot bonus
const UniqueMonster kUniqueMonsters[kUniqueMonsterCount] = {
    kEmptyUnique,                                                                          // 0
    {"ROTFEAST THE HUNGRY", 4, 4, 4, 12, 114, {100, 25, 25, 25}, 85, 18, 3, 3, 1, 2, 1},   // 1
    {"SOULPUS", 4, 4, 4, 8, 93, {25, 75, 75, 25}, 133, 18, 1, 0, 0, 2, 1},                 // 2
    {"ROTCARNAGE", 6, 6, 9, 24, 128, {100, 25, 75, 100}, 102, 19, 1, 3, 1, 3, 1},          // 3
    {"GORETONGUE", 6, 6, 15, 30, 100, {100, 25, 25, 100}, 156, 20, 3, 1, 0, 3, 1},         // 4
    {"PUKERAT THE UNCLEAN", 4, 4, 6, 18, 127, {25, 75, 25, 75}, 51, 27, 2, 3, 0, 2, 1},    // 5
    {"BONGO", 6, 6, 9, 21, 99, {25, 25, 25, 25}, 178, 31, 2, 3, 1, 3, 1},                  // 6
    {"BLADESKIN THE SHLASHER", 4, 4, 1, 5, 103, {25, 75, 25, 75}, 77, 26, 2, 0, 0, 2, 1},  // 7
    {"GUTSHANK THE QUICK", 6, 6, 6, 16, 122, {25, 75, 25, 75}, 66, 28, 6, 2, 1, 3, 1},     // 8
    kEmptyUnique,                                                                          // 9
    {"BONERIPPER", 4, 4, 6, 15, 100, {100, 100, 25, 25}, 54, 0, 6, 0, 1, 2, 1},            // 10
    {"BONEHEAD KEENAXE", 4, 4, 4, 10, 94, {100, 25, 25, 25}, 91, 3, 3, 2, 1, 2, 1},        // 11
    {"MADEYE THE DEAD", 8, 8, 21, 24, 124, {100, 100, 25, 25}, 75, 6, 6, 0, 1, 4, 1},      // 12
    {"DEADEYE", 4, 4, 6, 9, 108, {100, 75, 25, 25}, 49, 2, 9, 0, 0, 2, 1},                 // 13
    {"SKULLFIRE", 6, 6, 6, 10, 133, {25, 100, 25, 25}, 125, 5, 9, 1, 0, 3, 1},             // 14
    {"BLACKASH THE BURNING", 8, 8, 6, 16, 89, {100, 100, 25, 25}, 120, 8, 9, 0, 1, 4, 1},  // 15
    {"BROKEN BANGSHIELD", 6, 6, 12, 20, 93, {100, 25, 75, 75}, 108, 4, 3, 3, 1, 3, 1},     // 16
    kEmptyUnique,                                                                          // 17
    {"SHADOWBITE", 4, 4, 3, 20, 130, {25, 100, 25, 100}, 60, 22, 3, 3, 1, 2, 1},           // 18
    {"EL CHUPACABRAS", 6, 6, 10, 18, 53, {25, 75, 25, 25}, 120, 23, 8, 0, 1, 3, 1},        // 19
    {"PULSECRAWLER", 8, 8, 16, 20, 109, {25, 100, 75, 100}, 150, 24, 7, 0, 1, 4, 1},       // 20
    {"SPINEEATER", 8, 8, 18, 25, 118, {25, 25, 100, 25}, 180, 25, 5, 1, 1, 4, 1},          // 21
    {"MOONBENDER", 8, 8, 9, 27, 109, {25, 100, 25, 100}, 135, 35, 6, 0, 1, 4, 1},          // 22
    kEmptyUnique,                                                                          // 23
    kEmptyUnique,                                                                          // 24
    {"WARPSKULL", 6, 6, 6, 18, 137, {25, 75, 75, 25}, 117, 38, 7, 2, 1, 3, 1},             // 25
    kEmptyUnique,                                                                          // 26
    kEmptyUnique,                                                                          // 27
    kEmptyUnique,                                                                          // 28
    kEmptyUnique,                                                                          // 29
    kEmptyUnique,                                                                          // 30
    kEmptyUnique,                                                                          // 31
    kEmptyUnique,                                                                          // 32
    kEmptyUnique,                                                                          // 33
    kEmptyUnique,                                                                          // 34
    kEmptyUnique,                                                                          // 35
    kEmptyUnique,                                                                          // 36
    kEmptyUnique,                                                                          // 37
    kEmptyUnique,                                                                          // 38
    kEmptyUnique,                                                                          // 39
    kEmptyUnique,                                                                          // 40
    kEmptyUnique,                                                                          // 41
    kEmptyUnique,                                                                          // 42
    kEmptyUnique,                                                                          // 43
    kEmptyUnique,                                                                          // 44
    kEmptyUnique,                                                                          // 45
    kEmptyUnique,                                                                          // 46
    kEmptyUnique,                                                                          // 47
    kEmptyUnique,                                                                          // 48
    kEmptyUnique,                                                                          // 49
    kEmptyUnique,                                                                          // 50
    kEmptyUnique,                                                                          // 51
    kEmptyUnique,                                                                          // 52
    kEmptyUnique,                                                                          // 53
    kEmptyUnique,                                                                          // 54
    kEmptyUnique,                                                                          // 55
    kEmptyUnique,                                                                          // 56
    kEmptyUnique,                                                                          // 57
    kEmptyUnique,                                                                          // 58
    kEmptyUnique,                                                                          // 59
    kEmptyUnique,                                                                          // 60
    kEmptyUnique,                                                                          // 61
    kEmptyUnique,                                                                          // 62
    kEmptyUnique,                                                                          // 63
    kEmptyUnique,                                                                          // 64
    kEmptyUnique,                                                                          // 65
    kEmptyUnique,                                                                          // 66
    kEmptyUnique,                                                                          // 67
    kEmptyUnique,                                                                          // 68
    kEmptyUnique,                                                                          // 69
    kEmptyUnique,                                                                          // 70
    kEmptyUnique,                                                                          // 71
    kEmptyUnique,                                                                          // 72
    kEmptyUnique,                                                                          // 73
    kEmptyUnique,                                                                          // 74
    kEmptyUnique,                                                                          // 75
    kEmptyUnique,                                                                          // 76
    kEmptyUnique,                                                                          // 77
    kEmptyUnique,                                                                          // 78
    kEmptyUnique,                                                                          // 79
    kEmptyUnique,                                                                          // 80
    kEmptyUnique,                                                                          // 81
    kEmptyUnique,                                                                          // 82
    kEmptyUnique,                                                                          // 83
    kEmptyUnique,                                                                          // 84
    kEmptyUnique,                                                                          // 85
    kEmptyUnique,                                                                          // 86
    {"BUTCHER", 6, 6, 6, 12, 109, {75, 75, 75, 100}, 220, 119, 25, 0, 0, 0, 2},            // 87
    {"SIR TOVR", 6, 6, 6, 22, 118, {75, 25, 25, 25}, 128, 6, 3, 6, 0, 0, 1},               // 88
    {"DUKE HULMER", 6, 6, 12, 20, 118, {75, 75, 25, 25}, 144, 4, 3, 3, 0, 0, 1},           // 89
    {"BLESSED ULV THE DARK POPE",
     8,
     8,
     16,
     26,
     118,
     {75, 25, 75, 75},
     196,
     7,
     3,
     3,
     0,
     0,
     1},                                                                                    // 90
    {"COUNSELOR DASHEL", 8, 8, 6, 16, 118, {75, 75, 75, 75}, 112, 11, 4, 4, 0, 0, 1},       // 91
    {"SKELETON KING", 12, 8, 6, 16, 68, {75, 75, 75, 75}, 240, 117, 39, 3, 0, 0, 2},        // 92
    {"SNOTSPIL", 10, 10, 10, 18, 109, {25, 25, 75, 75}, 222, 32, 26, 3, 0, 0, 1},           // 93
    {"GHARBAD THE WEAK", 8, 8, 8, 24, 101, {25, 25, 100, 100}, 256, 42, 27, 3, 0, 0, 1},    // 94
    {"WARMAGGOT THE MAD", 12, 12, 15, 30, 116, {75, 75, 75, 75}, 350, 56, 28, 4, 0, 0, 2},  // 95
    kEmptyUnique,                                                                           // 96
    kEmptyUnique,                                                                           // 97
    kEmptyUnique,                                                                           // 98
    kEmptyUnique,                                                                           // 99
    kEmptyUnique,                                                                           // 100
    kEmptyUnique,                                                                           // 101
    kEmptyUnique,                                                                           // 102
    kEmptyUnique,                                                                           // 103
    kEmptyUnique,                                                                           // 104
    kEmptyUnique,                                                                           // 105
    kEmptyUnique,                                                                           // 106
    kEmptyUnique,                                                                           // 107
    kEmptyUnique,                                                                           // 108
    kEmptyUnique,                                                                           // 109
    kEmptyUnique,                                                                           // 110
    kEmptyUnique,                                                                           // 111
    kEmptyUnique,                                                                           // 112
    kEmptyUnique,                                                                           // 113
    kEmptyUnique,                                                                           // 114
    kEmptyUnique,                                                                           // 115
    kEmptyUnique,                                                                           // 116
    kEmptyUnique,                                                                           // 117
    kEmptyUnique,                                                                           // 118
    kEmptyUnique,                                                                           // 119
    kEmptyUnique,                                                                           // 120
    kEmptyUnique,                                                                           // 121
    kEmptyUnique,                                                                           // 122
    kEmptyUnique,                                                                           // 123
    kEmptyUnique,                                                                           // 124
    kEmptyUnique,                                                                           // 125
    kEmptyUnique,                                                                           // 126
    kEmptyUnique,                                                                           // 127
    {"RANDOM UNIQUE", 0, 0, 0, 0, 109, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 1},                  // 128
};

}  // namespace

// The type table has internal linkage, so other source files reach its rows through this function.
// It returns a reference to constant static data: nothing is copied, the caller owns nothing, and
// the reference stays good for the whole run. There is no error code for a bad row. A caller that
// must tell a real monster from a gap has to look at the name, because row 13, a gap inside the
// table, and row 200, outside it, give the same field values: name "NA", cost 1, hit points 0 to 1
// and graphics id 39.
const MonsterType& monsterType(int row) {
    // The index is signed, so it needs both tests: -1 would pass the upper one alone and read
    // memory before the array. Row 127 is the last one let through and 128 the first turned away.
    // The limit is the constant that also sizes the array, so the two change together. The smaller
    // kPlannedMonsterTypeCount is not applied here: rows 114 to 127 are still answered, since
    // GOLEM (114), SKELETON KING (117) and BUTCHER (119) live there, and a caller choosing types
    // for a level must keep to the lower limit itself.
    if (row < 0 || row >= kMonsterTypeCount) return kEmptyType;
    // The row number is the array position itself, with no search and no id stored in the row.
    // Inserting, removing or reordering rows would therefore change what existing numbers mean,
    // among them the type rows written into the unique table: ROTFEAST THE HUNGRY names row 18,
    // which must stay ZOMBIE, and WARMAGGOT THE MAD names row 56, which must stay WYRM. A new type
    // belongs in place of a gap, so that the rows after it keep their numbers. A gap comes back
    // from here too, as a copy of the empty row rather than kEmptyType itself, so comparing
    // addresses does not detect it.
    return kMonsterTypes[row];
}

// Gives the unique's own level, damage, resistances and hit points, plus the type row that leads
// on to monsterType. For example, index 87 gives BUTCHER with type row 119, and monsterType(119)
// gives the type row of the same name. Check for an empty result before following that link: index
// 0, which MonsterStatSource uses for no unique, gives type row 0, and monsterType(0) is an
// ordinary SKELETON rather than an empty row. As with monsterType, the result refers to constant
// static data that lasts for the whole run.
const UniqueMonster& uniqueMonster(int row) {
    // This table is one row longer than the type table, so the two limits must not be swapped.
    // Index 128, kRandomUniqueIndex, is accepted here and 129 is the first refused, while
    // monsterType already refuses 128. Testing against kMonsterTypeCount instead would turn the
    // RANDOM UNIQUE row into "NA", and using this limit in monsterType would let 128 read one row
    // past its array. Negative values are caught by the first test, before they can be used as an
    // index.
    if (row < 0 || row >= kUniqueMonsterCount) return kEmptyUnique;
    // Being in range does not mean the row holds a usable monster. Indices 0, 9, 17, 23, 24, 26 to
    // 86 and 96 to 127 are gaps with the contents of kEmptyUnique. Row 128 has a name of its own,
    // so a test for "NA" lets it through, yet its level, damage, hit points and type row are all
    // 0. Those zeros are not stats, and its type row does not say which monster it is;
    // MonsterStatSource carries a separate typeRow beside uniqueIndex. As in the type table, the
    // index is the position, so rows must not be moved.
    return kUniqueMonsters[row];
}

// Works on a row the caller has already fetched, usually with uniqueMonster, and does no lookup or
// check of its own. For the filled rows from 1 to 25 the answer is 2, 3 or 4. For example,
// MOONBENDER has level 8 and half level 4, which falls within levels 3 to 5 of its type, row 35.
// An answer of 0 means no dungeon level is recorded. Gaps, the quest rows 87 to 95, row 128 and
// the row returned for an index out of range all give it, so a search must not compare against
// level 0, or it would match them.
int uniqueDungeonLevel(const UniqueMonster& u) {
    // The stored field is returned rather than level / 2, because the two differ for the quest
    // uniques. SIR TOVR has level 6 and a stored half level of 0, so dividing would give 3 and
    // make him look like a unique that belongs on dungeon level 3. The same goes for SKELETON
    // KING, where level 12 would give 6. The price is that the two fields are kept in step by
    // hand: changing the level of a dungeon unique does not move it to another dungeon level
    // unless its half level is edited too. Widening the 16-bit field to int loses nothing.
    return u.halfLevel;
}

}  // namespace actors
