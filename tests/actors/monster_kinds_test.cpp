// The cathedral's monster kinds, one or two of their characteristic moves each: the Fallen's
// rally and flight, the Butcher's abilities, speech and quest, the skeletons' pace, the
// archers' arrow, the Skeleton King's life steal, the zombies' drain and wander, the
// scavengers' meal, the fiends' blocked rush, the hidden's appearing and the overlords' second
// blow.
#include <gtest/gtest.h>

#include "actors/FallenMonster.h"
#include "actors/FiendMonster.h"
#include "actors/HiddenMonster.h"
#include "actors/MonsterFixture.h"
#include "actors/MonsterTables.h"
#include "actors/OverlordMonster.h"
#include "actors/QuestMonsters.h"
#include "actors/ScavengerMonster.h"
#include "actors/SkeletonArcherMonster.h"
#include "actors/SkeletonKingMonster.h"
#include "actors/SkeletonMonster.h"
#include "actors/ZombieMonster.h"
#include "common/Random.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"

namespace {

using testsupport::MonsterFixture;

// Some tests place their monster on the board, which gives it a cell and an entry in the world.
// Others build it on the stack, which is enough where a method depends on the monster's own
// fields.
class MonsterKindsTest : public MonsterFixture {
  protected:
    // The monster has the hero as its target and stands alerted with the hero as its goal.
    void aimAtHero(Monster& m) {
        m.takeTarget(world->hero());
        m.flags |= Monster::kAlerted;
        m.goalCell = {10, 10};
    }
    // Events wait in a queue until they are drained. The refresh comes first so that they meet the
    // monsters where they stand now.
    void deliverEvents() {
        world->refreshCellTargets(false);
        world->drainAreaEvents();
    }
};

// The rally heals the crier at once, 10 to 12, but the boldness travels as an event and reaches
// the pack, crier included, only when events are delivered. The one two cells off on both axes
// gets it, the one five cells off does not.
TEST_F(MonsterKindsTest, AFallenRallyHealsTheCrierAndEmboldensThePackWithinItsSquare) {
    auto* crier = place<FallenMonster>(27, {4, 4});  // grade 0
    auto* near = place<FallenMonster>(27, {6, 6});
    auto* far = place<FallenMonster>(27, {9, 4});
    crier->maxLife = 20;
    crier->life = 10;
    crier->rally();
    EXPECT_EQ(crier->life, 12);
    EXPECT_EQ(crier->mode, Monster::kSpecialMode);
    deliverEvents();
    for (FallenMonster* f : {crier, near}) {
        EXPECT_EQ(f->mood, FallenMonster::kEmboldened);
        EXPECT_EQ(f->boldTimer, 5250);
    }
    EXPECT_EQ(far->mood, FallenMonster::kCalm);
    // A second, shorter rally does not add up; the boldness then runs out.
    std::int32_t kind = 7, flags = 1, a = 1000, b = 0;
    // Flags 1 marks the rally and a its length. With 5250 ms still to run, the shorter 1000 leaves
    // the timer alone.
    near->onAreaEvent(kind, flags, a, b);
    EXPECT_EQ(near->boldTimer, 5250);
    near->updateKind(5250);
    EXPECT_EQ(near->mood, FallenMonster::kCalm);
}

// The same event kind with flags 0 is the news of a death, with its cell in a and b. Type 27 runs
// 7 steps from a death up to 5 cells away, type 33 only 2 steps and up to 2 cells.
TEST_F(MonsterKindsTest, AnAlertedFallenFleesFromADeathNearItByItsGrade) {
    struct Case {
        std::int32_t type, distance;
        bool alerted;
        std::int32_t fleeSteps;  // 0: it does not flee
    };
    const Case cases[] = {
        {27, 5, true, 7}, {27, 6, true, 0}, {27, 2, false, 0}, {33, 2, true, 2}, {33, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.distance);
        FallenMonster f(c.type, {4, 4});
        // This Fallen is built directly and not placed, so its grade, on which the range and the
        // steps depend, is filled in by hand.
        f.grade = actors::monsterType(c.type).grade;
        if (c.alerted) f.flags |= Monster::kAlerted;
        std::int32_t kind = 7, flags = 0, a = 4 + c.distance, b = 4;
        f.onAreaEvent(kind, flags, a, b);
        EXPECT_EQ(f.mood, c.fleeSteps ? FallenMonster::kFleeing : FallenMonster::kCalm);
        EXPECT_EQ(f.fleeSteps, c.fleeSteps);
    }
}

// A roll of 64 still walks and 65 stops, which leaves 35 of the 100 values for stopping. The
// second draw sets the pause: (15 + 3) x 50 = 900 ms.
TEST_F(MonsterKindsTest, ACalmWalkingFallenStopsBeforeAStepThirtyFivePercentOfTheTime) {
    FallenMonster f(27, {4, 4});
    f.lastMove = 32;
    {
        crt::ScriptedDraws draws({64});
        EXPECT_TRUE(f.mayTakeStep());
    }
    {
        crt::ScriptedDraws draws({65, 3});
        EXPECT_FALSE(f.mayTakeStep());
    }
    EXPECT_EQ(f.lastMove, 8);
    EXPECT_EQ(f.actionTimer, (15 + 3) * 50);
    f.mood = FallenMonster::kEmboldened;
    f.lastMove = 32;
    // No draws are scripted here, so the step has to be allowed whatever the generator gives.
    EXPECT_TRUE(f.mayTakeStep());
}

// The Butcher's constructor chooses his abilities by the difficulty, so it is set before each one
// is built. The last row keeps only Bloodlust and also lacks the lowest bit that the other three
// carry.
TEST_F(MonsterKindsTest, TheButcherSpeaksInsteadOfWakingAndDropsTheQuestItemAfterHisLoot) {
    const std::uint32_t expected[4] = {
        actors::ability::Bloodlust | 1,
        actors::ability::Bloodlust | actors::ability::Haste | 1,
        actors::ability::Bloodlust | actors::ability::Haste | actors::ability::ExtraStrong | 1,
        actors::ability::Bloodlust,
    };
    for (int d = 0; d < 4; ++d) {
        level->difficulty = d;
        CurrentDifficulty = d;
        ButcherMonster b(119, {3, 3});
        EXPECT_EQ(b.abilities, expected[d]) << d;
        EXPECT_EQ(b.hitFlags & 0x100, 0x100u);
    }
    level->difficulty = 0;
    // This is a global and would otherwise carry the last difficulty over into later tests.
    CurrentDifficulty = 0;

    auto* butcher = place<ButcherMonster>(119, {10, 12});
    aimAtHero(*butcher);
    butcher->alertNeighbours();
    EXPECT_TRUE(recorded.has("speech 0"));
    EXPECT_EQ(world->pendingAreaEvents(), 0u);
    butcher->dropLoot();
    ASSERT_GE(recorded.calls.size(), 3u);
    // The order counts: the speech is call 0, the ordinary loot call 1, and the quest item comes
    // after both.
    EXPECT_EQ(recorded.calls[1], "loot");
    EXPECT_TRUE(recorded.has("quest item 3"));
}

// tryMelee remembers in lastAction what it did, and the next call depends on it. An idle is
// followed by a sure blow; a blow is mostly followed by an idle, which makes the next blow sure
// again.
TEST_F(MonsterKindsTest, ASkeletonNextToItsTargetAlwaysStrikesAfterAnIdle) {
    auto* s = place<SkeletonMonster>(0, {10, 11});
    EXPECT_EQ(s->mode, Monster::kSpecialMode);  // it rises when placed
    aimAtHero(*s);
    std::int32_t standMs = 0;
    s->lastAction = PacedMonster::kIdled;
    {
        crt::ScriptedDraws draws({9});
        EXPECT_TRUE(s->tryMelee(standMs));
    }
    ASSERT_EQ(s->commands.size(), 1u);
    EXPECT_EQ(s->commands.front().kind, PlayerCommand::kMelee);
    // After a blow it declines with 80 percent and waits (r10 + 10) x 50 ms.
    {
        // The wait is drawn before the decision: 4 gives (4 + 10) x 50 = 700 ms, and 20 is enough
        // to decline.
        crt::ScriptedDraws draws({4, 20});
        EXPECT_FALSE(s->tryMelee(standMs));
    }
    EXPECT_EQ(standMs, 700);
    EXPECT_EQ(s->lastAction, PacedMonster::kIdled);
}

TEST_F(MonsterKindsTest, ABurningDeadArchersArrowCarriesOnePhysicalPointAndTheRestAsFire) {
    auto* archer = place<SkeletonArcherMonster>(8, {10, 13});
    aimAtHero(*archer);
    EXPECT_FALSE(archer->searchLastSeen());
    // The strike looks for its victim on stepCell, so the cells must be up to date before it.
    world->refreshCellTargets(false);
    archer->stepCell = {10, 10};
    archer->strikeMelee();
    ASSERT_EQ(recorded.arrows.size(), 1u);
    EXPECT_EQ(recorded.arrows[0].damageArg0, 1);
    EXPECT_EQ(recorded.arrows[0].effectFlags & 0x880, 0x880u);
    EXPECT_EQ(recorded.fireArrows[0].damageKind, 0x02u);
    EXPECT_GE(recorded.fireArrows[0].damageArg0, 1);
    // The hero rolls both parts as fixed damage, by the archer's level.
    EXPECT_EQ(recorded.arrows[0].rollDamage(32), 1.0);
    EXPECT_EQ(recorded.fireArrows[0].rollDamage(32), recorded.fireArrows[0].damageArg0);
    EXPECT_EQ(recorded.arrows[0].attackerLevel, archer->monsterLevel());
}

TEST_F(MonsterKindsTest, TheSkeletonKingStealsLifePastHisMaximumAndKnocksBack) {
    auto* king = place<SkeletonKingMonster>(117, {5, 5});
    EXPECT_EQ(king->hitFlags & 0x700, 0x700u);  // knock-back and vampiric steals
    EXPECT_NE(king->abilities & 1, 0u);         // no random abilities on difficulty 0
    king->life = king->maxLife;
    king->gainLife(10);
    EXPECT_EQ(king->life, king->maxLife + 10);
}

// The count starts at -1, so the 0 proves that the method writes it even when it returns null.
TEST_F(MonsterKindsTest, OnlyTheBlackDeathDrainsAndItsDrainGrowsWithDifficulty) {
    std::int32_t count = -1;
    ZombieMonster zombie(18, {3, 3});
    EXPECT_EQ(zombie.onHitStatEffects(count), nullptr);
    EXPECT_EQ(count, 0);
    CurrentDifficulty = 3;
    ZombieMonster black(21, {3, 3});
    // Set back before the effect is read: the -37 still shows, so the drain was fixed when the
    // monster was built.
    CurrentDifficulty = 0;
    const OnHitStatEffect* e = black.onHitStatEffects(count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(e->kind, 1);
    EXPECT_EQ(e->chance, 100);
    EXPECT_EQ(e->amount, -37);
}

// The first step only queues a walk command, so the zombie is still on {5, 5} when the cell beside
// it is blocked. The blocked step queues nothing new: it returns false and takes the draw as its
// next direction.
TEST_F(MonsterKindsTest, AZombieWandersStraightAndTurnsAtRandomWhenBlocked) {
    auto* z = place<ZombieMonster>(18, {5, 5});
    z->wanderDirection = 1;  // toward (6, 5)
    EXPECT_TRUE(z->wanderStep());
    ASSERT_EQ(z->commands.size(), 1u);
    EXPECT_EQ(z->commands.front().cellX, 6);
    level->grid().tryOccupyCell(6, 5, kCellSolid);
    {
        crt::ScriptedDraws draws({4});
        EXPECT_FALSE(z->wanderStep());
    }
    EXPECT_EQ(z->wanderDirection, 4);
}

TEST_F(MonsterKindsTest, AnEatingScavengerHealsFasterAndAChampionNeverFleesToEat) {
    struct Case {
        std::int32_t difficulty, grade, ms;
        double gain;
    };
    // The second row gains 0.04 per millisecond. At that rate the third would gain 4 in 100 ms,
    // but the gain of one call stops at 1.
    const Case cases[] = {{0, 0, 10, 0.04}, {3, 2, 10, 0.4}, {3, 2, 100, 1.0}};
    for (const Case& c : cases) {
        CurrentDifficulty = c.difficulty;
        ScavengerMonster s(22, {3, 3});
        s.grade = c.grade;
        s.mode = Monster::kSpecialMode;
        s.life = 1;
        s.regenerate(c.ms);
        EXPECT_DOUBLE_EQ(s.life, 1 + c.gain) << c.difficulty;
    }
    CurrentDifficulty = 0;

    // A corpse lies near; the ordinary one turns to it below half its life, the champion not.
    auto* corpse = place<Monster>(0, {10, 14});
    // The corpse must be known as an occupant of its cell before a scavenger can find it from
    // there.
    world->registerOccupant(corpse, corpse->entityRef());
    world->refreshCellTargets(true);
    for (std::uint32_t kindFlags : {0u, 4u}) {
        auto* s = place<ScavengerMonster>(22, {10, 12});
        aimAtHero(*s);
        s->kindFlags = kindFlags;
        s->maxLife = 20;
        s->life = 5;
        s->trackTarget();
        EXPECT_EQ(s->fleeing, kindFlags ? 0 : 1) << kindFlags;
        // The next scavenger is placed on the same cell, so this one has to leave the world and
        // the grid first.
        world->unregisterTarget(s->entityRef());
        level->grid().clearCellFlags(10, 12, kCellSolid | 0x20);
        s->flags |= Monster::kDead;
    }
}

TEST_F(MonsterKindsTest, AFiendBlockedDuringARushStopsWithAHitSoundAndNoBlow) {
    auto* f = place<FiendMonster>(36, {5, 5});
    // The rush is set up by hand, as a state bit and a queued walk. Both must be gone afterwards,
    // or the fiend would go on into the blocked cell.
    f->state |= Monster::kRushing;
    f->commands.push_back(PathFinder::walkCommand({6, 6}));
    f->onRushBlocked({6, 6});
    EXPECT_EQ(f->state & Monster::kRushing, 0u);
    EXPECT_TRUE(f->commands.empty());
    EXPECT_EQ(f->mode, Monster::kStandMode);
    EXPECT_EQ(f->actionTimer, 0);
}

// The distance is measured to goalCell, so moving the goal is enough. Emerging counts as the
// action of that call: tryMelee returns true although the mode is the special one and not an
// attack.
TEST_F(MonsterKindsTest, AHiddenOneAppearsWithinFiveCellsAndHealsUnseenOnlyByItsGrade) {
    auto* h = place<HiddenMonster>(38, {10, 16});
    aimAtHero(*h);
    h->flags |= Monster::kHidden;
    h->goalCell = {10, 11};  // 5 cells: still hidden
    std::int32_t standMs = 0;
    EXPECT_FALSE(h->tryMelee(standMs));
    EXPECT_NE(h->flags & Monster::kHidden, 0u);
    h->goalCell = {10, 12};  // 4 cells: it emerges
    EXPECT_TRUE(h->tryMelee(standMs));
    EXPECT_EQ(h->flags & Monster::kHidden, 0u);
    EXPECT_EQ(h->mode, Monster::kSpecialMode);

    // Grade 0 on difficulty 0 does not heal while unseen.
    h->flags |= Monster::kHidden;
    h->life = 1;
    h->regenerate(500);
    EXPECT_EQ(h->life, 1);
    h->flags &= ~Monster::kHidden;
    // Once visible it regains 500 ms worth at 0.001 per millisecond, from 1 to 1.5.
    h->regenerate(500);
    EXPECT_EQ(h->life, 1.5);
}

// The choice falls when the attack animation ends: 19 is the highest roll that starts the second
// blow, shown by the special mode, and 20 goes back to standing. The attack mode is set again in
// between because the first end has already changed it.
TEST_F(MonsterKindsTest, AnOverlordFollowsABlowWithASecondOneNowAndThen) {
    auto* o = place<OverlordMonster>(68, {5, 5});
    o->setMode(Monster::kAttackMode, Monster::kForward);
    {
        crt::ScriptedDraws draws({19});
        o->onAnimationEnd();
    }
    EXPECT_EQ(o->mode, Monster::kSpecialMode);
    o->setMode(Monster::kAttackMode, Monster::kForward);
    {
        crt::ScriptedDraws draws({20});
        o->onAnimationEnd();
    }
    EXPECT_EQ(o->mode, Monster::kStandMode);
}

}  // namespace
