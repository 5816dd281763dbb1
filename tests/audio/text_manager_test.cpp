// Speech texts: tables filled from their files, lookups by speaker and line, the fallbacks and the
// speech sounds.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

#include "audio/TextManager.h"
#include "common/Singletons.h"
#include "encoders/ArchiveWriter.h"
#include "support/ArchiveFixture.h"
#include "support/TempDir.h"

namespace {

// Text files in memory: each file's lines, as the archive reader would split them.
struct Files {
    std::map<std::string, std::vector<std::string>> lines;
    std::vector<std::string> asked;

    TextManager::LineReader reader() {
        return [this](const std::string& name, std::vector<std::string>& out) {
            asked.push_back(name);
            auto it = lines.find(name);
            if (it == lines.end()) return 0;
            out.insert(out.end(), it->second.begin(), it->second.end());
            return static_cast<std::int32_t>(it->second.size());
        };
    }
    // "T<table>L<line>" for lines 0..count-1 of file i.
    void fill(int i, int count) {
        auto& l = lines["loc\\eng_qstsp_" + std::to_string(i) + ".loc"];
        for (int k = 0; k < count; ++k)
            l.push_back("T" + std::to_string(i) + "L" + std::to_string(k));
    }
};

TEST(TextManagerTest, ReadsThirteenFilesKeepingWhatFitsEachTable) {
    Files files;
    for (int i = 0; i < 13; ++i) files.fill(i, 50);
    files.lines.erase("loc\\eng_qstsp_11.loc");  // narrator: missing file
    files.lines.erase("loc\\eng_qstsp_12.loc");  // hero: fewer lines than the table
    files.fill(12, 3);
    TextManager texts(files.reader());
    ASSERT_EQ(files.asked.size(), 13u);
    EXPECT_EQ(files.asked.front(), "loc\\eng_qstsp_0.loc");
    EXPECT_EQ(files.asked.back(), "loc\\eng_qstsp_12.loc");
    EXPECT_EQ(texts.languageCode(), "eng");

    EXPECT_EQ(texts.npcText(7, 7), "T2L7");  // table 2 holds 8 of the 50 lines
    EXPECT_EQ(texts.npcText(8, 7), "NPC TEXT NOT FOUND");
    EXPECT_EQ(texts.narratorText(0), "");  // missing file: empty texts in range
    EXPECT_EQ(texts.narratorText(9), "");
    EXPECT_EQ(texts.playerText(2), "T12L2");
    EXPECT_EQ(texts.playerText(3), "");  // a line the file does not have
    EXPECT_EQ(texts.playerText(13), "");
    EXPECT_EQ(texts.monsterText(19), "T10L19");
}

TEST(TextManagerTest, LookupsBySpeakerWithTheirFallbacks) {
    Files files;
    for (int i = 0; i < 13; ++i) files.fill(i, 50);
    TextManager texts(files.reader());
    const struct {
        int kind, line;
        const char* text;
    } npc[] = {
        {4, 34, "T0L34"},
        {5, 37, "T1L37"},
        {7, 0, "T2L0"},
        {1, 38, "T3L38"},
        {8, 0, "T4L0"},
        {6, 35, "T5L35"},
        {10, 39, "T6L39"},
        {0, 35, "T7L35"},
        {9, 35, "T9L35"},
        {0, 36, "NPC TEXT NOT FOUND"},
        {0, -1, "NPC TEXT NOT FOUND"},
        {3, 5, "T8L0"},
        {3, -4, "T8L0"},  // kind 3: its one line for any number
        {2, 0, "NPC TEXT NOT FOUND"},
        {11, 0, "NPC TEXT NOT FOUND"},
        {-1, 0, "NPC TEXT NOT FOUND"},
    };
    for (const auto& c : npc)
        EXPECT_EQ(texts.npcText(c.line, c.kind), c.text) << c.kind << "/" << c.line;
    EXPECT_EQ(texts.monsterText(20), "MONSTER TEXT NOT FOUND");
    EXPECT_EQ(texts.monsterText(-1), "MONSTER TEXT NOT FOUND");
    EXPECT_EQ(texts.narratorText(9), "T11L9");
    EXPECT_EQ(texts.narratorText(10), "NARRATOR TEXT NOT FOUND");
    EXPECT_EQ(texts.playerText(13), "T12L13");
    EXPECT_EQ(texts.playerText(14), "PLAYER TEXT NOT FOUND");
}

TEST(TextManagerTest, SpeechSoundsByKindAndLine) {
    Files files;
    TextManager texts(files.reader());
    const struct {
        int kind, line, sound;
    } cases[] = {
        {7, 7, 0},    {7, 8, -1},  {7, 0, 5},   {0, 0, 1},   {0, 35, 15}, {0, 36, -1}, {1, 38, 16},
        {4, 34, 16},  {5, 37, 16}, {6, 35, 16}, {8, 38, 38}, {9, 0, 0},   {9, 35, 15}, {10, 39, 17},
        {10, 40, -1}, {3, 0, 1},   {3, 99, 1},  {2, 0, -1},  {11, 0, -1}, {-1, 0, -1}, {4, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts.speechSoundId(c.line, c.kind), c.sound) << c.kind << "/" << c.line;
}

// Each kind's sound list is as long as its text table, so every text line has its voice.
TEST(TextManagerTest, EveryKindVoicesExactlyTheLinesOfItsTable) {
    for (int kind = 0; kind < kTownPersonKinds; ++kind) {
        int table = speechTableOfKind(kind);
        if (table < 0 || kind == 3) continue;
        int size = speechTableSize(table);
        EXPECT_NE(speechSoundOf(size - 1, kind), -1) << "kind " << kind;
        EXPECT_EQ(speechSoundOf(size, kind), -1) << "kind " << kind;
    }
}

// The text tables: the size of each, the table each town person kind reads, and the speech
// sound of every line of every kind.
TEST(TextManagerTest, EveryTableHoldsItsLinesAndEveryLineItsSound) {
    const int tableSizes[] = {35, 38, 8, 39, 39, 36, 40, 36, 1, 36, 20, 10, 14};
    ASSERT_EQ(std::size(tableSizes), static_cast<std::size_t>(kSpeechFileCount));
    for (int table = 0; table < kSpeechFileCount; ++table) {
        EXPECT_EQ(speechTableSize(table), tableSizes[table]) << "table " << table;
    }
    // Table read by kinds 0..10; kind 2 (the cow) has none.
    const int tableOfKind[] = {7, 3, -1, 8, 0, 1, 5, 2, 4, 9, 6};
    for (int kind = 0; kind < kTownPersonKinds; ++kind) {
        EXPECT_EQ(speechTableOfKind(kind), tableOfKind[kind]) << "kind " << kind;
    }

    const struct {
        int kind;
        std::vector<int> sounds;
    } voiced[] = {
        {0, {
              1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 16, 18, 19, 20, 31, 32, 33, 34, 35, 36, 37, 39, 40,
              38, 9, 17, 5, 14, 24, 25, 26, 21, 22, 23, 7, 15,
        }},
        {1, {
              1, 2, 3, 4, 7, 10, 12, 13, 21, 22, 23, 14, 17, 24, 25, 26, 19, 20, 44, 45, 46, 47,
              48, 49, 50, 51, 52, 53, 55, 56, 54, 11, 18, 5, 15, 9, 6, 8, 16,
        }},
        {4, {
              1, 2, 3, 4, 7, 10, 12, 13, 14, 15, 17, 19, 20, 21, 27, 28, 29, 30, 31, 32, 34, 35,
              23, 24, 25, 26, 33, 11, 18, 5, 22, 9, 15, 8, 16,
        }},
        {5, {
              1, 2, 3, 20, 21, 22, 5, 8, 10, 11, 12, 13, 18, 26, 27, 19, 37, 38, 39, 40, 41, 42,
              43, 45, 46, 47, 44, 9, 17, 23, 24, 25, 14, 7, 4, 6, 15, 16,
        }},
        {6, {
              1, 2, 3, 4, 7, 10, 11, 12, 13, 14, 17, 18, 19, 20, 32, 33, 34, 35, 36, 37, 38, 39,
              40, 42, 41, 43, 21, 22, 23, 24, 5, 15, 9, 6, 8, 16,
        }},
        {7, {
              5, 6, 7, 1, 2, 4, 3, 0,
        }},
        {8, {
              1, 2, 4, 7, 10, 12, 13, 14, 15, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
              33, 34, 35, 32, 11, 19, 5, 16, 9, 6, 8, 17, 3, 0, 36, 37, 38,
        }},
        {9, {
              0, 21, 22, 23, 24, 25, 1, 2, 5, 8, 10, 11, 12, 13, 16, 18, 19, 20, 36, 37, 38, 39,
              40, 41, 43, 44, 45, 42, 9, 17, 3, 14, 7, 4, 6, 15,
        }},
        {10, {
              1, 2, 3, 4, 7, 10, 12, 13, 14, 15, 18, 20, 22, 23, 24, 25, 26, 21, 37, 38, 39, 40,
              41, 42, 43, 44, 45, 46, 47, 49, 50, 48, 11, 19, 5, 16, 9, 6, 8, 17,
        }},
    };
    for (const auto& row : voiced) {
        const int lines = static_cast<int>(row.sounds.size());
        for (int line = 0; line < lines; ++line) {
            EXPECT_EQ(speechSoundOf(line, row.kind), row.sounds[static_cast<std::size_t>(line)])
                << "kind " << row.kind << " line " << line;
        }
        EXPECT_EQ(speechSoundOf(lines, row.kind), -1) << "kind " << row.kind;
    }
}

// The real path: the text files in an archive, split by the archive loader, read by the
// process's instance on first use.
class TextManagerArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override { singletons::destroyAll(); }
    void TearDown() override { singletons::destroyAll(); }
};

TEST_F(TextManagerArchiveTest, InstanceReadsTheLocFilesOfTheArchivesOnce) {
    testsupport::TempDir dir;
    const char narrator[] = "\r\nTHE DARKNESS STIRS.\0\r\nIT WAITS BELOW.\0";
    const char trader[] = "HELLO, TRAVELLER.\0";
    encoders::writeArchive(dir.file("texts.mpq"),
                           {{"loc\\eng_qstsp_11.loc", std::string(narrator, sizeof narrator - 1)},
                            {"loc\\eng_qstsp_8.loc", std::string(trader, sizeof trader - 1)}});
    {
        testsupport::OpenArchives archives({dir.file("texts.mpq")});
        ASSERT_TRUE(archives.allOpened());
        ASSERT_EQ(singletons::Holder<TextManager>::existing(), nullptr);
        TextManager& texts = TextManager::instance();
        EXPECT_EQ(texts.narratorText(0), "THE DARKNESS STIRS.");
        EXPECT_EQ(texts.narratorText(1), "IT WAITS BELOW.");
        EXPECT_EQ(texts.narratorText(2), "");
        EXPECT_EQ(texts.npcText(12, 3), "HELLO, TRAVELLER.");
        EXPECT_EQ(texts.monsterText(0), "");  // no file for the unique monsters
    }
    // Created once: the texts stay after the archives are closed.
    EXPECT_EQ(TextManager::instance().narratorText(1), "IT WAITS BELOW.");
}

}  // namespace
