// The kit's town people: every type in a colour of its own, and a voice of the kit's length for
// each greeting and voiced line of each town person, the cows' lowing among them.
#include <gtest/gtest.h>

#include <set>

#include "audio/SoundTables.h"
#include "audio/SpeechTables.h"
#include "common/ArchiveSet.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitTowners.h"
#include "support/TempDir.h"
#include "world/assets/TownerGraphicsTable.h"

namespace {

TEST(KitTownersTest, EveryTypeHasAColourOfItsOwn) {
    std::set<int> colours;
    for (int type = 0; type < townergfx::kTypeCount; ++type)
        colours.insert(datakit::townerColour(type));
    EXPECT_EQ(colours.size(), std::size_t(townergfx::kTypeCount));
}

TEST(KitTownersTest, EveryVoicedLineAndGreetingHasItsVoice) {
    testsupport::TempDir dir{false};
    datakit::DataKit kit;
    datakit::addTownerSpeech(kit);
    ASSERT_TRUE(kit.write(dir.path()));
    ArchiveSet& archives = ArchiveSet::instance();
    archives.closeAll();
    ASSERT_TRUE(archives.openAll({dir.file("zarvdat.mpq")}));
    // 8-bit mono samples at 8000 a second after the 44-byte header.
    const std::size_t bytes = 44 + 8000 * datakit::kTownerVoiceSeconds;
    auto present = [&](const std::string& path) {
        return std::size_t(archives.readFile(path).size) == bytes;
    };
    for (int kind = 0; kind < kTownPersonKinds; ++kind) {
        const int table = speechTableOfKind(kind);
        for (int line = 0; table >= 0 && line < speechTableSize(table); ++line) {
            const int voice = speechSoundOf(line, kind);
            if (voice >= 0) {
                EXPECT_TRUE(present(soundtables::townerSpeechPath(kind, voice))) << kind;
            }
        }
    }
    // The greetings: healer 37, priest 0, trader 1 and his farewell 2; the cows low 1 and 2.
    for (auto [kind, voice] : {std::pair{5, 37}, {7, 0}, {11, 1}, {11, 2}, {2, 1}, {2, 2}})
        EXPECT_TRUE(present(soundtables::townerSpeechPath(kind, voice))) << kind << " " << voice;
    archives.closeAll();
}

}  // namespace
