// A window test over a random cathedral level 1 built by the program's own builders from a seed
// and loaded on the data kit as the game manager loads it: the kit written once per suite, the
// archives, the screen offsets and a fresh resource manager per test.
#pragma once
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/LevelRules.h"
#include "app/wiring/GameLevelBuilders.h"
#include "app/wiring/LevelInPlay.h"
#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "gfx/ImageLoader.h"
#include "hero/Player.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitItems.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/base/ScreenOffsets.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"

namespace apptest {

class LevelOneGlTest : public ::testing::Test {
  protected:
    // A seed whose level 1 has items among its spawn records, one of them where no wall hides
    // it, and monsters in the hero's sight.
    static constexpr std::uint32_t kSeed = 4;

    static void SetUpTestSuite() {
        kitDir_ = new testsupport::TempDir(false);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        datakit::addColourMixes(kit);
        datakit::addFonts(kit);
        datakit::addObjectGraphics(kit);
        datakit::addItemGraphics(kit);
        datakit::addMonsterGraphics(kit);
        datakit::addMonsterSounds(kit);
        datakit::addMissileGraphics(kit);
        datakit::addHeroGraphics(kit);
        datakit::addInterfacePictures(kit);
        ASSERT_TRUE(kit.write(kitDir_->path()));
    }
    static void TearDownTestSuite() {
        delete kitDir_;
        kitDir_ = nullptr;
    }
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(testsupport::kWindowWidth, testsupport::kWindowHeight);
        testsupport::prepare2dWindow(testsupport::kWindowWidth, testsupport::kWindowHeight);
        CalculationModule::buildTables();
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {kitDir_->path() + "/Data/game_data/data.mpq", kitDir_->path() + "/zarvdat.mpq"}));
        ScreenOffsets::setUp(testsupport::kWindowWidth, testsupport::kWindowHeight,
                             testsupport::kWindowWidth, testsupport::kWindowHeight);
        ResourceManager::destroyInstance();
    }
    void TearDown() override {
        if (played_) {
            if (World* world = static_cast<LevelInPlay&>(*played_).level().world())
                world->unbindHero();
        }
        played_.reset();
        ResourceManager::destroyInstance();
        ScreenOffsets::release();
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // Builds and loads level 1 of the seed as the game manager does, the hero on it.
    Level& loadLevelOne() {
        crt::srand(kSeed);
        played_ = builders_.buildRandom(levelrules::builderFor(1).randomIndex, 1, 0).level;
        EXPECT_NE(played_, nullptr);
        played_->beginLoading(1, Player::instance(), kSeed);
        for (int step = 0; step < 1000 && played_->loadStep() < 100; ++step) {
        }
        return static_cast<LevelInPlay&>(*played_).level();
    }

    static inline testsupport::TempDir* kitDir_ = nullptr;
    GameLevelBuilders builders_;
    std::unique_ptr<PlayLevel> played_;
};

}  // namespace apptest
