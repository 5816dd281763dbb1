// A window test over the data kit's figures: the palettes, colour mixes, fonts and the monster,
// missile, hero and object graphics, written to a temporary folder and opened as the game's
// archives, with a fresh resource manager.
#pragma once
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "common/ArchiveSet.h"
#include "gfx/ImageLoader.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitPictures.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"
#include "world/assets/ResourceManager.h"

namespace testsupport {

class KitFiguresGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        prepare2dWindow(kWindowWidth, kWindowHeight);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addFonts(kit);
        datakit::addMonsterGraphics(kit);
        datakit::addHeroGraphics(kit);
        datakit::addObjectGraphics(kit);
        datakit::addMissileGraphics(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_.file("Data/game_data/data.mpq"), dir_.file("zarvdat.mpq")}));
        ResourceManager::destroyInstance();
    }
    void TearDown() override {
        ResourceManager::destroyInstance();
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    TempDir dir_{false};
};

}  // namespace testsupport
