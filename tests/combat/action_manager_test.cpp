// The action manager: refusals before any handler runs, the target on the caster's own cell,
// the cooldown timers and their survival across levels, and the angle between two cells.
#include <gtest/gtest.h>

#include <memory>

#include "FakeCaster.h"
#include "combat/AbilityHandlers.h"
#include "combat/ActionManager.h"
#include "common/Geometry.h"
#include "hero/AbilityIds.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

// Pays the cost and answers as told, as a handler that acts or refuses would.
struct HandlerSpy : AbilityHandlers {
    // When false the spy refuses and takes no payment, so a charge can come only from a handler
    // that acted.
    bool acts = true;
    int calls = 0;
    // -1 until the first call; no spell or skill accepted in these tests has that id.
    std::int32_t lastId = -1;
    TilePoint lastTarget{};
    bool castSpell(Caster& caster, TilePoint, TilePoint target, std::int32_t id,
                   double cost) override {
        return handle(caster, target, id, cost);
    }
    bool useSkill(Caster& caster, TilePoint, TilePoint target, std::int32_t id,
                  double cost) override {
        return handle(caster, target, id, cost);
    }
    // Spells and skills share this path. The call and its target are noted before the answer, so a
    // refusal by the handler leaves calls at 1 with nothing spent, while a refusal by the manager
    // leaves calls at 0.
    bool handle(Caster& caster, TilePoint target, std::int32_t id, double cost) {
        ++calls;
        lastId = id;
        lastTarget = target;
        if (acts) caster.spendMana(cost);
        return acts;
    }
};

// The tests ask the grid only for its bounds and its identity, so a square of bare tiles is enough
// and the three pointers stay null.
std::unique_ptr<Level> levelOfTiles(std::uint16_t tiles) {
    return std::make_unique<Level>(
        std::make_unique<TileGrid>(nullptr, nullptr, nullptr, tiles, tiles));
}

// Each test gets its own manager rather than the shared instance, so timers, handlers and level
// cannot carry over from one test to the next.
class ActionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager.setHandlers(&handlers);
        manager.attachLevel(*level);
    }

    std::unique_ptr<Level> level = levelOfTiles(4);
    ActionManager manager;
    HandlerSpy handlers;
    FakeCaster hero;
    // Two different cells inside the smallest level, so a cast between them is refused neither for
    // its bounds nor for aiming at the caster's own cell.
    const TilePoint here{3, 3};
    const TilePoint there{5, 2};
};

TEST_F(ActionManagerTest, WithoutALevelNothingIsCastOrPaid) {
    manager.detachLevel();
    EXPECT_FALSE(manager.castSpell(hero, here, there, spellid::kFireBolt, 5));
    EXPECT_FALSE(manager.useSkill(hero, here, there, skillid::kRage, 5));
    EXPECT_EQ(handlers.calls, 0);
    EXPECT_EQ(hero.manaSpent, 0);

    // Attaching the level again is enough to make the same manager work. The target arrives
    // unchanged because it is not the caster's own cell.
    manager.attachLevel(*level);
    EXPECT_TRUE(manager.castSpell(hero, here, there, spellid::kFireBolt, 5));
    EXPECT_EQ(hero.manaSpent, 5);
    EXPECT_EQ(handlers.lastTarget, there);
}

TEST_F(ActionManagerTest, HandlerRefusalIsTheAnswer) {
    handlers.acts = false;
    EXPECT_FALSE(manager.castSpell(hero, here, there, spellid::kTeleport, 20));
    EXPECT_EQ(handlers.calls, 1);
    EXPECT_EQ(hero.manaSpent, 0);
}

TEST_F(ActionManagerTest, OwnCellTargetBecomesTheFacedNeighbourOrIsRefusedOutside) {
    // From the corner some facings lead off the grid and others stay on it, so both outcomes are
    // met in one loop.
    const TilePoint corner{0, 0};
    for (std::int32_t facing = 0; facing < 8; ++facing) {
        hero.facing = facing;
        // Reset for each facing, so the count below is 1 or 0 for this cast alone.
        handlers.calls = 0;
        const TilePoint faced = stepPoint(corner, facing);
        const bool inside = level->grid().contains(faced);
        EXPECT_EQ(manager.castSpell(hero, corner, corner, spellid::kFireBolt, 0), inside) << facing;
        EXPECT_EQ(handlers.calls, inside ? 1 : 0) << facing;
        // After a refusal lastTarget still holds the cell of an earlier facing, so it is compared
        // only when the handler ran.
        if (inside) {
            EXPECT_EQ(handlers.lastTarget, faced) << facing;
        }
    }
}

TEST_F(ActionManagerTest, CellsOutsideTheGridAreRefused) {
    const std::uint16_t width = level->grid().widthCells();
    const std::uint16_t height = level->grid().heightCells();
    // Cells count from 0, so width and height are the first values past the edge. Origin and
    // target are each tried outside, and 0xFFFF is what -1 becomes in 16 bits.
    EXPECT_FALSE(manager.castSpell(hero, {width, 0}, there, spellid::kFireBolt, 0));
    EXPECT_FALSE(manager.castSpell(hero, here, {0, height}, spellid::kFireBolt, 0));
    EXPECT_FALSE(manager.useSkill(hero, here, {0xFFFF, 1}, skillid::kRage, 0));
    EXPECT_EQ(handlers.calls, 0);
}

