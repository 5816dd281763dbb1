// The panel manager's own keys and what surrounds them: each hotkey's action, the rest after
// any key that reaches them, the item labels held by ALT or latched by CTRL, the chat line
// taking the letters, the HUD's belt popup in the routing, and the tooltip the routing clears
// and the close buttons fill.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/KeyCodes.h"
#include "ui/HostDouble.h"
#include "ui/HudPanelBase.h"
#include "ui/PanelManagerFixture.h"
#include "ui/PanelPopups.h"

namespace {

using paneltest::CallLog;
using paneltest::PanelManagerTest;
using paneltest::RecordingPanel;
using paneltest::Side;

// A HUD that logs what reaches it and its belt popup.
class PopupHud : public HudPanelBase {
  public:
    // The log is held by reference, so it has to outlive the HUD, which belongs to the manager
    // once addHud() has handed it over.
    explicit PopupHud(CallLog& log) : HudPanelBase(0, 0), log_(log) {}
    // Logs before answering, so a press shows up whether or not popupTakes lets the popup keep it.
    bool onPopupMouseDown(const MouseEvent& e) override {
        log_.push_back("belt down " + std::to_string(e.x) + "," + std::to_string(e.y));
        return popupTakes;
    }
    // A press that reaches the HUD itself leaves no trace here, so in the press logs only the belt
    // popup speaks for the HUD.
    bool onMouseDown(const MouseEvent&) override { return false; }
    bool onMouseMove(const MouseEvent& e) override {
        log_.push_back("hud move " + std::to_string(e.x) + "," + std::to_string(e.y));
        return false;
    }
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent& e) override {
        log_.push_back("hud key " + std::to_string(e.key));
        return false;
    }
    // Silent on purpose of the exact log comparisons: press() runs an update before its key, and
    // an entry from here would show up in them.
    void update(std::int32_t) override {}
    void render(RenderContext*) override {}
    void clearHover() override { log_.push_back("hud hover off"); }

    bool popupTakes = false;

  private:
    CallLog& log_;
};

// A chat line under the test's control: `on` decides whether the manager sees the player typing,
// `typed` gathers the keys handed over, and `said` keeps the lines that F9 to F12 speak, in order.
class Chat : public ChatEntry {
  public:
    bool typing() const override { return on; }
    void type(const KeyEvent& e) override { typed += char(e.key); }
    void say(const std::string& line) override { said.push_back(line); }

    bool on = false;
    std::string typed;
    std::vector<std::string> said;
};

class PanelManagerKeysTest : public PanelManagerTest {
  protected:
    // ShowAllItemLabels is a global that outlives the fixture, so it is put back both here and in
    // TearDown(); otherwise a test that ends with the labels latched would leak into the next one.
    void SetUp() override {
        PanelManagerTest::SetUp();
        ShowAllItemLabels = false;
        panels->setChatEntry(&chat);
    }
    void TearDown() override {
        ShowAllItemLabels = false;
        PanelManagerTest::TearDown();
    }
    // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the object
    // where it is, so the reference holds until the manager replaces or deletes its HUD.
    PopupHud& addHud() {
        auto hud = std::make_unique<PopupHud>(log);
        PopupHud& placed = *hud;
        panels->setPanel(PanelManager::kHudSlot, std::move(hud));
        return placed;
    }
    // A key with the rest of the one before over.
    bool press(std::int32_t code) {
        // A full rest is subtracted first, so whatever the last key left, at most kKeyCooldownMs,
        // is down to zero or below and this key is heard.
        panels->update(PanelManager::kKeyCooldownMs);
        return panels->onKeyDown(key(code));
    }

    HostDouble host;
    Chat chat;
};

