// The panel manager: which dock a panel opens in and what opening and closing do, the order
// and coordinates in which presses, motion, wheel steps, releases and keys reach the panels
// (the pause and the open town dialog cutting them short), the per-frame update, the layout
// and the game's panel maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "render/base/ScreenOffsets.h"
#include "ui/PanelManagerFixture.h"

namespace {

using paneltest::PanelManagerTest;
using paneltest::RecordingPanel;
using paneltest::Side;

TEST_F(PanelManagerTest, APanelOpensInItsDockInPlaceOfTheOneThereAndClosesWhenToggledAgain) {
    add(kCharacterPanel, "character");
    add(kQuestLogPanel, "quest");
    add(kSpellBookPanel, "spells");
    add(kGameMenuPanel, "menu");
    // A value no panel has, to show that centrePanelId() leaves its argument alone when it answers
    // false.
    std::int32_t centre = -1;
    EXPECT_FALSE(panels->centrePanelId(centre));
    EXPECT_EQ(centre, -1);

    panels->togglePanel(kCharacterPanel);
    panels->togglePanel(kSpellBookPanel);
    panels->togglePanel(kGameMenuPanel);
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel);
    EXPECT_EQ(panels->rightPanelId(), kSpellBookPanel);
    ASSERT_TRUE(panels->centrePanelId(centre));
    EXPECT_EQ(centre, kGameMenuPanel);
    // A dock's entry refers to the same panel object as the panel's own entry; it is no second
    // copy.
    EXPECT_EQ(panels->panel(PanelManager::kLeftDockSlot), panels->panel(kCharacterPanel));

    // Both panels belong to the left dock, so the character panel is closed before the quest log
    // opens, as the log below shows.
    panels->togglePanel(kQuestLogPanel);
    EXPECT_EQ(panels->leftPanelId(), kQuestLogPanel);
    panels->togglePanel(kQuestLogPanel);
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    // Ids outside the docks' and ids without a panel change nothing.
    for (std::int32_t id : {0, 17, 18, -1, 40, int(kSkillPanel)}) panels->togglePanel(id);
    EXPECT_EQ(log, (paneltest::CallLog{"character open", "spells open", "menu open",
                                       "character close", "quest open", "quest close"}));
    EXPECT_EQ(panels->rightPanelId(), kSpellBookPanel);

    // Two docks are still filled, the right and the centre. The centre one is closed last, which
    // is why its entry ends the log.
    panels->closeAll();
    EXPECT_EQ(panels->rightPanelId(), kNoPanel);
    EXPECT_FALSE(panels->centrePanelId(centre));
    EXPECT_EQ(log.back(), "menu close");
}

TEST_F(PanelManagerTest, TradingOpensTheInventoryBesideItAndHandsOverItsArguments) {
    add(kShopPanel, "shop");
    add(kTradeStashPanel, "stash");
    add(kSpellBookPanel, "spells");
    add(kInventoryPanel, "bag");
    panels->togglePanel(kSpellBookPanel);
    log.clear();

    const std::int32_t args[] = {2, 5, 0};
    // The order matters to the shop: it opens, the spell book makes room for the bag, and only
    // then do the arguments arrive, when both docks are settled. A panel that reads its arguments
    // in onOpen() would be too early.
    panels->togglePanel(kShopPanel, args, 3);
    EXPECT_EQ(log,
              (paneltest::CallLog{"shop open", "spells close", "bag open", "shop activate 2 5 0"}));
    EXPECT_EQ(panels->rightPanelId(), kInventoryPanel);

    // With the bag already beside it, it stays.
    log.clear();
    // The bag is left open and not toggled shut, and without arguments no activation follows the
    // opening.
    panels->togglePanel(kTradeStashPanel);
    EXPECT_EQ(log, (paneltest::CallLog{"shop close", "stash open"}));
    EXPECT_EQ(panels->rightPanelId(), kInventoryPanel);
}

