// The game options panel: each option's line and colour, switching by click, Enter and the
// wheel, the town walk steps, the on-hit effects in and out of a level, the close button, and
// the switched values coming back with the hero's saved options.
#include <gtest/gtest.h>

#include <string>

#include "common/KeyCodes.h"
#include "common/Log.h"
#include "panels/GameOptionsPanel.h"
#include "panels/GamePanels.h"
#include "ports/GameOptions.h"
#include "render/FloatingTexts.h"
#include "saves/SaveManager.h"
#include "saves/SaveTestHero.h"
#include "support/TempDir.h"
#include "ui/PanelDoubles.h"

namespace {

using savetest::TestHero;

// Builds the one event that the press, move and wheel calls share. The button defaults to the left
// one, and the wheel test passes 3 or 4 there instead, because the wheel's direction travels in
// the button field.
MouseEvent optionsPress(std::int32_t x, std::int32_t y, std::int32_t button = kLeftButton) {
    MouseEvent event;
    event.button = button;
    event.x = x;
    event.y = y;
    return event;
}

// The options and the floating texts' flag are process-wide singletons, while the hero and the
// panel are made anew for each test. Both singletons are therefore reset before and after a test,
// so that a value switched in one cannot decide the outcome of another.
class GameOptionsPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savetest::resetGlobals();
        FloatingTextList::instance().enabled = true;
    }
    void TearDown() override {
        savetest::resetGlobals();
        FloatingTextList::instance().enabled = true;
    }
    // A press in the middle of an entry, in the panel's coordinates.
    bool clickEntry(std::int32_t entry) {
        // The entry's rectangle is relative to the panel's area across but not down: kAreaX has to
        // be added to x, while y is used as it stands.
        const Rect r = GameOptionsPanel::entryRect(entry);
        return panel.onMouseDown(
            optionsPress(GameOptionsPanel::kAreaX + r.x + r.width / 2, r.y + r.height / 2));
    }
    // Reads the lines in entry order, so two lists taken before and after a press can be compared
    // index by index to see what switched.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (int e = 0; e < GameOptionsPanel::kEntryCount; ++e) out.push_back(panel.label(e));
        return out;
    }

    // The hero stands before the panel because the panel is built with a pointer to it. Members
    // are destroyed in reverse order, so the hero also outlives the panel.
    TestHero hero;
    GameOptionsPanel panel{&hero};
};

TEST_F(GameOptionsPanelTest, TheFiveEntriesShowTheirValues) {
    EXPECT_EQ(labels(), (std::vector<std::string>{"COMBAT INFO TEXT: ON", "SCREEN SHAKE EFFECT: ON",
                                                  "PLAY MOVIES: ON", "MONSTER ON HIT EFFECTS: ON",
                                                  "TOWN WALK INCREASE: 0%"}));
    // Entries 0 to 3 are plain on/off switches. Entry 4 is a percentage and is checked apart from
    // them.
    for (int e = 0; e < 4; ++e) EXPECT_TRUE(panel.valueOn(e)) << e;
    EXPECT_FALSE(panel.valueOn(GameOptionsPanel::kTownWalkIncrease)) << "0% is drawn as off";

    // One click on each entry turns the four switches off and moves the walk step from 0 to 20, so
    // every line must differ from the first list.
    for (int e = 0; e < GameOptionsPanel::kEntryCount; ++e) EXPECT_TRUE(clickEntry(e)) << e;
    EXPECT_EQ(labels(), (std::vector<std::string>{
                            "COMBAT INFO TEXT: OFF", "SCREEN SHAKE EFFECT: OFF", "PLAY MOVIES: OFF",
                            "MONSTER ON HIT EFFECTS: OFF", "TOWN WALK INCREASE: 20%"}));
    const GameOptions& o = GameOptions::instance();
    // The first entry has to change two flags with one click: the live one that the floating texts
    // hold and the copy in the options.
    EXPECT_FALSE(FloatingTextList::instance().enabled);
    EXPECT_FALSE(o.combatInfoText) << "saved with the hero as the floating texts' flag";
    EXPECT_FALSE(o.screenShake);
    EXPECT_FALSE(o.movies);
    EXPECT_FALSE(o.monsterOnHitEffects);
    EXPECT_EQ(hero.townWalkIncrease, 20);
    for (int e = 0; e < 4; ++e) EXPECT_FALSE(panel.valueOn(e)) << e;
    EXPECT_TRUE(panel.valueOn(GameOptionsPanel::kTownWalkIncrease));
}

