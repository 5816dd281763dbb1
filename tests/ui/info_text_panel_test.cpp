// The info text panel: its rows in the HUD's box, the newest entries in view and the shade
// that clears under the pointer and darkens when it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/InfoTextPanel.h"

namespace {

struct InfoRig {
    std::vector<InfoTextStore::Entry> entries;
    InfoTextPanel panel{entries};
    InfoRig() { panel.setBox({250, 512, 304, 69}, 80, 120); }

    static MouseEvent at(std::int32_t x, std::int32_t y) {
        MouseEvent event;
        event.x = x;
        event.y = y;
        return event;
    }
};

TEST(InfoTextPanelTest, RowsStandElevenPixelsApartInsideTheBox) {
    InfoRig rig;
    EXPECT_EQ(rig.panel.rows()[0].x, 252);
    EXPECT_EQ(rig.panel.rows()[0].y, 513);
    EXPECT_EQ(rig.panel.rows()[0].width, 300);
    EXPECT_EQ(rig.panel.rows()[5].y, 513 + 55);
    EXPECT_EQ(rig.panel.originX(), 80);
    EXPECT_EQ(rig.panel.originY(), 120);
}

TEST(InfoTextPanelTest, TheNewestSixEntriesAreShown) {
    InfoRig rig;
    rig.entries = {{"A", 0}, {"B", 0}};
    rig.panel.update(16);
    EXPECT_EQ(rig.panel.firstShown(), 0);
    EXPECT_EQ(rig.panel.endShown(), 2);
    EXPECT_FALSE(rig.panel.showsScrollBar());

    for (int i = 0; i < 4; ++i) rig.entries.push_back({"C", 0});
    rig.panel.update(16);
    EXPECT_EQ(rig.panel.firstShown(), 0);
    EXPECT_EQ(rig.panel.endShown(), 6);
    EXPECT_FALSE(rig.panel.showsScrollBar());

    rig.entries.push_back({"NEW", 0});
    rig.panel.update(16);
    EXPECT_EQ(rig.panel.firstShown(), 1);
    EXPECT_EQ(rig.panel.endShown(), 7);
    EXPECT_TRUE(rig.panel.showsScrollBar());
}

TEST(InfoTextPanelTest, TheWindowIsTheListWindowsResetOnTheNewestEntry) {
    // The reset centres the window on the entry count and keeps it inside the list: with
    // four or five entries the first rows go out of view although the window has room.
    const std::int32_t expected[][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4},
                                        {2, 5}, {0, 6}, {1, 7}, {4, 10}};
    for (const auto& e : expected) {
        InfoRig rig;
        const std::int32_t count = e[1];
        for (std::int32_t i = 0; i < count; ++i) rig.entries.push_back({"X", 0});
        rig.panel.update(16);
        EXPECT_EQ(rig.panel.firstShown(), e[0]) << count << " entries";
        EXPECT_EQ(rig.panel.endShown(), count) << count << " entries";
    }
}

TEST(InfoTextPanelTest, KindsNineteenToTwentyOneStandOutInColourFour) {
    for (std::int32_t kind = 0; kind < 30; ++kind) {
        EXPECT_EQ(InfoTextPanel::colourOfKind(kind), kind >= 19 && kind <= 21 ? 4 : 0) << kind;
    }
}

TEST(InfoTextPanelTest, TheShadeClearsUnderThePointerAndDarkensWhenItLeaves) {
    InfoRig rig;
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kDark);
    EXPECT_FLOAT_EQ(rig.panel.shadeAlpha(), 191.0f / 255.0f);

    EXPECT_FALSE(rig.panel.onMouseMove(InfoRig::at(249, 520)));
    EXPECT_TRUE(rig.panel.onMouseMove(InfoRig::at(250, 520)));
    EXPECT_TRUE(rig.panel.awake());
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kClearing);
    rig.panel.update(125);
    EXPECT_FLOAT_EQ(rig.panel.shadeAlpha(), 95.0f / 255.0f);  // 0.375 rounded down
    rig.panel.update(125);
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kClear);
    EXPECT_EQ(rig.panel.shadeAlpha(), 0.0f);

    rig.panel.fadeOut();
    EXPECT_FALSE(rig.panel.awake());
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kDarkening);
    rig.panel.update(50);
    EXPECT_FLOAT_EQ(rig.panel.shadeAlpha(), 38.0f / 255.0f);  // 0.15 rounded down
    // Back over the list halfway through: it clears again over a full fade.
    rig.panel.wake();
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kClearing);
    EXPECT_EQ(rig.panel.shadeTimerMs(), InfoTextPanel::kFadeMs);
    rig.panel.update(300);
    rig.panel.fadeOut();
    rig.panel.update(250);
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kDark);
    EXPECT_EQ(rig.panel.shadeTimerMs(), 0);
}

TEST(InfoTextPanelTest, PressesWakeTheListButGoOn) {
    InfoRig rig;
    EXPECT_FALSE(rig.panel.onMouseDown(InfoRig::at(553, 580)));
    EXPECT_EQ(rig.panel.shadeState(), InfoTextPanel::kClearing);
    InfoRig away;
    EXPECT_FALSE(away.panel.onMouseDown(InfoRig::at(554, 580)));
    EXPECT_EQ(away.panel.shadeState(), InfoTextPanel::kDark);
    EXPECT_FALSE(away.panel.onMouseWheel(InfoRig::at(300, 520)));
    EXPECT_FALSE(away.panel.onKeyDown(KeyEvent{'a'}));
}

}  // namespace