// The cases run in order on one manager and build on each other: the music count goes 1, 2; the
// zoom goes from 12 to 13 and then from 13 to 6; the belt goes 0, 2, 0, and then from 1 to 2.
// Moving or removing a case changes what the later ones must expect.
TEST_F(PanelManagerKeysTest, EachHotkeyDoesItsOneThingAndLeavesTheKeyToTheHero) {
    struct Case {
        const char* what;
        std::int32_t key;
        std::function<void()> before;
        std::function<bool()> done;
    };
    PopupHud& hud = addHud();
    RecordingPanel& bag = add(kInventoryPanel, "bag", Side::Right);
    add(kCharacterPanel, "left", Side::Left);
    const Case cases[] = {
        {"space closes all", ' ', [&] { panels->togglePanel(kCharacterPanel); },
         [&] { return panels->leftPanelId() == kNoPanel; }},
        {"m pauses the music", 'm', [] {}, [&] { return host.musicToggles == 1; }},
        {"M too", 'M', [] {}, [&] { return host.musicToggles == 2; }},
        {"w swaps the weapons", 'w', [&] { log.clear(); },
         [&] {
             // 119 is 'w'. The HUD hears the key before the hotkey acts, and the bag is activated
             // although this test never opens it.
             return log == CallLog{"hud key 119", "bag activate"};
         }},
        {"W not while the panels are off", 'W',
         [&] {
             log.clear();
             panels->panelsEnabled = false;
         },
         [&] {
             // The check itself switches the panels back on for the cases after it, so done() has
             // to run once for each case, even where it only compares.
             panels->panelsEnabled = true;
             return log == CallLog{"hud key 87"};
         }},
        {"z zooms in", 'z', [&] { host.zoom = 12; }, [&] { return host.zoom == 13; }},
        {"Z zooms out from near", 'Z', [] {}, [&] { return host.zoom == 6; }},
        {"` opens the belt", '`', [] {}, [&] { return hud.popupMode == 2; }},
        {"` closes it", '`', [] {}, [&] { return hud.popupMode == 0; }},
        {"` takes a pointer's belt", '`', [&] { hud.popupMode = 1; },
         [&] { return hud.popupMode == 2; }},
        {"F9", keycode::F1 + 8, [] {},
         [&] { return chat.said.back() == "I NEED HELP! COME HERE!"; }},
        {"F10", keycode::F1 + 9, [] {}, [&] { return chat.said.back() == "FOLLOW ME."; }},
        {"F11", keycode::F1 + 10, [] {},
         [&] { return chat.said.back() == "HERE'S SOMETHING FOR YOU..."; }},
        {"F12", keycode::F1 + 11, [] {}, [&] { return chat.said.back() == "NOW YOU DIE!"; }},
        {"F8 says nothing", keycode::F1 + 7, [] {}, [&] { return chat.said.size() == 4u; }},
        {"CTRL latches the labels", keycode::Ctrl, [] {},
         [&] { return panels->labelLatch && ShowAllItemLabels; }},
        {"CTRL again lets go", keycode::Ctrl, [] {},
         [&] { return !panels->labelLatch && !ShowAllItemLabels; }},
    };
    for (const Case& c : cases) {
        c.before();
        // False even where the hotkey did something: the key is passed on to the caller as not
        // taken.
        EXPECT_FALSE(press(c.key)) << c.what;
        EXPECT_TRUE(c.done()) << c.what;
        // The rest starts afresh with each of these keys, also with F8, which says nothing.
        EXPECT_EQ(panels->keyCooldownMs, PanelManager::kKeyCooldownMs) << c.what;
    }
    (void)bag;
}

