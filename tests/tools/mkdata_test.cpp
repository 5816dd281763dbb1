// The synthetic data kit: every file the game reads on its way to the menus is there and
// passes the loaders' own rules.
#include <gtest/gtest.h>

#include <cstring>

#include "app/base/ArchiveSet.h"
#include "audio/SoundTables.h"
#include "gfx/AcelData.h"
#include "gfx/ColorMixTable.h"
#include "gfx/FontTables.h"
#include "gfx/IcelData.h"
#include "gfx/IconTable.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSounds.h"
#include "support/TempDir.h"

namespace {

class DataKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        datakit::DataKit kit;
        kit.leaveOut("DATA\\INV\\OBJCURS3.CEL");
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addFonts(kit);
        datakit::addCursorSheets(kit);
        datakit::addSoundEffects(kit);
        datakit::addMusic(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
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

TEST_F(DataKitTest, CursorSheetsHoldEveryIconAndLeftOutFilesAreMissing) {
    int counts[icons::kSheetCount] = {};
    for (int n = 0; n < icons::kIconCount; ++n) ++counts[icons::iconSheet(n)];
    for (int sheet = 0; sheet < 2; ++sheet) {
        AcelData data;
        ASSERT_TRUE(data.load(ArchiveSet::instance().readFile(icons::sheetFile(sheet))));
        EXPECT_EQ(data.frameCount(), counts[sheet]);
    }
    EXPECT_TRUE(ArchiveSet::instance().readFile(icons::sheetFile(2)).empty());
}

TEST_F(DataKitTest, PalettesColourMixesSoundsAndMusicAreInPlace) {
    for (const char* name : {"levels\\towndata\\town.pal", "palette\\general.pal",
                             "levels\\l3Data\\l3_2.pal"}) {
        EXPECT_EQ(ArchiveSet::instance().readFile(name).size, 768) << name;
    }
    for (int id = 0; id < kColorMixCount; ++id) {
        const char* name = colorMixFileName(id);
        if (name && *name) {
            ASSERT_EQ(ArchiveSet::instance().readFile(name).size, 256) << name;
        }
    }
    FileData click = ArchiveSet::instance().readFile(soundtables::itemSoundPath(0));
    ASSERT_GT(click.size, 44);
    EXPECT_EQ(std::memcmp(click.data.get(), "RIFF", 4), 0);
    for (int track = 0; track < soundtables::kMusicTrackCount; ++track) {
        std::int32_t stream = -1;
        ASSERT_TRUE(ArchiveSet::instance().openStream(soundtables::musicTrackFile(track), stream));
        // Two whole 262144-byte chunks after the header, so the stream has something to loop.
        EXPECT_GE(ArchiveSet::instance().streamSize(stream), 44 + 2 * 262144);
        ArchiveSet::instance().closeStream(stream);
    }
}

TEST(DataKitColourTest, PlaceholderColoursTellFilesApart) {
    EXPECT_NE(datakit::placeholderColour("data\\medtexts.cel"),
              datakit::placeholderColour("data\\bigtgold.cel"));
    EXPECT_EQ(datakit::placeholderColour("x"), datakit::placeholderColour("x"));
}

}  // namespace
