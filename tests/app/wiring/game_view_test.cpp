// The game's wiring of the in-game screen: a level in play gets the HUD view over the panel
// manager, and the sprite drawing and the automap read the hero as it stands at each frame.
#include <gtest/gtest.h>

#include <memory>

#include "app/wiring/GameView.h"
#include "app/wiring/HeroOnScreen.h"
#include "common/Singletons.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "render/RenderManager.h"
#include "render/base/ScreenOffsets.h"
#include "support/TempDir.h"
#include "ui/HudView.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

class GameViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        singletons::destroyAll();
        ScreenOffsets::setUp(800, 600, 800, 600);
    }
    void TearDown() override {
        singletons::destroyAll();
        ScreenOffsets::release();
    }
};

TEST_F(GameViewTest, ALevelInPlayGetsTheHudViewOverThePanels) {
    testsupport::TempDir dir;
    // No tiles are loaded: the world is left undrawn.
    GameView view;
    view.createRenderManager();
    Level level(std::make_unique<TileGrid>(nullptr, nullptr, nullptr, 4, 4));
    level.dungeonType = 1;
    RenderManager& manager = RenderManager::instance();
    ASSERT_TRUE(manager.changeLevel(level));
    EXPECT_NE(dynamic_cast<HudView*>(manager.hudView()), nullptr);
    EXPECT_NE(PanelManager::existing(), nullptr);
    EXPECT_EQ(manager.levelDrawing(), nullptr);
    manager.clearLevel();
}

TEST_F(GameViewTest, TheHeroIsReadAsItStandsAtEachFrame) {
    Player& hero = Player::instance();
    HeroSpriteSources sources = heroSpriteSources(hero);
    hero.pixelX = 96;
    hero.pixelY = 48;
    hero.direction = 3;
    hero.chillTimer = 5;
    hero.movementMode = 8;
    PlayerController::instance().previewTile = 12;

    const HeroDrawState state = sources.look();
    EXPECT_EQ(state.pixelX, 96);
    EXPECT_EQ(state.pixelY, 48);
    EXPECT_EQ(state.direction, 3);
    EXPECT_EQ(state.look.chillTimer, 5);
    EXPECT_EQ(state.movementMode, 8);
    EXPECT_EQ(sources.previewTile(), 12);

    const AutomapHero onTheMap = automapHero();
    EXPECT_EQ(onTheMap.x, 96);
    EXPECT_EQ(onTheMap.y, 48);
    EXPECT_EQ(onTheMap.direction, 3);
}

}  // namespace
