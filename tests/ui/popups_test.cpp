// The help and message popups: the help's text and scrolling, where both boxes stand and take
// the pointer, the message's wrapping, its dragged place kept for the next message and its
// time, and both as the panel manager's one popup.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "common/KeyCodes.h"
#include "gfx/Font.h"
#include "ports/GameOptions.h"
#include "render/base/ScreenOffsets.h"
#include "support/RecordingPictureSource.h"
#include "ui/HelpPanel.h"
#include "ui/HelpText.h"
#include "ui/MessagePanel.h"
#include "ui/PanelManagerFixture.h"
#include "ui/PopupBox.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/ResourceManager.h"

namespace {

using paneltest::PanelManagerTest;

MouseEvent pointer(std::int32_t x, std::int32_t y, std::int32_t button = 0) {
    MouseEvent event;
    event.x = x;
    event.y = y;
    event.button = button;
    return event;
}

KeyEvent keyOf(std::int32_t code) {
    KeyEvent event;
    event.key = code;
    return event;
}

TEST(HelpTextTest, TheKeyboardReferenceLeadsAndTheHeadingsStandWhereTheyShould) {
    const char* const reference[][2] = {
        {"0", "KEYBOARD SHORTCUTS"},
        {"1", "ESC:   DISPLAY MAIN MENU"},
        {"3", "SPACE:  HIDE ALL INFO SCREENS"},
        {"5", "ALT:   HOLD ALT KEY TO SHOW DROPS, CTRL: LOCK ITEM TAGS"},
        {"16", "W:   SWAP WEAPON SET, ONLY WORKS OUT OF COMBAT"},
        {"19", "~:   OPEN BELT"},
        {"20", "MOUSE WHEEL:  ZOOM GAME SCREEN"},
        {"24", "F9-F12:   QUICK CHAT MESSAGES"},
        {"25", "QUICK ITEM MOVEMENT THROUGH INVENTORIES:"},
        {"46", "MOVEMENT:"},
        {"54", "AUTO-MAP"},
        {"78", "USING THE SPEEDBOOK FOR SPELLS AND SKILLS:"},
        {"89", "SPELL BOOKS:"},
    };
    for (const auto& row : reference) {
        EXPECT_STREQ(helptext::line(std::stoi(row[0])), row[1]);
    }
    std::vector<int> headings;
    for (int n = 0; n < helptext::kLineCount; ++n) {
        ASSERT_NE(helptext::line(n), nullptr);
        EXPECT_NE(std::string(helptext::line(n)), "") << n << ": a blank line is one space";
        if (helptext::isHeading(n)) headings.push_back(n);
    }
    EXPECT_EQ(headings, (std::vector<int>{0, 25, 46, 50, 54, 60, 67, 71, 78, 84, 89}));
    // Every section after the first closes with a blank line.
    for (int heading : {46, 50, 54, 60, 67, 71, 78, 84, 89}) {
        EXPECT_STREQ(helptext::line(heading - 1), " ") << heading;
    }
    EXPECT_EQ(helptext::line(92), nullptr);
    EXPECT_EQ(helptext::line(-1), nullptr);
}

// The keyboard reference word for word, and every section's heading on its line.
TEST(HelpTextTest, EveryReferenceLineAndHeadingReadsAsTheGameWritesIt) {
    const char* const reference[] = {
        "KEYBOARD SHORTCUTS",
        "ESC:   DISPLAY MAIN MENU",
        "TAB:   DISPLAY AUTO-MAP",
        "SPACE:  HIDE ALL INFO SCREENS",
        "ENTER:  WRITE TO CHAT",
        "ALT:   HOLD ALT KEY TO SHOW DROPS, CTRL: LOCK ITEM TAGS",
        "A:   OPEN PRIMARY SPEEDBOOK",
        "S:   OPEN SECONDARY SPEEDBOOK",
        "B:   OPEN SPELLBOOK",
        "F:   OPEN SKILLBOOK",
        "I:   OPEN INVENTORY SCREEN",
        "C:   OPEN CHARACTER SCREEN",
        "Q:   OPEN QUEST LOG",
        "K:   OPEN CRAFTING PANEL",
        "T:   OPEN TEAM INFORMATION",
        "G:   OPEN GAME SETTINGS LOG",
        "W:   SWAP WEAPON SET, ONLY WORKS OUT OF COMBAT",
        "P:   GAME PAUSE",
        "M:   MUSIC PAUSE/CONTINUE",
        "~:   OPEN BELT",
        "MOUSE WHEEL:  ZOOM GAME SCREEN",
        "+ / -:   ZOOM AUTO-MAP",
        "1-5:   USE BELT ITEM",
        "F1-F8:   SET HOT KEY FOR SKILL OR SPELL",
        "F9-F12:   QUICK CHAT MESSAGES",
    };
    for (int n = 0; n < static_cast<int>(std::size(reference)); ++n) {
        ASSERT_NE(helptext::line(n), nullptr) << n;
        EXPECT_STREQ(helptext::line(n), reference[n]) << "line " << n;
    }
    const struct {
        int line;
        const char* text;
    } headings[] = {
        {25, "QUICK ITEM MOVEMENT THROUGH INVENTORIES:"},
        {46, "MOVEMENT:"},
        {50, "COMBAT:"},
        {54, "AUTO-MAP"},
        {60, "PICKING UP OBJECTS:"},
        {67, "GOLD:"},
        {71, "SPELLS:"},
        {78, "USING THE SPEEDBOOK FOR SPELLS AND SKILLS:"},
        {84, "SETTING SPELL HOTKEYS:"},
        {89, "SPELL BOOKS:"},
    };
    for (const auto& h : headings) {
        ASSERT_NE(helptext::line(h.line), nullptr) << h.line;
        EXPECT_STREQ(helptext::line(h.line), h.text) << "line " << h.line;
    }
}

// No message box placed yet, in this run or by a saved hero.
void forgetThePlace() {
    GameOptions::instance().messageBoxX = GameOptions::kMessageBoxNotPlaced;
    GameOptions::instance().messageBoxY = GameOptions::kMessageBoxNotPlaced;
}

class PopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScreenOffsets::setUp(800, 600, 800, 600);
        forgetThePlace();
    }
    void TearDown() override {
        forgetThePlace();
        ScreenOffsets::release();
    }
};