TEST_F(GameOptionsPanelTest, TheEntryRectanglesAndTheAreaDecideWhatAPressTakes) {
    // The points sit on both sides of each edge. The area takes 0 to 319 across and 0 to 351 down,
    // so x 320 and y 352 are refused. An entry takes x 50 to 269, so 49 and 270 are taken by the
    // panel but switch nothing.
    struct Case {
        std::int32_t x, y;  // in the panel's area
        bool taken;
        int switched;  // the entry switched, -1 none
    } cases[] = {
        {50, 40, true, 0},    {269, 51, true, 0},   {50, 60, true, 1},     {160, 125, true, 4},
        {49, 40, true, -1},   {270, 40, true, -1},  {160, 52, true, -1},   {0, 0, true, -1},
        {319, 351, true, -1}, {320, 40, false, -1}, {160, 352, false, -1}, {-1, 40, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const std::vector<std::string> before = labels();
        EXPECT_EQ(panel.onMouseDown(optionsPress(GameOptionsPanel::kAreaX + c.x, c.y)), c.taken);
        const std::vector<std::string> after = labels();
        for (int e = 0; e < GameOptionsPanel::kEntryCount; ++e) {
            // Both sides are booleans, so this demands a changed line for the expected entry and
            // an unchanged one for the others. With -1 no entry matches, and all five lines must
            // stay as they were.
            EXPECT_EQ(before[e] != after[e], e == c.switched) << "entry " << e;
        }
        // A press that switches an entry also moves the cursor to it. For a press that hits none,
        // the cursor is left unchecked.
        if (c.switched >= 0) {
            EXPECT_EQ(panel.cursorEntry(), c.switched);
        }
        // Moving the pointer is taken within the same bounds as a press.
        EXPECT_EQ(panel.onMouseMove(optionsPress(GameOptionsPanel::kAreaX + c.x, c.y)), c.taken);
    }
}

// The cursor goes 0, 4, 0, 1, 0 through the test, and Enter acts on wherever it stands: the walk
// step at 4, the screen shake at 1.
TEST_F(GameOptionsPanelTest, EnterSwitchesTheCursorsEntryWhichTheArrowsAndWheelMove) {
    EXPECT_EQ(panel.cursorEntry(), 0);
    EXPECT_TRUE(panel.onKeyDown(KeyEvent{keycode::Up}));
    EXPECT_EQ(panel.cursorEntry(), 4) << "up from the first wraps to the last";
    EXPECT_TRUE(panel.onKeyDown(KeyEvent{keycode::Enter}));
    EXPECT_EQ(hero.townWalkIncrease, 20);
    EXPECT_TRUE(panel.onKeyDown(KeyEvent{keycode::Down}));
    EXPECT_EQ(panel.cursorEntry(), 0);
    EXPECT_TRUE(panel.onMouseWheel(optionsPress(0, 0, 4)));
    EXPECT_EQ(panel.cursorEntry(), 1) << "wheel down as DOWN";
    EXPECT_TRUE(panel.onKeyDown(KeyEvent{keycode::Enter}));
    EXPECT_FALSE(GameOptions::instance().screenShake);
    EXPECT_TRUE(panel.onMouseWheel(optionsPress(0, 0, 3)));
    EXPECT_EQ(panel.cursorEntry(), 0) << "wheel up as UP";
    // Keys the panel has no use for must be reported as not taken.
    EXPECT_FALSE(panel.onKeyDown(KeyEvent{'a'}));
    EXPECT_FALSE(panel.onKeyDown(KeyEvent{27}));
}

TEST_F(GameOptionsPanelTest, TownWalkIncreaseStepsByTwentyAndWrapsAfterAHundred) {
    // The hero starts at 0, so the first click gives 20. The 0 after 100 is the wrap, and the last
    // 20 shows that the cycle starts over.
    const int steps[] = {20, 40, 60, 80, 100, 0, 20};
    for (int expected : steps) {
        clickEntry(GameOptionsPanel::kTownWalkIncrease);
        EXPECT_EQ(hero.townWalkIncrease, expected);
        EXPECT_EQ(panel.label(GameOptionsPanel::kTownWalkIncrease),
                  "TOWN WALK INCREASE: " + std::to_string(expected) + "%");
    }
    // A value between the steps (a saved one) goes on to the next whole step, never past 100.
    const int between[][2] = {{10, 20}, {50, 60}, {90, 100}, {99, 100}};
    // The next step is the next multiple of 20 above the value, not the value plus 20: 50 becomes
    // 60 rather than 70, and 99 becomes 100.
    for (const auto& [from, to] : between) {
        hero.townWalkIncrease = static_cast<std::int16_t>(from);
        clickEntry(GameOptionsPanel::kTownWalkIncrease);
        EXPECT_EQ(hero.townWalkIncrease, to) << "from " << from;
    }
    // Calls the hero directly, without the panel, to pin down that the value returned is the new
    // one and not the one left behind.
    hero.townWalkIncrease = 80;
    EXPECT_EQ(hero.cycleTownWalkIncrease(), 100);
    EXPECT_EQ(hero.cycleTownWalkIncrease(), 0);
}

TEST_F(GameOptionsPanelTest, OnHitEffectsReachTheMapAtOnceOnlyInALevel) {
    GameOptions& o = GameOptions::instance();
    for (bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel);
        // Both flags are set again for each round. The first click leaves monsterOnHitEffects off,
        // so without this the second round would switch it on.
        o.monsterOnHitEffects = o.worldEffects = true;
        o.levelInPlay = inLevel;
        clickEntry(GameOptionsPanel::kMonsterOnHitEffects);
        EXPECT_FALSE(o.monsterOnHitEffects);
        // Outside a level only the saved option changes and worldEffects stays true. In a level
        // the same click carries the new value over, so it becomes false.
        EXPECT_EQ(o.worldEffects, !inLevel);
    }
}

