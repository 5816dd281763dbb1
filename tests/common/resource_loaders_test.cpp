// Typed loaders: buffers by kind, raw files, text tables, palette names and the loader error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/LoaderError.h"
#include "common/ResourceLoaders.h"
#include "encoders/ArchiveWriter.h"
#include "support/ArchiveFixture.h"
#include "support/TempDir.h"

using testsupport::bytesOf;
using testsupport::OpenArchives;
using testsupport::TempDir;

namespace {

// The length is passed along so that NUL bytes inside the buffer are kept.
std::string bufferText(const DataBuffer& buffer) {
    return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
}

class ResourceLoadersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The min and til entries carry 7 and 3 bytes beyond their last whole record, to show that
        // a partial record isn't counted. The loc text needs its explicit length of 21, because
        // the literal contains NULs and would otherwise end at the first one.
        encoders::writeArchive(
            dir_.file("data.mpq"),
            {{"levels\\l1data\\l1.min", std::string(20 * 10 * 2 + 7, 'm')},
             {"levels\\l1data\\l1.til", std::string(8 * 5 + 3, 't')},
             {"levels\\l1data\\l1.sol", "sol"},
             {"levels\\l1data\\l1.amp", "amp"},
             {"levels\\l1data\\l1.dun", "dun"},
             {"plrgfx\\infra.trn", "trn"},
             {"raw.bin", "raw bytes"},
             {"loc\\eng_qstsp_0.loc", std::string("\r\nFirst\0Second\0\0\0Last", 21)},
             {"nonul.loc", "only line"}});
        open_ = std::make_unique<OpenArchives>(std::vector<std::string>{dir_.file("data.mpq")});
    }
    // The archives are let go while dir_ still exists, so no open file is left in the folder when
    // it is deleted.
    void TearDown() override { open_.reset(); }

    TempDir dir_;
    std::unique_ptr<OpenArchives> open_;
};

TEST_F(ResourceLoadersTest, EachKindFillsTheSlotWithTheFileAndItsRecordCounts) {
    // Only min and til data have record counts; the other kinds report 0. A min piece takes two
    // bytes per block, so 10 blocks give 407 / 20 = 20 pieces and 16 give 407 / 32 = 12. A til
    // record is eight bytes, so 43 / 8 = 5.
    struct Case {
        ResourceKind kind;
        const char* path;
        std::int32_t blocksPerPiece;
        std::int32_t count;
    };
    const Case cases[] = {
        {ResourceKind::Data, "raw.bin", 0, 0},
        {ResourceKind::ColorMix, "plrgfx\\infra.trn", 0, 0},
        {ResourceKind::LevelMin, "levels\\l1data\\l1.min", 10, 20},  // 407 bytes / 20 per piece
        {ResourceKind::LevelMin, "levels\\l1data\\l1.min", 16, 12},  // 407 / 32
        {ResourceKind::LevelSol, "levels\\l1data\\l1.sol", 0, 0},
        {ResourceKind::LevelAmp, "levels\\l1data\\l1.amp", 0, 0},
        {ResourceKind::LevelTil, "levels\\l1data\\l1.til", 0, 5},  // 43 bytes / 8
        {ResourceKind::LevelDun, "levels\\l1data\\l1.dun", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<DataBuffer> slot;
        loadResourceFile(c.path, c.blocksPerPiece, c.kind, slot);
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->owns());
        // The content must equal what the archive set returns for the same path, leftover bytes
        // included; the count doesn't shorten the buffer.
        EXPECT_EQ(bufferText(*slot), bytesOf(ArchiveSet::instance().readFile(c.path)));
        EXPECT_EQ(slot->count(), c.count);
        // The blocks-per-piece value is kept for min data alone and reads as 0 for the other
        // kinds.
        EXPECT_EQ(slot->blocksPerPiece(), c.kind == ResourceKind::LevelMin ? c.blocksPerPiece : 0);
    }
}

TEST_F(ResourceLoadersTest, AMissingFileEmptiesTheSlotWithoutAnError) {
    std::unique_ptr<DataBuffer> slot;
    // The slot is filled first, so that the failed load can be seen to clear it. A caller who
    // keeps a pointer into the old buffer would be left with a dangling one.
    loadResourceFile("raw.bin", 0, ResourceKind::Data, slot);
    ASSERT_TRUE(slot);
    EXPECT_NO_THROW(loadResourceFile("levels\\l9data\\l9.til", 0, ResourceKind::LevelTil, slot));
    EXPECT_FALSE(slot);
}

TEST_F(ResourceLoadersTest, MinDataWithoutBlocksPerPieceHasNoPieces) {
    std::unique_ptr<DataBuffer> slot;
    // With zero blocks a piece would have zero bytes, so the count must come out as 0 without a
    // division. The bytes are still loaded.
    loadResourceFile("levels\\l1data\\l1.min", 0, ResourceKind::LevelMin, slot);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->count(), 0);
}

TEST_F(ResourceLoadersTest, RawFilesAreHandedOverWhole) {
    EXPECT_EQ(bytesOf(loadRawFile("raw.bin")), "raw bytes");
    // A missing raw file is reported by a size of 0 and a null pointer, not by an exception, so
    // callers have to test for it.
    FileData missing = loadRawFile("missing.bin");
    EXPECT_EQ(missing.size, 0);
    EXPECT_EQ(missing.data, nullptr);
}

