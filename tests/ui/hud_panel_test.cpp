// The HUD against a hero double: its key table, element and belt hit tests, orb and
// experience arithmetic, the presses and releases that open panels, and the tooltips.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hero/ExperienceTable.h"
#include "render/FloatingTexts.h"
#include "ui/Console.h"
#include "ui/HudLayout.h"
#include "ui/HudPanel.h"
#include "ui/HudWorldDouble.h"
#include "ui/MessagePanel.h"
#include "ui/PanelManagerFixture.h"
#include "ui/PanelPopups.h"

namespace {

using hud::KeyAction;

// What a rule's value means depends on its action: a zero-based pocket for BeltPocket, the popup's
// side for ActionPopup (0 for A, 1 for S), a panel id for TogglePanel and Pause. The shifted
// digits of a US keyboard repeat their digit's pocket, so '4' and '$' both give 3.
TEST(HudKeys, TableOfKeys) {
    struct Case {
        std::int32_t key;
        KeyAction action;
        std::int32_t value;
    };
    const Case cases[] = {
        {'1', KeyAction::BeltPocket, 0},
        {'!', KeyAction::BeltPocket, 0},
        {'2', KeyAction::BeltPocket, 1},
        {'@', KeyAction::BeltPocket, 1},
        {'3', KeyAction::BeltPocket, 2},
        {'#', KeyAction::BeltPocket, 2},
        {'4', KeyAction::BeltPocket, 3},
        {'$', KeyAction::BeltPocket, 3},
        {'5', KeyAction::BeltPocket, 4},
        {'%', KeyAction::BeltPocket, 4},
        {'6', KeyAction::None, 0},
        {'0', KeyAction::None, 0},
        {'\t', KeyAction::Automap, 0},
        {'\r', KeyAction::Console, 0},
        {27, KeyAction::Escape, 0},
        {'a', KeyAction::ActionPopup, 0},
        {'A', KeyAction::ActionPopup, 0},
        {'s', KeyAction::ActionPopup, 1},
        {'b', KeyAction::TogglePanel, kSpellBookPanel},
        {'C', KeyAction::TogglePanel, kCharacterPanel},
        {'f', KeyAction::TogglePanel, kSkillPanel},
        {'g', KeyAction::TogglePanel, kGameOptionsPanel},
        {'I', KeyAction::TogglePanel, kInventoryPanel},
        {'k', KeyAction::TogglePanel, kCraftingPanel},
        {'q', KeyAction::TogglePanel, kQuestLogPanel},
        {'T', KeyAction::TogglePanel, kTeamPanel},
        {'p', KeyAction::Pause, kPausePanel},
        {'h', KeyAction::Help, 0},
        {'v', KeyAction::Welcome, 0},
        // 'w' and 'x' lie above the handled range of 9 to 118 ('v').
        {'w', KeyAction::None, 0},
        {'x', KeyAction::None, 0},
        {8, KeyAction::None, 0},
        {'z', KeyAction::None, 0},
    };
    // The key is streamed as its number, which names the failing row, and EXPECT lets the
    // remaining rows run.
    for (const Case& c : cases) {
        const hud::KeyRule rule = hud::keyRule(c.key);
        EXPECT_EQ(rule.action, c.action) << c.key;
        EXPECT_EQ(rule.value, c.value) << c.key;
    }
}

TEST(HudGeometry, PressAndDrawingShareEachPocketsRectangle) {
    for (int row = 0; row < 5; ++row) {
        for (int pocket = 0; pocket < 5; ++pocket) {
            const Rect r = hud::pocketRect(row, pocket);
            EXPECT_EQ(r.width, 31);
            // Rows count upward from the bottom: row 0 is drawn at y 358 and row 4 at 238.
            EXPECT_EQ(r.y, 358 - 30 * row);
            // The bottom row is the element table's pockets.
            if (row == 0) {
                EXPECT_EQ(r.x, hud::element(pocket).rect.x);
            }
            // Inside its drawn square a pocket is hit; rows share one line of pixels with their
            // neighbours.
            EXPECT_EQ(hud::pocketAt(r.x + 2, r.y + 2, 5), 5 * row + pocket);
            EXPECT_EQ(hud::pocketAt(r.x + r.width - 3, r.y + r.height - 2, 5), 5 * row + pocket);
        }
    }
    // The top left corner belongs to the pocket.
    EXPECT_EQ(hud::pocketAt(167, 358, 1), 0);
    EXPECT_EQ(hud::pocketAt(166, 358, 1), -1);  // left of the first drawn pocket
    EXPECT_EQ(hud::pocketAt(200, 340, 1), -1);  // a row not shown
    // With a second row shown, y 340 falls in the row that starts at 328 and x 200 in the pocket
    // that starts at 196, so the result is 5 * 1 + 1 = 6.
    EXPECT_EQ(hud::pocketAt(200, 340, 2), 6);
}

// Order matters because the table's last rectangle, 148 by 154 at (165, 235), overlaps the five
// belt pockets at its head. Moving entries about can change which one a point finds.
TEST(HudGeometry, ElementsAreFoundInTableOrder) {
    EXPECT_EQ(hud::elementAt(100, 365), hud::kCharacterButton);
    EXPECT_EQ(hud::elementAt(320, 360), hud::kAutomapButton);
    EXPECT_EQ(hud::elementAt(0, 400), hud::kLifeOrb);
    EXPECT_EQ(hud::elementAt(600, 400), hud::kManaOrb);
    EXPECT_EQ(hud::elementAt(300, 465), hud::kExperienceBar);
    EXPECT_EQ(hud::elementAt(100, 420), hud::kPrimaryButton);
    // A point inside the HUD's area may still belong to no element.
    EXPECT_EQ(hud::elementAt(300, 420), -1);
}

TEST(HudArithmetic, OrbFill) {
    struct Case {
        double value, maximum;
        std::int32_t fill;
    };
    // A full orb is 115 high, and the share is cut to a whole percent before it is scaled. So 99.9
    // of 100 becomes 99 percent, 113.85 and then 113, where scaling directly would give 114; 33 of
    // 99 becomes 33 percent and 37, not 38. Values outside the range are clamped, and a maximum of
    // 0 gives an empty orb.
    const Case cases[] = {
        {100, 100, 115}, {50, 100, 57}, {0.5, 100, 0},    {1, 100, 1},  {-5, 100, 0},
        {150, 100, 115}, {10, 0, 0},    {99.9, 100, 113}, {33, 99, 37},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hud::orbFill(c.value, c.maximum), c.fill) << c.value << " of " << c.maximum;
    }
}

