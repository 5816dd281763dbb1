// The ability popup: its grid for either slot, the runs of skills, spells and scrolls with the
// gaps between them, the frames of what cannot be used now, choosing an entry, binding hotkeys
// and the tooltips, with the game's own ability tables.
#include <gtest/gtest.h>

#include "app/wiring/GameAbilityTables.h"
#include "audio/SoundSet.h"
#include "combat/ActionManager.h"
#include "combat/PlayerCaster.h"
#include "common/KeyCodes.h"
#include "hero/AbilityIds.h"
#include "hero/CharacterStats.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/QuickSlots.h"
#include "panels/AbilityPopupPanel.h"
#include "panels/GamePanels.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

using S = CharacterStats;
using paneltest::Panels;

// Tests give the process's one hero levels and counts, open the popup for side 0 or 1, look up an
// entry's index in its list and hover the cell of the same number. Presses and keys then act on
// the hovered entry, so the move has to come first. Since hero, cooldowns, sound and ability
// tables are shared by the whole process, the fixture prepares them before each test and clears
// the cooldowns, unmutes the sound and removes the tables afterwards.
MouseEvent inside(const Rect& r) {
    MouseEvent event;
    event.button = kLeftButton;
    event.x = r.x + 3;
    event.y = r.y + 3;
    return event;
}

class AbilityPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AbilityTables::install(&tables);
        SoundSet::globalInstance().setMuted(true);
        // A new sorceror, out of the town: the process's one hero as another test left him
        // (in the town, where most spells cannot be cast) would frame them all as unusable.
        hero().setUp("ELLA", {3, 0});
        hero().stats.initForClass(2, "ELLA");
        slots.bind(&hero().stats);
        ActionManager::instance().clearCooldowns();
    }
    void TearDown() override {
        ActionManager::instance().clearCooldowns();
        SoundSet::globalInstance().setMuted(false);
        // The installed tables are a member of the fixture, so they must be taken out before it is
        // destroyed or the global pointer would dangle.
        AbilityTables::install(nullptr);
    }
    static Player& hero() { return Player::instance(); }
    static S& stats() { return hero().stats; }

    // The side is passed as an argument list of one number. A failed assertion here leaves only
    // this helper, not the test that called it.
    void open(std::int32_t side) {
        popup.onOpen();
        ASSERT_TRUE(popup.activate(&side, 1));
    }
    void hover(std::int32_t cell) { popup.onMouseMove(inside(popup.cellRect(cell))); }

    GameAbilityTables tables;
    QuickSlots slots;
    // Declared after slots because members are built in that order and the popup is handed a
    // reference to them.
    AbilityPopupPanel popup{hero(), slots};
};

TEST_F(AbilityPopupTest, TheGridFillsTheBottomRowFromTheSlotsOwnSide) {
    open(0);
    EXPECT_EQ(popup.side(), 0);
    const Rect first = popup.cellRect(0);
    EXPECT_EQ((std::array<int, 4>{first.x, first.y, first.width, first.height}),
              (std::array<int, 4>{10, 344, 56, 56}));
    // Cells are 56 apart and eleven make a row: cell 10 is at 10 + 10 * 56 = 570, and cell 11
    // starts the next row. Cell 76 is the last of the seventh row, at y 344 - 6 * 56 = 8.
    EXPECT_EQ(popup.cellRect(10).x, 570);
    EXPECT_EQ(popup.cellRect(11).x, 10);
    EXPECT_EQ(popup.cellRect(11).y, 288) << "the next row up";
    EXPECT_EQ(popup.cellRect(76).y, 8);
    open(1);
    EXPECT_EQ(popup.cellRect(0).x, 570);
    EXPECT_EQ(popup.cellRect(0).y, 344);
    EXPECT_EQ(popup.cellRect(10).x, 10);
    const std::int32_t none = 0;
    EXPECT_FALSE(popup.activate(&none, 0)) << "no side given";
}