TEST_F(PanelManagerKeysTest, AnyKeyThatReachesTheHotkeysRestsThemFor250Ms) {
    add(kCharacterPanel, "left", Side::Left);
    panels->togglePanel(kCharacterPanel);
    // No rest is running yet, so the first space acts at once and starts one of 250.
    EXPECT_FALSE(panels->onKeyDown(key(' ')));
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);

    // A second space within the rest neither closes what opened since nor starts a new rest.
    panels->togglePanel(kCharacterPanel);
    panels->update(100);
    EXPECT_FALSE(panels->onKeyDown(key(' ')));
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel);
    // 250 - 100 = 150. Had the refused space started a new rest, this would read 250 again.
    EXPECT_EQ(panels->keyCooldownMs, 150);

    // A key without an action rests them too: M waits for it.
    panels->update(150);
    // 150 - 150 = 0, which is enough for a key to be heard, so this one starts a new rest of 250
    // and the M right after it is lost.
    EXPECT_FALSE(panels->onKeyDown(key('y')));
    EXPECT_FALSE(panels->onKeyDown(key('m')));
    EXPECT_EQ(host.musicToggles, 0);
    // 250 - 249 leaves 1, still a rest; the single millisecond further down brings it to 0 and
    // lets M through.
    panels->update(249);
    EXPECT_FALSE(panels->onKeyDown(key('m')));
    EXPECT_EQ(host.musicToggles, 0);
    panels->update(1);
    EXPECT_FALSE(panels->onKeyDown(key('m')));
    EXPECT_EQ(host.musicToggles, 1);

    // The rest may run below zero; a new game ends it.
    panels->update(400);
    // The M above started a rest of 250, and 250 - 400 = -150: the update subtracts without
    // stopping at zero.
    EXPECT_EQ(panels->keyCooldownMs, -150);
    // Starts a rest again, so that the zero below comes from the rebuild and not from time running
    // out.
    panels->onKeyDown(key('y'));
    panels->rebuildHeroPanels();
    EXPECT_EQ(panels->keyCooldownMs, 0);
}

TEST_F(PanelManagerKeysTest, KeysAPanelTakesNeverReachTheHotkeys) {
    RecordingPanel& left = add(kCharacterPanel, "left", Side::Left);
    panels->togglePanel(kCharacterPanel);
    left.takes = true;
    EXPECT_TRUE(panels->onKeyDown(key(' ')));
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel);
    // No rest was running before, and a key that a panel keeps does not start one.
    EXPECT_EQ(panels->keyCooldownMs, 0);
}

TEST_F(PanelManagerKeysTest, TheLabelsFollowAltUnlessCtrlLatchedThem) {
    panels->altHeld = true;
    // The labels' flag is brought in line with altHeld during the update, so each change of the
    // key is followed by one before the check.
    panels->update(10);
    EXPECT_TRUE(ShowAllItemLabels);
    panels->altHeld = false;
    panels->update(10);
    EXPECT_FALSE(ShowAllItemLabels);
    press(keycode::Ctrl);
    // ALT is up during this update, so only the latch can keep it from switching the labels off.
    panels->update(10);
    EXPECT_TRUE(ShowAllItemLabels) << "latched, letting go of ALT keeps them";
}

TEST_F(PanelManagerKeysTest, WhileThePlayerTypesTheLettersAreTheChatLinesButEnterGoesOn) {
    addHud();
    RecordingPanel& left = add(kCharacterPanel, "left", Side::Left);
    panels->togglePanel(kCharacterPanel);
    log.clear();
    chat.on = true;
    // True, because the chat line used up the key; neither the docked panel nor the HUD hears it,
    // and the space does not close the dock as the hotkey would.
    EXPECT_TRUE(panels->onKeyDown(key('c')));
    EXPECT_TRUE(panels->onKeyDown(key(' ')));
    EXPECT_EQ(chat.typed, "c ");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(panels->leftPanelId(), kCharacterPanel);
    // The docked panel never sees the Enter that sends the typed line.
    left.takes = true;
    // 13 is Enter. The left panel would have taken it and made this true, so the false result and
    // the lone HUD entry show that the key went round the dock.
    EXPECT_FALSE(panels->onKeyDown(key(13)));
    EXPECT_EQ(log, (CallLog{"hud key 13"}));
}