TEST(HudArithmetic, ExperienceBarAndLines) {
    EXPECT_DOUBLE_EQ(hud::experienceFraction(0, 1), 0.0);
    // Level 5 runs from the end of level 4 to its own end, so the fraction is measured between
    // these two totals and not from zero.
    const std::uint32_t start = experience::levelEnd(4);
    const std::uint32_t end = experience::levelEnd(5);
    EXPECT_DOUBLE_EQ(hud::experienceFraction(start, 5), 0.0);
    // Halving the integer span may drop a half point, hence the tolerance.
    EXPECT_NEAR(hud::experienceFraction(start + (end - start) / 2, 5), 0.5, 0.01);
    // At level 60 the bar is full whatever the experience, here just 123.
    EXPECT_DOUBLE_EQ(hud::experienceFraction(123, 60), 1.0);
    EXPECT_EQ(hud::experienceLine(0), "EXPERIENCE : 0");
    // This total exceeds the range of a signed 32-bit integer, so experience has to stay unsigned
    // on its way to the text.
    EXPECT_EQ(hud::experienceLine(4293918720u), "MAXIMUM EXPERIENCE");
    EXPECT_EQ(hud::nextLevelLine(60), "MAXIMUM LEVEL");
    EXPECT_EQ(hud::nextLevelLine(1), "NEXT LEVEL : " + std::to_string(experience::levelEnd(1)));
}