TEST_F(PanelManagerTest, AbilityPopupOpensOnlyWhilePanelsAreEnabled) {
    add(kAbilityPopupPanel, "ability");
    std::int32_t centre = -1;
    panels->panelsEnabled = false;
    // The toggle is dropped and not put off: enabling the panels does not open the popup by
    // itself, a second toggle has to.
    panels->togglePanel(kAbilityPopupPanel);
    EXPECT_FALSE(panels->centrePanelId(centre));
    panels->panelsEnabled = true;
    panels->togglePanel(kAbilityPopupPanel);
    ASSERT_TRUE(panels->centrePanelId(centre));
    EXPECT_EQ(centre, kAbilityPopupPanel);
}

TEST_F(PanelManagerTest, AnOpenTownDialogTakesEveryPressReleaseAndKeyAndRefusesToggles) {
    fill();
    RecordingPanel& smith = add(PanelManager::kFirstTownDialogSlot + 1, "smith");
    panels->openTownDialog(PanelManager::kFirstTownDialogSlot + 1);
    // Neither of these two calls may push out the smith: an empty dialog entry and an entry
    // outside the dialogs' range are both ignored.
    panels->openTownDialog(PanelManager::kFirstTownDialogSlot);  // no dialog there
    panels->openTownDialog(PanelManager::kPopupTextSlot);        // not a dialog
    ASSERT_EQ(panels->panel(PanelManager::kTownDialogSlot), &smith);
    // This closes the dialog along with the docks, so the smith is opened once more, now over
    // empty docks.
    panels->closeAll();  // empties the docks
    panels->openTownDialog(PanelManager::kFirstTownDialogSlot + 1);
    log.clear();

    // Refused while the dialog is open, and without a trace: the log below starts with the press.
    panels->togglePanel(kCharacterPanel);
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    // The dialog sits at (80, 60), so (300, 200) reaches it as (220, 140). The popup text panel is
    // in place too but hears no press.
    EXPECT_TRUE(panels->onMouseDown(at(300, 200)));
    EXPECT_TRUE(panels->onMouseUp(at(300, 200)));
    EXPECT_TRUE(panels->onKeyDown(key('a')));
    // Only the popup text panel hears a release before the dialog does.
    EXPECT_EQ(log,
              (paneltest::CallLog{"smith down 220,140", "popup up", "smith up", "smith key 97"}));

    log.clear();
    // Only the smith has anything to close, because the docks were emptied before and the toggle
    // in between was refused.
    panels->closeAll();
    EXPECT_EQ(log, (paneltest::CallLog{"smith close"}));
    EXPECT_EQ(panels->panel(PanelManager::kTownDialogSlot), nullptr);
}

TEST_F(PanelManagerTest, APressGoesRoundTheReceiversEachInItsOwnCoordinates) {
    fill();
    // The target name bar is in place but appears in none of the logs below: it is not one of the
    // receivers of a press.
    add(PanelManager::kTargetNameSlot, "target");
    log.clear();
    // Each receiver gets the press less its own origin: (80, 60) for the centre, (80, 0) for the
    // popup, (40, 60) for the left, (120, 60) for the right, (80, 120) for the HUD and nothing for
    // the effects. So x 300 becomes 220, 220, 260, 180, 220 and 300.
    EXPECT_FALSE(panels->onMouseDown(at(300, 200)));
    EXPECT_EQ(
        log, (paneltest::CallLog{"centre down 220,140", "popup down 220,200", "left down 260,140",
                                 "right down 180,140", "hud down 220,80", "effects down 300,200"}));

    // The centre dock takes presses only inside its area; the first taker ends the round.
    log.clear();
    panel(PanelManager::kHudSlot).takes = true;
    // 79 is one pixel left of the centre dock's edge at 80, so that dock is passed over. The
    // others do not get their presses checked against an area first and must cope with negative
    // coordinates such as -1 and -41. The HUD takes it, so the effects hear nothing.
    EXPECT_TRUE(panels->onMouseDown(at(79, 200)));
    EXPECT_EQ(log, (paneltest::CallLog{"popup down -1,200", "left down 39,140",
                                       "right down -41,140", "hud down -1,80"}));

    // While paused nothing below the centre dock gets the press.
    log.clear();
    panels->paused = true;
    // The HUD is still set to take presses, so a false result also shows that it was not asked.
    EXPECT_FALSE(panels->onMouseDown(at(300, 200)));
    EXPECT_EQ(log, (paneltest::CallLog{"centre down 220,140"}));
}