TEST_F(AbilityPopupTest, SkillsSpellsAndScrollsFormThreeRunsWithAGapAfterEach) {
    stats().skills[skillid::kElementalDrain].level = 1;
    stats().spells[spellid::kFireBolt].level = 1;
    stats().spells[spellid::kHealing].level = 2;
    stats().scrolls[spellid::kFireBolt].count = 3;
    open(1);
    const auto& entries = popup.entries();
    std::vector<std::pair<std::int32_t, std::int32_t>> shown;  // type, id; gaps as (4, 0)
    // A gap's id is replaced by 0, so the comparison does not depend on what id the gap entry
    // carries.
    for (const HeroAbility* e : entries) shown.push_back({e->type, popup.isGap(e) ? 0 : e->id});
    std::vector<std::pair<std::int32_t, std::int32_t>> expected;
    // The class may bring skills of its own, so the expected run is read from the hero's levels,
    // in id order, instead of being written out.
    for (std::int32_t s = 0; s < S::kSkillCount; ++s) {
        if (stats().skills[std::size_t(s)].level > 0) expected.push_back({HeroAbility::kSkill, s});
    }
    expected.push_back({4, 0});
    expected.push_back({HeroAbility::kSpell, spellid::kFireBolt});
    expected.push_back({HeroAbility::kSpell, spellid::kHealing});
    expected.push_back({4, 0});
    expected.push_back({HeroAbility::kScroll, spellid::kFireBolt});
    expected.push_back({4, 0});
    EXPECT_EQ(shown, expected);

    // The left slot leaves out what its rows keep off it: healing among them.
    open(0);
    bool healing = false;
    for (const HeroAbility* e : popup.entries()) {
        healing = healing || (e->type == HeroAbility::kSpell && e->id == spellid::kHealing);
    }
    EXPECT_FALSE(healing);
}

TEST_F(AbilityPopupTest, AClickSetsTheSlotResetsItOnAGapAndAlwaysCloses) {
    stats().spells[spellid::kFireBolt].level = 1;
    QuickSlots& gameSlots = PlayerController::instance().quickSlots;
    // The popup made by the panel manager works on the controller's slots, not the fixture's, so
    // these need binding to the hero too.
    gameSlots.bind(&stats());
    Panels panels;
    panels.setPanelMaker(makeGamePanel);
    auto* game = static_cast<AbilityPopupPanel*>(panels.panel(kAbilityPopupPanel));
    ASSERT_NE(game, nullptr);
    const std::int32_t secondary = 1;
    // Toggling opens the popup only while it is closed, so the later toggles in this test rely on
    // each press having closed it.
    panels.togglePanel(kAbilityPopupPanel, &secondary, 1);
    const auto& entries = game->entries();
    // The search has no end check: it relies on the spell level set above putting a spell in the
    // list.
    std::size_t spell = 0;
    while (entries[spell]->type != HeroAbility::kSpell) ++spell;
    game->onMouseMove(inside(game->cellRect(std::int32_t(spell))));
    // The press carries no position, so what is chosen comes from the hover before it.
    EXPECT_TRUE(game->onMouseDown({}));
    std::int32_t centre = -1;
    EXPECT_FALSE(panels.centrePanelId(centre)) << "closed";
    EXPECT_EQ(gameSlots.active[QuickSlots::kSecondary]->type, HeroAbility::kSpell);
    EXPECT_EQ(gameSlots.active[QuickSlots::kSecondary]->id, spellid::kFireBolt);

    // A gap puts the slot back on the plain attack.
    panels.togglePanel(kAbilityPopupPanel, &secondary, 1);
    // The gap that ends the skills sits directly before the first spell, hence one cell back.
    game->onMouseMove(inside(game->cellRect(std::int32_t(spell) - 1)));
    ASSERT_TRUE(game->isGap(game->entries()[spell - 1]));
    game->onMouseDown({});
    EXPECT_EQ(gameSlots.active[QuickSlots::kSecondary], gameSlots.defaultAttack());

    // Beyond the last entry: only closed.
    panels.togglePanel(kAbilityPopupPanel, &secondary, 1);
    game->onMouseMove(inside(game->cellRect(70)));
    EXPECT_TRUE(game->onMouseDown({}));
    EXPECT_FALSE(panels.centrePanelId(centre));
    EXPECT_EQ(gameSlots.active[QuickSlots::kSecondary], gameSlots.defaultAttack());
}

TEST_F(AbilityPopupTest, ARunOutScrollIsNotPutIntoTheSlot) {
    stats().scrolls[spellid::kFireBolt].count = 1;
    open(1);
    std::size_t scroll = 0;
    while (popup.entries()[scroll]->type != HeroAbility::kScroll) ++scroll;
    // Emptied only after opening, while the scroll is already listed; with no scrolls beforehand
    // the search above would find no entry.
    stats().scrolls[spellid::kFireBolt].count = 0;
    HeroAbility* before = slots.active[QuickSlots::kSecondary];
    hover(std::int32_t(scroll));
    popup.onMouseDown({});
    EXPECT_EQ(slots.active[QuickSlots::kSecondary], before);
}

