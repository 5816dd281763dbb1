// The active-effects panel: its two rows filled from the hero's effects, at most twelve shown
// or hovered per row, tooltips, right-click cancelling and the icons following the right edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/CharacterStats.h"
#include "hero/TimedEffects.h"
#include "panels/ActiveEffectsPanel.h"
#include "panels/GamePanels.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

using paneltest::Panels;

// Sets the remaining time alone; the record's other fields keep their defaults, so a test that
// needs another stack count changes it afterwards.
TimedEffectRecord lasting(std::int32_t ms) {
    TimedEffectRecord record;
    record.remaining = ms;
    return record;
}

// Button 0 stands for a plain move; presses pass their button explicitly.
MouseEvent at(std::int32_t x, std::int32_t y, std::int32_t button = 0) {
    MouseEvent event;
    event.button = button;
    event.x = x;
    event.y = y;
    return event;
}

class ActiveEffectsPanelTest : public ::testing::Test {
  protected:
    ActiveEffectsPanelTest() { panel.setPosition(kMargin, 60); }

    // The screen centre of slot k of a row.
    MouseEvent overSlot(bool lower, int k, std::int32_t button = 0) const {
        // slotRect is static and knows nothing of the canvas, so twice the margin is added to
        // reach the right edge: slot 0 has x 600, and 160 + 600 + 18 = 778 lies within the icon
        // drawn at 760. The panel's y of 60 is not added, because the rows hang from the top of
        // the screen.
        const Rect slot = ActiveEffectsPanel::slotRect(lower, k);
        return at(2 * kMargin + slot.x + 18, slot.y + 18, button);
    }

    static constexpr std::int32_t kMargin = 80;  // a canvas 800 wide
    // The order of these three members matters: effects takes the address of stats and panel the
    // address of effects, so each must be built after the one it points to and destroyed before
    // it.
    CharacterStats stats;
    TimedEffects effects{nullptr, &stats};
    ActiveEffectsPanel panel{&effects};
};

TEST_F(ActiveEffectsPanelTest, RowsSplitByColumnInIdOrder) {
    // Set out of id order on purpose: insertion order would put 28 before 6 in the upper row.
    effects.set(28, lasting(5000));
    effects.set(22, lasting(9000));  // a curse: lower row
    effects.set(6, lasting(24000));
    panel.update(16);
    ASSERT_EQ(panel.upperRow().size(), 2u);
    EXPECT_EQ(panel.upperRow()[0].effectId, 6);
    EXPECT_EQ(panel.upperRow()[1].effectId, 28);
    ASSERT_EQ(panel.lowerRow().size(), 1u);
    EXPECT_EQ(panel.lowerRow()[0].effectId, 22);

    // The rows are read after another update, which is what fills them from the hero's effects.
    effects.remove(6);
    panel.update(16);
    EXPECT_EQ(panel.upperRow().size(), 1u);
}

TEST_F(ActiveEffectsPanelTest, IconsHangFromTheRightEdgeAndOnlyTwelveARow) {
    // Thirteen upper effects, one more than a row shows. Id 27 takes index 0, so id 30, the one
    // with no time left, is found at index 3.
    for (std::int32_t id = 27; id <= 39; ++id) effects.set(id, lasting(id == 30 ? 0 : 1000));
    effects.set(21, TimedEffectRecord{kEffectUntilLevelEntry});
    panel.update(16);
    // The row itself keeps all thirteen; the limit of twelve applies when icons are drawn or
    // hovered.
    ASSERT_EQ(panel.upperRow().size(), 13u);

    const std::vector<EffectIconDrawing> icons = panel.drawings();
    ASSERT_EQ(icons.size(), 13u);  // twelve of the upper row, one of the lower
    EXPECT_EQ(icons[0].slot.x, 800 - 40);
    EXPECT_EQ(icons[0].slot.y, 13);
    EXPECT_EQ(icons[0].frameKind, 1);
    // Icons run leftwards from the right edge, 40 pixels apart, so the twelfth stands at 760 - 440
    // = 320.
    EXPECT_EQ(icons[11].slot.x, 800 - 40 - 11 * 40);
    EXPECT_EQ(icons[3].remainingMs, 0);  // effect 30: no time box
    EXPECT_EQ(icons[12].slot.y, 63);
    EXPECT_EQ(icons[12].frameKind, 5);
    EXPECT_EQ(icons[0].timeBoxX, icons[0].slot.x - 1);
    EXPECT_EQ(icons[0].timeBoxY, 13 + 38);

    // A wider canvas moves the rows with its right edge.
    panel.setPosition(192, 60);
    // The canvas is 640 plus both margins: 640 + 2 * 192 = 1024. The icons move without another
    // update, since only the position changed.
    EXPECT_EQ(panel.drawings()[0].slot.x, 1024 - 40);
}

TEST_F(ActiveEffectsPanelTest, ThirteenthSlotIsNeitherDrawnNorHovered) {
    for (std::int32_t id = 27; id <= 39; ++id) effects.set(id, lasting(1000));
    panel.update(16);
    const Rect beyond = ActiveEffectsPanel::slotRect(false, 11);
    // One step of 40 left of the last slot shown, where a thirteenth icon would be; y 30 is inside
    // the upper row, so only the limit can turn the hover down.
    EXPECT_FALSE(panel.onMouseMove(at(2 * kMargin + beyond.x - 40 + 18, 30)));
    EXPECT_EQ(panel.hoveredUpper(), -1);
}

