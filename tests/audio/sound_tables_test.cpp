// Every sound table against the game's own rows: misc and item sounds with their priorities, the
// hero cries, the unique monsters' speech, the town people's speech files and the music tracks.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "audio/SoundTables.h"

namespace {

// Holds the lookups of soundtables against literal tables, where a row's position in its array is
// the id handed to the lookup. The misc, item, monster speech, towner and music tests first assert
// that the array is as long as the matching soundtables count, because their loops run to that
// count and index the array with it. The sound and speech rows leave out the common folder, which
// the tests put in front before comparing, while the cries and music tracks are written as whole
// paths. Inserting a row moves the id of every row behind it.
struct SoundFileRow {
    const char* file;
    int priority;
};

// clang-format off
// Misc sounds by id, in the misc sound folder unless the name carries its own folder.
const SoundFileRow kExpectedMiscSounds[] = {
    {"acids1.wav", 2}, {"acids2.wav", 2}, {"apoc.wav", 3}, {"arrowall.wav", 0}, {"bfire.wav", 2},
    {"bldboil.wav", 3}, {"blodstar.wav", 2}, {"blsimpt.wav", 1}, {"bonesp.wav", 2},
    {"bsimpct.wav", 1}, {"bspirit.wav", 2}, {"caldron.wav", 4}, {"cast1.wav", 4}, {"cast2.wav", 4},
    {"cast3.wav", 4}, {"cast4.wav", 4}, {"cast5.wav", 4}, {"cast6.wav", 4}, {"cast7.wav", 4},
    {"cast8.wav", 4}, {"cast9.wav", 4}, {"cast10.wav", 4}, {"cast12.wav", 4}, {"cbolt.wav", 2},
    {"chltning.wav", 2}, {"dead.wav", 2}, {"dserp.wav", 2}, {"dserpatt.wav", 1},
    {"elecimp1.wav", 1}, {"elementl.wav", 2}, {"ethereal.wav", 2}, {"fball.wav", 2},
    {"fbolt1.wav", 2}, {"fbolt2.wav", 2}, {"firimp1.wav", 1}, {"firimp2.wav", 1},
    {"flamwave.wav", 2}, {"flash.wav", 2}, {"fmag.wav", 2}, {"fountain.wav", 3}, {"golum.wav", 3},
    {"golumded.wav", 3}, {"grdlanch.wav", 1}, {"gshrine.wav", 4}, {"guard.wav", 3},
    {"healing.wav", 2}, {"holybolt.wav", 2}, {"hyper.wav", 2}, {"infravis.wav", 4},
    {"invisibl.wav", 4}, {"invpot.wav", 4}, {"lghit.wav", 1}, {"lghit1.wav", 1}, {"lmag.wav", 2},
    {"lning1.wav", 2}, {"ltning.wav", 2}, {"lvl16int.wav", 3}, {"mshield.wav", 3}, {"nova.wav", 3},
    {"portal.wav", 4}, {"puddle.wav", 2}, {"questdon.wav", 5}, {"repair.wav", 3}, {"resur.wav", 3},
    {"scurimp.wav", 1}, {"scurse.wav", 2}, {"sentinel.wav", 2}, {"soulfire.wav", 2},
    {"spoutlop.wav", 1}, {"spoutstr.wav", 2}, {"storm.wav", 2}, {"swing.wav", 2},
    {"swing2.wav", 2}, {"teleport.wav", 2}, {"tmag.wav", 2}, {"trapdis.wav", 3}, {"vtheft.wav", 2},
    {"walk1.wav", 0}, {"walk2.wav", 0}, {"walk3.wav", 0}, {"walk4.wav", 0}, {"wallloop.wav", 2},
    {"wallstrt.wav", 2}, {"shatter.wav", 2}, {"bow1x.wav", 4}, {"ws1x.wav", 4}, {"ws2x.wav", 4},
    {"bighit.wav", 4}, {"smash1.wav", 4}, {"monsters\\sneak\\sneaks1.wav", 4},
    {"monsters\\sneak\\sneaks2.wav", 4}, {"smash2.wav", 4}, {"sprint.wav", 4}, {"icestart.wav", 2},
    {"icehit1.wav", 1}, {"icehit2.wav", 1}, {"cexpl.wav", 3}, {"met.wav", 1}, {"fstorm.wav", 3},
};

// Item sounds by id, in the item sound folder.
const SoundFileRow kExpectedItemSounds[] = {
    {"armrfkd.wav", 4}, {"barfire.wav", 2}, {"barlfire.wav", 2}, {"barrel.wav", 2},
    {"bfire.wav", 2}, {"bhit.wav", 2}, {"bhit1.wav", 2}, {"chest.wav", 5}, {"doorclos.wav", 5},
    {"dooropen.wav", 5}, {"flip.wav", 2}, {"flip1.wav", 2}, {"flipanvl.wav", 2},
    {"flipaxe.wav", 2}, {"flipblst.wav", 2}, {"flipbody.wav", 2}, {"flipbook.wav", 2},
    {"flipbow.wav", 2}, {"flipcap.wav", 2}, {"flipharm.wav", 2}, {"fliplarm.wav", 2},
    {"flipmag.wav", 2}, {"flipmag1.wav", 2}, {"flipmush.wav", 2}, {"flippot.wav", 2},
    {"flipring.wav", 2}, {"fliprock.wav", 2}, {"flipsarc.wav", 3}, {"flipscrl.wav", 3},
    {"flipshld.wav", 2}, {"flipsign.wav", 2}, {"flipstaf.wav", 2}, {"flipswor.wav", 2},
    {"gold.wav", 2}, {"gold1.wav", 2}, {"hlmtfkd.wav", 4}, {"invanvl.wav", 5}, {"invaxe.wav", 5},
    {"invblst.wav", 5}, {"invbody.wav", 5}, {"invbook.wav", 5}, {"invbow.wav", 5},
    {"invcap.wav", 5}, {"invgrab.wav", 5}, {"invharm.wav", 5}, {"invlarm.wav", 5},
    {"invmush.wav", 5}, {"invpot.wav", 5}, {"invring.wav", 5}, {"invrock.wav", 5},
    {"invscrol.wav", 5}, {"invshiel.wav", 5}, {"invsign.wav", 5}, {"invstaf.wav", 5},
    {"invsword.wav", 5}, {"lever.wav", 4}, {"magic.wav", 2}, {"Magic1.wav", 2},
    {"readbook.wav", 5}, {"sarc.wav", 5}, {"sarca.wav", 5}, {"sarcb.wav", 5}, {"shielfkd.wav", 4},
    {"sttest.wav", 2}, {"Swrdfkd.wav", 4}, {"titlemov.wav", 5}, {"titlslct.wav", 5},
    {"Trap.wav", 4}, {"crclos.wav", 2}, {"cropen.wav", 2}, {"podpop5.wav", 2}, {"podpop8.wav", 2},
    {"urnpop2.wav", 2}, {"urnpop3.wav", 2}, {"amulet.wav", 2}, {"amuletF.wav", 2},
    {"amulet.wav", 2}, {"flipgem.wav", 2}, {"invgem.wav", 2},
};
// clang-format on

// Hero cries by kind (rows) and class group (columns).
const char* const kExpectedHeroCries[5][3] = {
    {"sfx\\misc\\dead.wav", "sfx\\rogue\\rogue71b.wav", "sfx\\sorceror\\mage71.wav"},
    {"sfx\\misc\\dead.wav", "sfx\\rogue\\rogue71.wav", "sfx\\sorceror\\mage70.wav"},
    {"sfx\\warrior\\warior69.wav", "sfx\\rogue\\rogue69.wav", "sfx\\sorceror\\mage69.wav"},
    {"sfx\\warrior\\wario69b.wav", "sfx\\rogue\\rogue69b.wav", "sfx\\sorceror\\mage69b.wav"},
    {"sfx\\warrior\\warior68.wav", "sfx\\rogue\\rogue68.wav", "sfx\\sorceror\\mage68.wav"},
};

// The names stand without folder and extension, and the test adds both: index 0 becomes
// "sfx\monsters\butcher.wav" and index 28, the last, "sfx\monsters\benedict.wav". The order is
// that of the speech ids and not alphabetical, so sorting the list would break the match.
const char* const kExpectedMonsterSpeech[] = {
    "butcher",  "zarvekd",  "garbud01", "garbud02", "garbud03", "garbud04", "izual01",  "lach01",
    "lach02",   "lach03",   "laz01",    "laz02",    "sking01",  "snot01",   "snot02",   "snot03",
    "warlrd01", "wlock01",  "zhar01",   "zhar02",   "smith",    "horz",     "samal",    "flesh",
    "heph",     "gamar1",   "gamar2",   "bloodlord", "benedict",
};

// Track numbers follow this order, in which dlvlh (6) stands before dlvle (7) and dintro (5) comes
// after the first four level tracks. These paths start at "music\" and take no "sfx\" in front.
const char* const kExpectedMusicTracks[] = {
    "music\\dtowne.wav", "music\\dlvla.wav",  "music\\dlvlb.wav", "music\\dlvlc.wav",
    "music\\dlvld.wav",  "music\\dintro.wav", "music\\dlvlh.wav", "music\\dlvle.wav",
};

}  // namespace