TEST_F(AbilityPopupTest, FunctionKeysBindTheHoveredEntryToThisSideAlone) {
    stats().spells[spellid::kFireBolt].level = 1;
    open(1);
    std::size_t spell = 0;
    while (popup.entries()[spell]->type != HeroAbility::kSpell) ++spell;
    HeroAbility* bolt = popup.entries()[spell];
    // Hotkeys count from 1 and their array from 0, so hotkey 5 is held in hotkeys[4], and F3 below
    // must move the entry to hotkeys[2].
    bolt->hotkey = 5;
    bolt->side = 0;  // bound from the other slot's popup
    slots.bindHotkey(bolt);
    hover(std::int32_t(spell));
    KeyEvent f3;
    f3.key = keycode::F1 + 2;
    EXPECT_TRUE(popup.onKeyDown(f3));
    EXPECT_EQ(bolt->hotkey, 3);
    EXPECT_EQ(bolt->side, 1);
    EXPECT_EQ(slots.hotkeys[2], bolt);
    EXPECT_EQ(slots.hotkeys[4], nullptr) << "no other hotkey keeps the entry";
    KeyEvent f9;
    f9.key = keycode::F1 + 8;
    // F9 is not taken as a binding key, even with a spell hovered.
    EXPECT_FALSE(popup.onKeyDown(f9));
    hover(std::int32_t(spell) - 1);  // the gap
    // F3 bound the spell a moment ago, so the refusal here comes from the gap.
    EXPECT_FALSE(popup.onKeyDown(f3));
}

TEST_F(AbilityPopupTest, EntriesThatCannotBeUsedNowAreFramedAsSuchButStayChoosable) {
    stats().spells[spellid::kFireBolt].level = 1;
    stats().skills[skillid::kManaShield].level = 1;
    // Ample mana and life, so that cost cannot be the reason for an unusable frame until the test
    // takes the mana away.
    stats().mana = 1000;
    stats().life = 1000;
    open(1);
    HeroAbility& bolt = stats().spells[spellid::kFireBolt];
    HeroAbility& shield = stats().skills[skillid::kManaShield];
    EXPECT_EQ(popup.frameKind(bolt), HeroAbility::kSpell);
    EXPECT_EQ(popup.frameKind(shield), HeroAbility::kSkill);
    // The frame is worked out on each call from the hero's present mana, so no reopening is
    // needed.
    stats().mana = 0;
    EXPECT_EQ(popup.frameKind(bolt), AbilityPopupPanel::kUnusableFrame) << "too costly";
    stats().mana = 1000;
    HeroAbility& wall = stats().skills[skillid::kShieldWall];
    // Checked before the cooldown starts, with mana restored, so that the cooldown alone explains
    // the change of frame.
    EXPECT_EQ(popup.frameKind(wall), HeroAbility::kSkill);
    ASSERT_TRUE(
        ActionManager::instance().startSkillCooldown(skillid::kShieldWall, PlayerCaster(stats())));
    EXPECT_EQ(popup.frameKind(wall), AbilityPopupPanel::kUnusableFrame) << "cooling down";
}

TEST_F(AbilityPopupTest, TheTooltipNamesTheEntryItsLevelOrCountAndItsHotkey) {
    stats().spells[spellid::kFireBolt].level = 3;
    stats().scrolls[spellid::kHealing].count = 2;
    open(1);
    const auto& entries = popup.entries();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (popup.isGap(entries[k])) continue;
        // Cleared before each hover, so lines left by the previous entry cannot satisfy the
        // checks.
        Tooltip::global().clear();
        // Only scrolls get a hotkey, which adds their third line; with 0 a spell shows just its
        // name and level.
        entries[k]->hotkey = entries[k]->type == HeroAbility::kScroll ? 4 : 0;
        hover(std::int32_t(k));
        const Tooltip& tip = Tooltip::global();
        if (entries[k]->type == HeroAbility::kSpell) {
            ASSERT_EQ(tip.lineCount(), 2u);
            EXPECT_EQ(tip.line(0), "FIRE BOLT SPELL");
            EXPECT_EQ(tip.line(1), "SPELL LEVEL 3");
        } else if (entries[k]->type == HeroAbility::kScroll) {
            ASSERT_EQ(tip.lineCount(), 3u);
            EXPECT_EQ(tip.line(0), "SCROLL OF HEALING");
            EXPECT_EQ(tip.line(1), "2 SCROLLS");
            EXPECT_EQ(tip.line(2), "SPELL HOT KEY #F4");
            EXPECT_EQ(tip.anchor().x, popup.cellRect(std::int32_t(k)).x);
        } else if (entries[k]->type == HeroAbility::kSkill) {
            ASSERT_EQ(tip.lineCount(), 1u);
            EXPECT_NE(tip.line(0).find(" SKILL"), std::string::npos);
        }
        // The entries belong to the shared hero and outlive this test, so the hotkey is taken off
        // again.
        entries[k]->hotkey = 0;
    }
}

}  // namespace
