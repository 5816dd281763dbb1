// The interface set and the menu picture cache made for real by the image loader from the data
// kit's pictures: every picture loads, with the sizes and frames the screens and panels use.
#include <gtest/gtest.h>

#include "common/ArchiveSet.h"
#include "gfx/IcelData.h"
#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitPictures.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/InterfacePictureTable.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

namespace {

namespace ip = interfacepictures;

// Each test gets its own folder with a freshly written kit, but the archive set and the image
// loader are shared by the whole process, so both ends of the fixture have to reset them.
class InterfacePicturesGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addInterfacePictures(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        // Archives left open by an earlier test could answer for a file name, so they are closed
        // before this kit's two are opened. The kit must already be written to disk at this point.
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_.file("Data/game_data/data.mpq"), dir_.file("zarvdat.mpq")}));
    }
    // Runs after the test body's local sets and caches are gone, and before dir_ is destroyed, so
    // the archives are closed while their folder still exists. GoogleTest also calls it when SetUp
    // fails.
    void TearDown() override {
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
    }

    testsupport::TempDir dir_;
};

TEST_F(InterfacePicturesGlTest, TheWholeInterfaceSetLoadsFromTheKit) {
    InterfaceGraphics set;
    for (int row = 0; row < ip::kSetPictureCount; ++row) {
        const ip::SetPicture& p = ip::setPicture(row);
        // Sheets are reached through sheet() and have no single image, so they are checked here
        // and skip the texture checks below.
        if (p.kind == ip::LoadKind::IcelSheet) {
            ASSERT_NE(set.sheet(p.index), nullptr) << p.index;
            // The end frame is exclusive: a row from 0 to 14 must give 14 frames.
            EXPECT_EQ(set.sheet(p.index)->frameCount(), p.endFrame - p.firstFrame) << p.index;
            EXPECT_EQ(set.sheet(p.index)->width(), p.width) << p.index;
            continue;
        }
        ASSERT_NE(set.textureForSlot(p.index), nullptr) << p.index;
        // A width of 0 means the table gives no size for this picture, so there is nothing to
        // compare beyond its having loaded.
        if (p.width != 0) {
            EXPECT_EQ(set.textureForSlot(p.index)->width(), p.width) << p.index;
            EXPECT_EQ(set.textureForSlot(p.index)->height(), p.height) << p.index;
        }
    }
    EXPECT_EQ(set.button(26)->width(), 41);
    EXPECT_NE(set.colourTable(4), nullptr);
    // The background depends on the hero class, so its slot stays empty until a class is given.
    EXPECT_EQ(set.textureForSlot(ip::kInventoryBackground), nullptr);
    EXPECT_NE(set.loadInventoryBackground(4), nullptr);
    IcelData* map = set.loadStarMapPicture(31);
    ASSERT_NE(map, nullptr);
    // Only a lower bound is checked for picture 31, so a wider map also passes.
    EXPECT_GE(map->frameWidth(), 511);
}

TEST_F(InterfacePicturesGlTest, MenuPicturesAndSheetsLoadWithTheirSizes) {
    UiArtCache cache;
    Image* title = cache.loadImage(uiart::kTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->width(), 640);
    EXPECT_EQ(title->height(), 480);
    // The expected sizes come from the kit that made the pictures, so a change there moves both
    // sides of the comparison together.
    for (int id : {uiart::kLogo, uiart::kSmallLogo, uiart::kFocus16, uiart::kFocus42, uiart::kKutas,
                   uiart::kScrollArrow}) {
        const UiArtSheet* sheet = cache.getSheet(id);
        ASSERT_NE(sheet, nullptr) << id;
        EXPECT_EQ(sheet->width, datakit::menuPictureSize(id).width) << id;
        EXPECT_EQ(sheet->frameHeight, datakit::menuPictureSize(id).frameHeight) << id;
    }
}

}  // namespace
