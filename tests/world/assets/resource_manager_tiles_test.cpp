// The resource manager's level tile caches: tile sheets per dungeon type and palette variant,
// animated tiles per all six of their values, built once, and let go of with the level.
#include <gtest/gtest.h>

#include "render/KitTiles.h"
#include "render/base/TileSheets.h"
#include "world/assets/ResourceManager.h"

namespace {

using rendertest::KeepingPageSink;
using rendertest::KitLevelArchive;

class ResourceManagerTilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so no test runs against an archive that did
        // not open.
        ASSERT_TRUE(KitLevelArchive::open());
        ResourceManager::destroyInstance();
        manager().setTilePageSink(&sink);
    }
    void TearDown() override {
        // The manager goes before the archive it reads from is closed, the reverse of the order in
        // SetUp. The sink is a member and outlives both steps.
        ResourceManager::destroyInstance();
        KitLevelArchive::close();
    }
    static ResourceManager& manager() { return ResourceManager::instance(); }

    KeepingPageSink sink;
};

TEST_F(ResourceManagerTilesTest, TileSheetsAreBuiltOncePerTypeAndVariant) {
    EXPECT_EQ(manager().getTilesetTexture(1, 1), nullptr);
    EXPECT_TRUE(sink.pages.empty());  // get never builds
    EXPECT_TRUE(manager().loadTilesetTexture(1, 1));
    const std::size_t pages = sink.pages.size();
    EXPECT_GT(pages, 0u);
    TileSheets* sheets = manager().getTilesetTexture(1, 1);
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->dungeonType, 1);
    EXPECT_FALSE(manager().loadTilesetTexture(1, 1));
    // The sink keeps every page it receives, so an unchanged count shows that the second load
    // built nothing; the equal pointer below shows that the cached sheets were not replaced.
    EXPECT_EQ(sink.pages.size(), pages);
    EXPECT_EQ(manager().getTilesetTexture(1, 1), sheets);

    EXPECT_TRUE(manager().loadTilesetTexture(1, 2));  // another palette, other sheets
    EXPECT_NE(manager().getTilesetTexture(1, 2), sheets);
    EXPECT_TRUE(manager().loadTilesetTexture(4, 1));
    EXPECT_EQ(manager().getTilesetTexture(4, 1)->wholeSheet->height(), 256);
}

TEST_F(ResourceManagerTilesTest, AnimatedTilesAreKeyedByAllSixValues) {
    EXPECT_TRUE(manager().loadBlockTexture(1, 3, 1, 3, 1, false));
    ImageSheet* first = manager().getBlockTexture(1, 3, 1, 3, 1, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frameCount(), 124);
    EXPECT_FALSE(manager().loadBlockTexture(1, 3, 1, 3, 1, false));
    EXPECT_EQ(manager().getBlockTexture(1, 3, 1, 3, 1, false), first);
    // Only the last flag differs from the loaded tile. A null answer shows that the flag is part
    // of the key and that the nearest match is not handed out instead.
    EXPECT_EQ(manager().getBlockTexture(1, 3, 1, 3, 1, true), nullptr);
    EXPECT_TRUE(manager().loadBlockTexture(1, 3, 1, 3, 1, true));
    // A variant past three bits would run into the next field of a packed key.
    EXPECT_TRUE(manager().loadBlockTexture(2, 3, 8, 3, 1, false));
    // With three bits for the variant, 3 * 8 + 8 and 4 * 8 + 0 are both 32, so these two tiles
    // would share a packed key and this load would wrongly answer false.
    EXPECT_TRUE(manager().loadBlockTexture(2, 4, 0, 3, 1, false));
    EXPECT_NE(manager().getBlockTexture(2, 3, 8, 3, 1, false),
              manager().getBlockTexture(2, 4, 0, 3, 1, false));
}

TEST_F(ResourceManagerTilesTest, LevelUnloadLetsTheTilesGoAndTheNextLevelBuildsThemAgain) {
    manager().loadTilesetTexture(2, 1);
    manager().loadBlockTexture(1, 3, 1, 3, 1, false);
    manager().clearLevelCaches();
    EXPECT_EQ(manager().getTilesetTexture(2, 1), nullptr);
    EXPECT_EQ(manager().getBlockTexture(1, 3, 1, 3, 1, false), nullptr);
    // The count is taken after the unload. The sink never shrinks, so only pages built by the load
    // below can raise it.
    const std::size_t pages = sink.pages.size();
    EXPECT_TRUE(manager().loadTilesetTexture(2, 1));
    EXPECT_GT(sink.pages.size(), pages);
}

}  // namespace
