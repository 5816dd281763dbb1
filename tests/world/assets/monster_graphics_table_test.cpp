// The monster graphics kinds against the game's own rows: every folder, file and sound pattern,
// mode set, frame count, frame time, texture kind, sound entry, anchor adjustment and the
// warrior kind's fixed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "world/assets/MonsterGraphicsTable.h"

namespace {

namespace mg = monstergfx;

// The rows below fill this struct by position, so the field order is part of the data: swapping
// two fields of the same type would still compile and compare the wrong values. The arrays of six
// follow the mode columns, and the sounds have a shorter order of their own.
struct ExpectedKind {
    // Not a unique key: kinds 2 and 38 both use mega, and kinds 27 and 36 both use snake. Only the
    // row's position identifies a kind.
    const char* folder;
    // The %c takes the letter of a mode, so acid%c.cl2 with the attack letter becomes acida.cl2.
    // The text is compared with its case, as in Worm%c.cl2.
    const char* filePattern;
    // Can differ from the picture folder: kind 10 draws from fireman but sounds from magma, and
    // kind 36 draws as snake but sounds as worm.
    const char* soundFolder;
    // Takes a letter and then a number, in that order, where the file pattern takes a letter
    // alone.
    const char* soundPattern;
    // The letters of the modes the kind has. This can't be worked out from the frame counts: kind
    // 2 lists h with 0 hit frames, while kind 18 has no w and yet 1 walk frame.
    const char* modes;
    // Frames for one direction, not for the whole animation. A 0 is a legal entry, as for the
    // special column of kind 1, so code that divides by a count has to allow for it.
    int frames[6];  // attack, death, hit, stand, special, walk
    // Filled in even for a mode the kind lacks: kind 1 has no special mode but still has 50 in
    // that column.
    int frameTime[6];
    // Each entry is 1 or 2, chosen by column and kind and not by file: kinds 2 and 38 share a
    // folder and file pattern, yet 2 mixes both values and 38 has 1 throughout.
    int textureKind[6];
    // Stand and walk have no entry, so this index is not a mode column: special is column 4 above
    // but entry 3 here. An entry may also be set for a missing mode, as the hit sound of kind 15
    // is.
    int sounds[4];  // attack, death, hit, special
};

// By graphics kind 0..38; kind 37 draws and sounds from fixed files instead of patterns.
const ExpectedKind kExpectedKinds[] = {
    {"acid",
     "acid%c.cl2",
     "acid",
     "acid%c%i.wav",
     "adhnsw",
     {12, 24, 8, 13, 12, 8},
     {50, 50, 50, 50, 35, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 0
    {"antworm",
     "Worm%c.cl2",
     "worm",
     "worm%c%i.wav",
     "adhnw",
     {12, 20, 6, 14, 0, 12},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 1
    {"mega",
     "mega%c.cl2",
     "mega",
     "mega%c%i.wav",
     "adhnsw",
     {14, 24, 0, 6, 5, 7},
     {50, 80, 50, 90, 100, 60},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 2
    {"bat",
     "bat%c.cl2",
     "bat",
     "bat%c%i.wav",
     "adhnw",
     {10, 13, 9, 9, 0, 13},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 3
    {"fatc",
     "fatc%c.cl2",
     "fatc",
     "fatc%c%i.wav",
     "adhnw",
     {12, 16, 6, 10, 0, 8},
     {30, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 0}},  // 4
    {"demskel",
     "demskl%c.cl2",
     "demskel",
     "demskel%c%i.wav",
     "adhnsw",
     {20, 24, 6, 10, 16, 8},
     {35, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 5
    {"zarvek",
     "zarvek%c.cl2",
     "zarvek",
     "zarvek%c%i.wav",
     "adhnsw",
     {16, 16, 6, 16, 16, 6},
     {50, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {2, 0, 2, 1}},  // 6
    {"bigfall",
     "fallg%c.cl2",
     "falspear",
     "bfal%c%i.wav",
     "adhnw",
     {11, 17, 8, 10, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 7
    {"falspear",
     "phall%c.cl2",
     "falspear",
     "phall%c%i.wav",
     "adhnsw",
     {13, 18, 11, 11, 13, 11},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 8
    {"falsword",
     "fall%c.cl2",
     "falsword",
     "fall%c%i.wav",
     "adhnsw",
     {13, 14, 11, 12, 15, 12},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 9
    {"fireman",
     "firem%c.cl2",
     "magma",
     "magma%c%i.wav",
     "adhnsw",
     {20, 14, 8, 14, 23, 19},
     {50, 50, 50, 50, 35, 35},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2}},  // 10
    {"gargoyle",
     "gargo%c.cl2",
     "gargoyle",
     "gargo%c%i.wav",
     "adhnsw",
     {14, 18, 10, 14, 14, 14},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 11
    {"goatbow",
     "goatb%c.cl2",
     "goatbow",
     "goatb%c%i.wav",
     "adhnw",
     {16, 20, 6, 12, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 12
    {"goatlord",
     "goatl%c.cl2",
     "goatlord",
     "goatl%c%i.wav",
     "adhnw",
     {14, 16, 9, 13, 0, 13},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 13
    {"goatmace",
     "goat%c.cl2",
     "goatmace",
     "goat%c%i.wav",
     "adhnsw",
     {12, 20, 6, 12, 12, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 14
    {"golem",
     "golem%c.cl2",
     "golem",
     "golm%c%i.wav",
     "adnsw",
     {12, 12, 0, 12, 20, 16},
     {50, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {1, 1, 2, 0}},  // 15
    {"black",
     "black%c.cl2",
     "black",
     "black%c%i.wav",
     "adhnw",
     {16, 24, 4, 8, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 16
    {"mage",
     "mage%c.cl2",
     "mage",
     "mage%c%i.wav",
     "adhnsw",
     {20, 28, 8, 12, 20, 1},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 2, 1},
     {2, 2, 2, 0}},  // 17
    {"darkmage",
     "dmage%c.cl2",
     "darkmage",
     "dmag%c%i.wav",
     "adhns",
     {21, 23, 6, 6, 18, 1},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 2, 1},
     {2, 2, 2, 0}},  // 18
    {"magma",
     "magma%c.cl2",
     "magma",
     "magma%c%i.wav",
     "adhnsw",
     {14, 18, 7, 8, 18, 14},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 19
    {"fat",
     "fat%c.cl2",
     "fat",
     "fat%c%i.wav",
     "adhnsw",
     {15, 16, 6, 8, 10, 10},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 20
    {"rhino",
     "rhino%c.cl2",
     "rhino",
     "rhino%c%i.wav",
     "adhnsw",
     {14, 16, 6, 8, 6, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 21
    {"scav",
     "scav%c.cl2",
     "scav",
     "scav%c%i.wav",
     "adhnsw",
     {12, 20, 8, 12, 11, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 22
    {"skelaxe",
     "sklax%c.cl2",
     "skelaxe",
     "sklax%c%i.wav",
     "adhnsw",
     {13, 17, 6, 12, 16, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 23
    {"skelbow",
     "sklbw%c.cl2",
     "skelbow",
     "sklbw%c%i.wav",
     "adhnsw",
     {16, 16, 5, 9, 16, 8},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 1, 1},
     {2, 2, 2, 0}},  // 24
    {"skelsd",
     "sklsr%c.cl2",
     "skelsd",
     "sklsr%c%i.wav",
     "adhnsw",
     {12, 15, 7, 13, 16, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 25
    {"sking",
     "sking%c.cl2",
     "sking",
     "sking%c%i.wav",
     "adhnsw",
     {16, 16, 6, 8, 12, 8},
     {50, 50, 50, 50, 25, 37},
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1}},  // 26
    {"snake",
     "snake%c.cl2",
     "snake",
     "snake%c%i.wav",
     "adhnsw",
     {13, 18, 6, 12, 16, 11},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 27
    {"sneak",
     "sneak%c.cl2",
     "sneak",
     "sneak%c%i.wav",
     "adhnsw",
     {12, 24, 8, 16, 15, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 28
    {"tsneak",
     "tsneak%c.cl2",
     "tsneak",
     "sneakl%c%i.wav",
     "adhnw",
     {15, 16, 11, 13, 0, 13},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 29
    {"bubba",
     "bubba%c.cl2",
     "newsfx",
     "crypt%c%i.wav",
     "adhnw",
     {12, 21, 8, 8, 0, 18},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 30
    {"thin",
     "thin%c.cl2",
     "thin",
     "thin%c%i.wav",
     "adhnsw",
     {18, 17, 4, 8, 14, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 31
    {"succ",
     "scbs%c.cl2",
     "succ",
     "scbs%c%i.wav",
     "adhnw",
     {16, 24, 7, 14, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 32
    {"nkr",
     "nkr%c.cl2",
     "newsfx",
     "nakrul%c%i.wav",
     "adhnsw",
     {16, 16, 6, 1, 16, 6},
     {50, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 0}},  // 33
    {"unrav",
     "unrav%c.cl2",
     "unrav",
     "unrav%c%i.wav",
     "adhnsw",
     {12, 16, 5, 10, 13, 10},
     {50, 50, 50, 50, 50, 30},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 0, 0}},  // 34
    {"zombie",
     "zombie%c.cl2",
     "zombie",
     "zombie%c%i.wav",
     "adhnsw",
     {12, 16, 6, 11, 16, 24},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},  // 35
    {"snake",
     "snake%c.cl2",
     "worm",
     "worm%c%i.wav",
     "adhnsw",
     {13, 18, 6, 12, 16, 11},
     {50, 50, 50, 50, 35, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},  // 36
    {"",
     "",
     "",
     "",
     "adhnsw",
     {16, 20, 6, 10, 20, 8},
     {30, 50, 50, 50, 70, 50},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2}},  // 37
    {"mega",
     "mega%c.cl2",
     "sup",
     "sup%c%i.wav",
     "adhnsw",
     {14, 24, 0, 6, 5, 7},
     {50, 80, 50, 90, 100, 60},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2}},  // 38
};

// The mode columns: code and file letter.
const int kExpectedCodes[6] = {1, 2, 4, 8, 16, 32};
// The position is the column number and must match the codes above: column 3 is stand, with code 8
// and letter n, while s belongs to special.
const char kExpectedLetters[6] = {'a', 'd', 'h', 'n', 's', 'w'};

// Turns a mode string into the bit set that modeFlags should return. For "adhnw" that is 1 + 2 + 4
// + 8 + 32 = 47, and the full "adhnsw" gives 63. Bits are joined with OR, so order and repeats
// make no difference, and an unknown letter adds nothing.
int flagsOfLetters(const char* modes) {
    int flags = 0;
    for (const char* m = modes; *m; ++m)
        for (int c = 0; c < 6; ++c)
            if (kExpectedLetters[c] == *m) flags |= kExpectedCodes[c];
    return flags;
}

TEST(MonsterGraphicsTableTest, EveryKindMatchesTheGamesRow) {
    // A fatal check, because the loop below runs to kKindCount and would read past the expected
    // rows if the table had more kinds than this list.
    ASSERT_EQ(std::size(kExpectedKinds), static_cast<std::size_t>(mg::kKindCount));
    // Checks the mapping both ways, so a code must lead back to the column it came from: column 4
    // has code 16, and code 16 gives column 4.
    for (int c = 0; c < mg::kModeCount; ++c) {
        EXPECT_EQ(mg::codeOfColumn(c), kExpectedCodes[c]) << "column " << c;
        EXPECT_EQ(mg::letterOfColumn(c), kExpectedLetters[c]) << "column " << c;
        EXPECT_EQ(mg::columnOfCode(kExpectedCodes[c]), c) << "column " << c;
    }
    for (int k = 0; k < mg::kKindCount; ++k) {
        const ExpectedKind& e = kExpectedKinds[k];
        const mg::KindRow& row = mg::kindRow(k);
        // The messages below name only a column or a sound kind. The trace adds the kind to each
        // failure in this pass of the loop.
        SCOPED_TRACE("kind " + std::to_string(k));
        EXPECT_STREQ(row.folder, e.folder);
        EXPECT_STREQ(row.filePattern, e.filePattern);
        EXPECT_STREQ(row.soundFolder, e.soundFolder);
        EXPECT_STREQ(row.soundPattern, e.soundPattern);
        EXPECT_STREQ(row.modes, e.modes);
        // The expected flags are built from this test's own letters and not from row.modes, so a
        // wrong string in the table cannot make wrong flags look right.
        EXPECT_EQ(mg::modeFlags(k), flagsOfLetters(e.modes));
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(row.framesPerDirection[c], e.frames[c]) << "column " << c;
            EXPECT_EQ(row.frameTime[c], e.frameTime[c]) << "column " << c;
            EXPECT_EQ(row.textureKind[c], e.textureKind[c]) << "column " << c;
        }
        // A loop of its own, since there are four sound entries against six mode columns.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(row.sounds[s], e.sounds[s]) << "sound kind " << s;
    }
}

TEST(MonsterGraphicsTableTest, AnchorAdjustmentsAreTheGamesAndZeroElsewhere) {
    // Visits every kind and column, so an adjustment that slips into a row that should have none
    // is caught as surely as a wrong value. Both values start at 0, and only kinds 10, 23, 25 and
    // 34 change them.
    for (int k = 0; k < mg::kKindCount; ++k) {
        for (int c = 0; c < mg::kModeCount; ++c) {
            int x = 0;
            int y = 0;
            // Kind 10 shifts x by -16 in all its columns, but y depends on the mode: -28 for
            // death, -30 for hit and 4 for the other four.
            if (k == 10) {
                x = -16;
                y = c == mg::Death ? -28 : c == mg::Hit ? -30 : 4;
            }
            // These two kinds are adjusted in the death column only, and only in y. Their other
            // five columns keep 0.
            if ((k == 23 || k == 25) && c == mg::Death) y = -16;
            // Applies to all six columns of kind 34, while y stays 0.
            if (k == 34) x = 16;
            EXPECT_EQ(mg::anchorAdjustX(k, c), x) << "kind " << k << " column " << c;
            EXPECT_EQ(mg::anchorAdjustY(k, c), y) << "kind " << k << " column " << c;
        }
    }
}

// This kind's row has empty folders and patterns, so its paths cannot be built the way the others
// are and must come from fixed lists. The pictures can be asked for by column or by mode code, and
// both must agree: column 1 and code 2 both give wlndt.cl2, the one file here in the wln folder.
TEST(MonsterGraphicsTableTest, TheWarriorKindUsesItsFixedFilesAndSounds) {
    const char* const files[6] = {
        "plrgfx\\warrior\\wmd\\wmdat.cl2", "plrgfx\\warrior\\wln\\wlndt.cl2",
        "plrgfx\\warrior\\wmd\\wmdht.cl2", "plrgfx\\warrior\\wmd\\wmdas.cl2",
        "plrgfx\\warrior\\wmd\\wmdqm.cl2", "plrgfx\\warrior\\wmd\\wmdaw.cl2",
    };
    // Rows go attack, death, hit, special, and each holds two variants. Death and special name one
    // file twice, so asking for variant 2 still gives a usable path.
    const char* const sounds[4][2] = {
        {"sfx\\misc\\swing.wav", "sfx\\misc\\swing2.wav"},
        {"sfx\\misc\\dead.wav", "sfx\\misc\\dead.wav"},
        {"sfx\\misc\\lghit.wav", "sfx\\misc\\lghit1.wav"},
        {"sfx\\misc\\cast6.wav", "sfx\\misc\\cast6.wav"},
    };
    for (int c = 0; c < mg::kModeCount; ++c) {
        EXPECT_EQ(mg::animationPath(mg::kWarriorKind, c), files[c]) << "column " << c;
        EXPECT_EQ(mg::warriorPathOfCode(kExpectedCodes[c]), files[c]) << "column " << c;
    }
    // Variants count from 1 in soundPath but from 0 in the array, hence v - 1: hit is sound kind
    // 2, and its variant 2 is lghit1.wav.
    for (int s = 0; s < mg::kSoundKindCount; ++s)
        for (int v = 1; v <= 2; ++v)
            EXPECT_EQ(mg::soundPath(mg::kWarriorKind, s, v), sounds[s][v - 1])
                << "sound kind " << s << " variant " << v;
}

}  // namespace