TEST_F(GameOptionsPanelTest, TheGamesPanelSixteenClosesOnReleaseAfterTheCloseButton) {
    paneltest::Panels panels;
    panels.setPanelMaker(makeGamePanel);
    // The cast yields null if the maker built another type, and the assertion below then stops the
    // test before the pointer is used.
    auto* options = dynamic_cast<GameOptionsPanel*>(panels.panel(kGameOptionsPanel));
    ASSERT_NE(options, nullptr);
    panels.togglePanel(kGameOptionsPanel);
    EXPECT_EQ(panels.rightPanelId(), kGameOptionsPanel);
    // Argument 2 does not arm the close button, so the release after it closes nothing. Argument 0
    // arms it, and only the release that follows undocks the panel.
    const std::int32_t notClose[] = {2};
    EXPECT_FALSE(options->activate(notClose, 1));
    EXPECT_FALSE(options->onMouseUp());
    const std::int32_t close[] = {0};
    EXPECT_TRUE(options->activate(close, 1));
    EXPECT_TRUE(options->closeButtonHeld());
    EXPECT_TRUE(options->onMouseUp());
    EXPECT_EQ(panels.rightPanelId(), kNoPanel);
    // The same pointer is used after closing and reopening, so the manager has to keep the panel
    // object while it is not shown.
    panels.togglePanel(kGameOptionsPanel);
    EXPECT_FALSE(options->closeButtonHeld()) << "opening clears the press";
}

TEST_F(GameOptionsPanelTest, SwitchedValuesComeBackWithTheSavedHero) {
    testsupport::TempDir dir;
    Log::open();
    savetest::fillHero(hero, 8);
    GameOptions& o = GameOptions::instance();
    // Starts every switch from a known on state, so that one click per entry turns each off. The
    // walk step starts at 40 and becomes 60, a value that neither a reset nor a single click from
    // 0 would give.
    o.screenShake = o.movies = o.monsterOnHitEffects = o.combatInfoText = true;
    FloatingTextList::instance().enabled = true;
    hero.townWalkIncrease = 40;
    for (int e = 0; e < GameOptionsPanel::kEntryCount; ++e) clickEntry(e);
    const std::vector<std::string> switched = labels();
    SaveManager writer;
    ASSERT_TRUE(writer.claimSlot(0));
    ASSERT_TRUE(writer.saveCharacter(hero, false));

    // The live values are overwritten before loading, so the lines can match the switched list
    // only if the load brings the values back.
    o = GameOptions{};
    FloatingTextList::instance().enabled = true;
    hero.townWalkIncrease = 0;
    ASSERT_TRUE(writer.loadCharacter(hero, true));
    EXPECT_EQ(labels(), switched);
    EXPECT_EQ(switched[4], "TOWN WALK INCREASE: 60%");
    Log::close();
}

}  // namespace
