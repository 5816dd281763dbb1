// A new game puts the game's panels into the panel manager's table once and remakes only the
// hero-bound ones for each hero.
#include "app/ContainerFixture.h"
#include "panels/GameMenuPanel.h"
#include "panels/InventoryPanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

using NewGamePanelsTest = ContainerFixture;

TEST_F(NewGamePanelsTest, TheGameMenuJoinsTheTableAtTheFirstNewGameAndStays) {
    startAtTitle();
    container->onNewGame();
    PanelManager& panels = PanelManager::instance();
    Panel* menu = panels.panel(kGameMenuPanel);
    ASSERT_NE(dynamic_cast<GameMenuPanel*>(menu), nullptr);
    EXPECT_EQ(menu->manager(), &panels);
    panels.togglePanel(kGameMenuPanel);

    container->onNewGame();
    EXPECT_EQ(panels.panel(kGameMenuPanel), menu);
    std::int32_t centre = -1;
    EXPECT_FALSE(panels.centrePanelId(centre)) << "a new game starts with the docks empty";
}

TEST_F(NewGamePanelsTest, EachNewGameHasAnInventoryPanelOfItsOwnThatOpensInTheRightDock) {
    startAtTitle();
    container->onNewGame();
    PanelManager& panels = PanelManager::instance();
    Panel* first = panels.panel(kInventoryPanel);
    ASSERT_NE(dynamic_cast<InventoryPanel*>(first), nullptr);
    panels.togglePanel(kInventoryPanel);
    EXPECT_EQ(panels.rightPanelId(), kInventoryPanel);
    container->onNewGame();
    EXPECT_NE(dynamic_cast<InventoryPanel*>(panels.panel(kInventoryPanel)), nullptr);
    EXPECT_EQ(panels.rightPanelId(), kNoPanel);
}

}  // namespace
