// The flesh clan's attacks, strafing runs and heavy blow; Gharbad's talks, quest and turn to
// hostility; the flesh clan archer's dodges and shots; AI kind 15's acid.
#include <gtest/gtest.h>

#include <deque>

#include "actors/FleshClanArcherMonster.h"
#include "actors/FleshClanMonster.h"
#include "actors/GharbadMonster.h"
#include "actors/MonsterFixture.h"
#include "actors/MonsterStats.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"

namespace {

using testsupport::MonsterFixture;

// Stands on a cell and keeps the hits it takes.
class CapturingTarget : public HitTarget {
  public:
    explicit CapturingTarget(TilePoint at) : at(at) {}
    bool takeHit(const HitRecord& hit) override {
        hits.push_back(hit);
        return true;
    }
    std::uint32_t targetCategory() const override { return 0; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return false; }
    // Every instance gives the same reference, so two of them registered at once would share one
    // key.
    EntityRef targetRef() const override { return {7, 99000, false}; }

    TilePoint at;
    std::vector<HitRecord> hits;
};

// The eight cells around the hero at (10, 10).
const TilePoint kBesideHero[8] = {{10, 11}, {11, 11}, {11, 10}, {11, 9},
                                  {10, 9},  {9, 9},   {9, 10},  {9, 11}};

class FleshClanTest : public MonsterFixture {
  protected:
    // The quest log belongs to the one Player instance and outlives a test, so it is saved here
    // and put back in TearDown.
    void SetUp() override {
        MonsterFixture::SetUp();
        savedQuests = Player::instance().quests;
    }
    void TearDown() override {
        for (const EntityRef& ref : captured) world->unregisterTarget(ref);
        Player::instance().quests = savedQuests;
        MonsterFixture::TearDown();
    }
    // Gives the monster by hand what noticing the hero would: a target, the alerted flag and a
    // goal. The goal is the fixed cell (10, 10), so the hero has to be standing there.
    void aimAtHero(Monster& m) {
        m.takeTarget(world->hero());
        m.flags |= Monster::kAlerted;
        m.goalCell = {10, 10};
    }
    // Changes the enclosed bit alone and writes the cell's other sight flags back as they were.
    void flood(TilePoint c, bool on) {
        const std::uint8_t f = level->sight()->flagsAt(c.x, c.y);
        setSight(c.x, c.y, on ? (f | kSightEnclosed) : (f & ~kSightEnclosed));
    }
    // The row goes into params[0] before the monster is added, so that it is already there when
    // the world binds it.
    template <class T>
    T* placeUnique(std::int32_t type, std::int32_t uniqueRow, TilePoint cell) {
        T* m = new T(type, cell);
        m->params[0] = uniqueRow;
        world->add(World::kBind, m);
        return m;
    }
    void putTarget(CapturingTarget& t) {
        captured.push_back(t.targetRef());
        world->registerTarget(t.targetRef(), &t);
        world->refreshCellTargets(false);
    }