TEST_F(PopupTest, TheHelpScrollsWithinItsLinesByWheelAndArrows) {
    HelpPanel help(80, 60);
    EXPECT_EQ(help.firstLine(), 0);
    EXPECT_TRUE(help.onMouseWheel(pointer(0, 0, 3)));
    EXPECT_EQ(help.firstLine(), 0);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(help.onMouseWheel(pointer(0, 0, 4)));
    EXPECT_EQ(help.firstLine(), 77) << "the last page shows lines 77 to 91";
    EXPECT_TRUE(help.onKeyDown(keyOf(keycode::Down)));
    EXPECT_EQ(help.firstLine(), 77);
    EXPECT_TRUE(help.onKeyDown(keyOf(keycode::Up)));
    EXPECT_EQ(help.firstLine(), 76);
    EXPECT_TRUE(help.onMouseWheel(pointer(0, 0, 3)));
    EXPECT_EQ(help.firstLine(), 75);
    EXPECT_FALSE(help.onMouseWheel(pointer(0, 0, 1)));
    EXPECT_FALSE(help.onKeyDown(keyOf('a')));
}

TEST_F(PopupTest, TheHelpBoxStandsAboveTheMiddleAndTakesThePointerWhereItIsDrawn) {
    // Without the box picture the help keeps a box of 460 x 300 around (400, 172), drawn 60
    // rows lower; the pointer comes relative to (80, 0).
    HelpPanel help(80, 60);
    EXPECT_EQ(help.box().x, 170);
    EXPECT_EQ(help.box().y, 22);
    EXPECT_EQ(help.box().width, popupbox::kFallbackWidth);
    EXPECT_EQ(help.box().height, popupbox::kFallbackHeight);
    struct Case {
        std::int32_t screenX, screenY;
        bool taken, overClose;
    } cases[] = {
        {172, 84, true, true},     // the close square's corner as drawn
        {183, 95, true, true},     // its last pixel
        {184, 95, true, false},    // just past it, still in the box
        {172, 24, false, false},   // where the box is stored, 60 rows above the drawing
        {629, 381, true, false},   // the box's last pixel
        {630, 381, false, false},  // past its right edge
    };
    for (const Case& c : cases) {
        const MouseEvent at = pointer(c.screenX - 80, c.screenY);
        EXPECT_EQ(help.onMouseMove(at), c.taken) << c.screenX << "," << c.screenY;
        EXPECT_EQ(help.closeHovered(), c.overClose) << c.screenX << "," << c.screenY;
    }
}

