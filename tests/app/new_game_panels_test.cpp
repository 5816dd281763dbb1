// A new game puts the game's panels into the panel manager's table once and remakes only the
// hero-bound ones for each hero.
#include <algorithm>

#include "app/ContainerFixture.h"
#include "common/KeyCodes.h"
#include "items/GoldItem.h"
#include "panels/GameMenuPanel.h"
#include "panels/InventoryPanel.h"
#include "ui/Console.h"
#include "ui/GameItemPopupSource.h"
#include "ui/ItemPopup.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

using NewGamePanelsTest = ContainerFixture;

TEST_F(NewGamePanelsTest, TheGameMenuJoinsTheTableAtTheFirstNewGameAndStays) {
    startAtTitle();
    container->onNewGame();
    PanelManager& panels = PanelManager::instance();
    Panel* menu = panels.panel(kGameMenuPanel);
    ASSERT_NE(dynamic_cast<GameMenuPanel*>(menu), nullptr);
    EXPECT_EQ(menu->manager(), &panels);
    // Opened so that the second new game has a docked panel to put away; without it the empty
    // docks checked at the end would prove nothing.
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
    // Checked by type and not against the first pointer: a panel made after the old one was freed
    // may lie at the same address. The first pointer must not be read after the second new game.
    EXPECT_NE(dynamic_cast<InventoryPanel*>(panels.panel(kInventoryPanel)), nullptr);
    EXPECT_EQ(panels.rightPanelId(), kNoPanel);
}

}  // namespace

namespace {

TEST_F(NewGamePanelsTest, TheShoutKeysOfANewGameSayTheirLinesInTheConsole) {
    startAtTitle();
    container->onNewGame();
    Console& console = Console::instance();
    const std::size_t before = console.lines().size();
    KeyEvent f10;
    f10.key = keycode::F1 + 9;
    PanelManager::instance().onKeyDown(f10);
    // The count is capped: a console that is already full stays at kMaxLines, and the shout is
    // still its last line.
    ASSERT_EQ(console.lines().size(), std::min<std::size_t>(before + 1, Console::kMaxLines));
    EXPECT_NE(console.lines().back().text.find("FOLLOW ME."), std::string::npos)
        << console.lines().back().text;
}

TEST_F(NewGamePanelsTest, TheGamesItemPopupDescribesTheHoveredItem) {
    startAtTitle();
    GameManager::instance();
    ItemPopupSource* source = ItemPopupSource::installed();
    ASSERT_NE(dynamic_cast<GameItemPopupSource*>(source), nullptr);
    GoldItem gold(ITM_BASE::kPlacedCarried, 250);
    // The item's own lines are the reference the popup's lines are compared with.
    ItemInfoLines own;
    gold.describe(own);
    // This check and the size comparison below also keep the front() calls from reading an empty
    // list.
    ASSERT_FALSE(own.empty());
    ItemPopupState& state = ItemPopupState::current();
    state.resetForFrame();
    state.item = &gold;
    const std::vector<ItemTextLine> lines = itemPopupLines();
    ASSERT_EQ(lines.size(), own.size());
    EXPECT_EQ(lines.front().text, own.front().text);
    // Lets go of the hovered item before gold, a local, is destroyed; the state outlives this test
    // body and would otherwise keep pointing at it.
    state.resetForFrame();
}

}  // namespace
