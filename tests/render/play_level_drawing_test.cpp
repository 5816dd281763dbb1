// The world pass of the level in play: made over the resource manager's sheets of the level's
// type and palette (none while they are not loaded), and drawn with the level's first animated
// sheet as it stands at each frame.
#include <gtest/gtest.h>

#include "app/wiring/PlayLevelScene.h"
#include "render/KitTiles.h"
#include "render/PlayLevelDrawing.h"
#include "render/SceneDoubles.h"
#include "render/base/Camera.h"
#include "world/WorldFixture.h"
#include "world/assets/ResourceManager.h"

namespace {

class PlayLevelDrawingTest : public testsupport::WorldFixture {};

std::unique_ptr<LevelScene> sceneOf(Level& level) {
    return std::make_unique<PlayLevelScene>(level, Camera::instance());
}

// As the roof makes it: over a scene of the level, without a hero to draw sprites from.
std::unique_ptr<LevelDrawing> makePlayLevelDrawing(Level& level, std::int32_t family) {
    return ::makePlayLevelDrawing(level, family, sceneOf(level));
}

TEST_F(PlayLevelDrawingTest, TheRendererOfTheLevelsTypeIsMadeOverItsLoadedSheetsOnly) {
    ASSERT_TRUE(rendertest::KitLevelArchive::open());
    ResourceManager::destroyInstance();
    rendertest::KeepingPageSink pages;
    ResourceManager::instance().setTilePageSink(&pages);
    level->dungeonType = 2;
    level->paletteVariant = 3;

    // Entered without a window: nothing loaded the tiles, nothing is drawn.
    EXPECT_EQ(makePlayLevelDrawing(*level, rendererFamilyFor(2)), nullptr);

    ASSERT_TRUE(ResourceManager::instance().loadTilesetTexture(2, 3));
    std::unique_ptr<LevelDrawing> drawing = makePlayLevelDrawing(*level, rendererFamilyFor(2));
    auto* played = dynamic_cast<PlayLevelDrawing*>(drawing.get());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->renderer().viewRows(), LevelRenderer::kViewRows - 6) << "a type-2 renderer";
    EXPECT_EQ(makePlayLevelDrawing(*level, -1), nullptr) << "a type without a renderer";

    drawing.reset();
    ResourceManager::destroyInstance();
    rendertest::KitLevelArchive::close();
}

TEST_F(PlayLevelDrawingTest, EachFrameDrawsWithTheLevelsFirstAnimatedSheetOfTheMoment) {
    level->dungeonType = 1;
    TileSheets sheets = rendertest::sizedSheets(13, 160, {});
    rendertest::RecordingDrawer drawer;
    std::unique_ptr<ImageSheet> first = testsupport::sizedSheet(64, 32, 124);
    std::unique_ptr<ImageSheet> second = testsupport::sizedSheet(64, 32, 124);
    level->animSheets = {first.get(), second.get(), nullptr};

    PlayLevelDrawing drawing(*level, sceneOf(*level), sheets, drawer);
    drawing.fitToScreen(800, 600);
    drawing.drawWorld(nullptr);
    EXPECT_EQ(drawing.scene().animatedSheet(), first.get());
    EXPECT_FALSE(drawer.draws.empty());

    // The level events turn the sheets round between frames.
    std::swap(level->animSheets[0], level->animSheets[1]);
    drawing.drawWorld(nullptr);
    EXPECT_EQ(drawing.scene().animatedSheet(), second.get());
}

}  // namespace
