// The game's panel maker: the panels of the entries that have one, in their docks.
#include <gtest/gtest.h>

#include "hero/Player.h"
#include "panels/AbilityPopupPanel.h"
#include "panels/GameMenuPanel.h"
#include "panels/GamePanels.h"
#include "panels/SkillPanel.h"
#include "panels/SpellBookPanel.h"
#include "render/base/ScreenOffsets.h"
#include "ui/CharacterPanel.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/TargetNameBar.h"

namespace {

using paneltest::Panels;

// The maker is installed before a panel is asked for, since the panel is to come from it. The cast
// then proves which class was built, and the toggle proves which dock it opens in.
TEST(GamePanelsTest, TheGameMenuIsTheCentreDockedPanelEleven) {
    Panels panels;
    panels.setPanelMaker(makeGamePanel);
    Panel* menu = panels.panel(kGameMenuPanel);
    ASSERT_NE(dynamic_cast<GameMenuPanel*>(menu), nullptr);
    EXPECT_EQ(menu->id(), kGameMenuPanel);
    panels.togglePanel(kGameMenuPanel);
    // centrePanelId returns whether there is a centre panel and writes its id through the
    // argument. Starting from -1 keeps a stale value from passing for an id.
    std::int32_t centre = -1;
    ASSERT_TRUE(panels.centrePanelId(centre));
    EXPECT_EQ(centre, kGameMenuPanel);
}

TEST(GamePanelsTest, TheSpellBookIsTheRightDockedPanelFour) {
    Panels panels;
    panels.setPanelMaker(makeGamePanel);
    Panel* book = panels.panel(kSpellBookPanel);
    ASSERT_NE(dynamic_cast<SpellBookPanel*>(book), nullptr);
    EXPECT_EQ(book->id(), kSpellBookPanel);
    panels.togglePanel(kSpellBookPanel);
    EXPECT_EQ(panels.rightPanelId(), kSpellBookPanel);
}

TEST(GamePanelsTest, TheCharacterSheetSkillPanelAndAbilityPopupTakeTheirDocks) {
    Panels panels;
    panels.setPanelMaker(makeGamePanel);
    ASSERT_NE(dynamic_cast<CharacterPanel*>(panels.panel(kCharacterPanel)), nullptr);
    ASSERT_NE(dynamic_cast<SkillPanel*>(panels.panel(kSkillPanel)), nullptr);
    ASSERT_NE(dynamic_cast<AbilityPopupPanel*>(panels.panel(kAbilityPopupPanel)), nullptr);
    panels.togglePanel(kCharacterPanel);
    EXPECT_EQ(panels.leftPanelId(), kCharacterPanel);
    // Opening the skill panel replaces the character sheet in the left dock, with no need to close
    // the sheet first.
    panels.togglePanel(kSkillPanel);
    EXPECT_EQ(panels.leftPanelId(), kSkillPanel) << "the skill panel takes the same dock";
    // The value handed to togglePanel must reach the popup, which reports it back as its side
    // below.
    const std::int32_t secondary = 1;
    panels.togglePanel(kAbilityPopupPanel, &secondary, 1);
    std::int32_t centre = -1;
    ASSERT_TRUE(panels.centrePanelId(centre));
    EXPECT_EQ(centre, kAbilityPopupPanel);
    // A static cast is enough here because the dynamic cast above has already established the
    // type.
    auto* popup = static_cast<AbilityPopupPanel*>(panels.panel(kAbilityPopupPanel));
    EXPECT_EQ(popup->side(), 1) << "opened for the right button";
}

TEST(GamePanelsTest, TheTargetNameBarIsEntryThirtyEightAndNeverDocked) {
    // The width is a shared static. It is set before the bar is asked for, and put to 800 at the
    // end so that 1024 does not carry over into other tests.
    ScreenOffsets::canvasWidth = 1024;
    Panels panels;
    panels.setPanelMaker(makeGamePanel);
    Panel* bar = panels.panel(PanelManager::kTargetNameSlot);
    ASSERT_NE(dynamic_cast<TargetNamePanel*>(bar), nullptr);
    // The bar is fetched by its slot number yet carries no panel id, so slot and id must not be
    // treated as the same thing.
    EXPECT_EQ(bar->id(), kNoPanel);
    EXPECT_EQ(static_cast<TargetNamePanel*>(bar)->canvasWidth(), 1024);
    ScreenOffsets::canvasWidth = 800;
}

}  // namespace