// A ready button's frame is its type, 0 to 3. Cooling down, too high a cost or a place where the
// skill can't be used each replace it with frame 4. The label is the hotkey's number, with 1000
// added when the key is bound to the other side, so F3 gives 3 or 1003; 0 means no key.
TEST(HudActionButtons, FrameKindAndHotkey) {
    struct Case {
        std::int32_t type, cooldownMs;
        bool affordable, usableHere;
        std::int32_t hotkey;
        bool thisSide;
        std::int32_t frame, label;
    };
    const Case cases[] = {
        {0, 0, true, true, 0, true, 0, 0},      // a ready skill without a key
        {1, 0, true, true, 3, true, 1, 3},      // a ready spell on F3
        {2, 0, true, true, 3, false, 2, 1003},  // a scroll bound to the other side
        {3, -20, true, true, 8, true, 3, 8},    // a timer run out counts as ready
        {1, 1500, true, true, 0, true, 4, 0},   // cooling down
        {1, 0, false, true, 0, true, 4, 0},     // too dear
        {0, 0, true, false, 0, true, 4, 0},     // not in the town
    };
    for (const Case& c : cases) {
        ActionButtonLook look;
        look.present = true;
        look.type = c.type;
        look.cooldownMs = c.cooldownMs;
        look.affordable = c.affordable;
        look.usableHere = c.usableHere;
        look.hotkey = c.hotkey;
        look.hotkeyOnThisSide = c.thisSide;
        EXPECT_EQ(hud::actionFrameKind(look), c.frame) << c.type << " " << c.cooldownMs;
        EXPECT_EQ(hud::actionHotkey(look), c.label) << c.type << " " << c.hotkey;
    }
}

TEST(HudArithmetic, WearWarnings) {
    // Indexed by durability: 1 and 2 give the stronger warning 2, 3 to 7 give warning 1, and from
    // 8 on there is none. Durability 0 gives none either, nor does a negative value.
    const std::int32_t levels[] = {0, 2, 2, 1, 1, 1, 1, 1, 0, 0};
    for (std::int32_t durability = 0; durability < 10; ++durability) {
        EXPECT_EQ(hud::wearWarning(durability), levels[durability]) << durability;
    }
    EXPECT_EQ(hud::wearWarning(-1), 0);
}

// Puts a real HudPanel on a world double inside the manager fixture. Tests drive the panel
// directly, then read the manager's docks, the world's log of calls or the fixture's log of panel
// calls.
class HudPanelTest : public paneltest::PanelManagerTest {
  protected:
    void SetUp() override {
        PanelManagerTest::SetUp();
        auto world = std::make_unique<hudtest::WorldDouble>();
        // The raw pointers are taken before the moves, since the unique_ptrs are null afterwards.
        // The world passes to the panel and the panel to the manager, so both pointers are good
        // just as long as the manager keeps the panel.
        world_ = world.get();
        auto panel = std::make_unique<HudPanel>(std::move(world));
        hud_ = panel.get();
        panels->setPanel(PanelManager::kHudSlot, std::move(panel));
        add(kCharacterPanel, "character", paneltest::Side::Left);
        add(kInventoryPanel, "inventory", paneltest::Side::Right);
        add(kAbilityPopupPanel, "ability");
        add(kGameMenuPanel, "menu");
        add(kPausePanel, "pause");
        // Drops whatever the setup itself recorded, so that a test finds the calls it caused.
        log.clear();
    }
    void TearDown() override {
        // The tooltip is the whole interface's: leave it empty for the tests after these.
        Tooltip::global().clear();
        PanelManagerTest::TearDown();
    }
    // A press and release at a point of the HUD's own coordinates.
    bool click(std::int32_t x, std::int32_t y) {
        const bool taken = hud_->onMouseDown(at(x, y));
        hud_->onMouseUp();
        return taken;
    }
    // Goes straight to the HUD's handler, without the manager's own key routing.
    bool key(std::int32_t k) {
        KeyEvent event;
        event.key = k;
        return hud_->onKeyDown(event);
    }

