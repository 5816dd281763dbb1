// The compiled-in tables of sound files; every sound number resolves here.
#include "audio/SoundTables.h"

#include <cstdio>

namespace soundtables {

namespace {

// Turns sound, speech and music numbers into file paths, and effect numbers into priorities.
// Effects, hero cries, monster lines and music are looked up by position in constant arrays;
// towner, narrator and hero speech paths are printed from the line number. Array indexes are not
// checked here, so the caller must do it, as SoundSet does against the counts. Nothing here opens
// a file or changes state. An entry's position is its number, so inserting a row renumbers those
// after it; a count larger than its list would still compile and leave null file names.
const SoundFile kMiscSounds[kMiscSoundCount] = {
    {"acids1.wav", 2},                    // 0
    {"acids2.wav", 2},                    // 1
    {"apoc.wav", 3},                      // 2
    {"arrowall.wav", 0},                  // 3
    {"bfire.wav", 2},                     // 4
    {"bldboil.wav", 3},                   // 5
    {"blodstar.wav", 2},                  // 6
    {"blsimpt.wav", 1},                   // 7
    {"bonesp.wav", 2},                    // 8
    {"bsimpct.wav", 1},                   // 9
    {"bspirit.wav", 2},                   // 10
    {"caldron.wav", 4},                   // 11
    {"cast1.wav", 4},                     // 12
    {"cast2.wav", 4},                     // 13
    {"cast3.wav", 4},                     // 14
    {"cast4.wav", 4},                     // 15
    {"cast5.wav", 4},                     // 16
    {"cast6.wav", 4},                     // 17
    {"cast7.wav", 4},                     // 18
    {"cast8.wav", 4},                     // 19
    {"cast9.wav", 4},                     // 20
    {"cast10.wav", 4},                    // 21
    {"cast12.wav", 4},                    // 22
    {"cbolt.wav", 2},                     // 23
    {"chltning.wav", 2},                  // 24
    {"dead.wav", 2},                      // 25
    {"dserp.wav", 2},                     // 26
    {"dserpatt.wav", 1},                  // 27
    {"elecimp1.wav", 1},                  // 28
    {"elementl.wav", 2},                  // 29
    {"ethereal.wav", 2},                  // 30
    {"fball.wav", 2},                     // 31
    {"fbolt1.wav", 2},                    // 32
    {"fbolt2.wav", 2},                    // 33
    {"firimp1.wav", 1},                   // 34
    {"firimp2.wav", 1},                   // 35
    {"flamwave.wav", 2},                  // 36
    {"flash.wav", 2},                     // 37
    {"fmag.wav", 2},                      // 38
    {"fountain.wav", 3},                  // 39
    {"golum.wav", 3},                     // 40
    {"golumded.wav", 3},                  // 41
    {"grdlanch.wav", 1},                  // 42
    {"gshrine.wav", 4},                   // 43
    {"guard.wav", 3},                     // 44
    {"healing.wav", 2},                   // 45
    {"holybolt.wav", 2},                  // 46
    {"hyper.wav", 2},                     // 47
    {"infravis.wav", 4},                  // 48
    {"invisibl.wav", 4},                  // 49
    {"invpot.wav", 4},                    // 50
    {"lghit.wav", 1},                     // 51
    {"lghit1.wav", 1},                    // 52
    {"lmag.wav", 2},                      // 53
    {"lning1.wav", 2},                    // 54
    {"ltning.wav", 2},                    // 55
    {"lvl16int.wav", 3},                  // 56
    {"mshield.wav", 3},                   // 57
    {"nova.wav", 3},                      // 58
    {"portal.wav", 4},                    // 59
    {"puddle.wav", 2},                    // 60
    {"questdon.wav", 5},                  // 61
    {"repair.wav", 3},                    // 62
    {"resur.wav", 3},                     // 63
    {"scurimp.wav", 1},                   // 64
    {"scurse.wav", 2},                    // 65
    {"sentinel.wav", 2},                  // 66
    {"soulfire.wav", 2},                  // 67
    {"spoutlop.wav", 1},                  // 68
    {"spoutstr.wav", 2},                  // 69
    {"storm.wav", 2},                     // 70
    {"swing.wav", 2},                     // 71
    {"swing2.wav", 2},                    // 72
    {"teleport.wav", 2},                  // 73
    {"tmag.wav", 2},                      // 74
    {"trapdis.wav", 3},                   // 75
    {"vtheft.wav", 2},                    // 76
    {"walk1.wav", 0},                     // 77
    {"walk2.wav", 0},                     // 78
    {"walk3.wav", 0},                     // 79
    {"walk4.wav", 0},                     // 80
    {"wallloop.wav", 2},                  // 81
    {"wallstrt.wav", 2},                  // 82
    {"shatter.wav", 2},                   // 83
    {"bow1x.wav", 4},                     // 84
    {"ws1x.wav", 4},                      // 85
    {"ws2x.wav", 4},                      // 86
    {"bighit.wav", 4},                    // 87
    {"smash1.wav", 4},                    // 88
    {"monsters\\sneak\\sneaks1.wav", 4},  // 89
    {"monsters\\sneak\\sneaks2.wav", 4},  // 90
    {"smash2.wav", 4},                    // 91
    {"sprint.wav", 4},                    // 92
    {"icestart.wav", 2},                  // 93
    {"icehit1.wav", 1},                   // 94
    {"icehit2.wav", 1},                   // 95
    {"cexpl.wav", 3},                     // 96
    {"met.wav", 1},                       // 97
    {"fstorm.wav", 3},                    // 98
};

// Names are relative to sfx\items\, and the second field is what SoundSet hands to setPriority.
// Two numbers may name one file, as 74 and 76 do; each has its own slot in SoundSet and loads its
// own copy.
const SoundFile kItemSounds[kItemSoundCount] = {
    {"armrfkd.wav", 4},   // 0
    {"barfire.wav", 2},   // 1
    {"barlfire.wav", 2},  // 2
    {"barrel.wav", 2},    // 3
    {"bfire.wav", 2},     // 4
    {"bhit.wav", 2},      // 5
    {"bhit1.wav", 2},     // 6
    {"chest.wav", 5},     // 7
    {"doorclos.wav", 5},  // 8
    {"dooropen.wav", 5},  // 9
    {"flip.wav", 2},      // 10
    {"flip1.wav", 2},     // 11
    {"flipanvl.wav", 2},  // 12
    {"flipaxe.wav", 2},   // 13
    {"flipblst.wav", 2},  // 14
    {"flipbody.wav", 2},  // 15
    {"flipbook.wav", 2},  // 16
    {"flipbow.wav", 2},   // 17
    {"flipcap.wav", 2},   // 18
    {"flipharm.wav", 2},  // 19
    {"fliplarm.wav", 2},  // 20
    {"flipmag.wav", 2},   // 21
    {"flipmag1.wav", 2},  // 22
    {"flipmush.wav", 2},  // 23
    {"flippot.wav", 2},   // 24
    {"flipring.wav", 2},  // 25
    {"fliprock.wav", 2},  // 26
    {"flipsarc.wav", 3},  // 27
    {"flipscrl.wav", 3},  // 28
    {"flipshld.wav", 2},  // 29
    {"flipsign.wav", 2},  // 30
    {"flipstaf.wav", 2},  // 31
    {"flipswor.wav", 2},  // 32
    {"gold.wav", 2},      // 33
    {"gold1.wav", 2},     // 34
    {"hlmtfkd.wav", 4},   // 35
    {"invanvl.wav", 5},   // 36
    {"invaxe.wav", 5},    // 37
    {"invblst.wav", 5},   // 38
    {"invbody.wav", 5},   // 39
    {"invbook.wav", 5},   // 40
    {"invbow.wav", 5},    // 41
    {"invcap.wav", 5},    // 42
    {"invgrab.wav", 5},   // 43
    {"invharm.wav", 5},   // 44
    {"invlarm.wav", 5},   // 45
    {"invmush.wav", 5},   // 46
    {"invpot.wav", 5},    // 47
    {"invring.wav", 5},   // 48
    {"invrock.wav", 5},   // 49
    {"invscrol.wav", 5},  // 50
    {"invshiel.wav", 5},  // 51
    {"invsign.wav", 5},   // 52
    {"invstaf.wav", 5},   // 53
    {"invsword.wav", 5},  // 54
    {"lever.wav", 4},     // 55
    {"magic.wav", 2},     // 56
    {"Magic1.wav", 2},    // 57
    {"readbook.wav", 5},  // 58
    {"sarc.wav", 5},      // 59
    {"sarca.wav", 5},     // 60
    {"sarcb.wav", 5},     // 61
    {"shielfkd.wav", 4},  // 62
    {"sttest.wav", 2},    // 63
    {"Swrdfkd.wav", 4},   // 64
    {"titlemov.wav", 5},  // 65
    {"titlslct.wav", 5},  // 66
    {"Trap.wav", 4},      // 67
    {"crclos.wav", 2},    // 68
    {"cropen.wav", 2},    // 69
    {"podpop5.wav", 2},   // 70
    {"podpop8.wav", 2},   // 71
    {"urnpop2.wav", 2},   // 72
    {"urnpop3.wav", 2},   // 73
    {"amulet.wav", 2},    // 74
    {"amuletF.wav", 2},   // 75
    {"amulet.wav", 2},    // 76
    {"flipgem.wav", 2},   // 77
    {"invgem.wav", 2},    // 78
};

// Row = kind + 5 x class group.
const char* const kHeroCries[kHeroCryRows] = {
    "sfx\\misc\\dead.wav",        "sfx\\misc\\dead.wav",        "sfx\\warrior\\warior69.wav",
    "sfx\\warrior\\wario69b.wav", "sfx\\warrior\\warior68.wav", "sfx\\rogue\\rogue71b.wav",
    "sfx\\rogue\\rogue71.wav",    "sfx\\rogue\\rogue69.wav",    "sfx\\rogue\\rogue69b.wav",
    "sfx\\rogue\\rogue68.wav",    "sfx\\sorceror\\mage71.wav",  "sfx\\sorceror\\mage70.wav",
    "sfx\\sorceror\\mage69.wav",  "sfx\\sorceror\\mage69b.wav", "sfx\\sorceror\\mage68.wav",
};

// Whole paths, since monsterSpeechPath adds no folder. The index is also the line number
// playMonsterSpeech remembers.
const char* const kMonsterSpeech[kMonsterSpeechCount] = {
    "sfx\\monsters\\butcher.wav",   "sfx\\monsters\\zarvekd.wav",  "sfx\\monsters\\garbud01.wav",
    "sfx\\monsters\\garbud02.wav",  "sfx\\monsters\\garbud03.wav", "sfx\\monsters\\garbud04.wav",
    "sfx\\monsters\\izual01.wav",   "sfx\\monsters\\lach01.wav",   "sfx\\monsters\\lach02.wav",
    "sfx\\monsters\\lach03.wav",    "sfx\\monsters\\laz01.wav",    "sfx\\monsters\\laz02.wav",
    "sfx\\monsters\\sking01.wav",   "sfx\\monsters\\snot01.wav",   "sfx\\monsters\\snot02.wav",
    "sfx\\monsters\\snot03.wav",    "sfx\\monsters\\warlrd01.wav", "sfx\\monsters\\wlock01.wav",
    "sfx\\monsters\\zhar01.wav",    "sfx\\monsters\\zhar02.wav",   "sfx\\monsters\\smith.wav",
    "sfx\\monsters\\horz.wav",      "sfx\\monsters\\samal.wav",    "sfx\\monsters\\flesh.wav",
    "sfx\\monsters\\heph.wav",      "sfx\\monsters\\gamar1.wav",   "sfx\\monsters\\gamar2.wav",
    "sfx\\monsters\\bloodlord.wav", "sfx\\monsters\\benedict.wav",
};

// Indexed by towner kind. Entry 2 alone takes one number instead of two digits; townerSpeechPath
// singles it out by its index, so the order here and the test there must change together.
const char* const kTownerSpeechFormats[kTownerKindCount] = {
    "bmaid%i%i.wav",  "bsmith%i%i.wav", "cow%i.wav",      "wound%i%i.wav",
    "drunk%i%i.wav",  "healer%i%i.wav", "pegboy%i%i.wav", "priest%i%i.wav",
    "storyt%i%i.wav", "tavown%i%i.wav", "witch%i%i.wav",  "trade%i%i.wav",
};

const char* const kMusicTracks[kMusicTrackCount] = {
    "music\\dtowne.wav", "music\\dlvla.wav",  "music\\dlvlb.wav", "music\\dlvlc.wav",
    "music\\dlvld.wav",  "music\\dintro.wav", "music\\dlvlh.wav", "music\\dlvle.wav",
};

// Used for the speech pitch alone; heroClassGroup and heroSpeechPath test class numbers as
// literals, so renumbering the classes means changing all three.
const int kBarbarianClass = 3;

// The format is a run-time value that the compiler cannot match to the arguments: it may hold at
// most two conversions, both for int. With a single %i the second argument is ignored, as C allows
// for surplus arguments.
std::string formatted(const char* format, int first, int second) {
    char name[64];
    std::snprintf(name, sizeof name, format, first, second);
    return name;
}

// Splitting off the last digit pads small numbers with a zero: 7 gives 0 and 7, printed 07. From
// 100 on the first part has two digits or more, so 123 is printed from 12 and 3 and still reads
// 123.
std::string withTens(const char* format, int id) {
    return formatted(format, id / 10, id % 10);
}

// Looks for a backslash, the separator used throughout these tables; a name with forward slashes
// would count as bare.
bool namesItsFolder(const char* file) {
    for (const char* c = file; *c != '\0'; ++c) {
        if (*c == '\\') return true;
    }
    return false;
}

}  // namespace

// The reference is to a constant table entry, so it stays valid while the program runs.
const SoundFile& miscSound(int id) {
    return kMiscSounds[id];
}
const SoundFile& itemSound(int id) {
    return kItemSounds[id];
}

// A bare name gets the misc folder, and a name with its own folder is used as it stands: 2 gives
// sfx\misc\apoc.wav, while 89 gives monsters\sneak\sneaks1.wav with no prefix.
std::string miscSoundPath(int id) {
    const char* file = kMiscSounds[id].file;
    return namesItsFolder(file) ? std::string(file) : std::string("sfx\\misc\\") + file;
}

// The folder is added without a test, so names in the item table must be bare: 8 gives
// sfx\items\doorclos.wav.
std::string itemSoundPath(int id) {
    return std::string("sfx\\items\\") + kItemSounds[id].file;
}

// Any number other than 0, 3, 1 and 5 falls into group 2, out-of-range ones included, so a range
// check belongs before the call.
int heroClassGroup(int heroClass) {
    if (heroClass == 0 || heroClass == 3) return 0;
    if (heroClass == 1 || heroClass == 5) return 1;
    return 2;
}

// Class 4 is in group 2, so its kind 3 is row 3 + 5 x 2 = 13, sfx\sorceror\mage69b.wav. Classes of
// one group get the same row, and with it the same slot in SoundSet. A kind of 5 would run into
// the next group's rows, so it must be checked first.
int heroCryRow(int heroClass, int kind) {
    return kind + kHeroCryKinds * heroClassGroup(heroClass);
}

std::string heroCryPath(int row) {
    return kHeroCries[row];
}

int heroCryPriority(int kind) {
    return kind <= 1 ? 4 : 3;
}

std::string monsterSpeechPath(int index) {
    return kMonsterSpeech[index];
}

std::string townerSpeechPath(int kind, int speechId) {
    const char* format = kTownerSpeechFormats[kind];
    std::string file = kind == 2 ? formatted(format, speechId, 0) : withTens(format, speechId);
    return "sfx\\towners\\" + file;
}

// No table bounds the number: 5 gives sfx\narrator\nar05.wav, and Sound::create returns null if
// that file is missing.
std::string narratorSpeechPath(int speechId) {
    return withTens("sfx\\narrator\\nar%i%i.wav", speechId);
}

// The cases repeat the pairs in heroClassGroup, so a new class has to be placed in both. Classes 0
// and 3, like any number not listed, go on to the warrior files below the switch.
std::string heroSpeechPath(int heroClass, int speechId) {
    switch (heroClass) {
        case 1:
        case 5:
            return withTens("sfx\\rogue\\rogue%i%i.wav", speechId);
        case 2:
        case 4:
            return withTens("sfx\\sorceror\\mage%i%i.wav", speechId);
        default:
            break;
    }
    // Warrior files come in two spellings, and the prefix must match for the file to be found: 98
    // gives wario98.wav, 99 gives warior99.wav and 100 gives wario100.wav.
    bool shortName = speechId == 97 || speechId == 98 || speechId >= 100;
    return withTens(shortName ? "sfx\\warrior\\wario%i%i.wav" : "sfx\\warrior\\warior%i%i.wav",
                    speechId);
}

// Class 3 reads the same speech files as class 0, and the pitch of 0.9 sets its voice apart.
// SoundSet applies this to speech; cries take their pitch from the caller.
float heroSpeechPitch(int heroClass) {
    return heroClass == kBarbarianClass ? 0.9f : 1.0f;
}

std::string musicTrackFile(int track) {
    return kMusicTracks[track];
}

}  // namespace soundtables
