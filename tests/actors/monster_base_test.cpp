// The monster base: frame timing of its modes, the way from standing through walking and
// striking to its hit reaction and death, the choice of its target, its walk along a path and
// its step on the screen.
#include <gtest/gtest.h>

#include "actors/MonsterFixture.h"
#include "actors/MonsterStats.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "render/FloatingTexts.h"
#include "world/CellPosition.h"
#include "world/HitRecord.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"

namespace {

using testsupport::MonsterFixture;

// Counts the frames at which a mode fires its events.
class CountingMonster : public Monster {
  public:
    using Monster::Monster;
    // Replaces the base's handling and just notes the frame, so no blow is struck while the timing
    // is measured.
    void onActionFrame() override { actionAt.push_back(frame); }
    void onCueFrame() override { cueAt.push_back(frame); }
    void onAnimationEnd() override {
        ++ends;
        // The base still has to run, so that the animation ends as it would for a plain monster.
        Monster::onAnimationEnd();
    }
    std::vector<std::int32_t> actionAt, cueAt;
    int ends = 0;
};

// Type 0 is drawn with graphics kind 23: attack 13 frames, death 17, hit 6, stand 12, special
// 16, walk 8, every frame 50 ms.
TEST(MonsterAnimationTest, EachModeTimesItsFramesAndFiresItsEvents) {
    // endFrame is one past the last frame in the direction of play: 13 for 13 frames forward, -1
    // for a run backward from 15.
    struct Case {
        std::int32_t mode, flags, frames, startFrame, endFrame, actionFrame, cueFrame;
        bool fires;
    };
    // The action falls at half the frame count and the cue at a quarter, both cut to whole frames:
    // 13 gives 6 and 3, 6 gives 3 and 1, 17 gives 8 and 4.
    const Case cases[] = {
        {Monster::kAttackMode, Monster::kForward, 13, 0, 13, 6, 3, true},
        {Monster::kDeathMode, Monster::kForward, 17, 0, 17, 8, 4, true},
        {Monster::kHitMode, Monster::kForward, 6, 0, 6, 3, 1, true},
        {Monster::kSpecialMode, Monster::kBackward, 16, 15, -1, 8, 4, true},
        // Standing and walking fire nothing and loop.
        {Monster::kStandMode, Monster::kForward | Monster::kLoop, 12, 0, 12, 6, 3, false},
        {Monster::kWalkMode, Monster::kForward | Monster::kLoop, 8, 0, 8, 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CountingMonster m(0, {3, 3});
        m.setMode(c.mode, c.flags);
        EXPECT_EQ(m.frameTime, 50);
        EXPECT_EQ(m.frame, c.startFrame);
        EXPECT_EQ(m.endFrame, c.endFrame);
        EXPECT_EQ(m.actionFrame, c.actionFrame);
        EXPECT_EQ(m.cueFrame, c.cueFrame);
        // 49 ms stay on the first frame; the whole run ends the animation once.
        m.advanceAnimation(49);
        EXPECT_EQ(m.frame, c.startFrame);
        // Together with the 49 ms before, this is exactly 50 ms for every frame: for 13 frames, 49
        // + 601 = 650. A single long advance must still pass through the frames between and fire
        // each event once.
        m.advanceAnimation(1 + 50 * (c.frames - 1));
        EXPECT_EQ(m.ends, 1);
        EXPECT_EQ(m.actionAt.size(), c.fires ? 1u : 0u);
        EXPECT_EQ(m.cueAt.size(), c.fires ? 1u : 0u);
    }
}

TEST(MonsterAnimationTest, HasteShortensEveryFrameButTheDeaths) {
    // Haste leaves 70, 60, 50 and 40 percent of the 50 ms, by rising difficulty.
    const std::int32_t expected[4] = {35, 30, 25, 20};
    for (int d = 0; d < 4; ++d) {
        // The frame time is worked out in setMode(), so both the difficulty and the ability have
        // to be set before it.
        CurrentDifficulty = d;
        Monster m(0, {3, 3});
        m.abilities = actors::ability::Haste;
        m.setMode(Monster::kAttackMode, Monster::kForward);
        EXPECT_EQ(m.frameTime, expected[d]) << d;
        m.setMode(Monster::kDeathMode, Monster::kForward);
        EXPECT_EQ(m.frameTime, 50) << d;
    }
    // This is a global, so it goes back to 0 for the tests that follow.
    CurrentDifficulty = 0;
}

TEST(MonsterAnimationTest, ChillSlowsTheFramesAndAFrozenOneStandsStill) {
    Monster m(0, {3, 3});
    m.setMode(Monster::kAttackMode, Monster::kForward);
    m.speedFactor = 0.5;
    // At half speed 100 ms count as 50, just enough for one frame.
    m.advanceAnimation(100);
    EXPECT_EQ(m.frame, 1);
    m.speedFactor = 0.0;
    // At a factor of 0 no time passes for the animation, however long the frame.
    m.advanceAnimation(1000);
    EXPECT_EQ(m.frame, 1);
}

class MonsterLifeTest : public MonsterFixture {};

TEST_F(MonsterLifeTest, PlacementMakesItAnActiveStandingTargetOnItsCell) {
    Monster* m = place(0, {10, 14});
    EXPECT_EQ(m->flags & (Monster::kActive | Monster::kPlaced | Monster::kSettled),
              Monster::kActive | Monster::kPlaced | Monster::kSettled);
    EXPECT_EQ(m->mode, Monster::kStandMode);
    // The first wait is one round of the standing animation: 12 frames of 50 ms, 600 ms.
    EXPECT_EQ(m->actionTimer, 12 * 50);
    EXPECT_EQ(m->pixelX, cellCentreX({10, 14}));
    EXPECT_EQ(m->pixelY, cellCentreY({10, 14}));
    EXPECT_FALSE(level->grid().isCellFree(10, 14, kCellSolid));
    EXPECT_EQ(world->targets().count(EntityKey(m->entityRef())), 1u);
    EXPECT_GT(m->walkSpeed, 0.0f);
    EXPECT_GE(m->life, 1);
}

TEST_F(MonsterLifeTest, ItWalksAtWholeStepsASecondOfItsWalkAndASlowWalkAtItsShareOfOne) {
    // Pixels per ms = steps a second x 64 / 1100, the steps whole for a walk of up to a second.
    struct Case {
        const char* what;
        std::int32_t type;
        std::uint32_t abilities;
        std::int32_t difficulty;
        float expected;
    };
    // A walk of 400 ms fits 2.5 times into a second and is cut to 2, one of 600 ms fits 1.67 times
    // and is cut to 1. The 1200 ms walk keeps its 0.83, which cutting would turn into 0. Haste
    // doubles the speed after the cut, giving 4 steps, not the 5 that a 200 ms walk would have.
    const Case cases[] = {
        {"a skeleton's 400 ms walk: 2 steps", 0, 0, 0, 2 * 64.0f / 1100.0f},
        {"a fallen one's 600 ms walk: 1 step", 26, 0, 0, 1 * 64.0f / 1100.0f},
        {"a scavenger's 400 ms walk: 2 steps", 22, 0, 0, 2 * 64.0f / 1100.0f},
        {"a zombie's 1200 ms walk: 5/6 of a step", 18, 0, 0, (1000.0f / 1200.0f) * 64.0f / 1100.0f},
        {"haste on the third difficulty doubles it", 0, actors::ability::Haste, 2,
         2 * 64.0f / 1100.0f * 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level->difficulty = c.difficulty;
        // Made by hand instead of with place(), because the abilities must be set before add(),
        // where the walk speed is worked out.
        Monster* m = new Monster(c.type, {10, 14});
        m->abilities = c.abilities;
        world->add(World::kBind, m);
        EXPECT_FLOAT_EQ(m->walkSpeed, c.expected);
        // Takes this monster out of play and frees its cell, since the next case puts another one
        // on the same spot.
        m->flags |= Monster::kDead;
        world->unregisterTarget(m->entityRef());
        level->grid().clearCellFlags(10, 14, kCellSolid | 0x20);
    }
}

TEST_F(MonsterLifeTest, ItWalksToTheHeroStrikesReactsToAHeavyBlowAndDies) {
    Monster* m = place(0, {10, 14});
    // Four cells away, so the monster has to walk before it can strike.
    Player::instance().cell = {10, 10};
    ASSERT_TRUE(runUntil([&] { return m->mode == Monster::kWalkMode; }));
    EXPECT_NE(m->flags & Monster::kAlerted, 0u);
    EXPECT_EQ(m->target, world->hero());
    ASSERT_TRUE(runUntil([&] { return m->mode == Monster::kAttackMode; }));
    EXPECT_EQ(tileDistance(m->cell(), {10, 10}), 1);

    // A sure blow far above its reaction threshold throws it into its hit animation.
    HitRecord hit;
    hit.attacker = world->hero();
    hit.attackType = 1;
    hit.damageKind = 1;
    hit.effectFlags = 0x20000;
    hit.damageArg0 = 1;
    hit.callback = damage::fixedDamage;
    // Two blows of 500 use up the life exactly: the first leaves 500 and a hit reaction, the
    // second leaves 0 and death.
    m->life = 1000;
    m->maxLife = 1000;
    hit.damageArg0 = 500;
    {
        // Fixed draws take chance out of the blow. The braces end the script before the monster
        // runs on with ordinary draws.
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(m->takeHit(hit));
    }
    EXPECT_EQ(m->mode, Monster::kHitMode);
    EXPECT_NE(m->state & Monster::kBusy, 0u);

    {
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(m->takeHit(hit));
    }
    EXPECT_EQ(m->mode, Monster::kDeathMode);
    // The wait covers the death animation twice: 2 x 17 x 50 = 1700 ms.
    EXPECT_EQ(m->actionTimer, 2 * 17 * 50);
    // It stops being a target as soon as dying starts, not when the animation is over.
    EXPECT_EQ(world->targets().count(EntityKey(m->entityRef())), 0u);
    EXPECT_TRUE(recorded.has("exp 0"));
    EXPECT_TRUE(recorded.has("loot"));
    EXPECT_EQ(world->pendingAreaEvents(), 1u);
    ASSERT_TRUE(runUntil([&] { return !m->isAlive(); }));
    // An exact comparison: every other flag must be gone, including the active and placed ones.
    EXPECT_EQ(m->flags, Monster::kDead);
    // The body rests on the last of the 17 frames, counted from 0. It stays among the occupants
    // although it is no target any more.
    EXPECT_EQ(m->frame, 16);
    EXPECT_EQ(world->occupants().count(EntityKey(m->entityRef())), 1u);
    // Its cell is free for the living again.
    EXPECT_TRUE(level->grid().isCellFree(m->cell().x, m->cell().y, kCellSolid));
}

TEST_F(MonsterLifeTest, ItSensesTheHeroOnlyInLightReachAndSight) {
    struct Case {
        const char* what;
        TilePoint cell;
        std::uint8_t sight;
        bool alerted;
        bool senses;
    };
    // The full set of sight bits. The failing cases at (10, 13) leave some out, while the dark one
    // keeps them all and fails through its cell.
    const std::uint8_t all = kSightVisited | kSightInLine | kSightInView | kSightReached;
    const Case cases[] = {
        {"lit, reached and seen", {10, 13}, all, false, true},
        {"in the dark", {1, 1}, all, false, false},
        {"out of reach", {10, 13}, kSightInLine | kSightInView, false, false},
        {"out of the hero's sight", {10, 13}, kSightVisited | kSightInView, false, false},
        {"alerted, out of sight, no sense", {10, 13}, kSightVisited | kSightInView, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = place(0, c.cell);
        // Set after placing, directly on the map, so the result depends on these bits and not on a
        // computed view.
        setSight(c.cell.x, c.cell.y, c.sight);
        if (c.alerted) m->flags |= Monster::kAlerted;
        EXPECT_EQ(m->senseTarget(), c.senses);
        EXPECT_EQ(m->target, c.senses ? world->hero() : nullptr);
        // Several cases share a cell, so its sight is restored for the next one.
        setSight(c.cell.x, c.cell.y, all);
    }
}

TEST_F(MonsterLifeTest, TrackingAlertsOnceWakesNeighboursAndForgetsALostTarget) {
    Monster* m = place(0, {10, 13});
    // trackTarget() works on a target already held, so sensing has to come first.
    ASSERT_TRUE(m->senseTarget());
    EXPECT_TRUE(m->trackTarget());
    EXPECT_EQ(m->goalCell, (TilePoint{10, 10}));
    EXPECT_EQ(m->aggroTimer, Monster::kAggroMs);
    EXPECT_EQ(world->pendingAreaEvents(), 1u);
    EXPECT_TRUE(m->trackTarget());
    // The call to the neighbours goes out when the monster becomes alerted. Tracking again while
    // alerted adds no second event.
    EXPECT_EQ(world->pendingAreaEvents(), 1u);

    // The hero still exists but is no longer registered, which is enough for the monster to count
    // the target as lost. It then drops its alert and waits a second.
    world->unregisterTarget(world->hero()->entityRef());
    EXPECT_FALSE(m->trackTarget());
    EXPECT_EQ(m->target, nullptr);
    EXPECT_EQ(m->flags & Monster::kAlerted, 0u);
    EXPECT_EQ(m->actionTimer, 1000);
}

// A hero in hiding at a cell.
class HidingTarget : public HitTarget {
  public:
    bool takeHit(const HitRecord&) override { return false; }
    std::uint32_t targetCategory() const override { return 0x20; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return false; }
    bool hasEffect19() const override { return hiding; }
    // Clears the flag, so a test can tell from it whether being noticed ended the hiding.
    void breakEffect19Quietly() override { hiding = false; }
    TilePoint at;
    bool hiding = true;
};

TEST_F(MonsterLifeTest, AHidingHeroIsNoticedOnlyCloseByInFrontAndThenStopsHiding) {
    Monster* m = place(0, {10, 13});
    HidingTarget hero;
    hero.at = {10, 12};  // direction 3 from the monster
    struct Case {
        std::int32_t facing, roll;
        bool notices;
    };
    // At one cell the chance is 1 percent: draws of 0 and 1 pass, 2 fails.
    const Case cases[] = {{3, 0, true},  {2, 1, true},  {4, 0, true},
                          {3, 2, false}, {7, 0, false}, {5, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing * 100 + c.roll);
        // Being noticed ends the hiding, so it is set again for each case.
        hero.hiding = true;
        m->facing = c.facing;
        crt::ScriptedDraws draws({c.roll});
        EXPECT_EQ(m->noticesTarget(hero), c.notices);
        EXPECT_EQ(hero.hiding, !c.notices);
    }
    // Nine cells away. The same distance is no obstacle once the hero stops hiding, as the last
    // check shows.
    hero.at = {10, 4};  // too far to notice at all
    m->facing = 3;
    EXPECT_FALSE(m->noticesTarget(hero));
    hero.hiding = false;
    EXPECT_TRUE(m->noticesTarget(hero));
}

TEST_F(MonsterLifeTest, AWakeUpEventAlertsAMonsterNearTheGivenCell) {
    Monster* m = place(0, {10, 12});
    // With flag 8 the last two values are the cell to go to, here (10, 11).
    std::int32_t kind = 7, flags = 8, a = 10, b = 11;
    m->onAreaEvent(kind, flags, a, b);
    EXPECT_NE(m->flags & Monster::kAlerted, 0u);
    EXPECT_EQ(m->target, world->hero());
    EXPECT_EQ(m->goalCell, (TilePoint{10, 11}));
    // Flag 0x10 withdraws it for a while: no target of anyone.
    flags = 0x10;
    // With flag 0x10 the same value is a time instead: 300 ms of absence, so an update of 301
    // brings the monster back as a target.
    a = 300;
    m->onAreaEvent(kind, flags, a, b);
    EXPECT_NE(m->flags & Monster::kWithdrawn, 0u);
    EXPECT_EQ(world->targets().count(EntityKey(m->entityRef())), 0u);
    m->update(301);
    EXPECT_EQ(m->flags & Monster::kWithdrawn, 0u);
    EXPECT_EQ(world->targets().count(EntityKey(m->entityRef())), 1u);
}

TEST_F(MonsterLifeTest, APathGoesAroundABlockAndStopsShortOfTheTarget) {
    Monster* m = place(0, {4, 4});
    // An open way ahead is one step at a time.
    m->stepCell = {4, 8};
    ASSERT_TRUE(m->walkToStepCell());
    ASSERT_EQ(m->commands.size(), 1u);
    EXPECT_EQ(m->commands.front().cellY, 5);
    // A wall across the three cells ahead makes it search a whole path round it.
    for (std::uint16_t x : {3, 4, 5}) level->grid().tryOccupyCell(x, 5, kCellSolid);
    ASSERT_TRUE(m->walkToStepCell());
    ASSERT_GT(m->commands.size(), 1u);
    for (const PlayerCommand& c : m->commands) {
        EXPECT_FALSE(c.cellY == 5 && c.cellX >= 3 && c.cellX <= 5);
        EXPECT_EQ(c.kind, PlayerCommand::kWalk);
    }
    const PlayerCommand& last = m->commands.back();
    // An ordinary walk ends beside the goal, since the target itself stands on it.
    EXPECT_EQ(tileDistance(
                  {static_cast<std::uint16_t>(last.cellX), static_cast<std::uint16_t>(last.cellY)},
                  {4, 8}),
              1);
    // A search walk keeps the goal itself; a goal beyond its range is refused.
    m->state |= Monster::kForcedWalk;
    ASSERT_TRUE(m->walkToStepCell());
    EXPECT_EQ(m->commands.back().cellY, 8);
    m->state &= ~Monster::kForcedWalk;
    m->grade = 0;
    // 17 cells ahead, which at grade 0 is too far to be searched for.
    m->stepCell = {4, 4 + 17};
    EXPECT_FALSE(m->walkToStepCell());
}

TEST_F(MonsterLifeTest, EveryFacingsStepLandsOnTheNextCellsCentre) {
    for (std::int32_t dir = 0; dir < 8; ++dir) {
        SCOPED_TRACE(dir);
        Monster* m = place(0, {6, 6});
        m->facing = dir;
        m->stepCell = stepPoint({6, 6}, dir);
        ASSERT_TRUE(m->startStep());
        EXPECT_EQ(m->mode, Monster::kWalkMode);
        EXPECT_EQ(m->cell(), (TilePoint{6, 6}));  // sorted with the cell it leaves
        // The lookup by cell works on a table that has to be refreshed after the step has begun.
        world->refreshCellTargets(false);
        EXPECT_EQ(world->targetAtCell(m->stepCell), m);  // and hit on both
        EXPECT_EQ(world->targetAtCell({6, 6}), m);
        // The solid flag moves to the new cell at the start of the step, so nobody else can enter
        // it while the monster is on its way.
        EXPECT_FALSE(level->grid().isCellFree(m->stepCell.x, m->stepCell.y, kCellSolid));
        EXPECT_TRUE(level->grid().isCellFree(6, 6, kCellSolid));
        // The count keeps a step that never ends from hanging the test: at most 200 moves of 10
        // ms.
        for (int i = 0; i < 200 && (m->flags & Monster::kMoving); ++i) m->moveStep(10);
        EXPECT_EQ(m->flags & Monster::kMoving, 0u);
        // The position must match exactly, or small errors would add up from step to step.
        EXPECT_EQ(m->pixelX, cellCentreX(m->stepCell));
        EXPECT_EQ(m->pixelY, cellCentreY(m->stepCell));
        EXPECT_EQ(m->previousCell(), m->stepCell);
        // Step back so the next facing starts on a free cell.
        world->unregisterTarget(m->entityRef());
        level->grid().clearCellFlags(m->stepCell.x, m->stepCell.y, kCellSolid | 0x20);
        m->flags |= Monster::kDead;
    }
}

TEST_F(MonsterLifeTest, AStepIntoATakenCellFailsAndTheMonsterStands) {
    Monster* m = place(0, {6, 6});
    level->grid().tryOccupyCell(7, 7, kCellSolid);
    m->stepCell = {7, 7};
    // A further step is queued to show that a failed one throws away the rest of the path as well.
    m->commands.push_back(PathFinder::walkCommand({7, 8}));
    m->mode = Monster::kWalkMode;
    EXPECT_FALSE(m->startStep());
    EXPECT_TRUE(m->commands.empty());
    EXPECT_EQ(m->mode, Monster::kStandMode);
    EXPECT_EQ(m->cell(), (TilePoint{6, 6}));
}

TEST_F(MonsterLifeTest, APackMonsterPlacedAgainKeepsTheOneEnchantmentItDrew) {
    const std::uint32_t elements = actors::ability::FireEnchanted |
                                   actors::ability::LightningEnchanted |
                                   actors::ability::ArcaneEnchanted;
    auto* m = new Monster(0, {6, 6});
    // Set before add(), because the enchantment is drawn while the monster is being placed.
    m->params[2] = 129;
    world->add(World::kBind, m);
    const std::uint32_t drawn = m->abilities & elements;
    ASSERT_NE(drawn, 0u);
    // Taking 1 away flips the lowest set bit and those below it, so the result is 0 only for a
    // single bit: 4 & 3 is 0, but 6 & 5 is 4.
    EXPECT_EQ(drawn & (drawn - 1), 0u);
    EXPECT_EQ(m->kindFlags, actors::kindflag::EnchantedPack);
    // Leaving and returning goes through placement again, where a fresh draw could add a second
    // element.
    for (int visit = 0; visit < 4; ++visit) {
        m->leaveLevel(level->lights());
        m->placeOnLevel(*level);
        EXPECT_EQ(m->abilities & elements, drawn);
    }
}

TEST_F(MonsterLifeTest, ARushRunsStraightAndEndsInABlowOnItsTargetOrAsIfHit) {
    Monster* m = place(0, {10, 14});
    m->takeTarget(world->hero());
    ASSERT_TRUE(m->startRush({10, 10}));
    EXPECT_NE(m->state & Monster::kRushing, 0u);
    ASSERT_EQ(m->commands.size(), 1u);
    m->runAiFrame();
    // The location is already the next cell although the step has just begun, and the step after
    // it is waiting, so the rush does not pause between cells.
    EXPECT_EQ(m->location, (TilePoint{10, 13}));
    ASSERT_EQ(m->commands.size(), 1u);  // the next straight step is queued at once
    EXPECT_EQ(m->commands.front().cellY, 12);

    // Lets the blocked rush find the hero on (10, 10). The moving flag is cleared by hand, as the
    // step was not played to its end.
    world->refreshCellTargets(false);
    m->flags &= ~Monster::kMoving;
    m->onRushBlocked({10, 10});
    EXPECT_EQ(m->state & Monster::kRushing, 0u);
    EXPECT_EQ(m->mode, Monster::kAttackMode);

    // Assigned, not added, so nothing is left of the attack just begun. This time the blocking
    // cell does not hold the target, and the rush ends in the hit animation.
    m->state = Monster::kRushing;
    m->onRushBlocked({10, 12});
    EXPECT_EQ(m->mode, Monster::kHitMode);
}

TEST_F(MonsterLifeTest, MonsterPowerRerollsOnlyAnUnhurtMonsterWithoutATarget) {
    Monster* m = place(0, {6, 6});
    m->setPower(5);
    EXPECT_EQ(m->power, 5);
    // One point of missing life is enough to refuse a new power.
    m->life = m->maxLife - 1;
    m->setPower(7);
    EXPECT_EQ(m->power, 5);
    m->life = m->maxLife;
    m->target = world->hero();
    m->setPower(7);
    EXPECT_EQ(m->power, 5);
    m->target = nullptr;
    // Unhurt and without a target again, so this refusal comes from the value 33 itself.
    m->setPower(33);
    EXPECT_EQ(m->power, 5);
}

TEST_F(MonsterLifeTest, AStunnedMonsterNeitherActsNorAnimatesUntilItsTimeIsUp) {
    Monster* m = place(0, {6, 6});
    m->setMode(Monster::kAttackMode, Monster::kForward);
    m->stun(100);
    // 40 of the 100 ms are left after this. The next 60 ms end the stun, but the spare 20 do not
    // go to the animation, so the first frame change comes with the third update.
    m->update(60);
    EXPECT_EQ(m->frame, 0);
    m->update(60);  // the stun ends, and this frame does not animate either
    EXPECT_EQ(m->state & Monster::kStoneState, 0u);
    EXPECT_EQ(m->frame, 0);
    m->update(60);
    EXPECT_EQ(m->frame, 1);
}

}  // namespace