    hudtest::WorldDouble* world_ = nullptr;
    HudPanel* hud_ = nullptr;
};

// A press only notes the panel in pendingPanel; the release toggles it and resets the note. The
// two buttons used here open panels on opposite docks, so the second leaves the first open.
TEST_F(HudPanelTest, ButtonsToggleTheirPanelsOnRelease) {
    EXPECT_TRUE(hud_->onMouseDown(at(100, 365)));
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);  // nothing before the release
    EXPECT_EQ(hud_->pendingPanel, kCharacterPanel);
    hud_->onMouseUp();
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel);
    EXPECT_EQ(hud_->pendingPanel, kNoPanel);
    EXPECT_TRUE(click(490, 365));
    EXPECT_EQ(panels->rightPanelId(), kInventoryPanel);
}

TEST_F(HudPanelTest, ActionButtonsOpenTheAbilityPopupWithTheirSide) {
    EXPECT_TRUE(hud_->onMouseDown(at(500, 420)));
    EXPECT_EQ(hud_->pressedElement, HudPanel::kSecondaryPressed);
    hud_->onMouseUp();
    EXPECT_EQ(hud_->pressedElement, HudPanel::kNoPress);
    // The trailing 1 is the secondary side, the same value the S key's rule carries. The log is
    // searched, not compared whole, because other calls may stand beside this one.
    EXPECT_NE(std::find(log.begin(), log.end(), "ability activate 1"), log.end());
}

// Unlike the panel buttons, the automap is switched by the press itself, so no release is sent
// before the log is checked. The Tab key adds a second call of its own.
TEST_F(HudPanelTest, AutomapButtonActsAtOnce) {
    EXPECT_TRUE(hud_->onMouseDown(at(320, 360)));
    EXPECT_EQ(world_->log, (paneltest::CallLog{"automap"}));
    EXPECT_TRUE(key('\t'));
    EXPECT_EQ(world_->log.size(), 2u);
}

TEST_F(HudPanelTest, LevelUpButtonOnlyWithPointsAndAnEmptyLeftDock) {
    // Without points the button isn't there, and (110, 320) lies above the HUD's area, so the
    // press goes on to whatever is below.
    EXPECT_FALSE(hud_->onMouseDown(at(110, 320)));
    world_->pointsToSpend = true;
    EXPECT_TRUE(click(110, 320));
    // This click fills the left dock, which sets up the second half: the points are still unspent,
    // yet the button is gone.
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel);
    // With the left dock taken, neither the press nor a tooltip.
    Tooltip::global().clear();
    EXPECT_FALSE(hud_->onMouseDown(at(110, 320)));
    hud_->onMouseMove(at(110, 320));
    EXPECT_NE(hud_->hoveredElement, hud::kLevelUpButton);
}

TEST_F(HudPanelTest, PressesInTheAreaAreTakenElsewhereNot) {
    // The three presses are an empty spot, an element and a point outside. The first shows that
    // the HUD's area stops a press even where elementAt finds nothing.
    EXPECT_TRUE(hud_->onMouseDown(at(300, 420)));   // no element, in the area
    EXPECT_TRUE(hud_->onMouseDown(at(0, 400)));     // the life orb
    EXPECT_FALSE(hud_->onMouseDown(at(300, 100)));  // above the HUD
}

