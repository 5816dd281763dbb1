// One program, two games: the second hero's game starts with nothing the first one left in the
// managers and panels that outlive a game.
#include "app/ContainerFixture.h"
#include "common/KeyCodes.h"
#include "hero/Player.h"
#include "panels/GameMenuPanel.h"
#include "panels/QuantityDialog.h"
#include "render/FloatingTexts.h"
#include "ui/Console.h"
#include "ui/HudPanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

using ::testing::Contains;

class SecondGameTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        startAtTitle();
        game = &GameManager::instance();
    }

    void frames(int count, std::int32_t ms = 16) {
        for (int i = 0; i < count; ++i) container->update(ms);
    }

    // As the hero list starts a new hero: a fresh game, the hero, the town.
    void startInTown(const std::string& name) {
        game->reset();
        game->chooseDifficulty(0);
        game->startNewHero(0, 0, name);
        game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
        frames(3);  // transition, entry, the load's single step
        ASSERT_EQ(game->state, GameManager::Playing);
    }

    static KeyEvent key(std::int32_t code) {
        KeyEvent event;
        event.key = code;
        return event;
    }

    // The game menu's NEW GAME: the menu stays open while the game is left for the hero list.
    void leaveThroughTheGameMenu() {
        PanelManager& panels = PanelManager::instance();
        panels.togglePanel(kGameMenuPanel);
        auto* menu = dynamic_cast<GameMenuPanel*>(panels.panel(kGameMenuPanel));
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 6 && menu->entry() != 4; ++i) menu->onKeyDown(key(keycode::Down));
        ASSERT_EQ(menu->label(0, menu->entry()), "NEW GAME");
        menu->onKeyDown(key(keycode::Enter));
        for (int i = 0; i < 100 && game->exitDelay != 0; ++i) frames(1, 75);
        ASSERT_EQ(game->state, GameManager::OutOfGame);
    }

    GameManager* game = nullptr;
};

TEST_F(SecondGameTest, TheSecondHerosGameShowsNothingOfTheFirst) {
    startInTown("FIRST");
    PanelManager& panels = PanelManager::instance();
    // What the first game leaves as it is played: kill messages in the HUD's list, a shout and
    // a line half typed in the console, panels open, a notice up, the labels held on, the
    // quantity dialog open, a tooltip and the shop's popup flag, the belt popup, and a dead
    // hero's panels switched off.
    InfoTextStore::instance().add("+ 12 EXP", 1);
    InfoTextStore::instance().add("+ 17 EXP", 1);
    Console& console = Console::instance();
    console.say("FOLLOW ME.");
    console.openEntry();
    console.setInput("HALF A LI");
    panels.togglePanel(kCharacterPanel);
    panels.togglePanel(kInventoryPanel);
    panels.showMessage("THE HERO COULD NOT BE SAVED", 10000, 0);
    panels.labelLatch = true;
    ShowAllItemLabels = true;
    QuantityDialog::instance().open(0, 0, nullptr, 100, 100);
    Tooltip::global().addLine("HEALING POTION");
    ItemPopupState::current().shopOpen = true;
    auto* hud = dynamic_cast<HudPanel*>(panels.panel(PanelManager::kHudSlot));
    ASSERT_NE(hud, nullptr);
    hud->popupMode = HudPanel::kPopupByKey;
    hud->infoText().wake();
    frames(1);
    ASSERT_EQ(hud->infoText().endShown(), 2);
    panels.panelsEnabled = false;
    leaveThroughTheGameMenu();

    factory.journal.clear();
    startInTown("SECOND");
    frames(1);
    EXPECT_TRUE(InfoTextStore::instance().entries.empty());
    EXPECT_EQ(hud->infoText().firstShown(), 0);
    EXPECT_EQ(hud->infoText().endShown(), 0) << "the HUD's list shows no message";
    EXPECT_FALSE(hud->infoText().awake());
    EXPECT_EQ(hud->popupMode, HudPanel::kPopupClosed);
    EXPECT_TRUE(console.lines().empty());
    EXPECT_FALSE(console.entryActive());
    EXPECT_EQ(console.input(), "");
    EXPECT_EQ(panels.leftPanelId(), kNoPanel);
    EXPECT_EQ(panels.rightPanelId(), kNoPanel);
    std::int32_t centre = -1;
    EXPECT_FALSE(panels.centrePanelId(centre));
    EXPECT_EQ(noticeShown(), "") << "the new hero's help is up, not the last game's notice";
    EXPECT_TRUE(panels.helpShown);
    EXPECT_FALSE(panels.labelLatch);
    EXPECT_FALSE(ShowAllItemLabels);
    EXPECT_TRUE(panels.panelsEnabled);
    EXPECT_FALSE(panels.paused);
    EXPECT_FALSE(QuantityDialog::instance().isOpen());
    EXPECT_EQ(Tooltip::global().lineCount(), 0u);
    EXPECT_FALSE(ItemPopupState::current().shopOpen);
    EXPECT_THAT(factory.journal, Contains("view newGame")) << "the view forgets the last game";

    // The game menu that left the first game opens on its first entry.
    panels.togglePanel(kGameMenuPanel);
    auto* menu = dynamic_cast<GameMenuPanel*>(panels.panel(kGameMenuPanel));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->entry(), 0);
}

}  // namespace
