// A random cathedral level 1 built by the program's own builders from a fixed seed and loaded on
// the data kit: the items its spawn records name lie on the ground, and the world pass draws
// each in view with its kit colour where its cell puts it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/LevelOneGlTest.h"
#include "app/wiring/HeroOnScreen.h"
#include "app/wiring/LevelInPlay.h"
#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "items/ItemLoader.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitItems.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/KitTiles.h"
#include "render/PlayLevelDrawing.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "render/base/TilesetTables.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/assets/ItemGraphics.h"
#include "world/assets/ResourceManager.h"

namespace {

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
using LevelItemsGlTest = apptest::LevelOneGlTest;

// The map pixels of an item's resting frame that show its kit colour and that no wall drawn
// after it covers (a wall of a cell nearer the viewer stands over what lies behind it).
std::vector<std::pair<int, int>> uncoveredBody(const ITM_BASE& item, const TileGrid& grid,
                                               const LevelRenderer& renderer) {
    constexpr int kKitWallPiece = 1;
    const int key = item.cell().x * renderer.sortStride() + item.cell().y * 8;
    const int graphicId = item.itemKind();
    const encoders::IndexedImage frame =
        datakit::groundItemFrame(graphicId, datakit::kItemFrames - 1);
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.at(x, y) == datakit::groundItemBody(graphicId))
                pixels.emplace_back(item.screenX() + x, item.screenY() + y);
    std::vector<std::pair<int, int>> shown;
    for (const auto& p : pixels) {
        bool covered = false;
        for (int cx = item.cell().x; cx < grid.widthCells() && !covered; ++cx)
            for (int cy = item.cell().y; cy < grid.heightCells() && !covered; ++cy) {
                const TileCell* c = grid.cellAt(cx, cy);
                if (!c || c->tile == 0 || c->piece != kKitWallPiece) continue;
                if (cx * renderer.sortStride() + cy * 8 <= key) continue;
                // The kit's wall is the cell's diamond raised into a prism.
                const int dx = p.first - c->left;
                if (dx < 0 || dx >= 64) continue;
                const int slope = std::abs(2 * dx + 1 - 64) / 4;
                covered = p.second >= c->top - renderer.wallYOffset() + slope - 1 &&
                          p.second <= c->top + 32 - slope;
            }
        if (!covered) shown.push_back(p);
    }
    return shown;
}

// Equal within what the sheets' colour rounding may change.
bool near(const std::array<std::uint8_t, 4>& a, const testsupport::Pixel& b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > 12) return false;
    return true;
}

TEST_F(LevelItemsGlTest, ALevelOneOfAFixedSeedShowsItsSpawnedItemsOnTheGround) {
    Level& level = loadLevelOne();
    ASSERT_TRUE(level.isLoaded());
    World& world = *level.world();
    ASSERT_GT(world.groundItems().count(), 0) << "the seed's level has item records";
    std::unique_ptr<LevelDrawing> drawing = makeLevelInPlayDrawing(level, 1);
    ASSERT_NE(drawing, nullptr);
    auto& played = static_cast<PlayLevelDrawing&>(*drawing);
    played.renderer().setLighting(false);
    played.fitToScreen(kWindowWidth, kWindowHeight);

    // Every spawned item lies on the ground with its drop animation; the first that no wall
    // hides is looked at.
    ITM_BASE* item = nullptr;
    std::vector<std::pair<int, int>> body;
    for (GroundItem* lying : world.groundItems()) {
        auto* candidate = dynamic_cast<ITM_BASE*>(lying);
        ASSERT_NE(candidate, nullptr);
        EXPECT_TRUE(candidate->flags & ITM_BASE::kOnGround);
        EXPECT_NE(candidate->graphics, nullptr) << "its drop animation is loaded";
        if (item || !candidate->graphics) continue;
        body = uncoveredBody(*candidate, level.grid(), played.renderer());
        if (body.size() >= 40) item = candidate;
    }
    ASSERT_NE(item, nullptr) << "an item the walls leave in view";

    // The hero stands on clear floor a little off the item, whose cell is the middle of the view.
    const TilePoint cell = item->cell();
    Player& hero = Player::instance();
    hero.cell = cell;
    for (const int d : {2, 3, 1})
        for (const TilePoint near : {TilePoint{static_cast<std::uint16_t>(cell.x - d), cell.y},
                                     TilePoint{cell.x, static_cast<std::uint16_t>(cell.y - d)}})
            if (hero.cell == cell && level.grid().isSolClear(near)) hero.cell = near;
    world.bindHero(hero.presence);
    level.sight()->update(hero.cell);
    world.update(16);
    ASSERT_GT(world.groundItems().visible().count(), 0) << "the item is in the hero's sight";
    Camera& camera = Camera::instance();
    camera.centreOn(item->screenX(), item->screenY(), kWindowWidth, kWindowHeight);

    RenderContext context(ImageLoader::instance().townPalette());
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    drawing->drawWorld(&context);
    resetColor();

    // Items are drawn in the general palette.
    const testsupport::Pixel want = rendertest::KitLevelArchive::paletteEntry(
        "palette\\general.pal", datakit::groundItemBody(item->itemKind()));
    int shown = 0;
    for (const auto& p : body)
        shown += near(testsupport::windowPixel(p.first - camera.x, p.second - camera.y), want);
    EXPECT_GT(shown, static_cast<int>(body.size()) * 3 / 4)
        << "base " << item->baseId << " of kind " << item->itemKind() << " at " << cell.x << ","
        << cell.y;
}

}  // namespace