TEST_F(ActionManagerTest, EmptyAndOutOfRangeIdsAreRefused) {
    // The spy would accept any id, so these refusals are the manager's own. The list holds gaps
    // such as 21, whose neighbours 20 and 22 are accepted below, and the ends of the range: 44
    // passes, 45 and -1 do not.
    for (std::int32_t spell : {21, 32, 36, 38, 45, 63, -1}) {
        EXPECT_FALSE(manager.castSpell(hero, here, there, spell, 0)) << spell;
    }
    for (std::int32_t skill : {1, 4, 6, 8, 9, 16, 17, 19, 30, 31, 33, -1}) {
        EXPECT_FALSE(manager.useSkill(hero, here, there, skill, 0)) << skill;
    }
    EXPECT_EQ(handlers.calls, 0);
    for (std::int32_t spell : {0, 20, 22, 44}) {
        EXPECT_TRUE(manager.castSpell(hero, here, there, spell, 0)) << spell;
    }
    // Skill 18 is the highest accepted; 19 is refused above.
    for (std::int32_t skill : {0, 2, 3, 5, 7, 10, 11, 12, 13, 14, 15, 18}) {
        EXPECT_TRUE(manager.useSkill(hero, here, there, skill, 0)) << skill;
    }
}

// Payment is the handler's work, so with no handler the mana stays untouched.
TEST_F(ActionManagerTest, WithoutHandlersEverythingIsRefused) {
    manager.setHandlers(nullptr);
    EXPECT_FALSE(manager.castSpell(hero, here, there, spellid::kFireBolt, 3));
    EXPECT_EQ(hero.manaSpent, 0);
}

// A timer is ready at zero or below and is not clamped. Here 6000 - 5700 leaves 300, too early to
// restart, and 300 - 500 leaves -200, which is ready; from then on ticks change nothing.
TEST_F(ActionManagerTest, TimersRunDownPastZeroAndRestartOnlyWhenReady) {
    hero.levelValue = 35;  // mortal strike: 6000 ms
    ASSERT_TRUE(manager.startSkillCooldown(skillid::kMortalStrike, hero));
    EXPECT_EQ(manager.skillTimer(skillid::kMortalStrike), 6000);
    EXPECT_FALSE(manager.skillReady(skillid::kMortalStrike));

    manager.tickCooldowns(5700);
    // A refused start must leave the running time alone, or pressing the skill early would prolong
    // the wait.
    EXPECT_FALSE(manager.startSkillCooldown(skillid::kMortalStrike, hero));
    EXPECT_EQ(manager.skillTimer(skillid::kMortalStrike), 300);
    manager.tickCooldowns(500);
    EXPECT_EQ(manager.skillTimer(skillid::kMortalStrike), -200);
    EXPECT_TRUE(manager.skillReady(skillid::kMortalStrike));
    manager.tickCooldowns(500);  // a stopped timer stays where it stopped
    EXPECT_EQ(manager.skillTimer(skillid::kMortalStrike), -200);
    EXPECT_TRUE(manager.startSkillCooldown(skillid::kMortalStrike, hero));

    hero.spellLevelValue = 1;
    EXPECT_TRUE(manager.startSpellCooldown(spellid::kGolem, hero));
    EXPECT_EQ(manager.spellTimer(spellid::kGolem), 12000);
    EXPECT_FALSE(manager.startSpellCooldown(spellid::kGolem, hero));
    // An id outside the table cannot start a timer and reads as 0 instead of reaching past the
    // end.
    EXPECT_FALSE(manager.startSpellCooldown(64, hero));
    EXPECT_EQ(manager.spellTimer(64), 0);

    manager.clearCooldowns();
    EXPECT_TRUE(manager.spellReady(spellid::kGolem));
    EXPECT_TRUE(manager.skillReady(skillid::kMortalStrike));
}

// The timers belong to the manager and not to the level, so leaving a level does not shorten a
// long wait such as the 120000 here, while grid() follows the new level.
TEST_F(ActionManagerTest, CooldownsOutliveAChangeOfLevel) {
    hero.spellLevelValue = 1;
    manager.startSpellCooldown(spellid::kWarp, hero);
    manager.detachLevel();
    std::unique_ptr<Level> next = levelOfTiles(6);
    manager.attachLevel(*next);
    EXPECT_EQ(manager.spellTimer(spellid::kWarp), 120000);
    EXPECT_EQ(manager.grid(), &next->grid());
}

// Angles run counter-clockwise from the right of the screen, in whole degrees. One step in y moves
// twice as far right as down, so {5, 6} lies atan(1/2) = 26.57 degrees below the horizontal: 360 -
// 26.57 = 333.43, cut to 333.
TEST(ActionManagerAngles, FromCellCentreToCellCentre) {
    const TilePoint from{5, 5};
    EXPECT_EQ(ActionManager::angleBetweenCells({4, 4}, from), 90);   // straight up the screen
    EXPECT_EQ(ActionManager::angleBetweenCells({6, 6}, from), 270);  // straight down
    EXPECT_EQ(ActionManager::angleBetweenCells({5, 6}, from), 333);  // right and down
    EXPECT_EQ(ActionManager::angleBetweenCells({6, 4}, from), 180);  // left
}

}  // namespace
