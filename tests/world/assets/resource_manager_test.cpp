// The resource manager's caches: load builds once, get never loads, level unload and shutdown
// let go of their caches, four hero slots, refused missile kinds and the layout cache.
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "encoders/ArchiveWriter.h"
#include "support/GfxArchive.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/GraphicsSourceDouble.h"
#include "world/assets/ItemGraphicsTable.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/MonsterGraphicsTable.h"
#include "world/assets/ObjectGraphicsTable.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/TextureSettings.h"
#include "world/assets/TownerGraphicsTable.h"

namespace {

namespace mg = monstergfx;
using worldtest::GraphicsSourceDouble;

// The manager is a single shared instance, so the fixture destroys it before and after each test;
// a cache left filled by one test would turn the next one's first load into false.
class ResourceManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::destroyInstance();
        // This has to follow the destroy, since the call to manager() makes the new instance that
        // receives the source. No load may come before it.
        manager().setGraphicsSource(&source_);
        for (int c = 0; c < mg::kModeCount; ++c)
            source_.files[mg::animationPath(3, c)] = worldtest::groupedCl2(2, 32, 32);
        for (int n = 0; n < 2; ++n)
            source_.files[townergfx::filePath(1, n)] = worldtest::groupedCel(2, 32, 64);
        source_.files["objects\\barrel.cel"] = worldtest::plainCel(4, 32, 32);
        source_.files["items\\goldflip.cel"] = worldtest::plainCel(4, 32, 32);
        source_.files["missiles\\arrows.cl2"] = worldtest::groupedCl2(1, 32, 32);
    }
    // The body runs before the members are destroyed, so the manager can still hand its textures
    // back to source_ while that object exists.
    void TearDown() override { ResourceManager::destroyInstance(); }

    static ResourceManager& manager() { return ResourceManager::instance(); }

    GraphicsSourceDouble source_;
};

TEST_F(ResourceManagerTest, LoadingAKindTwiceBuildsItOnce) {
    EXPECT_TRUE(manager().loadMonsterGraphics(3));
    const int reads = source_.count("cl2 ");
    EXPECT_EQ(reads, 5);  // the bat has no special mode
    // False means nothing was built because the kind is already cached, not that the load failed;
    // the unchanged read count confirms it.
    EXPECT_FALSE(manager().loadMonsterGraphics(3));
    EXPECT_EQ(source_.count("cl2 "), reads);
    EXPECT_TRUE(manager().hasMonsterGraphics(3));
    EXPECT_EQ(manager().getMonsterGraphics(3)->kind(), 3);

    EXPECT_TRUE(manager().loadObjectGraphics(4));
    EXPECT_FALSE(manager().loadObjectGraphics(4));
    EXPECT_TRUE(manager().loadTownerGraphics(1));
    EXPECT_FALSE(manager().loadTownerGraphics(1));
    EXPECT_TRUE(manager().loadItemGraphics(23));
    EXPECT_FALSE(manager().loadItemGraphics(23));
    EXPECT_TRUE(manager().loadMissileGraphics(1));
    EXPECT_FALSE(manager().loadMissileGraphics(1));
}

TEST_F(ResourceManagerTest, GetWithoutLoadAnswersNothingAndLoadsNothing) {
    EXPECT_EQ(manager().getMonsterGraphics(3), nullptr);
    EXPECT_FALSE(manager().hasMonsterGraphics(3));
    EXPECT_EQ(manager().getTownerGraphics(1), nullptr);
    EXPECT_EQ(manager().getItemGraphics(23), nullptr);
    EXPECT_EQ(manager().getObjectGraphics(4), nullptr);
    EXPECT_EQ(manager().getMissileGraphics(1), nullptr);
    EXPECT_EQ(manager().playerGraphics(0), nullptr);
    EXPECT_FALSE(manager().hasMonsterColourVariant(3, 109));
    EXPECT_FALSE(manager().loadMonsterColourVariant(3, 109));  // the kind is not loaded
    // One check covers all the calls above: none of the gets, nor the refused variant load,
    // touched the source.
    EXPECT_TRUE(source_.log.empty());
}

TEST_F(ResourceManagerTest, ColourVariantsBelongToTheirKind) {
    manager().loadMonsterGraphics(3);
    EXPECT_TRUE(manager().loadMonsterColourVariant(3, 109));
    EXPECT_TRUE(manager().hasMonsterColourVariant(3, 109));
    EXPECT_FALSE(manager().loadMonsterColourVariant(3, 109));
    // Variants are kept by number within the kind, so building 109 says nothing about 144.
    EXPECT_FALSE(manager().hasMonsterColourVariant(3, 144));
}