// A new hero's help opens before the HUD's first frame loads the interface pictures: from the
// moment they are there, the box is the box picture's size centred where the help stands, and
// takes the pointer where that picture is drawn.
TEST_F(PopupTest, TheHelpOpenedBeforeThePicturesStandsCentredOnceTheyAreLoaded) {
    ResourceManager::destroyInstance();
    HelpPanel help(80, 60);
    ASSERT_EQ(help.box().width, popupbox::kFallbackWidth);
    std::vector<std::string> requests;
    auto source = std::make_unique<testsupport::RecordingSource>(requests);
    source->fileSizes["data\\textbox.cel"] = {590, 400};
    ResourceManager::instance().setInterfaceGraphics(
        std::make_unique<InterfaceGraphics>(std::move(source)));

    // Centred on (400, 172): 295 on each side, 200 above and below.
    EXPECT_EQ(help.box().x, 105);
    EXPECT_EQ(help.box().y, -28);
    EXPECT_EQ(help.box().width, 590);
    EXPECT_EQ(help.box().height, 400);
    EXPECT_TRUE(help.onMouseMove(pointer(107 - 80, 34)));
    EXPECT_TRUE(help.closeHovered()) << "the close square in the drawn box's corner";
    EXPECT_TRUE(help.onMouseMove(pointer(694 - 80, 431)));
    EXPECT_FALSE(help.onMouseMove(pointer(695 - 80, 431)));
    ResourceManager::destroyInstance();
}

TEST_F(PopupTest, AMessageIsUpperCasedWrappedToTwelveLinesAndSizedByThem) {
    MessagePanel gold(80, 60, "you do not have enough gold", 2500, 3);
    ASSERT_EQ(gold.lines(), (std::vector<std::string>{"YOU DO NOT HAVE ENOUGH GOLD"}));
    const Rect& box = gold.box();
    const std::int32_t width = Font::textWidth("YOU DO NOT HAVE ENOUGH GOLD", 0) + 64;
    EXPECT_EQ(box.width, width);
    EXPECT_EQ(box.height, 48);
    EXPECT_EQ(box.x, 400 - width / 2);
    EXPECT_EQ(box.y, 172 - 24);

    std::string longText;
    for (int i = 0; i < 400; ++i) longText += "stack ";
    MessagePanel tall(80, 60, longText, 2500, 0);
    EXPECT_EQ(tall.lines().size(), 12u);
    EXPECT_EQ(tall.box().height, 312);
    for (const std::string& line : tall.lines()) {
        EXPECT_LE(Font::textWidth(line, 0),
                  MessagePanel::kWrapWidth + Font::textWidth("STACK ", 0));
    }
}

TEST_F(PopupTest, ADraggedMessageBoxStaysWhereItWasLeftForTheNextMessage) {
    MessagePanel first(80, 60, "crafting is not yet available", 3333, 0);
    const Rect start = first.box();
    const std::int32_t inX = start.x + 30 - 80, inY = start.y + 60 + 20;
    EXPECT_TRUE(first.onMouseDown(pointer(inX, inY, 1)));
    EXPECT_TRUE(first.onMouseMove(pointer(inX, inY, 1)));
    EXPECT_TRUE(first.onMouseMove(pointer(inX + 10, inY + 5, 1)));
    EXPECT_FALSE(first.onMouseUp());
    EXPECT_EQ(first.box().x, start.x + 10);
    EXPECT_EQ(first.box().y, start.y + 5);
    // Motion without the button held moves nothing.
    EXPECT_TRUE(first.onMouseMove(pointer(inX + 20, inY + 10)));
    EXPECT_EQ(first.box().x, start.x + 10);

    // A pointer that leaves the box in one step leaves the box behind.
    EXPECT_TRUE(first.onMouseDown(pointer(inX + 20, inY + 10, 1)));
    EXPECT_TRUE(first.onMouseMove(pointer(inX + 20, inY + 10, 1)));
    EXPECT_FALSE(first.onMouseMove(pointer(inX + 20, inY + 200, 1)));
    EXPECT_EQ(first.box().y, start.y + 5);

    // The options, which the hero's save writes, hold where the box stands.
    EXPECT_EQ(GameOptions::instance().messageBoxX, 400 + 10);
    EXPECT_EQ(GameOptions::instance().messageBoxY, 172 + 5);

    MessagePanel next(80, 60, "crafting is not yet available", 3333, 0);
    EXPECT_EQ(next.centreX(), 400 + 10);
    EXPECT_EQ(next.box().x, start.x + 10);

    // A place off this canvas is not used, and only a drag changes what is kept.
    GameOptions::instance().messageBoxX = 800;
    MessagePanel third(80, 60, "x", 10, 0);
    EXPECT_EQ(third.centreX(), 400);
    EXPECT_EQ(third.centreY(), 172);
    EXPECT_EQ(GameOptions::instance().messageBoxX, 800);
}