TEST_F(HudPanelTest, BeltKeysUseTheirPocketsWhilePanelsAreEnabled) {
    // Both spellings of the key reach pocket 3, counted from zero. A digit without a pocket isn't
    // taken and adds nothing to the log.
    EXPECT_TRUE(key('4'));
    EXPECT_TRUE(key('$'));
    EXPECT_FALSE(key('6'));
    EXPECT_EQ(world_->log, (paneltest::CallLog{"use 3", "use 3"}));
    panels->panelsEnabled = false;
    EXPECT_FALSE(key('1'));
}

// One Escape does one thing: with a dock open it closes that and stops there, and it takes a
// second press on empty docks to bring up the menu.
TEST_F(HudPanelTest, EscapeClosesTheDocksOrOpensTheMenu) {
    panels->togglePanel(kCharacterPanel);
    EXPECT_TRUE(key(27));
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    EXPECT_TRUE(key(27));
    // The id comes back through the argument, while the returned bool says whether a centre panel
    // is open.
    std::int32_t centre = kNoPanel;
    EXPECT_TRUE(panels->centrePanelId(centre));
    EXPECT_EQ(centre, kGameMenuPanel);
}

TEST_F(HudPanelTest, BeltRowsAppearUnderThePointerAndTakePresses) {
    // These rows come on top of the standing one, so the count goes from 1 to 1 + 2 = 3 once the
    // pointer is over the belt.
    world_->extraRows = 2;
    EXPECT_EQ(hud_->beltRows(), 1);
    EXPECT_TRUE(hud_->onMouseMove(at(200, 360)));
    EXPECT_EQ(hud_->popupMode, HudPanelBase::kPopupByPointer);
    EXPECT_EQ(hud_->hoveredElement, 1);
    EXPECT_EQ(hud_->beltRows(), 3);
    EXPECT_TRUE(hud_->onMouseMove(at(200, 300)));
    // y 300 lies in row 2, which starts at 298, and x 200 in pocket 1, so the number is 5 * 2 + 1
    // = 11.
    EXPECT_EQ(hud_->hoveredElement, 11);
    EXPECT_TRUE(hud_->onPopupMouseDown(at(200, 300)));
    // Button 3 is the right button; the double logs it apart from the left, with pocket 0 at x
    // 170.
    MouseEvent right = at(170, 360);
    right.button = 3;
    EXPECT_TRUE(hud_->onPopupMouseDown(right));
    EXPECT_EQ(world_->log, (paneltest::CallLog{"left 11", "right 0"}));
    hud_->clearHover();
    EXPECT_EQ(hud_->popupMode, HudPanelBase::kPopupClosed);
    panels->panelsEnabled = false;
    // A popup opened by key is handled too: with the panels disabled a press on it isn't taken,
    // but it does close the popup.
    hud_->popupMode = HudPanelBase::kPopupByKey;
    EXPECT_FALSE(hud_->onPopupMouseDown(at(200, 360)));
    EXPECT_EQ(hud_->popupMode, HudPanelBase::kPopupClosed);
}

TEST_F(HudPanelTest, Tooltips) {
    // 12.25 lies exactly halfway between two tenths and is expected as 12.2, not 12.3.
    world_->lifeValue = 12.25;
    world_->maxLifeValue = 40;
    struct Case {
        std::int32_t x, y;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 400, {"HEALTH 12.2 OF 40.0"}},
        {600, 400, {"MANA 10.0 OF 20.0"}},
        {300, 465, {"EXPERIENCE : 0", "NEXT LEVEL : " + std::to_string(experience::levelEnd(1))}},
        {320, 360, {"AUTOMAP", "HOTKEY : TAB"}},
    };
    for (const Case& c : cases) {
        // Without this, lines left from the case before could satisfy the check.
        Tooltip::global().clear();
        EXPECT_TRUE(hud_->onMouseMove(at(c.x, c.y)));
        // Runs one past the last expected line and wants that one empty, so a tooltip with an
        // extra line fails as well.
        for (std::size_t i = 0; i <= c.lines.size(); ++i) {
            EXPECT_EQ(Tooltip::global().line(i), i < c.lines.size() ? c.lines[i] : "")
                << c.x << "," << c.y;
        }
    }
}