TEST_F(ResourceManagerTest, ALevelUnloadClearsItsCachesInOrderAndKeepsItemsAndMissiles) {
    manager().loadMonsterGraphics(3);
    manager().loadMonsterColourVariant(3, 109);
    manager().loadTownerGraphics(1);
    manager().loadObjectGraphics(4);
    manager().loadItemGraphics(23);
    manager().loadMissileGraphics(1);
    // Cleared after the loads, so the list holds only what the unload itself releases.
    source_.deleted.clear();
    manager().clearLevelCaches();
    // Objects go first, then the monsters with their variant sheets.
    const std::vector<std::string> expected = {"objects\\barrel.cel", "monsters\\bat\\batw.cl2",
                                               "monsters\\bat\\batn.cl2",
                                               "monsters\\bat\\batd.cl2"};
    // The bat's sheets go in the order walk, stand, death, the reverse of the death, stand, walk
    // order in which the monster graphics test sees variant sheets built. Comparing the whole list
    // pins that order.
    EXPECT_EQ(source_.deleted, expected);
    EXPECT_EQ(manager().getObjectGraphics(4), nullptr);
    EXPECT_EQ(manager().getMonsterGraphics(3), nullptr);
    // The towner leaves no entry in the release list, so this null answer is the check that its
    // cache was cleared.
    EXPECT_EQ(manager().getTownerGraphics(1), nullptr);
    EXPECT_NE(manager().getItemGraphics(23), nullptr);
    EXPECT_NE(manager().getMissileGraphics(1), nullptr);

    // The next level reads the monster again; the missile comes from the cache.
    source_.log.clear();
    // True here means that the kind was built anew, while the false on the next line means that
    // the missile was still cached.
    EXPECT_TRUE(manager().loadMonsterGraphics(3));
    EXPECT_FALSE(manager().loadMissileGraphics(1));
    EXPECT_EQ(source_.count("cl2 monsters"), 5);
    EXPECT_EQ(source_.count("cl2 sheet missiles"), 0);
}

TEST_F(ResourceManagerTest, ShutdownLetsGoOfEveryCache) {
    manager().loadItemGraphics(23);
    manager().loadMissileGraphics(1);
    source_.deleted.clear();
    // TearDown destroys the instance again after this, so destroyInstance has to accept being
    // called when there is none.
    ResourceManager::destroyInstance();
    const std::vector<std::string> expected = {"items\\goldflip.cel", "missiles\\arrows.cl2"};
    EXPECT_EQ(source_.deleted, expected);
}

TEST_F(ResourceManagerTest, FourHeroSlotsAndTheFifthAnswersMinusOne) {
    // The same key fills all four slots, so slots are not shared between equal heroes; each load
    // takes the lowest free number.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(manager().loadPlayerGraphics({0, 0, 0}, true), slot);
    source_.log.clear();
    // A full table is found before any file is read, as the empty log below shows. Callers must
    // check for -1 before using the result as a slot.
    EXPECT_EQ(manager().loadPlayerGraphics({0, 0, 0}, true), -1);
    EXPECT_TRUE(source_.log.empty());
    manager().freePlayerGraphics(2);
    EXPECT_EQ(manager().playerGraphics(2), nullptr);
    // The gap at 2 is filled again and the other slots keep their numbers. The fixture holds no
    // hero files, but missing ones only leave modes empty, so the load still succeeds.
    EXPECT_EQ(manager().loadPlayerGraphics({1, 0, 0}, false), 2);
    EXPECT_EQ(manager().playerGraphics(2)->currentKey().heroClass, 1);
}

TEST_F(ResourceManagerTest, AMissileKindOutsideTheTableIsRefusedWithALogLine) {
    testsupport::TempDir dir;
    testsupport::LogCapture capture;
    // The values are the one just below the table, the first one past its end and one far beyond.
    // The line checked below names 51, which is kKindCount, so the upper bound itself is refused.
    for (int kind : {-1, missilegfx::kKindCount, 200}) {
        EXPECT_FALSE(manager().loadMissileGraphics(kind));
        EXPECT_EQ(manager().getMissileGraphics(kind), nullptr);
    }
    EXPECT_TRUE(source_.log.empty());
    EXPECT_NE(capture.text().find("Missile graphic kind 51 is not in the table"),
              std::string::npos);
}

TEST_F(ResourceManagerTest, MakingTheManagerTurnsTheCompressionSettingsOff) {
    // The settings are reset when an instance is made. Without this destroy, the later manager()
    // call would return the existing one and both would stay on.
    ResourceManager::destroyInstance();
    texturesettings::setMissileRowCompression(true);
    texturesettings::setVariantCompression(true);
    manager();
    EXPECT_FALSE(texturesettings::missileRowCompression());
    EXPECT_FALSE(texturesettings::variantCompression());
}

TEST(ResourceManagerDunTest, LayoutsAreReadOnceAndClearedOnRequest) {
    // The length is given because the data holds zero bytes, and a plain literal would end at the
    // first. Read as 16-bit values, low byte first, they are 2, 1, 5 and 6: a width of 2, then a
    // 1, then the cells, so cell (1, 0) is 6.
    const std::string dun = std::string("\x02\x00\x01\x00\x05\x00\x06\x00", 8);
    testsupport::GfxArchive archive({{"levels\\l1data\\sklkng.dun", dun}}, false);
    ResourceManager::destroyInstance();
    ResourceManager& manager = ResourceManager::instance();
    const DataBuffer& layout = manager.getDunFile("levels\\l1data\\sklkng.dun");
    EXPECT_EQ(layout.gridWidth(), 2);
    EXPECT_EQ(layout.gridCell(1, 0), 6);
    // Equal addresses show that the second call returns the cached buffer rather than an equal
    // copy.
    EXPECT_EQ(&manager.getDunFile("levels\\l1data\\sklkng.dun"), &layout);
    EXPECT_TRUE(manager.hasDunFile("levels\\l1data\\sklkng.dun"));
    // The reference taken above points into the cache, so it must not be used after this call.
    manager.clearDunFiles();
    EXPECT_FALSE(manager.hasDunFile("levels\\l1data\\sklkng.dun"));
    EXPECT_THROW(manager.getDunFile("levels\\l2data\\none.dun"), fileerror::fileError);
    // This test is outside the fixture, so it has to remove the shared instance itself.
    ResourceManager::destroyInstance();
}

}  // namespace