TEST_F(PopupTest, ABoxNeverDraggedIsCentredOnEachCanvasAndASavedPlaceIsTaken) {
    MessagePanel first(80, 60, "x", 10, 0);
    EXPECT_EQ(first.centreX(), 400);
    EXPECT_EQ(first.centreY(), 172);
    EXPECT_EQ(GameOptions::instance().messageBoxX, GameOptions::kMessageBoxNotPlaced)
        << "showing a box places nothing";
    EXPECT_EQ(GameOptions::instance().messageBoxY, GameOptions::kMessageBoxNotPlaced);
    // Another canvas size: the box stands at that canvas's own start place.
    ScreenOffsets::release();
    ScreenOffsets::setUp(1024, 600, 1024, 600);
    MessagePanel wider(80, 60, "x", 10, 0);
    EXPECT_EQ(wider.centreX(), 512);
    EXPECT_EQ(wider.centreY(), 172);
    // A place a saved hero brought.
    GameOptions::instance().messageBoxX = 250;
    GameOptions::instance().messageBoxY = 300;
    MessagePanel second(80, 60, "x", 10, 0);
    EXPECT_EQ(second.centreX(), 250);
    EXPECT_EQ(second.centreY(), 300);
    EXPECT_EQ(second.box().x, 250 - second.box().width / 2);
}

using PopupSlotTest = PanelManagerTest;

TEST_F(PopupSlotTest, OnePopupAtATimeClosedByItsOwnInputOrItsTime) {
    forgetThePlace();
    panels->showHelp();
    auto* help = dynamic_cast<HelpPanel*>(panels->panel(PanelManager::kPopupTextSlot));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->originX(), 80);
    EXPECT_EQ(help->originY(), 60);
    EXPECT_TRUE(panels->helpShown);
    // Scrolling keys are the help's; ESC closes it.
    EXPECT_TRUE(panels->onKeyDown(key(keycode::Down)));
    EXPECT_EQ(help->firstLine(), 1);
    // The ESC that closes the help goes no further: it opens no game menu behind it.
    add(kGameMenuPanel, "menu");
    EXPECT_TRUE(panels->onKeyDown(key(27)));
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr);
    EXPECT_FALSE(panels->helpShown);
    std::int32_t centre = -1;
    EXPECT_FALSE(panels->centrePanelId(centre));
    EXPECT_TRUE(log.empty()) << log.front();

    // A press on the drawn close square closes it; a press in the box is taken.
    panels->showHelp();
    EXPECT_TRUE(panels->onMouseDown(at(400, 200)));
    EXPECT_NE(panels->panel(PanelManager::kPopupTextSlot), nullptr);
    EXPECT_TRUE(panels->onMouseDown(at(175, 88)));
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr);

    // A message replaces whatever popup is up.
    panels->showHelp();
    panels->showMessage("you do not have enough gold", 2500, 0);
    auto* message = dynamic_cast<MessagePanel*>(panels->panel(PanelManager::kPopupTextSlot));
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(panels->helpShown);
    EXPECT_FALSE(panels->onKeyDown(key(27))) << "a message takes no keys";
    panels->update(2499);
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), message);
    panels->update(1);
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr);

    // A message of no time closes at the next frame; its close square at once.
    panels->showMessage("gone", 0, 0);
    panels->update(16);
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr);
    panels->showMessage("click me away", 60000, 0);
    auto* clickMeAway = dynamic_cast<MessagePanel*>(panels->panel(PanelManager::kPopupTextSlot));
    ASSERT_NE(clickMeAway, nullptr);
    const Rect& box = clickMeAway->box();
    EXPECT_TRUE(panels->onMouseDown(at(box.x + 4, box.y + 60 + 4)));
    EXPECT_FALSE(panels->onMouseUp(at(0, 0)));
    panels->update(16);
    EXPECT_EQ(panels->panel(PanelManager::kPopupTextSlot), nullptr);
}

}  // namespace