TEST_F(PanelManagerKeysTest, AnOpenBeltPopupHasThePressAndTheMotionBeforeTheDocks) {
    PopupHud& hud = addHud();
    add(kCharacterPanel, "left", Side::Left);
    panels->togglePanel(kCharacterPanel);
    log.clear();

    // Closed: the belt gets no press; the HUD hears motion after the docks.
    EXPECT_FALSE(panels->onMouseDown(at(300, 500)));
    EXPECT_EQ(log, (CallLog{"left down 260,440"}));
    log.clear();
    panels->onMouseMove(at(300, 500));
    EXPECT_EQ(
        log, (CallLog{"left hover off", "left move 260,440", "hud move 220,380", "hud hover off"}));

    hud.popupMode = HudPanelBase::kPopupByPointer;
    hud.popupTakes = true;
    log.clear();
    // The popup takes the press, so the left dock, which heard the same press a moment ago, gets
    // nothing.
    EXPECT_TRUE(panels->onMouseDown(at(300, 500)));
    EXPECT_EQ(log, (CallLog{"belt down 220,380"}));
    log.clear();
    // With the popup open the HUD hears the motion first and its hover is cleared. It does not
    // take the motion, so the docks still get theirs, but the HUD is not sent the same motion a
    // second time at the end.
    panels->onMouseMove(at(300, 500));
    EXPECT_EQ(log, (CallLog{"hud move 220,380", "hud hover off", "left hover off",
                            "left move 260,440", "hud hover off"}));

    panels->closeAll();
    EXPECT_EQ(hud.popupMode, HudPanelBase::kPopupClosed);
}

TEST_F(PanelManagerKeysTest, MotionClearsTheTooltipAndACloseButtonShowsItsHint) {
    add(kCharacterPanel, "left", Side::Left);
    add(kSpellBookPanel, "right", Side::Right);
    panels->togglePanel(kCharacterPanel);
    panels->togglePanel(kSpellBookPanel);
    // One tooltip is shared by everything that shows a hint, so the loop empties it itself before
    // each motion and counts only the lines that motion adds.
    Tooltip& tooltip = Tooltip::global();
    struct Case {
        MouseEvent at;
        Rect anchor;
    } cases[] = {
        {at(165, 414), Rect{165, 414, 72, 21}},  // the left close button at 40 + 125
        {at(565, 434), Rect{565, 414, 72, 21}},  // the right one at 120 + 445
    };
    for (const Case& c : cases) {
        tooltip.clear();
        EXPECT_TRUE(panels->onMouseMove(c.at));
        ASSERT_EQ(tooltip.lineCount(), 2u);
        EXPECT_EQ(tooltip.line(0), "CLOSE PANEL");
        EXPECT_EQ(tooltip.line(1), "HOT KEY : 'ESC'");
        EXPECT_EQ(tooltip.anchor().x, c.anchor.x);
        EXPECT_EQ(tooltip.anchor().y, c.anchor.y);
        EXPECT_EQ(tooltip.anchor().width, c.anchor.width);
        EXPECT_EQ(tooltip.anchor().height, c.anchor.height);
    }
    // Above the docks, which begin at y 60, nothing takes the motion, and the hint from the button
    // before is gone.
    EXPECT_FALSE(panels->onMouseMove(at(300, 20)));
    EXPECT_EQ(tooltip.lineCount(), 0u);

    // A side dock's change clears it; the centre dock's does not.
    add(kGameMenuPanel, "menu");
    tooltip.addLine("a hint");
    panels->togglePanel(kGameMenuPanel);
    EXPECT_EQ(tooltip.lineCount(), 1u);
    panels->togglePanel(kGameMenuPanel);
    EXPECT_EQ(tooltip.lineCount(), 1u);
    // The character panel is still open from above, so this toggle closes it: closing a side dock
    // clears the tooltip.
    panels->togglePanel(kCharacterPanel);
    EXPECT_EQ(tooltip.lineCount(), 0u);
    tooltip.addLine("a hint");
    panels->closeAll();
    EXPECT_EQ(tooltip.lineCount(), 0u);
}

}  // namespace