TEST_F(HudPanelTest, TheInfoTextListIsTheHudsOwnInTheChatBox) {
    InfoTextPanel& list = hud_->infoText();
    const Rect& box = list.box();
    EXPECT_EQ(box.x, hud_->originX() + 170);
    EXPECT_EQ(box.y, hud_->originY() + 392);
    EXPECT_EQ(box.width, 304);
    EXPECT_EQ(box.height, 69);
    const std::int32_t x = hud_->originX(), y = hud_->originY();
    // The list keeps its offset of (170, 392) from the HUD's origin, so moving the HUD has to move
    // the box with it.
    hud_->setPosition(x - 40, y);
    EXPECT_EQ(list.box().x, x - 40 + 170) << "it moves with the HUD";
    hud_->setPosition(x, y);

    // The pointer over the list clears its shade; leaving it darkens it again.
    EXPECT_EQ(list.shadeState(), InfoTextPanel::kDark);
    EXPECT_TRUE(hud_->onMouseMove(at(300, 420)));
    EXPECT_EQ(list.shadeState(), InfoTextPanel::kClearing);
    // One update of the whole fade time takes the shade from clearing to clear.
    hud_->update(InfoTextPanel::kFadeMs);
    EXPECT_EQ(list.shadeState(), InfoTextPanel::kClear);
    hud_->onMouseMove(at(300, 100));
    EXPECT_EQ(list.shadeState(), InfoTextPanel::kDarkening);
    // The wheel over the list is its own; elsewhere it goes on.
    EXPECT_TRUE(hud_->onMouseWheel(at(300, 420)));
    EXPECT_FALSE(hud_->onMouseWheel(at(20, 300)));
    // A press on the list wakes it and is the HUD's, as any press in its area.
    hud_->onMouseMove(at(300, 100));
    // Lets the shade finish darkening with the pointer away, so that the press below is what wakes
    // the list.
    hud_->update(InfoTextPanel::kFadeMs);
    EXPECT_TRUE(hud_->onMouseDown(at(300, 420)));
    EXPECT_TRUE(list.awake());
}

TEST_F(HudPanelTest, EnterOpensTheConsolesEntryWhichThenTakesTheTypedLine) {
    Console& console = Console::instance();
    // The console is one object shared by the tests, so an entry left open elsewhere would make
    // the first Enter mean something else. This test closes it again at its end.
    ASSERT_FALSE(console.entryActive());
    EXPECT_TRUE(key('\r'));
    EXPECT_TRUE(console.entryActive());
    KeyEvent enter;
    enter.key = '\r';
    EXPECT_TRUE(console.takeEntryKey(enter));  // the closing Enter sends the line
    EXPECT_FALSE(console.entryActive());
}