TEST(SoundTablesTest, EveryMiscSoundHasItsFileAndPriority) {
    // ASSERT and not EXPECT: it leaves the test at once, since with more ids than rows the loop
    // below would read past the end of the array. The cast keeps the comparison between two
    // unsigned values.
    ASSERT_EQ(std::size(kExpectedMiscSounds), static_cast<std::size_t>(soundtables::kMiscSoundCount));
    for (int id = 0; id < soundtables::kMiscSoundCount; ++id) {
        const SoundFileRow& want = kExpectedMiscSounds[id];
        const std::string file = want.file;
        // A backslash in the name marks a row with its own folder. "acids1.wav" is expected as
        // "sfx\misc\acids1.wav", while "monsters\sneak\sneaks1.wav" is expected exactly as
        // written, without even the "sfx\" part.
        const std::string path =
            file.find('\\') == std::string::npos ? "sfx\\misc\\" + file : file;
        EXPECT_EQ(soundtables::miscSoundPath(id), path) << "misc sound " << id;
        // Path and priority come from two separate lookups by the same id, so both are compared; a
        // right file with a wrong priority would otherwise go unnoticed.
        EXPECT_EQ(soundtables::miscSound(id).priority, want.priority) << "misc sound " << id;
    }
}

// Ids and not names tell item sounds apart: "amulet.wav" stands at both 74 and 76. A name may also
// occur among the misc sounds with another priority, as "invpot.wav" does with 4 there and 5 here.
TEST(SoundTablesTest, EveryItemSoundHasItsFileAndPriority) {
    ASSERT_EQ(std::size(kExpectedItemSounds), static_cast<std::size_t>(soundtables::kItemSoundCount));
    for (int id = 0; id < soundtables::kItemSoundCount; ++id) {
        const SoundFileRow& want = kExpectedItemSounds[id];
        // No item row carries a folder of its own, so the prefix is added without a check. The
        // comparison is exact in upper and lower case, which matters for rows such as "Magic1.wav"
        // and "Trap.wav".
        EXPECT_EQ(soundtables::itemSoundPath(id), std::string("sfx\\items\\") + want.file)
            << "item sound " << id;
        EXPECT_EQ(soundtables::itemSound(id).priority, want.priority) << "item sound " << id;
    }
}