TEST_F(PanelManagerTest, APressOnADocksCloseButtonActivatesItsPanelWithTheCloseCommand) {
    fill();
    struct Case {
        MouseEvent press;
        paneltest::CallLog seen;
    } cases[] = {
        // The left close button at (40 + 125, 60 + 354), the right one at (120 + 445, 414).
        {at(165, 414), {"left down 125,354", "left activate 0"}},
        {at(236, 434), {"left down 196,374", "left activate 0"}},
        {at(565, 414), {"left down 525,354", "right down 445,354", "right activate 0"}},
    };
    panels->togglePanel(kGameMenuPanel);  // the centre dock would take these presses first
    // The popup stands before the docks in the round and would add an entry to each log.
    panels->setPanel(PanelManager::kPopupTextSlot, nullptr);
    // The panel gets the press in its own coordinates first; only when it leaves it does the close
    // button answer, with the activation argument 0. RecordingPanel merely logs that, so both
    // docks stay open for the next case. The button is 72 by 21: (236, 434) is its last pixel, 165
    // + 71 and 414 + 20.
    for (const Case& c : cases) {
        log.clear();
        EXPECT_TRUE(panels->onMouseDown(c.press)) << c.press.x;
        EXPECT_EQ(log, c.seen) << c.press.x;
    }
    // Just past the left button the press goes on.
    log.clear();
    // 165 + 72 = 237 is the first column outside the button.
    EXPECT_FALSE(panels->onMouseDown(at(237, 414)));
    // Left, right, HUD and effects: the whole round without the closed centre dock and the removed
    // popup.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(PanelManagerTest, TheRightDockAndTheWorldGoWithoutPressesWhenTheyMayNotHaveThem) {
    fill();
    // Only the right dock drops out for a press; the left one keeps hearing it. The wheel and the
    // keys treat this switch differently.
    panels->panelsEnabled = false;
    EXPECT_FALSE(panels->onMouseDown(at(300, 200)));
    EXPECT_EQ(log,
              (paneltest::CallLog{"centre down 220,140", "popup down 220,200", "left down 260,140",
                                  "hud down 220,80", "effects down 300,200"}));

    // An open stash or shop keeps every press from the world.
    panels->panelsEnabled = true;
    add(kPrivateStashPanel, "stash");
    panels->togglePanel(kPrivateStashPanel);
    log.clear();
    // True although no panel took the press: the HUD is the last to hear it, the effects are left
    // out, and the caller must not pass it on to the world.
    EXPECT_TRUE(panels->onMouseDown(at(300, 200)));
    EXPECT_EQ(log.back(), "hud down 220,80");
}

TEST_F(PanelManagerTest, MotionClearsTheDocksHoverAndIsHeldOverACloseButton) {
    fill();
    // Each side dock's hover is cleared just before its panel gets the motion, so a panel can set
    // it again for the new position. The HUD's is cleared at the end of a round that nobody cut
    // short.
    EXPECT_FALSE(panels->onMouseMove(at(300, 200)));
    EXPECT_EQ(log,
              (paneltest::CallLog{"centre move 220,140", "popup move 220,200", "left hover off",
                                  "left move 260,140", "right hover off", "right move 180,140",
                                  "hud move 220,80", "effects move 300,200", "hud hover off"}));

    log.clear();
    panels->panelsEnabled = false;  // no bearing on motion
    // The right close button starts at (120 + 445, 60 + 354) = (565, 414). Its panel still hears
    // the motion, but the round ends there, so neither the HUD nor the effects get it and the
    // HUD's hover is not cleared.
    EXPECT_TRUE(panels->onMouseMove(at(565, 414)));
    EXPECT_EQ(log.back(), "right move 445,354");
}

