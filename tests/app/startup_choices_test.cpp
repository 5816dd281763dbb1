// Start-up decisions: the command-line option, the resolution list for each answer of SDL,
// the saved settings matched against it, and the frame limiter's sleep.
#include <gtest/gtest.h>

#include "app/StartupChoices.h"

using namespace startup;

namespace {

// The arguments stand as main receives them, program name first. The name "korvanth" holds an n
// itself, so the first case proves that it is not searched. An n anywhere in the one argument
// counts ("window", "xyzn"), a capital N does not, and a second argument turns the option off even
// when both hold an n.
TEST(StartupOptionsTest, OnlyASingleArgumentHoldingLowerCaseNSelectsTheFixedWindow) {
    struct Case {
        std::vector<const char*> args;
        std::int32_t flags;
    } cases[] = {
        {{"korvanth"}, 0},
        {{"korvanth", "window"}, kFixedWindowOption},
        {{"korvanth", "n"}, kFixedWindowOption},
        {{"korvanth", "xyzn"}, kFixedWindowOption},
        {{"korvanth", "WINDOW"}, 0},
        {{"korvanth", "full"}, 0},
        {{"korvanth", "window", "window"}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseOptions(int(c.args.size()), c.args.data()), c.flags)
            << c.args.size() << " " << c.args.back();
    }
}

TEST(ResolutionListTest, FixedWindowIsOneEntryOf800x600) {
    ResolutionList list = fixedWindowList();
    ASSERT_EQ(list.modes.size(), 1u);
    EXPECT_EQ(list.modes[0], (DisplayMode{800, 600, 32, false}));
    EXPECT_EQ(list.index, 0);
}

// A default answer carries no modes, and the desktop size alone does not make the list usable: ok
// stays false.
TEST(ResolutionListTest, NoModesAtAllFails) {
    EXPECT_FALSE(buildResolutionList(1024, 768, ModeAnswer{}).ok);
}

TEST(ResolutionListTest, AnySizeAddsADesktopAspectEntryOf600RowsAndChoosesIt) {
    ModeAnswer any;
    any.kind = ModeAnswer::AnySize;
    ResolutionList list = buildResolutionList(1280, 720, any);
    ASSERT_TRUE(list.ok);
    ASSERT_EQ(list.modes.size(), 2u);
    EXPECT_EQ(list.modes[0], (DisplayMode{1280, 720, 32, true}));
    EXPECT_EQ(list.modes[1], (DisplayMode{1066, 600, 32, false}));
    EXPECT_EQ(list.index, 1);
}

TEST(ResolutionListTest, ListKeepsThe600RowModesInOrderAndChoosesTheWidest) {
    ModeAnswer xvfb;
    xvfb.kind = ModeAnswer::List;
    xvfb.sizes = {{1024, 768}, {864, 486}, {800, 600}, {720, 480}, {640, 480}};
    ResolutionList list = buildResolutionList(1024, 768, xvfb);
    ASSERT_EQ(list.modes.size(), 2u);
    EXPECT_EQ(list.modes[1], (DisplayMode{800, 600, 32, false}));
    EXPECT_EQ(list.index, 1);

    // Four of the five sizes have 600 rows and follow the desktop entry, so the list holds five.
    // The repeated 1066 stays in as entries 2 and 3, and only a strictly wider mode replaces the
    // choice, which leaves it at 2.
    ModeAnswer several;
    several.kind = ModeAnswer::List;
    several.sizes = {{800, 600}, {1066, 600}, {1024, 768}, {1066, 600}, {960, 600}};
    list = buildResolutionList(1920, 1080, several);
    ASSERT_EQ(list.modes.size(), 5u);
    EXPECT_EQ(list.modes[2].width, 1066);
    EXPECT_EQ(list.modes[4].width, 960);
    EXPECT_EQ(list.index, 2) << "the first of equal widths wins";
}

TEST(ResolutionListTest, ListWithout600RowsKeepsTheDesktopEntry) {
    ModeAnswer none600;
    none600.kind = ModeAnswer::List;
    none600.sizes = {{1024, 768}, {640, 480}};
    ResolutionList list = buildResolutionList(1024, 768, none600);
    ASSERT_TRUE(list.ok);
    EXPECT_EQ(list.modes.size(), 1u);
    EXPECT_EQ(list.index, 0);
}

// Gives the desktop entry at 0 and 800 x 600 at 1, with 1 as default. An index of 0 in the tests
// below can therefore come only from the saved settings.
ResolutionList xvfbList() {
    ModeAnswer answer;
    answer.kind = ModeAnswer::List;
    answer.sizes = {{1024, 768}, {800, 600}};
    return buildResolutionList(1024, 768, answer);
}

TEST(SavedSettingsTest, MatchingEntryIsChosenWithItsFullScreenFlag) {
    SavedSettings saved{1024, 768, 45, true, true};
    DisplayChoice choice = applySettings(xvfbList(), &saved);
    EXPECT_EQ(choice.index, 0);
    EXPECT_TRUE(choice.fullScreenFlags);
    EXPECT_EQ(choice.framesPerSecond, 45);
}

// The saved full-screen wish is true here and is dropped along with the mode, while the frame rate
// is judged by itself and kept.
TEST(SavedSettingsTest, UnmatchedModeKeepsTheDefaultWindowedButUsesTheFrameRate) {
    // Same size as the desktop entry but without its desktop flag: no match.
    SavedSettings saved{1024, 768, 30, false, true};
    DisplayChoice choice = applySettings(xvfbList(), &saved);
    EXPECT_EQ(choice.index, 1);
    EXPECT_FALSE(choice.fullScreenFlags);
    EXPECT_EQ(choice.framesPerSecond, 30);
}

// Both limits are allowed. A rate outside them is replaced by 60 and not moved to the nearer
// limit: 29 becomes 60, not 30.
TEST(SavedSettingsTest, FrameRateOutside30To60GivesTheDefault) {
    struct Case {
        std::int32_t saved, used;
    } cases[] = {{29, 60}, {30, 30}, {45, 45}, {60, 60}, {61, 60}, {0, 60}, {-5, 60}};
    for (const Case& c : cases) {
        SavedSettings saved{800, 600, c.saved, false, false};
        EXPECT_EQ(applySettings(xvfbList(), &saved).framesPerSecond, c.used) << c.saved;
    }
}

TEST(SavedSettingsTest, NoSettingsGiveTheDefaults) {
    DisplayChoice choice = applySettings(xvfbList(), nullptr);
    EXPECT_EQ(choice.index, 1);
    EXPECT_FALSE(choice.fullScreenFlags);
    EXPECT_EQ(choice.framesPerSecond, 60);
}

// The budget is 1000 ms over the rate, in whole milliseconds, less the time since the frame began:
// 16 - 5 = 11 at 60 frames, 22 - 22 = 0 at 45. A late frame gives a negative result (16 - 40), so
// a caller must check the sign before it sleeps.
TEST(FrameLimiterTest, SleepsTheRestOfTheFrameBudget) {
    EXPECT_EQ(limiterDelay(60, 1000, 1005), 11);
    EXPECT_EQ(limiterDelay(30, 1000, 1000), 33);
    EXPECT_EQ(limiterDelay(45, 1000, 1022), 0);
    EXPECT_LT(limiterDelay(60, 1000, 1040), 0);
    // The tick counter wraps after 49 days.
    EXPECT_EQ(limiterDelay(60, 0xFFFFFFFEu, 3u), 11);
}

}  // namespace