TEST_F(HudPanelTest, TheChatLinesAgeWithTheHud) {
    Console& console = Console::instance();
    console.say("HELLO");
    ASSERT_FALSE(console.lines().empty());
    // Ages add up over updates: 9999 ms keeps the line, and one more makes the ten seconds.
    hud_->update(9999);
    EXPECT_FALSE(console.lines().empty()) << "a line stays ten seconds";
    hud_->update(1);
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(HudPanelTest, TheInfoTextListShowsTheGamesMessageStore) {
    InfoTextStore& store = InfoTextStore::instance();
    // The store is shared as well, so it is emptied before and after.
    store.entries.clear();
    hud_->update(16);
    EXPECT_EQ(hud_->infoText().endShown(), 0);
    for (int i = 0; i < 8; ++i) store.add("+ 10 EXP", 1);
    // The list picks up new entries on an update, not when they are added. Of 8 entries the last
    // six are in view, hence 2 as the first shown and 8 as the end.
    hud_->update(16);
    EXPECT_EQ(hud_->infoText().endShown(), 8);
    EXPECT_EQ(hud_->infoText().firstShown(), 2);
    EXPECT_TRUE(hud_->infoText().showsScrollBar());
    store.entries.clear();
}

TEST_F(HudPanelTest, TheMessageButtonOpensTheEntryAndSendsItsLineWhenOpen) {
    Console& console = Console::instance();
    ASSERT_FALSE(console.entryActive());
    const Rect& button = hud::element(hud::kMessageButton).rect;
    // Five pixels in from the corner is well inside the 27 by 27 button.
    const MouseEvent press = at(button.x + 5, button.y + 5);  // the HUD's own coordinates
    EXPECT_TRUE(hud_->onMouseDown(press));
    EXPECT_TRUE(console.entryActive());
    console.setInput("hello");
    const std::size_t lines = console.lines().size();
    EXPECT_TRUE(hud_->onMouseDown(press));
    EXPECT_FALSE(console.entryActive()) << "the second press sends the line";
    // The console holds at most kMaxLines, so on a full one the count stays where it was when the
    // new line arrives.
    EXPECT_EQ(console.lines().size(), std::min<std::size_t>(lines + 1, Console::kMaxLines));
}

// Pins positions, panels and texts by index. Rows must stand in the order of the element
// constants, so adding or moving an element means changing this list at the same place.
TEST(HudGeometry, TheElementTableWhole) {
    struct Row {
        Rect rect;
        std::int32_t panel;
        const char* first;
        const char* second;
    };
    const std::int32_t none = hud::kToggleNone;
    const Row rows[] = {
        {{167, 358, 31, 31}, none, nullptr, nullptr},
        {{196, 358, 31, 31}, none, nullptr, nullptr},
        {{225, 358, 31, 31}, none, nullptr, nullptr},
        {{254, 358, 31, 31}, none, nullptr, nullptr},
        {{283, 358, 31, 31}, none, nullptr, nullptr},
        {{88, 359, 71, 19}, kCharacterPanel, "CHARACTER INFORMATION", "HOTKEY : 'C'"},
        {{88, 385, 71, 19}, kSkillPanel, "SKILL BOOK", "HOTKEY : 'F'"},
        {{484, 359, 71, 19}, kInventoryPanel, "INVENTORY", "HOTKEY : 'I'"},
        {{484, 385, 71, 19}, kSpellBookPanel, "SPELL BOOK", "HOTKEY : 'B'"},
        {{316, 359, 27, 27}, none, "AUTOMAP", "HOTKEY : TAB"},
        {{348, 359, 28, 27}, kQuestLogPanel, "QUESTS LOG", "HOTKEY : 'Q'"},
        {{382, 359, 27, 27}, kCraftingPanel, "CRAFTING", "HOTKEY : 'K'"},
        {{415, 359, 27, 27}, none, "SEND MESSAGE", "HOTKEY : ENTER"},
        {{447, 359, 28, 27}, kTeamPanel, "TEAM", "HOTKEY : 'T'"},
        {{57, 440, 27, 27}, kGameMenuPanel, "MAIN MENU", "HOTKEY : ESC"},
        {{557, 440, 27, 27}, kGameOptionsPanel, "GAME SETTINGS", "HOTKEY : 'G'"},
        {{108, 318, 41, 22}, kCharacterPanel, "LEVEL UP", "CLICK TO DISTRIBUTE POINTS"},
        {{-44, 344, 100, 100}, none, nullptr, nullptr},
        {{593, 344, 100, 100}, none, nullptr, nullptr},
        {{95, 411, 58, 56}, kAbilityPopupPanel, "SELECT PRIMARY SPELL BUTTON", "HOTKEY : 'A'"},
        {{491, 411, 58, 56}, kAbilityPopupPanel, "SELECT SECONDARY SPELL BUTTON", "HOTKEY : 'S'"},
        {{165, 462, 313, 8}, none, nullptr, nullptr},
        {{165, 235, 148, 154}, none, nullptr, nullptr},
    };
    // An ASSERT, because the loop below indexes rows by kElementCount and would read past the end
    // of a shorter list.
    ASSERT_EQ(std::size(rows), std::size_t(hud::kElementCount));
    for (int i = 0; i < hud::kElementCount; ++i) {
        const hud::ElementInfo& e = hud::element(i);
        const Row& row = rows[i];
        // Packed into arrays, the four numbers are compared at once and a failure prints them
        // together.
        EXPECT_EQ((std::array<int, 4>{e.rect.x, e.rect.y, e.rect.width, e.rect.height}),
                  (std::array<int, 4>{row.rect.x, row.rect.y, row.rect.width, row.rect.height}))
            << "element " << i;
        // A row without texts has its rectangle checked and nothing more.
        if (row.first) {
            EXPECT_EQ(e.panel, row.panel) << "element " << i;
            ASSERT_NE(e.tooltip[0], nullptr) << "element " << i;
            EXPECT_STREQ(e.tooltip[0], row.first) << "element " << i;
            EXPECT_STREQ(e.tooltip[1], row.second) << "element " << i;
        }
    }
}

// A place holds the frame for the stronger warning, level 2; level 1 adds 8 to it. The helm's
// frame 3 thus becomes 11 and the main hand's 5 becomes 13.
TEST(HudGeometry, DurabilityWarningsStandFromTheRightEdgeWithTheirFrames) {
    struct Expected {
        HudWorld::Piece piece;
        int veryLow, low;
        std::int32_t x, y;
    };
    const Expected expected[] = {{HudWorld::kHelm, 3, 11, 570, 394},
                                 {HudWorld::kBodyArmour, 2, 10, 570, 426},
                                 {HudWorld::kOffHand, 0, 8, 602, 426},
                                 {HudWorld::kMainHand, 5, 13, 538, 426},
                                 {HudWorld::kBeltPiece, 2, 10, 570, 460}};
    const auto places = hud::warningPlaces(4);  // a main hand of kind 4
    for (int i = 0; i < hud::kWarningCount; ++i) {
        EXPECT_EQ(places[i].piece, expected[i].piece) << i;
        EXPECT_EQ(places[i].x, expected[i].x) << i;
        EXPECT_EQ(places[i].y, expected[i].y) << i;
        EXPECT_EQ(hud::warningFrame(places[i], 2), expected[i].veryLow) << i;
        EXPECT_EQ(hud::warningFrame(places[i], 1), expected[i].low) << i;
    }
    // Pairs of a main hand kind and its base frame. The kind affects the entry at index 3, the
    // main hand's place in the list.
    const std::pair<std::int32_t, int> mainHand[] = {{4, 5},  {16, 6}, {27, 4},
                                                     {35, 7}, {36, 1}, {2, 0}};
    for (const auto& [kind, frame] : mainHand) {
        EXPECT_EQ(hud::warningPlaces(kind)[3].frame, frame) << "kind " << kind;
    }
}

TEST_F(HudPanelTest, TheVKeyShowsTheWelcomeMessageForTenSeconds) {
    EXPECT_TRUE(key('v'));
    // The slot holds a general panel, so the cast also checks that a message panel was put there.
    auto* message = dynamic_cast<MessagePanel*>(panels->panel(PanelManager::kPopupTextSlot));
    ASSERT_NE(message, nullptr);
    ASSERT_FALSE(message->lines().empty());
    std::string text;
    // The message is wrapped into lines. Joining them with spaces makes the check independent of
    // where the breaks fall.
    for (const std::string& line : message->lines()) text += (text.empty() ? "" : " ") + line;
    EXPECT_EQ(text, "WELCOME TO KORVANTH SINGLE PLAYER BETA DEMO!");
    // No update has run since the key, so the full time is still left.
    EXPECT_EQ(message->remainingMs(), 10000);
}

}  // namespace