TEST_F(PanelManagerTest, WheelReleasesAndKeysFollowThePauseAndTheEnabledDocks) {
    fill();
    // What to look out for in the table: wheel steps keep their screen coordinates, unlike presses
    // and motion. Disabled panels cost both side docks the wheel and the keys, but only the right
    // dock the release. A pause leaves the wheel and the keys to the centre dock alone, while a
    // release still gets to the popup as well.
    struct Case {
        const char* what;
        bool paused, enabled;
        paneltest::CallLog seen;
    } cases[] = {
        {"wheel",
         false,
         true,
         {"centre wheel 300,200", "popup wheel 300,200", "left wheel 300,200",
          "right wheel 300,200", "hud wheel 300,200"}},
        {"wheel",
         false,
         false,
         {"centre wheel 300,200", "popup wheel 300,200", "hud wheel 300,200"}},
        {"wheel", true, true, {"centre wheel 300,200"}},
        {"up", false, true, {"centre up", "popup up", "left up", "right up", "hud up"}},
        {"up", false, false, {"centre up", "popup up", "left up", "hud up"}},
        {"up", true, true, {"centre up", "popup up"}},
        {"key",
         false,
         true,
         {"centre key 97", "popup key 97", "left key 97", "right key 97", "hud key 97"}},
        {"key", false, false, {"centre key 97", "popup key 97", "hud key 97"}},
        {"key", true, true, {"centre key 97"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Both switches are set for each case, so the rows do not depend on their order.
        panels->paused = c.paused;
        panels->panelsEnabled = c.enabled;
        const std::string what = c.what;
        if (what == "wheel") {
            EXPECT_FALSE(panels->onMouseWheel(at(300, 200)));
        } else if (what == "up") {
            EXPECT_FALSE(panels->onMouseUp(at(300, 200)));
        } else {
            EXPECT_FALSE(panels->onKeyDown(key('a')));
        }
        EXPECT_EQ(log, c.seen) << what << (c.paused ? " paused" : "")
                               << (c.enabled ? "" : " disabled");
    }

    // The HUD's wheel step counts only while the docks are enabled.
    panels->paused = false;
    panel(PanelManager::kHudSlot).takes = true;
    panels->panelsEnabled = false;
    // The HUD hears the step even now, as the table shows, but its answer is not passed on to the
    // caller.
    EXPECT_FALSE(panels->onMouseWheel(at(300, 200)));
    panels->panelsEnabled = true;
    EXPECT_TRUE(panels->onMouseWheel(at(300, 200)));
}

TEST_F(PanelManagerTest, UpdateReachesEveryShownPanelInItsOrder) {
    fill();
    add(PanelManager::kTargetNameSlot, "target");
    add(PanelManager::kFirstTownDialogSlot, "dialog");
    // Never opened, so it must be missing from the log: having a panel in an entry is not enough
    // for it to be updated.
    add(kQuestLogPanel, "closed");
    panels->openTownDialog(PanelManager::kFirstTownDialogSlot);
    log.clear();
    // This order is not that of the input: the popup comes before the centre dock, and the effects
    // before the HUD. An open dialog does not stop the docks' updates, and it is updated once
    // although both its own entry and the dialog's refer to it.
    panels->update(40);
    EXPECT_EQ(log, (paneltest::CallLog{"popup update 40", "centre update 40", "left update 40",
                                       "right update 40", "dialog update 40", "effects update 40",
                                       "hud update 40", "target update 40"}));
}

TEST_F(PanelManagerTest, LayoutPutsTheDocksBesideTheCentredInterface) {
    fill();
    RecordingPanel& target = add(PanelManager::kTargetNameSlot, "target");
    // An odd position that layout() has to leave as it is; the table expects (7, 9) again.
    target.setPosition(7, 9);

    // The interface is 640 wide: (1066 - 640) / 2 = 213. The left dock comes out at half of that
    // rounded down, 106, and the right one at 213 + 106 = 319.
    ScreenOffsets::setUp(1066, 600, 1066, 600);  // a margin of 213
    panels->layout();
    const struct {
        std::int32_t slot, x, y;
    } cases[] = {
        {kCharacterPanel, 106, 60},         {kSpellBookPanel, 319, 60},
        {kGameMenuPanel, 213, 60},          {PanelManager::kPopupTextSlot, 213, 60},
        {PanelManager::kHudSlot, 213, 120}, {PanelManager::kTargetNameSlot, 7, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(panels->panel(c.slot)->originX(), c.x) << c.slot;
        EXPECT_EQ(panels->panel(c.slot)->originY(), c.y) << c.slot;
    }

    // On a canvas of 800 the left panel spans x 40-360 and the right one 440-760 (its own
    // coordinates start 320 right of its origin).
    ScreenOffsets::setUp(800, 600, 800, 600);
    // The margin is now (800 - 640) / 2 = 80, so the left dock starts at 40 and the right one at
    // 80 + 40 = 120, which is 440 with the 320 added.
    panels->layout();
    EXPECT_EQ(panels->panel(kCharacterPanel)->originX(), 40);
    EXPECT_EQ(panels->panel(kSpellBookPanel)->originX() + 320, 440);
}

TEST_F(PanelManagerTest, TheMakerFillsTheEmptyEntriesAndRemakesTheHeroBoundOnesForEachHero) {
    RecordingPanel& own = add(kCharacterPanel, "own");
    int made = 0;
    // The manager keeps this function and calls it again in rebuildHeroPanels(), so what it
    // captures by reference has to last beyond setPanelMaker(). The slot in each name tells later
    // which entry a deleted panel came from.
    panels->setPanelMaker([&](std::int32_t slot) -> std::unique_ptr<Panel> {
        ++made;
        return std::make_unique<RecordingPanel>("made " + std::to_string(slot), log,
                                                slot < kNoPanel ? slot : kNoPanel);
    });
    EXPECT_EQ(panels->panel(kCharacterPanel), &own) << "a panel in place stays";
    // Inventory and active effects depend on a hero and stay empty until the first rebuild; the
    // popup text entry is left to whatever message comes up.
    EXPECT_EQ(panels->panel(PanelManager::kInventorySlot), nullptr);
    EXPECT_EQ(panels->panel(PanelManager::kActiveEffectsSlot), nullptr);
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr);
    ASSERT_NE(panels->panel(kGameMenuPanel), nullptr);
    // A made panel is given its manager just like one placed with setPanel(), so it can call back
    // into it.
    EXPECT_EQ(panels->panel(kGameMenuPanel)->manager(), panels.get());
    EXPECT_NE(panels->panel(PanelManager::kLastTownDialogSlot), nullptr);
    EXPECT_NE(panels->panel(PanelManager::kTargetNameSlot), nullptr);
    // 0 to 30 are 31 entries; less 3 that makes 28, and the target name bar is the 29th.
    EXPECT_EQ(made, 29) << "0-30 but 2, 3 and 17, and the target name bar";

    add(PanelManager::kPopupTextSlot, "popup");
    panels->togglePanel(kCharacterPanel);
    panels->togglePanel(kGameMenuPanel);
    panels->helpShown = true;
    log.clear();
    // The docks are emptied without onClose(): two panels were open, yet the log holds no close
    // entry. Only the popup is deleted, since the hero-bound entries had nothing in them yet.
    panels->rebuildHeroPanels();
    EXPECT_EQ(log, (paneltest::CallLog{"popup deleted"}));
    EXPECT_NE(panels->panel(PanelManager::kInventorySlot), nullptr);
    EXPECT_NE(panels->panel(PanelManager::kActiveEffectsSlot), nullptr);
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    std::int32_t centre = -1;
    EXPECT_FALSE(panels->centrePanelId(centre));
    EXPECT_FALSE(panels->helpShown);

    log.clear();
    // This time the hero-bound entries are filled, so exactly those two panels are deleted and
    // made anew; the others survive the change of hero.
    panels->rebuildHeroPanels();
    EXPECT_EQ(log, (paneltest::CallLog{"made 3 deleted", "made 17 deleted"}));
}

TEST_F(PanelManagerTest, APanelReplacedInItsEntryLeavesItsDock) {
    add(kCharacterPanel, "first");
    panels->togglePanel(kCharacterPanel);
    // The dock must let go of the first panel before it is deleted, or it would point to a dead
    // object. No "first close" is logged, so a panel that is replaced while open cannot count on
    // onClose() for its cleanup.
    add(kCharacterPanel, "second");
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    EXPECT_EQ(log, (paneltest::CallLog{"first open", "first deleted"}));
    // Entries that only refer to panels are not the manager's to fill.
    panels->setPanel(PanelManager::kLeftDockSlot, std::make_unique<RecordingPanel>("x", log));
    EXPECT_EQ(panels->panel(PanelManager::kLeftDockSlot), nullptr);
}

TEST_F(PanelManagerTest, EnteringTheTownTurnsTheDialogsTalkOver) {
    // The first and the last dialog entry together show that both ends of the range are told; the
    // character panel shows that nothing outside it is.
    add(PanelManager::kFirstTownDialogSlot, "barmaid");
    add(PanelManager::kLastTownDialogSlot, "speaker");
    add(kCharacterPanel, "character");
    panels->onLevelLoad(3);
    EXPECT_TRUE(log.empty());
    // Level 0 is the town; any other, like the 3 above, leaves the dialogs alone.
    panels->onLevelLoad(0);
    EXPECT_EQ(log, (paneltest::CallLog{"barmaid level", "speaker level"}));
}

// A panel that toggles another from its own opening or closing.
class TogglingPanel : public RecordingPanel {
  public:
    using RecordingPanel::RecordingPanel;
    // The base logs first, so the log would show "character open" followed by whatever the nested
    // toggle did.
    void onOpen() override {
        RecordingPanel::onOpen();
        manager()->togglePanel(kQuestLogPanel);
    }
    // This toggles the very panel that is closing, which would reopen it at once if the manager
    // let it through.
    void onClose() override {
        RecordingPanel::onClose();
        manager()->togglePanel(kCharacterPanel);
    }
};

TEST_F(PanelManagerTest, APanelsOwnOpeningOrClosingCannotToggleTheDocksAgain) {
    panels->setPanel(kCharacterPanel,
                     std::make_unique<TogglingPanel>("character", log, kCharacterPanel));
    add(kQuestLogPanel, "quest");
    // While this toggle is still running, onOpen() asks for the quest log, which shares the left
    // dock and would push the character panel straight out again.
    panels->togglePanel(kCharacterPanel);
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel) << "its own opening toggled nothing";
    panels->togglePanel(kQuestLogPanel);
    EXPECT_EQ(panels->leftPanelId(), kQuestLogPanel) << "its closing toggled nothing";
    panels->togglePanel(kCharacterPanel);
    // closeAll() needs the same guard as togglePanel(): the panel's onClose() asks to be opened
    // again, and the dock would not stay empty.
    panels->closeAll();
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    EXPECT_EQ(log, (paneltest::CallLog{"character open", "character close", "quest open",
                                       "quest close", "character open", "character close"}));
    // Trading still opens the inventory beside it: that toggle is the manager's own.
    add(kTradeStashPanel, "stash", Side::Left);
    add(kInventoryPanel, "bag", Side::Right);
    // The guard against nested toggles must not catch this one, or a trade would open without the
    // bag.
    panels->togglePanel(kTradeStashPanel);
    EXPECT_EQ(panels->rightPanelId(), kInventoryPanel);
}

TEST_F(PanelManagerTest, TheHudAnswersUnderBothItsEntriesAndIsDeletedOnce) {
    RecordingPanel& hud = add(PanelManager::kHudSlot, "hud");
    EXPECT_EQ(panels->panel(PanelManager::kHudAliasSlot), &hud);
    // The manager turns this panel away, so the HUD stays the only owner's entry and the second
    // one a mere reference to it.
    panels->setPanel(PanelManager::kHudAliasSlot, std::make_unique<RecordingPanel>("other", log));
    EXPECT_EQ(panels->panel(PanelManager::kHudAliasSlot), &hud) << "the second entry owns nothing";
    // A walk over all entries would meet the HUD twice, so the count shows that the second entry
    // is left out of the update.
    panels->update(16);
    EXPECT_EQ(std::count(log.begin(), log.end(), "hud update 16"), 1) << "updated once a frame";
    // Replacing the HUD has to move both entries together; a second entry left behind would point
    // to the deleted one.
    add(PanelManager::kHudSlot, "new hud");
    EXPECT_EQ(panels->panel(PanelManager::kHudAliasSlot), panels->panel(PanelManager::kHudSlot));
    EXPECT_EQ(std::count(log.begin(), log.end(), "hud deleted"), 1);
    // Destroying the manager deletes its panels. With two owning entries the HUD would be deleted
    // twice here.
    panels.reset();
    EXPECT_EQ(std::count(log.begin(), log.end(), "new hud deleted"), 1);
}

// A panel that refuses to open with a notice, as the crafting panel does before its quest.
class RefusingPanel : public RecordingPanel {
  public:
    using RecordingPanel::RecordingPanel;
    // The notice goes up in the middle of the manager's own togglePanel(), before that call has
    // finished with the panel.
    void onOpen() override {
        RecordingPanel::onOpen();
        manager()->showMessage("NOT YET", 3333, 0);
    }
};

TEST_F(PanelManagerTest, ANoticeGivesWayToAPanelOpenedAfterIt) {
    add(kSkillPanel, "skills", Side::Left);
    panels->setPanel(kCraftingPanel,
                     std::make_unique<RefusingPanel>("crafting", log, kCraftingPanel, Side::Left));
    // The notice of the refusal stays up over what the refusing panel leaves.
    panels->togglePanel(kCraftingPanel);
    // An old notice has to be cleared before onOpen() runs; clearing it afterwards would wipe out
    // the one that onOpen() has just put up.
    ASSERT_NE(panels->panel(PanelManager::kPopupTextSlot), nullptr);
    panels->togglePanel(kSkillPanel);
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr)
        << "the notice left over the skill panel";

    // Closing a panel keeps a notice; the help stays when a panel opens.
    panels->showMessage("YOU DO NOT HAVE ENOUGH GOLD", 2500, 0);
    // The skill panel is open, so this toggle closes it, and nothing has opened that the notice
    // could cover.
    panels->togglePanel(kSkillPanel);
    EXPECT_NE(panels->panel(PanelManager::kPopupTextSlot), nullptr);
    panels->showHelp();
    // Opens the skill panel again, which would have removed a plain notice, so what is left in the
    // entry is the help.
    panels->togglePanel(kSkillPanel);
    EXPECT_NE(panels->panel(PanelManager::kPopupTextSlot), nullptr);
}