    QuestLog savedQuests;
    std::vector<EntityRef> captured;  // unregistered before the targets are gone
};

TEST_F(FleshClanTest, NextToItsTargetItAttacksByGradeAndBelowHalfLifeHalfTheAttacksAreHeavy) {
    struct Case {
        double life;  // of 20
        std::deque<int> draws;
        bool acts;
        bool heavy;
        std::size_t drawsLeft;
    };
    // The first draw is the attack roll: 22 passes the 23 percent and 23 fails. Below half life a
    // second draw picks the kind of blow, 1 for heavy and 0 for ordinary; at 10 of 20 it is not
    // read and stays in the script.
    const Case cases[] = {
        {20, {22}, true, false, 0},  // grade 0: 23 percent
        {20, {23}, false, false, 0},  {9.5, {0, 1}, true, true, 0}, {9.5, {0, 0}, true, false, 0},
        {10, {0, 1}, true, false, 1},  // half of its life is not below half: no second roll
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        // Monsters from earlier rows stay on the map, so each row takes the next cell beside the
        // hero.
        auto* f = place<FleshClanMonster>(42, kBesideHero[i++]);
        aimAtHero(*f);
        f->maxLife = 20;
        f->life = c.life;
        // A strafe under way is set up first, so that its clearing shows. The second row demands
        // the clearing even though its attack roll fails.
        f->strafeSteps = 4;
        f->strafeCell = {3, 3};
        f->state |= Monster::kKindState;
        std::int32_t standMs = 0;
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(f->tryMelee(standMs), c.acts);
        EXPECT_EQ(standMs, 50);
        EXPECT_EQ(draws.remaining(), c.drawsLeft);
        // Beside the target its strafe is over.
        EXPECT_EQ(f->strafeSteps, 0);
        EXPECT_EQ(f->strafeCell, (TilePoint{0, 0}));
        EXPECT_EQ(f->state & Monster::kKindState, 0u);
        // A heavy blow switches the mode at once and queues no melee command, while an ordinary
        // one leaves that command at the front of the queue.
        EXPECT_EQ(f->mode == Monster::kSpecialMode, c.heavy);
        const bool melee =
            !f->commands.empty() && f->commands.front().kind == PlayerCommand::kMelee;
        EXPECT_EQ(melee, c.acts && !c.heavy);
    }
    // Two cells away it does not attack and draws nothing.
    auto* away = place<FleshClanMonster>(42, {10, 12});
    aimAtHero(*away);
    std::int32_t standMs = 0;
    // A 0 would pass the attack roll if it were read; that it is still there shows the distance is
    // checked before the dice.
    crt::ScriptedDraws none({0});
    EXPECT_FALSE(away->tryMelee(standMs));
    EXPECT_EQ(none.remaining(), 1u);
}

TEST_F(FleshClanTest, SeenFromAfarItStrafesInRunsAndAfterStandingASecondItWalksUp) {
    struct Case {
        const char* name;
        bool flooded;
        std::int32_t steps, cooldown, standTime;
        std::deque<int> draws;
        bool acts, strafed;
        std::int32_t stepsAfter, cooldownAfter;
    };
    // In the rows without a strafe the last draw is the walk's roll: 27 passes and 28 fails, a
    // chance of 28 percent. It is drawn even when the monster has not stood long enough, so at 999
    // ms a 0 is used up for nothing. A strafe under way takes two draws where a new one takes
    // three. At 12 steps the run of 0 + 2 x 6 is used up: the count returns to 0 and a cooldown of
    // 6 begins.
    const Case cases[] = {
        // c = 1, the roll of 1 in c, then the run's length 0 + 2 x 6.
        {"starts a strafe", true, 0, 0, 0, {0, 0, 0}, true, true, 1, 0},
        {"goes on strafing", true, 3, 0, 0, {0, 0}, true, true, 4, 0},
        {"out of the flood", false, 0, 0, 0, {0, 50}, false, false, 0, 0},
        {"the 1 in 3 fails", true, 0, 0, 0, {2, 1, 50}, false, false, 0, 0},
        {"the run is over", true, 12, 0, 0, {0, 0, 50}, false, false, 0, 6},
        {"cooling down", true, 0, 2, 0, {50}, false, false, 0, 2},
        {"walks up after a second", true, 0, 2, 1000, {27}, true, false, 0, 2},
        {"the walk's roll fails", true, 0, 2, 1000, {28}, false, false, 0, 2},
        {"not a second yet", true, 0, 2, 999, {0}, false, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TilePoint at{10, 16};  // six cells from the hero
        // The flag stays on the map from row to row, so it is written for the row without the
        // flood as well.
        flood(at, c.flooded);
        auto* f = place<FleshClanMonster>(42, at);
        aimAtHero(*f);
        f->strafeSteps = c.steps;
        f->strafeCooldown = c.cooldown;
        f->walkStarted = true;
        f->standTime = c.standTime;
        std::int32_t standMs = 0;
        {
            crt::ScriptedDraws draws(c.draws);
            EXPECT_EQ(f->tryApproach(standMs), c.acts);
            EXPECT_EQ(draws.remaining(), 0u);
        }
        EXPECT_EQ(f->strafeSteps, c.stepsAfter);
        EXPECT_EQ(f->strafeCooldown, c.cooldownAfter);
        EXPECT_EQ((f->state & Monster::kKindState) != 0, c.strafed);
        EXPECT_EQ(f->strafeCell, (c.strafed ? at : TilePoint{0, 0}));
        if (c.acts) {
            EXPECT_FALSE(f->commands.empty());
            EXPECT_FALSE(f->walkStarted);  // the walk's first step is taken without a roll
        }
        // One single step.
        if (c.strafed) {
            ASSERT_EQ(f->commands.size(), 1u);
            const PlayerCommand& step = f->commands.front();
            EXPECT_EQ(tileDistance({static_cast<std::uint16_t>(step.cellX),
                                    static_cast<std::uint16_t>(step.cellY)},
                                   at),
                      1);
        }
        // The next row places its monster on the same cell, so this one has to go.
        f->die();
    }
}

TEST_F(FleshClanTest, BeforeEachStepItMayPauseOrTurnTheWalkIntoAStrafe) {
    struct Case {
        bool started;
        std::int32_t cooldown, steps;
        std::deque<int> draws;
        bool steps_;
        std::int32_t cooldownAfter, stepsAfter;
        bool startedAfter;
    };
    // The first draw decides on a strafe, where 0 begins one, and the second is the step's roll:
    // 77 passes and 78 fails, 78 percent at grade 0. Outside a strafe each call lowers the
    // cooldown by one, even on the first step, and it may run below 0. In the third row the 0
    // starts nothing, since the cooldown is still 1 after the call. A pause clears walkStarted, so
    // the next step again goes without a roll.
    const Case cases[] = {
        {false, 0, 0, {}, true, -1, 0, true},        // the first step: no roll
        {true, 0, 0, {0}, false, -1, 1, true},       // a strafe begins
        {true, 2, 0, {0, 77}, true, 1, 0, true},     // still cooling: the step's roll, grade 0
        {true, 0, 0, {1, 78}, false, -1, 0, false},  // it pauses
        {true, 5, 3, {1, 0}, true, 5, 3, true},      // strafing: no cooldown passes
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        FleshClanMonster f(42, {4, 4});
        f.walkStarted = c.started;
        f.strafeCooldown = c.cooldown;
        f.strafeSteps = c.steps;
        // Something has to be queued for the check below to see that a new strafe throws the walk
        // away.
        f.commands.push_back(PlayerCommand{});
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(f.mayTakeStep(), c.steps_);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(f.strafeCooldown, c.cooldownAfter);
        EXPECT_EQ(f.strafeSteps, c.stepsAfter);
        EXPECT_EQ(f.walkStarted, c.startedAfter);
        if (c.stepsAfter == 1 && c.steps == 0) {
            EXPECT_TRUE(f.commands.empty());
        }
    }
}

TEST_F(FleshClanTest, TheHeavyBlowKnocksBackHarderAndAnEmptyCellTakesNothing) {
    CapturingTarget victim({5, 5});
    putTarget(victim);
    auto* f = place<FleshClanMonster>(42, {5, 6});
    f->stepCell = {5, 5};
    {
        // A draw of 0 gives the lowest damage, which is what damageArg0 is compared with below.
        crt::ScriptedDraws draws({0});
        f->performSpecial();
    }
    ASSERT_EQ(victim.hits.size(), 1u);
    const HitRecord& hit = victim.hits[0];
    EXPECT_EQ(hit.attacker, f);
    EXPECT_EQ(hit.attackerId, f->entityId);
    EXPECT_EQ(hit.attackType, 2);
    EXPECT_EQ(hit.flags(), 0x101u);  // the row's special kind (physical) and the knock-back
    EXPECT_EQ(hit.damageArg0, actors::monsterMinDamage(f->statSource(), 100));
    // A quarter more than the monster's usual to-hit, cut to a whole number: 50 would become 62.
    EXPECT_EQ(hit.toHit, static_cast<std::int32_t>(f->toHit() * 1.25));
    EXPECT_EQ(hit.attackerLevel, f->monsterLevel());
    // Nobody stands on (6, 6): the damage is not even rolled, so the 0 stays in the script.
    f->stepCell = {6, 6};
    crt::ScriptedDraws untouched({0});
    f->performSpecial();
    EXPECT_EQ(victim.hits.size(), 1u);
    EXPECT_EQ(untouched.remaining(), 1u);
}

TEST_F(FleshClanTest, GharbadTalksOutOfReachStartsTheQuestDropsLootOnceThenTurnsHostile) {
    QuestLog& quests = Player::instance().quests;
    quests.currentDifficulty = 0;
    quests.setState(GharbadMonster::kQuest, 2);  // available
    auto* g = placeUnique<GharbadMonster>(42, 94, {10, 12});
    EXPECT_EQ(world->targets().count(EntityKey(g->entityRef())), 0u);
    EXPECT_EQ(g->entityRef().flags, EntityRef::kTalkedTo);
    EXPECT_EQ(g->showsMarker(), 1);
    EXPECT_NE(g->abilities & actors::ability::Haste, 0u);

    // While it talks it faces the hero and neither walks nor strikes.
    aimAtHero(*g);
    std::int32_t standMs = 0;
    // Both calls report that it acted although they queue nothing, so true here means the turn is
    // used up and not that a blow or a step follows.
    EXPECT_TRUE(g->tryMelee(standMs));
    EXPECT_TRUE(g->tryApproach(standMs));
    EXPECT_TRUE(g->commands.empty());
    EXPECT_EQ(g->facing, directionBetween({10, 10}, {10, 12}));

    struct Step {
        const char* what;
        std::int32_t elapse;  // ms its timer runs first
        bool talks;
        std::int32_t text, stateAfter, timerAfter;
    };
    // One pass through the states 0 to 5. The talks in states 0, 2 and 4 move it on; the waits
    // move it from 1 to 2 and from 3 to 4 when the timer reaches 0. A talk during a wait keeps the
    // state and sets the timer to 40000, more than the 30000 it began with, so talking again
    // prolongs the wait. After that 39999 ms leave 1, and one more ms ends it.
    const Step steps[] = {
        {"first talk", 0, true, 2, 1, 30000},
        {"talk while waiting", 0, true, 4, 1, 40000},
        {"almost", 39999, false, 0, 1, 1},
        {"the wait is over", 1, false, 0, 2, 0},
        {"the loot talk", 0, true, 3, 3, 30000},
        {"talk while waiting", 0, true, 3, 3, 40000},
        {"the second wait is over", 40000, false, 0, 4, 0},
        {"the last talk", 0, true, 5, 5, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.elapse > 0) g->updateKind(s.elapse);
        if (s.talks) {
            // Read before the talk ends, since the number goes with the state: 2 in state 0, but 4
            // once the talk has led to state 1.
            EXPECT_EQ(g->textNumber(), s.text);
            EXPECT_TRUE(g->interact(*world->hero()));
            g->onTalkEnded();
        }
        EXPECT_EQ(g->talkState, s.stateAfter);
        EXPECT_EQ(g->talkTimer, s.timerAfter);
    }
    EXPECT_EQ(quests.quest(GharbadMonster::kQuest).state, 4);
    EXPECT_EQ(quests.quest(GharbadMonster::kQuest).place, 3) << "the reward's place";
    EXPECT_EQ(quests.quest(GharbadMonster::kQuest).placeKind, 1) << "a unique monster's words";
    EXPECT_TRUE(recorded.has("speech dialog"));
    EXPECT_EQ(g->target, world->hero());
    std::int32_t lootDrops = 0;
    // Counted rather than looked up, for the loot talk is held twice and must give its loot a
    // single time.
    for (const std::string& c : recorded.calls) lootDrops += c == "unique loot";
    EXPECT_EQ(lootDrops, 1);

    // Hostile: in reach, no marker, a click attacks, and it fights as a flesh clan.
    EXPECT_EQ(world->targets().count(EntityKey(g->entityRef())), 1u);
    EXPECT_EQ(g->entityRef().flags, 0);
    EXPECT_EQ(g->showsMarker(), 0);
    EXPECT_FALSE(g->interact(*world->hero()));
    EXPECT_FALSE(g->tryMelee(standMs));  // two cells away

    // Killed with the quest started: the quest is done and the reward drops instead of loot.
    recorded.calls.clear();
    g->dropLoot();
    EXPECT_EQ(quests.quest(GharbadMonster::kQuest).state, QuestLog::kDone);
    EXPECT_EQ(recorded.calls, std::vector<std::string>{"quest item 5"});
}

TEST_F(FleshClanTest, GharbadMetBeforeItsQuestWasOpenDropsOrdinaryUniqueLoot) {
    QuestLog& quests = Player::instance().quests;
    quests.currentDifficulty = 0;
    quests.setState(GharbadMonster::kQuest, 0);
    auto* g = placeUnique<GharbadMonster>(42, 94, {10, 12});
    // With the quest at 0 the end of a talk still moves talkState to 1, but it sets no timer,
    // where the open quest gave 30000, and leaves the quest's state alone.
    g->onTalkEnded();
    EXPECT_EQ(g->talkState, 1);
    EXPECT_EQ(g->talkTimer, 0);
    EXPECT_EQ(quests.quest(GharbadMonster::kQuest).state, 0);
    g->dropLoot();
    EXPECT_TRUE(recorded.has("unique loot"));
    EXPECT_FALSE(recorded.has("quest item 5"));
}

TEST_F(FleshClanTest, TheArcherDodgesNearItsGoalShootsWithAClearLineAndPausesAfterAShot) {
    auto* a = place<FleshClanArcherMonster>(43, {10, 13});
    aimAtHero(*a);
    struct Dodge {
        std::int32_t draw;
        bool dodges;
    };
    for (const Dodge& d : {Dodge{69, true}, Dodge{70, false}}) {  // 5 x (grade 0 + 14) percent
        SCOPED_TRACE(d.draw);
        // Both rolls begin with kHasShot: a dodge puts the archer back to kReady, while a failed
        // one keeps the shot and holds back its steps.
        a->shotState = FleshClanArcherMonster::kHasShot;
        a->commands.clear();
        std::int32_t standMs = 0;
        crt::ScriptedDraws draws({d.draw});
        EXPECT_EQ(a->tryMelee(standMs), d.dodges);
        EXPECT_EQ(standMs, 50);
        EXPECT_EQ((a->state & Monster::kKindState) != 0, d.dodges);
        EXPECT_EQ(a->shotState,
                  d.dodges ? FleshClanArcherMonster::kReady : FleshClanArcherMonster::kHasShot);
        // A dodging archer takes its steps; one with a clear shot stops walking.
        EXPECT_EQ(a->mayTakeStep(), d.dodges);
    }

    std::int32_t standMs = 0;
    a->shotState = FleshClanArcherMonster::kReady;
    // Shot and pause take turns: from kReady it queues a ranged command and goes to kHasShot, and
    // the next call draws a pause and returns to kReady. Here the draw of 19999 makes a pause of
    // 999 ms.
    EXPECT_TRUE(a->tryApproach(standMs));
    ASSERT_EQ(a->commands.size(), 1u);
    EXPECT_EQ(a->commands.front().kind, PlayerCommand::kRanged);
    EXPECT_EQ(a->shotState, FleshClanArcherMonster::kHasShot);
    {
        crt::ScriptedDraws draws({19999});
        EXPECT_FALSE(a->tryApproach(standMs));
    }
    EXPECT_EQ(standMs, 999);
    EXPECT_EQ(a->shotState, FleshClanArcherMonster::kReady);
}

TEST_F(FleshClanTest, TheArchersArrowCarriesHalfDamageSideRecordsForItsEnchantments) {
    auto* a = place<FleshClanArcherMonster>(43, {10, 13});
    a->abilities |= actors::ability::FireEnchanted | actors::ability::ColdEnchanted;
    a->stepCell = {3, 3};  // nobody stands there: the arrow flies all the same
    {
        crt::ScriptedDraws draws({1000});
        a->strikeMelee();
    }
    ASSERT_EQ(recorded.arrows.size(), 1u);
    const HitRecord& main = recorded.arrows[0];
    const std::int32_t lo = actors::monsterMinDamage(a->statSource(), 100);
    const std::int32_t hi = actors::monsterMaxDamage(a->statSource(), 100);
    // The draw is wrapped into the range of possible values: with a damage of 3 to 9 it would give
    // 3 + 1000 % 7 = 9.
    const std::int32_t dmg = lo + 1000 % (hi - lo + 1);
    EXPECT_EQ(main.damageArg0, dmg);
    EXPECT_EQ(main.flags(), 0x881u);
    EXPECT_EQ(main.attackType, 2);
    EXPECT_EQ(main.attackerId, a->entityId);
    // The four side records keep fixed places: fire, lightning, cold, magic. A null callback marks
    // a place as unused.
    const auto& side = recorded.sideArrows[0];
    EXPECT_EQ(side[0].damageKind, 0x02u);  // fire
    EXPECT_EQ(side[0].damageArg0, dmg / 2);
    EXPECT_EQ(side[1].callback, nullptr);  // no lightning
    EXPECT_EQ(side[2].damageKind, 0x10u);  // cold
    EXPECT_EQ(side[2].durationMs, 2000);   // 1500 x grade 0 + 2000
    EXPECT_EQ(side[3].callback, nullptr);  // no magic

    // The archer named by key 30 shoots bolts of kind 29 as far as it sees.
    auto* b = place<FleshClanArcherMonster>(43, {12, 13});
    // The key is written after the monster is placed and still counts, so it is read when the shot
    // is made. The bolt takes the arrow's place: the arrow count stays at the one from above.
    b->params[2] = 30;
    b->stepCell = {3, 3};
    b->strikeMelee();
    EXPECT_TRUE(recorded.has("bolt 29 range 1250"));
    EXPECT_EQ(recorded.arrows.size(), 1u);
}

TEST_F(FleshClanTest, AiKind15SpitsAcidWithAClearLineAndLeavesAPoolBeforeItsLoot) {
    auto* s = place<AiKind15Monster>(43, {10, 14});
    EXPECT_NE(s->state & Monster::kKindState, 0u);
    aimAtHero(*s);
    std::int32_t standMs = 0;
    {
        // A 0 would pass the dodge roll, so the refusal comes from the distance and not from bad
        // luck.
        crt::ScriptedDraws draws({0});
        EXPECT_FALSE(s->tryMelee(standMs));  // four cells from its goal: no dodge
    }
    // The approach puts it straight into the special mode, and performSpecial, called by hand
    // here, lets the acid fly.
    EXPECT_TRUE(s->tryApproach(standMs));
    EXPECT_EQ(s->mode, Monster::kSpecialMode);
    s->performSpecial();
    EXPECT_TRUE(recorded.has("acid bolt range 400"));
    ASSERT_EQ(recorded.bolts.size(), 1u);
    EXPECT_EQ(recorded.bolts[0].flags(), 0x881u);
    EXPECT_EQ(recorded.bolts[0].callback, damage::rollDamageRange);

    recorded.calls.clear();
    s->dropLoot();
    ASSERT_GE(recorded.calls.size(), 2u);
    EXPECT_EQ(recorded.calls[0], "acid pool");
    EXPECT_EQ(recorded.calls[1], "loot");
    EXPECT_EQ(recorded.pools[0].callback, damage::rollDamageRange72);
    // Spawned in play it gives no loot, but the pool stays.
    recorded.calls.clear();
    s->flags |= Monster::kSpawnedInPlay;
    s->dropLoot();
    EXPECT_EQ(recorded.calls[0], "acid pool");
    EXPECT_FALSE(recorded.has("loot"));
}

}  // namespace