TEST_F(ResourceLoadersTest, TextLinesSplitAtNulsWithTheFirstByteAlwaysTaken) {
    // New lines are appended and the result counts only those: the call returns 4 while the vector
    // ends with five.
    std::vector<std::string> lines = {"kept"};
    // CR LF at the start is dropped; "\0\0\0" after Second gives a line of one NUL; the
    // last line has no NUL of its own and ends with the file.
    EXPECT_EQ(loadTextLines("loc\\eng_qstsp_0.loc", lines), 4);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"kept", "First", "Second", std::string(1, '\0'), "Last"}));

    std::vector<std::string> single;
    EXPECT_EQ(loadTextLines("nonul.loc", single), 1);
    EXPECT_EQ(single, std::vector<std::string>{"only line"});
    // A missing file returns 0 and leaves the earlier line in place.
    EXPECT_EQ(loadTextLines("missing.loc", single), 0);
    EXPECT_EQ(single.size(), 1u);
}

// The first byte of a line is taken without a look, and only a later NUL ends it. Two NULs
// therefore make one line holding a NUL, and a NUL before ab gives a three-byte line. A CR or LF
// is dropped only where a line would start, so a trailing one adds no line and one in the middle
// stays.
TEST(TextLinesTest, ShortAndOddFilesNeverReadPastTheirEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"trailing CR", std::string("ab\0\r", 4), {"ab"}},
        {"trailing CR LF", std::string("ab\0\r\n", 5), {"ab"}},
        {"CR LF then one byte", std::string("\r\nx", 3), {"x"}},
        {"a single NUL", std::string("\0", 1), {std::string(1, '\0')}},
        {"two NULs", std::string("\0\0", 2), {std::string(1, '\0')}},
        {"NUL first then text", std::string("\0ab\0", 4), {std::string("\0ab", 3)}},
        {"CR in the middle stays", std::string("a\rb\0", 4), {"a\rb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own folder and archive, so no earlier t.mpq can answer for it.
        TempDir dir;
        encoders::writeArchive(dir.file("t.mpq"), {{"t.loc", c.bytes}});
        OpenArchives open({dir.file("t.mpq")});
        std::vector<std::string> lines;
        EXPECT_EQ(loadTextLines("t.loc", lines), static_cast<std::int32_t>(c.lines.size()));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(LevelPaletteNameTest, NamesTypeTypeAndVariant) {
    // The variant is the first argument and the type the second: (2, 3) puts 3 in the folder and
    // file name and 2 after the underscore.
    EXPECT_EQ(levelPaletteName(2, 3), "levels\\l3Data\\l3_2.pal");
    EXPECT_EQ(levelPaletteName(5, 1), "levels\\l1Data\\l1_5.pal");
}

TEST(LoaderErrorTest, NamesTheKindAndPathAndStaysWithin127Characters) {
    try {
        raiseCannotRead("animation", "gendata\\cutstart.cel");
        // Reaching this line means that nothing was thrown; without it the test would pass
        // silently.
        FAIL() << "expected a file error";
    } catch (const fileerror::fileError& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot read or locate animation file in mpq archive: gendata\\cutstart.cel.");
    }
    // Uncut, the text would be 57 characters up to the path, 200 for the path and one full stop,
    // 258 in all. The limit holds for the whole message, so its tail is lost.
    std::string text = cannotReadText("level tildata", std::string(200, 'x'));
    EXPECT_EQ(text.size(), 127u);
    EXPECT_EQ(text.substr(0, 50), "Cannot read or locate level tildata file in mpq ar");
}

TEST(LoaderErrorTest, TheErrorCarriesTheWholePathPastTheMessagesCut) {
    // This path has 14 + 120 + 4 = 138 characters, more than a whole message may hold. It can't be
    // recovered from what(), so file() has to carry it separately.
    const std::string longPath = "levels\\l1data\\" + std::string(120, 'x') + ".min";
    for (const std::string& path : {std::string("levels\\l1data\\l1.min"), longPath}) {
        try {
            raiseCannotRead("level mindata", path);
            FAIL() << "expected a file error";
        } catch (const fileerror::fileError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_LE(std::string(e.what()).size(), 127u);
        }
    }
    EXPECT_EQ(fileerror::fileError("Failed to create ACEL texture sheet.").file(), "")
        << "an error that names no file carries none";
}

TEST(ResourceKindWordTest, EveryKindHasItsWord) {
    const std::pair<ResourceKind, const char*> words[] = {
        {ResourceKind::Data, "data"},
        {ResourceKind::Palette, "palette"},
        {ResourceKind::ColorMix, "color mix"},
        {ResourceKind::LevelMin, "level mindata"},
        {ResourceKind::LevelSol, "level soldata"},
        {ResourceKind::LevelAmp, "level ampdata"},
        {ResourceKind::LevelTil, "level tildata"},
        {ResourceKind::LevelDun, "level dundata"},
    };
    // STREQ compares the characters; EXPECT_EQ on two const char pointers would compare addresses.
    for (const auto& word : words) EXPECT_STREQ(resourceKindWord(word.first), word.second);
}

}  // namespace
