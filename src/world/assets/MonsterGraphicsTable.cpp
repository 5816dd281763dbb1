// The monster graphics kinds and the paths of their animation and sound files.
#include "world/assets/MonsterGraphicsTable.h"

#include <cstdio>
#include <cstring>

namespace monstergfx {
namespace {

// Holds the fixed facts of each monster kind and turns kinds, mode columns and sound kinds into
// archive paths, mode bits and anchor shifts. A row's position is its kind number, and some
// functions below test kinds by number, so moving a row affects both. The groups of six numbers
// follow the column order of kLetters, and the last four follow kSoundColumns. Paths come from
// filling a mode letter and a variant into the row's patterns, except for kWarriorKind, which has
// its own lists. The data is constant, so calls may come in any order.
const KindRow kRows[kKindCount] = {
    {"acid",
     "acid%c.cl2",
     "acid",
     "acid%c%i.wav",
     "adhnsw",
     {12, 24, 8, 13, 12, 8},
     {50, 50, 50, 50, 35, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"antworm",
     "Worm%c.cl2",
     "worm",
     "worm%c%i.wav",
     "adhnw",
     {12, 20, 6, 14, 0, 12},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"mega",
     "mega%c.cl2",
     "mega",
     "mega%c%i.wav",
     "adhnsw",
     {14, 24, 0, 6, 5, 7},
     {50, 80, 50, 90, 100, 60},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"bat",
     "bat%c.cl2",
     "bat",
     "bat%c%i.wav",
     "adhnw",
     {10, 13, 9, 9, 0, 13},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"fatc",
     "fatc%c.cl2",
     "fatc",
     "fatc%c%i.wav",
     "adhnw",
     {12, 16, 6, 10, 0, 8},
     {30, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 0}},
    {"demskel",
     "demskl%c.cl2",
     "demskel",
     "demskel%c%i.wav",
     "adhnsw",
     {20, 24, 6, 10, 16, 8},
     {35, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"zarvek",
     "zarvek%c.cl2",
     "zarvek",
     "zarvek%c%i.wav",
     "adhnsw",
     {16, 16, 6, 16, 16, 6},
     {50, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {2, 0, 2, 1}},
    {"bigfall",
     "fallg%c.cl2",
     "falspear",
     "bfal%c%i.wav",
     "adhnw",
     {11, 17, 8, 10, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"falspear",
     "phall%c.cl2",
     "falspear",
     "phall%c%i.wav",
     "adhnsw",
     {13, 18, 11, 11, 13, 11},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"falsword",
     "fall%c.cl2",
     "falsword",
     "fall%c%i.wav",
     "adhnsw",
     {13, 14, 11, 12, 15, 12},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"fireman",
     "firem%c.cl2",
     "magma",
     "magma%c%i.wav",
     "adhnsw",
     {20, 14, 8, 14, 23, 19},
     {50, 50, 50, 50, 35, 35},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2}},
    {"gargoyle",
     "gargo%c.cl2",
     "gargoyle",
     "gargo%c%i.wav",
     "adhnsw",
     {14, 18, 10, 14, 14, 14},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"goatbow",
     "goatb%c.cl2",
     "goatbow",
     "goatb%c%i.wav",
     "adhnw",
     {16, 20, 6, 12, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"goatlord",
     "goatl%c.cl2",
     "goatlord",
     "goatl%c%i.wav",
     "adhnw",
     {14, 16, 9, 13, 0, 13},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"goatmace",
     "goat%c.cl2",
     "goatmace",
     "goat%c%i.wav",
     "adhnsw",
     {12, 20, 6, 12, 12, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"golem",
     "golem%c.cl2",
     "golem",
     "golm%c%i.wav",
     "adnsw",
     {12, 12, 0, 12, 20, 16},
     {50, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {1, 1, 2, 0}},
    {"black",
     "black%c.cl2",
     "black",
     "black%c%i.wav",
     "adhnw",
     {16, 24, 4, 8, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"mage",
     "mage%c.cl2",
     "mage",
     "mage%c%i.wav",
     "adhnsw",
     {20, 28, 8, 12, 20, 1},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 2, 1},
     {2, 2, 2, 0}},
    {"darkmage",
     "dmage%c.cl2",
     "darkmage",
     "dmag%c%i.wav",
     "adhns",
     {21, 23, 6, 6, 18, 1},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 2, 1},
     {2, 2, 2, 0}},
    {"magma",
     "magma%c.cl2",
     "magma",
     "magma%c%i.wav",
     "adhnsw",
     {14, 18, 7, 8, 18, 14},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"fat",
     "fat%c.cl2",
     "fat",
     "fat%c%i.wav",
     "adhnsw",
     {15, 16, 6, 8, 10, 10},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"rhino",
     "rhino%c.cl2",
     "rhino",
     "rhino%c%i.wav",
     "adhnsw",
     {14, 16, 6, 8, 6, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"scav",
     "scav%c.cl2",
     "scav",
     "scav%c%i.wav",
     "adhnsw",
     {12, 20, 8, 12, 11, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"skelaxe",
     "sklax%c.cl2",
     "skelaxe",
     "sklax%c%i.wav",
     "adhnsw",
     {13, 17, 6, 12, 16, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"skelbow",
     "sklbw%c.cl2",
     "skelbow",
     "sklbw%c%i.wav",
     "adhnsw",
     {16, 16, 5, 9, 16, 8},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 1, 1},
     {2, 2, 2, 0}},
    {"skelsd",
     "sklsr%c.cl2",
     "skelsd",
     "sklsr%c%i.wav",
     "adhnsw",
     {12, 15, 7, 13, 16, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"sking",
     "sking%c.cl2",
     "sking",
     "sking%c%i.wav",
     "adhnsw",
     {16, 16, 6, 8, 12, 8},
     {50, 50, 50, 50, 25, 37},
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1}},
    {"snake",
     "snake%c.cl2",
     "snake",
     "snake%c%i.wav",
     "adhnsw",
     {13, 18, 6, 12, 16, 11},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"sneak",
     "sneak%c.cl2",
     "sneak",
     "sneak%c%i.wav",
     "adhnsw",
     {12, 24, 8, 16, 15, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"tsneak",
     "tsneak%c.cl2",
     "tsneak",
     "sneakl%c%i.wav",
     "adhnw",
     {15, 16, 11, 13, 0, 13},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"bubba",
     "bubba%c.cl2",
     "newsfx",
     "crypt%c%i.wav",
     "adhnw",
     {12, 21, 8, 8, 0, 18},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"thin",
     "thin%c.cl2",
     "thin",
     "thin%c%i.wav",
     "adhnsw",
     {18, 17, 4, 8, 14, 8},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"succ",
     "scbs%c.cl2",
     "succ",
     "scbs%c%i.wav",
     "adhnw",
     {16, 24, 7, 14, 0, 8},
     {50, 50, 50, 50, 50, 50},
     {2, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"nkr",
     "nkr%c.cl2",
     "newsfx",
     "nakrul%c%i.wav",
     "adhnsw",
     {16, 16, 6, 1, 16, 6},
     {50, 50, 50, 50, 50, 50},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 0}},
    {"unrav",
     "unrav%c.cl2",
     "unrav",
     "unrav%c%i.wav",
     "adhnsw",
     {12, 16, 5, 10, 13, 10},
     {50, 50, 50, 50, 50, 30},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 0, 0}},
    {"zombie",
     "zombie%c.cl2",
     "zombie",
     "zombie%c%i.wav",
     "adhnsw",
     {12, 16, 6, 11, 16, 24},
     {50, 50, 50, 50, 50, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 0}},
    {"snake",
     "snake%c.cl2",
     "worm",
     "worm%c%i.wav",
     "adhnsw",
     {13, 18, 6, 12, 16, 11},
     {50, 50, 50, 50, 35, 50},
     {1, 2, 1, 2, 1, 2},
     {2, 2, 2, 2}},
    {"",
     "",
     "",
     "",
     "adhnsw",
     {16, 20, 6, 10, 20, 8},
     {30, 50, 50, 50, 70, 50},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2}},
    {"mega",
     "mega%c.cl2",
     "sup",
     "sup%c%i.wav",
     "adhnsw",
     {14, 24, 0, 6, 5, 7},
     {50, 80, 50, 90, 100, 60},
     {1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2}},
};

// A letter's position is its column number, and kCodes, the warrior files and the rows' groups of
// six share that order. The extra element holds the terminator, which strchr in modeFlags relies
// on.
const char kLetters[kModeCount + 1] = "adhnsw";
// Parallel to kLetters. The codes are combined with OR in modeFlags and kept in one byte, so each
// needs its own bit within the low eight.
const int kCodes[kModeCount] = {AttackCode, DeathCode, HitCode, StandCode, SpecialCode, WalkCode};

// Full archive paths in column order, used as they stand. The death file lies in a different
// folder from the other five, so a single folder and pattern would not cover them.
const char* const kWarriorFiles[kModeCount] = {
    "plrgfx\\warrior\\wmd\\wmdat.cl2", "plrgfx\\warrior\\wln\\wlndt.cl2",
    "plrgfx\\warrior\\wmd\\wmdht.cl2", "plrgfx\\warrior\\wmd\\wmdas.cl2",
    "plrgfx\\warrior\\wmd\\wmdqm.cl2", "plrgfx\\warrior\\wmd\\wmdaw.cl2",
};
// One pair for each sound kind, holding variants 1 and 2. Death and special name the same file
// twice, so both variants exist and sound alike.
const char* const kWarriorSounds[kSoundKindCount][2] = {
    {"sfx\\misc\\swing.wav", "sfx\\misc\\swing2.wav"},
    {"sfx\\misc\\dead.wav", "sfx\\misc\\dead.wav"},
    {"sfx\\misc\\lghit.wav", "sfx\\misc\\lghit1.wav"},
    {"sfx\\misc\\cast6.wav", "sfx\\misc\\cast6.wav"},
};

// The letters of the sound kinds are those of their modes: attack, death, hit, special.
const int kSoundColumns[kSoundKindCount] = {Attack, Death, Hit, Special};

// Fills %c with the mode letter and %i with the variant number, copying all else: "acid%c%i.wav"
// with 'h' and 2 gives "acidh2.wav". A pattern without %i ignores the variant, so animationPath
// can pass 0.
std::string withLetter(const char* pattern, char letter, int variant) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'c') {
            out += letter;
            // Steps over the second character of the placeholder; the loop's own increment passes
            // the first.
            ++p;
        } else if (p[0] == '%' && p[1] == 'i') {
            out += std::to_string(variant);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

bool validKind(int kind) {
    return kind >= 0 && kind < kKindCount;
}

const KindRow& kindRow(int kind) {
    // A kind out of range gets row 0, so the reference is valid for every input. A caller that
    // must tell a bad kind apart has to ask validKind first.
    return kRows[validKind(kind) ? kind : 0];
}

// Matches one whole code, not single bits, so a combination of several modes finds no column and
// answers Stand, as does an unknown code.
int columnOfCode(int code) {
    for (int c = 0; c < kModeCount; ++c)
        if (kCodes[c] == code) return c;
    return Stand;
}

// The column is used unchecked as an index and must lie in 0 to kModeCount - 1; the same holds for
// letterOfColumn.
int codeOfColumn(int column) {
    return kCodes[column];
}

char letterOfColumn(int column) {
    return kLetters[column];
}

// Builds the set of modes a kind has from its letters. Kind 15 with "adnsw" lacks the hit bit, and
// kind 18 with "adhns" lacks the walk bit; the loader skips the files of absent modes.
std::uint8_t modeFlags(int kind) {
    std::uint8_t flags = 0;
    for (const char* m = kindRow(kind).modes; *m; ++m) {
        // The distance from the start of kLetters is the column, which then picks the code. A
        // letter not found there adds nothing.
        const char* at = std::strchr(kLetters, *m);
        if (at) flags |= static_cast<std::uint8_t>(kCodes[at - kLetters]);
    }
    return flags;
}

// The shift is the same for all modes of a kind, so the column plays no part. It is added to half
// the frame width: kind 34 with a width of 96 gives 48 + 16 = 64.
std::int8_t anchorAdjustX(int kind, int column) {
    if (kind == 10) return -16;
    if (kind == 34) return 16;
    return 0;
}

// Added to the frame height, from which the loader also takes 12. Kind 10 dying with a height of
// 128 thus gets 128 - 28 - 12 = 88, while its modes other than death and hit move by 4 the other
// way.
std::int8_t anchorAdjustY(int kind, int column) {
    if (kind == 10) {
        if (column == Death) return -28;
        if (column == Hit) return -30;
        return 4;
    }
    // Only the death mode of these two kinds is moved; their other modes keep the plain anchor.
    if ((kind == 23 || kind == 25) && column == Death) return -16;
    return 0;
}

// Kind 1 walking gives "monsters\antworm\Wormw.cl2". The column must be valid, since it indexes
// the letters or the warrior list directly.
std::string animationPath(int kind, int column) {
    if (kind == kWarriorKind) return kWarriorFiles[column];
    const KindRow& row = kindRow(kind);
    char letter = kLetters[column];
    // Kind 15 stands with its attack file, "golema.cl2". Its mode letters still include 'n', so
    // the stand mode counts as present and serves as the fallback for its missing hit mode.
    if (kind == 15 && column == Stand) letter = 'a';
    return std::string("monsters\\") + row.folder + "\\" + withLetter(row.filePattern, letter, 0);
}

// Unlike columnOfCode, an unmatched code does not fall back to the stand mode but yields a marker
// text, which callers must not take for a path.
std::string warriorPathOfCode(int code) {
    for (int c = 0; c < kModeCount; ++c)
        if (kCodes[c] == code) return kWarriorFiles[c];
    return "NOT FOUND";
}

// Sounds have their own folder and pattern, which may belong to another kind: kind 10, sound kind
// 2 and variant 1 give "monsters\magma\magmah1.wav", though its animations lie under "fireman".
// The sound kind must be in range.
std::string soundPath(int kind, int soundKind, int variant) {
    // Any variant other than 2 selects the first of the pair.
    if (kind == kWarriorKind) return kWarriorSounds[soundKind][variant == 2 ? 1 : 0];
    const KindRow& row = kindRow(kind);
    return std::string("monsters\\") + row.soundFolder + "\\" +
           withLetter(row.soundPattern, kLetters[kSoundColumns[soundKind]], variant);
}

}  // namespace monstergfx
