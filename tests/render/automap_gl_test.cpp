// The automap of a random level drawn for real with the data kit's AMP table and read back:
// explored walls in the wall colour around the hero's arrow, nothing of what was not seen.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/Automap.h"
#include "render/base/ScreenOffsets.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/LevelDataFiles.h"
#include "world/TileGrid.h"

namespace {

// The wall colour (0.757, 0.702, 0.514) at alpha 0.863 over black, and the arrow's orange.
bool isWall(const std::array<std::uint8_t, 4>& p) {
    return std::abs(p[0] - 167) < 24 && std::abs(p[1] - 155) < 24 && std::abs(p[2] - 113) < 24;
}
bool isArrow(const std::array<std::uint8_t, 4>& p) {
    return p[0] > 200 && p[1] > 110 && p[1] < 200 && p[2] < 60;
}

class AutomapGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        datakit::DataKit kit;
        datakit::addPalettes(kit);  // the kit's two archives both hold something
        datakit::addLevelTiles(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_.file("Data/game_data/data.mpq"), dir_.file("zarvdat.mpq")}));
        ScreenOffsets::setUp(800, 600, 800, 600);

        crt::srand(11);
        std::unique_ptr<LevelMap> map = DungeonGenerator::buildRandomLevel(2, 0);
        ASSERT_NE(map, nullptr);
        auto grid = std::make_unique<TileGrid>(
            leveldata::loadLevelTileTable(1), leveldata::loadLevelSolidTable(1),
            leveldata::loadLevelAutomapTable(1), map->width(), map->height());
        ASSERT_TRUE(grid->copyFromMap(*map, 0, 0, map->width(), map->height()));
        level_ = std::make_unique<Level>(std::move(grid));
        level_->number = 2;
        level_->dungeonType = 1;
        const TilePoint middle{map->width(), map->height()};
        hero_ = AutomapHero{TileGrid::centreX(middle), TileGrid::centreY(middle), 4};
    }
    void TearDown() override {
        level_.reset();
        ScreenOffsets::release();
        ArchiveSet::instance().closeAll();
    }

    // The pixel at (x, y) of the last capture, y counted from the top.
    std::array<std::uint8_t, 4> pixel(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(599 - y) * 800 + x) * 4;
        return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
    }

    // Draws the map, captures the window and counts wall and arrow pixels above the panel.
    void drawAndCount(int& walls, int& arrow) {
        Automap map(*level_, [this] { return hero_; });
        testsupport::prepare2dWindow(800, 600);
        map.draw(nullptr, 800, 0);
        pixels_.assign(800 * 600 * 4, 0);
        testsupport::bindWindowFramebuffer();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        walls = 0;
        arrow = 0;
        for (int y = 0; y < 472; ++y) {
            for (int x = 0; x < 800; ++x) {
                const auto p = pixel(x, y);
                walls += isWall(p) ? 1 : 0;
                arrow += isArrow(p) ? 1 : 0;
            }
        }
    }

    testsupport::TempDir dir_;
    std::unique_ptr<Level> level_;
    AutomapHero hero_;
    std::vector<std::uint8_t> pixels_;
};

TEST_F(AutomapGlTest, SeenPartOfARandomLevelIsDrawnAroundTheHerosArrow) {
    int walls = 0;
    int arrow = 0;
    drawAndCount(walls, arrow);
    EXPECT_EQ(walls, 0) << "nothing seen yet";
    EXPECT_GT(arrow, 4);

    TileGrid& grid = level_->grid();
    for (int x = 0; x < grid.widthCells(); x += 2) {
        for (int y = 0; y < grid.heightCells(); y += 2)
            grid.cellAt(x, y)->flags |= kCellAutomapSeen;
    }
    drawAndCount(walls, arrow);
    EXPECT_GT(walls, 500);
    EXPECT_GT(arrow, 4);

    // The arrow of direction 4 points up from the lattice moved to (410 - 8, 236 - 8).
    bool shaftFound = false;
    for (int y = 230; y < 246 && !shaftFound; ++y) {
        for (int x = 399; x < 406; ++x) shaftFound |= isArrow(pixel(x, y));
    }
    EXPECT_TRUE(shaftFound);
}

}  // namespace