TEST_F(ActiveEffectsPanelTest, HoverShowsTheLinesAndTheCancelHint) {
    effects.set(6, lasting(24000));
    effects.set(25, lasting(9000));
    panel.update(16);

    // The tooltip is shared by the whole process, so it is emptied before the hover and again
    // after the checks.
    Tooltip::global().clear();
    ASSERT_TRUE(panel.onMouseMove(overSlot(false, 0)));
    EXPECT_EQ(panel.hoveredUpper(), 0);
    EXPECT_EQ(panel.tooltipLines(),
              (std::vector<std::string>{"SHIELD WALL", "TEMPORARILY IMPROVED DEFENSE",
                                        "AND SHIELD USING CAPABILITIES", "RIGHT CLICK TO CANCEL"}));
    // The anchor is the icon's left edge, 10 pixels below its top.
    EXPECT_EQ(panel.tooltipAnchor().x, 800 - 40);
    EXPECT_EQ(panel.tooltipAnchor().y, 13 + 10);
    // The interface's one tooltip shows them.
    const Tooltip& tooltip = Tooltip::global();
    ASSERT_EQ(tooltip.lineCount(), 4u);
    EXPECT_EQ(tooltip.line(0), "SHIELD WALL");
    EXPECT_EQ(tooltip.line(3), "RIGHT CLICK TO CANCEL");
    EXPECT_EQ(tooltip.anchor().y, 13 + 10);
    Tooltip::global().clear();

    ASSERT_TRUE(panel.onMouseMove(overSlot(true, 0)));
    EXPECT_EQ(panel.hoveredUpper(), -1);
    EXPECT_EQ(panel.hoveredLower(), 0);
    // No cancel hint here: lower-row effects cannot be ended by a right click.
    EXPECT_EQ(panel.tooltipLines(),
              (std::vector<std::string>{"FIERY CURSE", "REDUCED FIRE RESISTANCE"}));

    // Only one upper effect is active, so slot 1 is empty. Leaving the icons also drops the
    // earlier hover and its lines.
    EXPECT_FALSE(panel.onMouseMove(overSlot(false, 1)));  // an empty slot
    EXPECT_EQ(panel.hoveredLower(), -1);
    EXPECT_TRUE(panel.tooltipLines().empty());
}

TEST_F(ActiveEffectsPanelTest, RightClickEndsOnlyCancellableUpperEffects) {
    effects.set(6, lasting(24000));
    TimedEffectRecord rage = lasting(12000);
    rage.stackCount = 0;
    effects.set(TimedEffects::kRage, rage);
    effects.set(25, lasting(9000));
    panel.update(16);
    // Makes sure rage sorts before effect 6, since the presses below address the effects by slot.
    ASSERT_EQ(panel.upperRow()[0].effectId, TimedEffects::kRage);

    // The result says whether the press was taken, not whether an effect ended: rage takes the
    // click and stays active.
    EXPECT_TRUE(panel.onMouseDown(overSlot(false, 0, kRightButton)));
    EXPECT_TRUE(effects.isActive(TimedEffects::kRage));  // taken, nothing changed

    EXPECT_FALSE(panel.onMouseDown(overSlot(false, 1, 1)));  // the left button
    EXPECT_TRUE(effects.isActive(6));
    EXPECT_TRUE(panel.onMouseDown(overSlot(false, 1, kRightButton)));
    EXPECT_FALSE(effects.isActive(6));

    // A press on the lower row is not taken at all, unlike the one on rage.
    EXPECT_FALSE(panel.onMouseDown(overSlot(true, 0, kRightButton)));
    EXPECT_TRUE(effects.isActive(25));
    EXPECT_FALSE(panel.onMouseDown(overSlot(false, 5, kRightButton)));
}

TEST(ActiveEffectsPanelWiring, TheHeroBoundPanelSeventeenShowsTheHerosEffects) {
    CharacterStats stats;
    TimedEffects heroEffects(nullptr, &stats);
    // The pointer set here is shared and refers to a local object, which is why the test puts it
    // back to null.
    TimedEffects::setHeroEffects(&heroEffects);
    heroEffects.set(6, lasting(1000));

    Panels panels;
    panels.setPanelMaker(makeGamePanel);
    panels.rebuildHeroPanels();
    auto* panel = dynamic_cast<ActiveEffectsPanel*>(panels.panel(kActiveEffectsPanel));
    ASSERT_NE(panel, nullptr);
    panel->update(16);
    EXPECT_EQ(panel->upperRow().size(), 1u);
    TimedEffects::setHeroEffects(nullptr);

    // A panel without effects must cope with null: it updates, draws no icon and takes no press.
    ActiveEffectsPanel withoutHero(nullptr);
    withoutHero.update(16);
    EXPECT_TRUE(withoutHero.drawings().empty());
    EXPECT_FALSE(withoutHero.onMouseDown(at(600, 20, kRightButton)));
}

}  // namespace