TEST(SoundTablesTest, HeroCriesByKindAndClassGroup) {
    // Classes 0 and 3 cry as group 0, 1 and 5 as group 1, 2 and 4 as group 2.
    const int groupOfClass[] = {0, 1, 2, 0, 2, 1};
    // The bounds come from soundtables, but groupOfClass has six entries and kExpectedHeroCries
    // five rows, so a rise in either count needs these arrays extended with it.
    for (int heroClass = 0; heroClass < soundtables::kHeroClassCount; ++heroClass) {
        for (int kind = 0; kind < soundtables::kHeroCryKinds; ++kind) {
            // The row number itself is not compared, only the path it leads to, so the rows may be
            // renumbered as long as heroCryRow and heroCryPath agree. For class 4 and kind 0 the
            // group is 2 and the path must be "sfx\sorceror\mage71.wav".
            const int row = soundtables::heroCryRow(heroClass, kind);
            EXPECT_EQ(soundtables::heroCryPath(row), kExpectedHeroCries[kind][groupOfClass[heroClass]])
                << "class " << heroClass << " kind " << kind;
        }
    }
}

TEST(SoundTablesTest, UniqueMonsterSpeechFiles) {
    ASSERT_EQ(std::size(kExpectedMonsterSpeech),
              static_cast<std::size_t>(soundtables::kMonsterSpeechCount));
    for (int i = 0; i < soundtables::kMonsterSpeechCount; ++i) {
        EXPECT_EQ(soundtables::monsterSpeechPath(i),
                  std::string("sfx\\monsters\\") + kExpectedMonsterSpeech[i] + ".wav")
            << "speech " << i;
    }
}

TEST(SoundTablesTest, TownPeopleSpeakFromTheFilesOfTheirKind) {
    // Line 37 of each kind: the tens and the units fill the two numbers; the cow's one number
    // is the whole id.
    const char* const files[] = {
        "bmaid37.wav",  "bsmith37.wav", "cow37.wav",    "wound37.wav",
        "drunk37.wav",  "healer37.wav", "pegboy37.wav", "priest37.wav",
        "storyt37.wav", "tavown37.wav", "witch37.wav",  "trade37.wav",
    };
    ASSERT_EQ(std::size(files), static_cast<std::size_t>(soundtables::kTownerKindCount));
    for (int kind = 0; kind < soundtables::kTownerKindCount; ++kind) {
        // Two different digits are used so that swapped tens and units would show up, as
        // "bmaid73.wav" in place of "bmaid37.wav".
        EXPECT_EQ(soundtables::townerSpeechPath(kind, 37), std::string("sfx\\towners\\") + files[kind])
            << "kind " << kind;
    }
    EXPECT_EQ(soundtables::townerSpeechPath(0, 5), "sfx\\towners\\bmaid05.wav");
    // The cow's number is not padded: 1 stays "1", where the two-digit form of the other kinds
    // would give "01".
    EXPECT_EQ(soundtables::townerSpeechPath(2, 1), "sfx\\towners\\cow1.wav");
    // The narrator has a lookup of his own that takes no kind, and his numbers are padded to two
    // digits as well.
    EXPECT_EQ(soundtables::narratorSpeechPath(7), "sfx\\narrator\\nar07.wav");
}

TEST(SoundTablesTest, MusicTracks) {
    ASSERT_EQ(std::size(kExpectedMusicTracks), static_cast<std::size_t>(soundtables::kMusicTrackCount));
    for (int track = 0; track < soundtables::kMusicTrackCount; ++track) {
        EXPECT_EQ(soundtables::musicTrackFile(track), kExpectedMusicTracks[track]) << "track " << track;
    }
}
