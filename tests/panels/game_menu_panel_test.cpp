// The game menu's video page: its cycles, and applying a mode that the next start reads back.
#include "app/ContainerFixture.h"
#include "app/services/Settings.h"
#include "panels/GameMenuPanel.h"

namespace {

TEST(GameMenuCyclesTest, FrameRateAndModeWrap) {
    EXPECT_EQ(GameMenuPanel::nextFrameRate(30), 31);
    EXPECT_EQ(GameMenuPanel::nextFrameRate(60), 30);
    EXPECT_EQ(GameMenuPanel::nextFrameRate(12), 30);
    EXPECT_EQ(GameMenuPanel::nextModeIndex(0, 2), 1);
    EXPECT_EQ(GameMenuPanel::nextModeIndex(1, 2), 0);
}

using GameMenuPanelTest = ContainerFixture;

TEST_F(GameMenuPanelTest, AppliedVideoOptionsAreWhatTheNextStartReads) {
    startAtTitle();  // modes: 1024x768 desktop, 800x600
    ASSERT_TRUE(GameMenuPanel::applyVideo(*container, 1, true, 45));
    EXPECT_EQ(window.changes, std::vector<std::string>{"800x600 full"});
    std::int32_t width = 0, height = 0, fps = 0;
    bool desktop = true, full = false;
    ASSERT_TRUE(Settings::load(width, height, fps, desktop, full));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(fps, 45);
    EXPECT_FALSE(desktop);
    EXPECT_TRUE(full);

    // Only the frame rate changes: the window stays, the file follows.
    ASSERT_TRUE(GameMenuPanel::applyVideo(*container, 1, true, 31));
    EXPECT_EQ(window.changes.size(), 1u);
    ASSERT_TRUE(Settings::load(width, height, fps, desktop, full));
    EXPECT_EQ(fps, 31);
}

}  // namespace
