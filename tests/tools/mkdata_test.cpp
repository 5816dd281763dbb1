// The synthetic data kit: every file the game reads on its way to the menus is there and
// passes the loaders' own rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/SoundTables.h"
#include "common/ArchiveSet.h"
#include "gfx/AcelData.h"
#include "gfx/ColorMixTable.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/FontTables.h"
#include "gfx/IcelData.h"
#include "gfx/IconTable.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSounds.h"
#include "support/TempDir.h"

namespace {

// Builds a fresh kit for each test, writes it to a folder and opens it through the one ArchiveSet
// the loaders read from, so the tests see files just as the game would. TearDown closes the
// archives before dir_ is destroyed, because gtest destroys the fixture's members after TearDown.
class DataKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datakit::DataKit kit;
        // CursorSheetsHoldEveryIconAndLeftOutFilesAreMissing relies on this: it expects the third
        // cursor sheet to read back empty.
        kit.leaveOut("DATA\\INV\\OBJCURS3.CEL");
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addFonts(kit);
        datakit::addCursorSheets(kit);
        datakit::addSoundEffects(kit);
        datakit::addMusic(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        // ArchiveSet is shared by the whole process, so archives left open by another test could
        // otherwise answer the reads here.
        ArchiveSet::instance().closeAll();
        // The paths are relative, without dir_.path(), so they are found just while relative paths
        // lead into the folder the kit was written to.
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {"Data/game_data/music.mpq", "Data/game_data/data.mpq", "zarvdat.mpq"}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    testsupport::TempDir dir_;
};

TEST_F(DataKitTest, FontsReadWithTheirCellSize) {
    for (int font = 0; font < 3; ++font) {
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        IcelData data;
        ASSERT_TRUE(data.load(ArchiveSet::instance().readFile(spec.fileName))) << spec.fileName;
        EXPECT_EQ(data.frameCount(), spec.glyphCount);
        EXPECT_EQ(data.frameWidth(), spec.cellWidth);
        EXPECT_EQ(data.frameHeight(), spec.cellHeight);
    }
}

// The body colour's pixels of a glyph, top row first.
std::vector<std::string> glyphInk(IcelData& data, int font, int glyph, std::uint8_t body) {
    const fonts::FontSpec& spec = fonts::fontSpec(font);
    // The buffer takes its height first, then its width.
    DecodeBuffer cell(static_cast<std::uint16_t>(spec.cellHeight),
                      static_cast<std::uint16_t>(spec.cellWidth));
    EXPECT_TRUE(data.decodeFrame(static_cast<std::uint32_t>(glyph), cell));
    std::vector<std::string> rows;
    for (int y = spec.cellHeight - 1; y >= 0; --y) {  // the bottom row decodes first
        std::string row;
        for (int x = 0; x < spec.cellWidth; ++x) {
            const std::int16_t index = cell.cell(x, y);
            // Three marks: '#' for the body colour, a space where nothing is drawn, and '.' for
            // other drawn colours such as the shadow. hasHole looks at '#' alone, while the
            // advance check counts everything that is not a space.
            row += index == body ? '#' : index == DecodeBuffer::kTransparent ? ' ' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Whether some blank pixel has ink on both sides in its row and in its column: a closed bowl.
bool hasHole(const std::vector<std::string>& ink) {
    // The rows must not be empty, as the width is taken from the first one.
    const int h = static_cast<int>(ink.size());
    const int w = static_cast<int>(ink[0].size());
    auto inked = [&](int x, int y) { return ink[y][x] == '#'; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (inked(x, y)) continue;
            bool left = false, right = false, above = false, below = false;
            // Looks along four straight lines from the blank pixel instead of filling the shape.
            // The middle of an O meets ink all four ways; a blank beside the stem of a T has ink
            // on one side at most. A pixel on the border never passes, since one of the four loops
            // has nothing to visit.
            for (int k = 0; k < x; ++k) left = left || inked(k, y);
            for (int k = x + 1; k < w; ++k) right = right || inked(k, y);
            for (int k = 0; k < y; ++k) above = above || inked(x, k);
            for (int k = y + 1; k < h; ++k) below = below || inked(x, k);
            if (left && right && above && below) return true;
        }
    }
    return false;
}

TEST_F(DataKitTest, FontsDrawReadableLettersInsideTheirAdvances) {
    for (int font = 0; font < 3; ++font) {
        SCOPED_TRACE(font);
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        const std::uint8_t body = datakit::kPlainTextIndex;
        IcelData data;
        ASSERT_TRUE(data.load(ArchiveSet::instance().readFile(spec.fileName)));
        std::vector<std::vector<std::string>> letters;
        for (char c = 'A'; c <= 'Z'; ++c) {
            // The character is mapped to a glyph for each font, so frame numbers are not assumed
            // to follow the alphabet.
            const int glyph = fonts::glyphIndex(c, font);
            std::vector<std::string> ink = glyphInk(data, font, glyph, body);
            const int advance = fonts::glyphRecord(font, glyph).advance;
            int inked = 0;
            for (int y = 0; y < spec.cellHeight; ++y) {
                // Glyph 0's bottom row carries the cell width; everything else stays within
                // the advance, shadow included.
                if (glyph == 0 && y == spec.cellHeight - 1) continue;
                for (int x = 0; x < spec.cellWidth; ++x) {
                    if (ink[y][x] != ' ') {
                        // Columns count from 0, so an advance of 8 leaves columns 0 to 7 for the
                        // letter and its shadow. Ink beyond that would run into the next letter.
                        EXPECT_LT(x, advance) << c << " row " << y;
                    }
                    inked += ink[y][x] == '#';
                }
            }
            // Shadow pixels are not counted here, so a letter made of shadow alone fails. In a
            // cell 20 rows high it needs at least 11 body pixels.
            EXPECT_GT(inked, spec.cellHeight / 2) << c;
            // Compares each letter with those before it, so every pair from A to Z is checked
            // once, shadow included.
            for (const auto& other : letters) EXPECT_NE(ink, other) << c;
            letters.push_back(ink);
        }
        EXPECT_TRUE(hasHole(glyphInk(data, font, fonts::glyphIndex('O', font), body)));
        EXPECT_TRUE(hasHole(glyphInk(data, font, fonts::glyphIndex('B', font), body)));
        EXPECT_FALSE(hasHole(glyphInk(data, font, fonts::glyphIndex('I', font), body)));
        EXPECT_FALSE(hasHole(glyphInk(data, font, fonts::glyphIndex('T', font), body)));

        // Every coloured variant draws the letters in another colour and keeps the shadow.
        for (int slot = 1; slot < spec.variantCount; ++slot) {
            FileData table = ArchiveSet::instance().readFile(spec.variants[slot].colourMixFile);
            // A table holds one byte for each palette index. The size must hold before the lookups
            // below, or they would read past the end.
            ASSERT_EQ(table.size, 256);
            // The letters are drawn in the body index, so a table that maps it to itself would
            // leave this page looking like the plain one.
            EXPECT_NE(table.data[body], body) << spec.variants[slot].colourMixFile;
            EXPECT_EQ(table.data[0], 0);
        }
    }
}

TEST_F(DataKitTest, CursorSheetsHoldEveryIconAndLeftOutFilesAreMissing) {
    int counts[icons::kSheetCount] = {};
    // Tallies how many icons the game's table places on each sheet; a sheet must then hold exactly
    // that many frames, neither missing nor spare.
    for (int n = 0; n < icons::kIconCount; ++n) ++counts[icons::iconSheet(n)];
    // Stops at two sheets because the third is the one SetUp leaves out.
    for (int sheet = 0; sheet < 2; ++sheet) {
        AcelData data;
        ASSERT_TRUE(data.load(ArchiveSet::instance().readFile(icons::sheetFile(sheet))));
        EXPECT_EQ(data.frameCount(), counts[sheet]);
    }
    EXPECT_TRUE(ArchiveSet::instance().readFile(icons::sheetFile(2)).empty());
}

TEST_F(DataKitTest, PalettesColourMixesSoundsAndMusicAreInPlace) {
    for (const char* name :
         {"levels\\towndata\\town.pal", "palette\\general.pal", "levels\\l3Data\\l3_2.pal"}) {
        // 256 colours of three bytes each make 768.
        EXPECT_EQ(ArchiveSet::instance().readFile(name).size, 768) << name;
    }
    for (int id = 0; id < kColorMixCount; ++id) {
        const char* name = colorMixFileName(id);
        // An id may have a null or empty name; such ids have no file to look for and are skipped.
        if (name && *name) {
            ASSERT_EQ(ArchiveSet::instance().readFile(name).size, 256) << name;
        }
    }
    // The table figures drawn without a colouring go through keeps every colour they have;
    // another table moves them.
    FileData plain = ArchiveSet::instance().readFile(colorMixFileName(kColorMixDefault));
    ASSERT_EQ(plain.size, 256);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(plain.data[std::size_t(i)], i) << i;
    FileData other = ArchiveSet::instance().readFile(colorMixFileName(kColorMixDefault + 1));
    ASSERT_EQ(other.size, 256);
    EXPECT_NE(other.data[100], 100);
    FileData click = ArchiveSet::instance().readFile(soundtables::itemSoundPath(0));
    // More than the 44 bytes of the header, so there is at least some sound after it; it also
    // ensures the four bytes compared below exist.
    ASSERT_GT(click.size, 44);
    EXPECT_EQ(std::memcmp(click.data.get(), "RIFF", 4), 0);
    for (int track = 0; track < soundtables::kMusicTrackCount; ++track) {
        std::int32_t stream = -1;
        ASSERT_TRUE(ArchiveSet::instance().openStream(soundtables::musicTrackFile(track), stream));
        // Two whole 262144-byte chunks after the header, so the stream has something to loop.
        EXPECT_GE(ArchiveSet::instance().streamSize(stream), 44 + 2 * 262144);
        // Closed before the next track opens, so one music stream at a time is held.
        ArchiveSet::instance().closeStream(stream);
    }
}

// Needs no kit or archives, as the colour comes from the name alone. The first check covers just
// this pair of names, and other names may share a colour; the second keeps the colour the same
// from call to call.
TEST(DataKitColourTest, PlaceholderColoursTellFilesApart) {
    EXPECT_NE(datakit::placeholderColour("data\\medtexts.cel"),
              datakit::placeholderColour("data\\bigtgold.cel"));
    EXPECT_EQ(datakit::placeholderColour("x"), datakit::placeholderColour("x"));
}

}  // namespace
