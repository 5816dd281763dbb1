// The game's panel maker: the panels of the entries that have one, in their docks.
#include <gtest/gtest.h>

#include "panels/GameMenuPanel.h"
#include "panels/GamePanels.h"
#include "panels/SpellBookPanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

class GamePanels : public PanelManager {};

TEST(GamePanelsTest, TheGameMenuIsTheCentreDockedPanelEleven) {
    GamePanels panels;
    panels.setPanelMaker(makeGamePanel);
    Panel* menu = panels.panel(kGameMenuPanel);
    ASSERT_NE(dynamic_cast<GameMenuPanel*>(menu), nullptr);
    EXPECT_EQ(menu->id(), kGameMenuPanel);
    panels.togglePanel(kGameMenuPanel);
    std::int32_t centre = -1;
    ASSERT_TRUE(panels.centrePanelId(centre));
    EXPECT_EQ(centre, kGameMenuPanel);
    EXPECT_EQ(makeGamePanel(kCharacterPanel), nullptr) << "a panel still to come";
}

TEST(GamePanelsTest, TheSpellBookIsTheRightDockedPanelFour) {
    GamePanels panels;
    panels.setPanelMaker(makeGamePanel);
    Panel* book = panels.panel(kSpellBookPanel);
    ASSERT_NE(dynamic_cast<SpellBookPanel*>(book), nullptr);
    EXPECT_EQ(book->id(), kSpellBookPanel);
    panels.togglePanel(kSpellBookPanel);
    EXPECT_EQ(panels.rightPanelId(), kSpellBookPanel);
}

}  // namespace