// A popup whose press closes it and puts up two notices in its place, then looks at itself.
class SelfClosingPopup : public RecordingPanel {
  public:
    using RecordingPanel::RecordingPanel;
    // closePopup() takes the panel out of its entry while its own handler is running, so deleting
    // it there would leave the rest of the handler working on a dead object. The second message
    // also replaces the first, so more than one popup is let go in a single press, and keeping
    // only the latest would not be enough.
    bool onMouseDown(const MouseEvent& e) override {
        manager()->closePopup(this);
        manager()->showMessage("first", 1000, 0);
        manager()->showMessage("second", 1000, 0);
        // Reads itself after the manager has let it go.
        return RecordingPanel::onMouseDown(e);
    }
};

TEST_F(PanelManagerTest, APopupClosedInItsOwnHandlerLivesUntilTheNextCall) {
    panels->setPanel(PanelManager::kPopupTextSlot,
                     std::make_unique<SelfClosingPopup>("popup", log));
    panels->onMouseDown(at(400, 200));
    ASSERT_FALSE(log.empty());
    // rfind() with position 0 matches only at the start of the string, so this checks the
    // beginning of the entry and leaves the coordinates open.
    EXPECT_EQ(log.back().rfind("popup down", 0), 0u) << "its handler ran to its end";
    // The press has returned and the popup still exists; the next call into the manager, here an
    // update, is what deletes it, and just once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "popup deleted"), 0);
    panels->update(16);
    EXPECT_EQ(std::count(log.begin(), log.end(), "popup deleted"), 1);
}

}  // namespace
