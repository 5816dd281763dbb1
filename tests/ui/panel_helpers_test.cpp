// The panels' shared helpers apart from the screen: the list window's selection and scrolling,
// where popups are placed, the marker clock, the scroll bar's pieces, the cooldown box and its
// labels, the icon atlases, the docked-panel titles and the close button's release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/PanelBlinkTimer.h"
#include "ui/PanelDrawing.h"
#include "ui/PanelListWindow.h"
#include "ui/PanelManagerFixture.h"
#include "ui/PanelPopups.h"

namespace {

namespace pd = paneldrawing;

// Checks the panels' arithmetic by feeding tables of inputs to plain helpers and comparing the
// numbers they return, with nothing drawn. The list window and the marker clock keep state between
// calls, so their tests also depend on the order of the steps. The last test instead sends mouse
// events through the panel manager to a small panel class. In this struct, first is the top
// visible entry and end is one past the last, so {3, 0, 5} shows entries 0 to 4.
struct WindowState {
    std::int32_t selected, first, end;
};

// The text names the case or step, because a failure is reported at the lines in here and not at
// the caller's.
void expectWindow(const ListWindow& w, WindowState s, const std::string& what) {
    EXPECT_EQ(w.selected, s.selected) << what;
    EXPECT_EQ(w.first, s.first) << what;
    EXPECT_EQ(w.end, s.end) << what;
}

// Centring puts half the rows above the selection: 20 - 10 / 2 = 15, so the window is 15 to 25.
// For entry 49 that would give 44 to 54, past the 50 entries, so the window is pulled back to 40.
TEST(ListWindowTest, ResetHoldsTheSelectionInTheListAndCentresTheWindowWhereItCan) {
    struct Case {
        std::int32_t count, rows, selected;
        WindowState expected;
    } cases[] = {
        {5, 21, 3, {3, 0, 5}},       // a short list shows whole
        {50, 10, 49, {49, 40, 50}},  // the last entry: the window ends with the list
        {50, 10, 20, {20, 15, 25}},  // centred
        {50, 10, 70, {49, 40, 50}},  // past the end
        {50, 10, -4, {0, 0, 10}},   {0, 10, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ListWindow w;
        w.reset(c.count, c.rows, c.selected);
        expectWindow(w, c.expected, std::to_string(c.count) + "/" + std::to_string(c.selected));
    }
    ListWindow w;
    w.reset(5, 0, 2);
    // Zero rows are raised to one, so the window has room for the selection.
    EXPECT_EQ(w.rows, 1);
}

TEST(ListWindowTest, MovesAnswerWhetherTheyDeserveTheSoundAndScrollTheWindowAlong) {
    ListWindow w;
    w.reset(50, 10, 0);
    EXPECT_FALSE(w.moveUp(1)) << "at the top a single step does nothing";
    EXPECT_TRUE(w.moveUp(10)) << "a long step that hits the end still counts";
    expectWindow(w, {0, 0, 10}, "top");

    // Nine steps reach entry 9, the last row of the window 0 to 10, without scrolling; the tenth
    // pushes the window down by one.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(w.moveDown(1));
    expectWindow(w, {9, 0, 10}, "last visible row");
    EXPECT_TRUE(w.moveDown(1));
    expectWindow(w, {10, 1, 11}, "scrolled by one");
    EXPECT_TRUE(w.moveDown(100));
    expectWindow(w, {49, 40, 50}, "bottom");
    EXPECT_FALSE(w.moveDown(1));
    // 49 - 45 = 4 lies above the window's first entry 40, so the window moves just far enough to
    // have entry 4 as its top row and is not centred again.
    EXPECT_TRUE(w.moveUp(45));
    expectWindow(w, {4, 4, 14}, "scrolled up to the selection");

    ListWindow empty;
    empty.reset(0, 10, 0);
    EXPECT_FALSE(empty.moveDown(1));
    // In an empty list even a long step answers false, unlike the long step at the top of a filled
    // one.
    EXPECT_FALSE(empty.moveDown(5));
    expectWindow(empty, {0, 0, 0}, "an empty list stays at 0");
}

// The popup keeps 2 pixels from its anchor and 5 from the canvas sides. Below: x = 300 + 20 - 50 =
// 270, y = 100 + 40 + 2 = 142. At the right, 740 is pulled back to 800 - 5 - 100 = 695. For a
// width of 900 that limit would be -105, so the left limit has to win. Above: 430 - 2 - 50 = 378.
// Beside: 600 - 2 - 100 = 498, or 100 + 29 + 2 = 131.
TEST(PlacePopupTest, BelowAboveOrBesideTheAnchorAndNeverOffTheCanvas) {
    struct Case {
        const char* what;
        std::int32_t width, height;
        Rect anchor;
        Rect box;
    } cases[] = {
        {"below, centred", 100, 50, {300, 100, 40, 40}, {270, 142, 100, 50}},
        {"held 5 in from the left", 100, 50, {0, 100, 20, 20}, {5, 122, 100, 50}},
        {"pulled back from the right", 100, 50, {780, 100, 20, 20}, {695, 122, 100, 50}},
        {"wider than the canvas: kept at 5", 900, 50, {300, 100, 20, 20}, {5, 122, 900, 50}},
        {"near the bottom: above", 100, 50, {300, 430, 29, 29}, {264, 378, 100, 50}},
        {"fits neither: beside, right half", 100, 300, {600, 200, 29, 29}, {498, 86, 100, 300}},
        {"fits neither: beside, left half", 100, 300, {100, 200, 29, 29}, {131, 86, 100, 300}},
    };
    for (const Case& c : cases) {
        const PopupPlace place = placePopup(c.width, c.height, c.anchor, 800);
        EXPECT_EQ(place.box.x, c.box.x) << c.what;
        EXPECT_EQ(place.box.y, c.box.y) << c.what;
        EXPECT_EQ(place.centreX, c.box.x + c.width / 2) << c.what;
        EXPECT_EQ(place.centreY, c.box.y + c.height / 2) << c.what;
    }
}

TEST(UiBlinkTimerTest, TheMarkerStepsOnceEvery60MsAtMostOncePerFrameAndWrapsAt480) {
    UiBlinkTimer timer;
    timer.advance(60);
    EXPECT_EQ(timer.step(), 0) << "the step comes once the time is past 60";
    timer.advance(1);
    EXPECT_EQ(timer.step(), 1);
    timer.advance(200);
    EXPECT_EQ(timer.step(), 2) << "a long frame moves one frame only";
    std::int32_t highest = 0;
    // 3200 ms in short frames cover several rounds, so the highest step seen is the true maximum;
    // eight steps of 60 ms make the 480.
    for (int i = 0; i < 200; ++i) {
        timer.advance(16);
        highest = std::max(highest, timer.step());
    }
    EXPECT_EQ(highest, 7);
    UiBlinkTimer wrap;
    // Seven frames of 61 ms add up to 427 and give one step each; the eighth brings the total to
    // 488, past 480.
    for (int i = 0; i < 7; ++i) wrap.advance(61);
    EXPECT_EQ(wrap.step(), 7);
    wrap.advance(61);
    EXPECT_EQ(wrap.step(), 0) << "480 ms start the round again";
}

TEST(ScrollBarTest, EndsMiddlePiecesAndAKnobAlongTheTravel) {
    // Segments are 12 pixels high, so 23 has room for one and 24 for two.
    EXPECT_TRUE(pd::scrollBarPieces(0, 0, 20, 23, 0, 1, 0).empty()) << "one segment: nothing";
    auto two = pd::scrollBarPieces(100, 50, 20, 24, 0, 1, 0);
    ASSERT_EQ(two.size(), 2u) << "two ends, no knob";
    EXPECT_EQ(two[0].frame, 9);
    EXPECT_EQ(two[1].frame, 8);
    // Pieces stand at the right edge of the box: 100 + 20 - 12 = 108.
    EXPECT_EQ(two[0].x, 108);

    // Height 64: five segments centred in the box (2 rows over), travel 60 - 36 = 24.
    struct Case {
        // The knob's row is 64 + 24 * position / maximum: 1 of 3 gives 72 and 5 of 10 gives 76.
        // Style 1 changes the top piece from frame 9 to 11, style 2 the bottom piece from 8 to 10.
        std::int32_t position, maximum, style;
        std::vector<std::int32_t> frames;
        std::int32_t knobY;
    } cases[] = {
        {0, 10, 0, {9, 13, 13, 13, 8, 12}, 64},
        {10, 10, 1, {11, 13, 13, 13, 8, 12}, 88},
        {5, 10, 2, {9, 13, 13, 13, 10, 12}, 76},
        {1, 3, 0, {9, 13, 13, 13, 8, 12}, 72},
    };
    for (const Case& c : cases) {
        auto pieces = pd::scrollBarPieces(0, 50, 30, 64, c.position, c.maximum, c.style);
        std::vector<std::int32_t> frames;
        for (const auto& p : pieces) frames.push_back(p.frame);
        EXPECT_EQ(frames, c.frames) << c.position;
        // The order of the list counts: the top end comes first, the bottom end fifth and the knob
        // last.
        EXPECT_EQ(pieces[0].y, 52);
        EXPECT_EQ(pieces[4].y, 100);
        EXPECT_EQ(pieces.back().y, c.knobY) << c.position;
        EXPECT_EQ(pieces.back().x, 18);
    }
}

TEST(CooldownLookTest, TheBoxTheHotkeyAndTheTimeLeft) {
    struct Case {
        // With no time left the box shrinks to the 16 pixels of the key label, at 100 + 47 - 16 =
        // 131; with time it takes the full 47. Adding 1000 to a hotkey keeps its label and changes
        // the colour from 4 to 2. Times are cut, not rounded: 98999 ms reads 98.9 and 119999 ms
        // still 1MIN; minutes begin at 99000.
        std::int32_t hotkey, remainingMs;
        Rect box;
        const char* key;
        std::int32_t keyColour;
        const char* time;
    } cases[] = {
        {0, 0, {0, 0, 0, 0}, "", 0, ""},
        {3, 0, {131, 200, 16, 14}, "F3", 4, ""},
        {1003, 0, {131, 200, 16, 14}, "F3", 2, ""},
        {0, 12400, {100, 200, 47, 14}, "", 0, "12.4"},
        {2, 98999, {100, 200, 47, 14}, "F2", 4, "98.9"},
        {0, 99000, {100, 200, 47, 14}, "", 0, "1MIN"},
        {0, 119999, {100, 200, 47, 14}, "", 0, "1MIN"},
        {0, 120000, {100, 200, 47, 14}, "", 0, "2MIN"},
        {0, 50, {100, 200, 47, 14}, "", 0, "0.0"},
    };
    for (const Case& c : cases) {
        const pd::CooldownLook look = pd::cooldownLook(c.hotkey, 47, c.remainingMs, 100, 200);
        const std::string what = std::to_string(c.hotkey) + "/" + std::to_string(c.remainingMs);
        EXPECT_EQ(look.box.x, c.box.x) << what;
        EXPECT_EQ(look.box.width, c.box.width) << what;
        EXPECT_EQ(look.hotkey.text, c.key) << what;
        // Colour and position are compared only where a label is expected.
        if (*c.key) {
            EXPECT_EQ(look.hotkey.colour, c.keyColour) << what;
            EXPECT_EQ(look.hotkey.x, 133) << what;
            EXPECT_EQ(look.hotkey.y, 202) << what;
        }
        EXPECT_EQ(look.time.text, c.time) << what;
        if (*c.time) {
            EXPECT_EQ(look.time.colour, 2) << what;
            EXPECT_EQ(look.time.x, 102) << what;
        }
    }
}

TEST(IconAtlasTest, IconsFramesAndTitlesComeFromTheirCells) {
    // Large cells are 56 apart with 18 in a row: icon 17 is at 1 + 17 * 56 = 953, and icon 19 is
    // the second cell of the second row. Small cells are 37 apart across and 38 down with 27 in a
    // row, so icon 30 is at x = 1 + 3 * 37 = 112.
    struct Case {
        bool large;
        std::int32_t icon;
        Rect rect;
    } cases[] = {
        {true, 0, {1, 1, 54, 54}},  {true, 17, {953, 1, 54, 54}}, {true, 19, {57, 57, 54, 54}},
        {false, 0, {1, 1, 35, 36}}, {false, 27, {1, 39, 35, 36}}, {false, 30, {112, 39, 35, 36}},
    };
    for (const Case& c : cases) {
        const Rect r = pd::iconRect(c.large, c.icon);
        EXPECT_EQ(r.x, c.rect.x) << c.icon;
        EXPECT_EQ(r.y, c.rect.y) << c.icon;
        EXPECT_EQ(r.width, c.rect.width) << c.icon;
        EXPECT_EQ(r.height, c.rect.height) << c.icon;
    }
    // Pairs of frame number and icon; 9, beyond the listed frames, gets the same icon as 0.
    const std::int32_t frames[][2] = {{0, 79}, {1, 80}, {2, 84}, {3, 83},
                                      {4, 82}, {5, 81}, {9, 79}};
    for (const auto& f : frames) EXPECT_EQ(pd::frameIcon(f[0]), f[1]) << f[0];

    EXPECT_EQ(pd::panelTitle(9).x, 142);
    EXPECT_EQ(pd::panelTitle(9).width, 122);
    EXPECT_EQ(pd::panelTitle(10).width, 55);
    // The shop's title is a picture of its own, not the first half of the trade stash's.
    EXPECT_FALSE(pd::panelTitle(10).x == pd::panelTitle(8).x &&
                 pd::panelTitle(10).y == pd::panelTitle(8).y);
    EXPECT_EQ(pd::panelTitle(16).y, 256);
    // Every title picture but the shop's (checked above), 16 pixels high.
    const struct {
        std::int32_t id, x, y, width;
    } titles[] = {
        {1, 164, 256, 89},  {2, 112, 223, 95}, {3, 217, 223, 94}, {4, 113, 240, 93},
        {5, 216, 240, 97},  {6, 18, 256, 80},  {7, 109, 256, 48}, {8, 265, 273, 108},
        {9, 142, 273, 122}, {13, 52, 273, 90}, {16, 260, 256, 76},
    };
    for (const auto& t : titles) {
        const Rect r = pd::panelTitle(t.id);
        EXPECT_EQ(r.x, t.x) << "panel " << t.id;
        EXPECT_EQ(r.y, t.y) << "panel " << t.id;
        EXPECT_EQ(r.width, t.width) << "panel " << t.id;
        EXPECT_EQ(r.height, 16) << "panel " << t.id;
    }
    // Panels without a title picture answer with a width of 0.
    for (std::int32_t untitled : {0, 11, 12, 14, 15, 17, 18}) {
        EXPECT_EQ(pd::panelTitle(untitled).width, 0) << untitled;
    }
}

// A docked panel that uses the shared close button release.
class ClosingPanel : public paneltest::RecordingPanel {
  public:
    using RecordingPanel::RecordingPanel;
    bool activate(const std::int32_t* args, std::int32_t count) override {
        // The count is tested before args is read. A first argument of 0 marks the close button as
        // held, and closeOnMouseUp acts on that mark at the release.
        if (count > 0 && args[0] == 0) closeHeld_ = true;
        return true;
    }
    bool onMouseUp() override { return closeOnMouseUp(); }
};

using CloseButtonTest = paneltest::PanelManagerTest;

TEST_F(CloseButtonTest, APressOnTheCloseButtonClosesThePanelAtTheRelease) {
    auto quest =
        std::make_unique<ClosingPanel>("quest", log, kQuestLogPanel, paneltest::Side::Left);
    // Taken before the move, since the unique_ptr is empty afterwards. The manager keeps the panel
    // object after closing it, which the last check relies on.
    ClosingPanel& panel = *quest;
    panels->setPanel(kQuestLogPanel, std::move(quest));
    panels->togglePanel(kQuestLogPanel);
    // This release must come before the press, while the held mark is still unset.
    EXPECT_FALSE(panels->onMouseUp(at(0, 0))) << "no press on the button, no close";
    EXPECT_EQ(panels->leftPanelId(), kQuestLogPanel);
    EXPECT_TRUE(panels->onMouseDown(at(165, 414)));
    EXPECT_TRUE(panels->onMouseUp(at(600, 20))) << "the release needs no position";
    EXPECT_EQ(panels->leftPanelId(), kNoPanel);
    EXPECT_FALSE(panel.onMouseUp()) << "the flag went with the release";
}

}  // namespace
