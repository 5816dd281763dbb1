// The wyrms' bites, spits and runs from the hero's flooded area, their acid pool, and the
// Warmaggot's quest.
#include <gtest/gtest.h>

#include <deque>

#include "actors/MonsterFixture.h"
#include "actors/MonsterStats.h"
#include "actors/WyrmMonster.h"
#include "combat/DamageRolls.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "world/VisionMap.h"

namespace {

using testsupport::MonsterFixture;

// Drives single decision methods of placed wyrms with scripted random draws and checks which
// action comes out, then checks the acid hits and a quest state. wyrmAt prepares the flood bit of
// a cell, places a wyrm there and aims it at {10, 10}. The table tests then script the draws, call
// one method and compare the wyrm's mode, command queue and run fields with the row. Wyrms of
// earlier rows are not removed, so each row of a table gets a cell of its own.
class WyrmTest : public MonsterFixture {
  protected:
    // The goal cell is fixed at {10, 10}, and the position tables of the tests are laid out around
    // that cell. Move one and the distances in the others no longer hold.
    void aimAtHero(Monster& m) {
        m.takeTarget(world->hero());
        m.flags |= Monster::kAlerted;
        m.goalCell = {10, 10};
    }
    // Reads the flags first and changes just the enclosed bit, so the other sight flags of the
    // cell survive.
    void flood(TilePoint c, bool on) {
        const std::uint8_t f = level->sight()->flagsAt(c.x, c.y);
        setSight(c.x, c.y, on ? (f | kSightEnclosed) : (f & ~kSightEnclosed));
    }
    // The run count 2, the last cell {1, 1} and the kind state bit are marker values: a test can
    // tell a field the wyrm reset from one it left alone. The flood bit is set before the wyrm is
    // placed.
    WyrmMonster* wyrmAt(std::int32_t type, TilePoint cell, bool flooded) {
        flood(cell, flooded);
        auto* w = place<WyrmMonster>(type, cell);
        aimAtHero(*w);
        w->runCount = 2;
        w->lastCell = {1, 1};
        w->state |= Monster::kKindState;
        return w;
    }
    // Asks for exactly one command, so a bite queued along with something else does not pass as a
    // bite.
    static bool queuedMelee(const Monster& m) {
        return m.commands.size() == 1 && m.commands.front().kind == PlayerCommand::kMelee;
    }
};

// One row of the decision tables. The draws are used in order, and spits, bites and walks tell
// which action an acting wyrm took.
struct WyrmDecision {
    const char* name;
    std::int32_t type;  // 56 grade 0, 57 grade 1
    bool flooded;
    std::deque<int> draws;
    bool acts;
    bool spits, bites, walks;
    std::int32_t standMs;  // when it does not act
};

// The draws sit on the edges of the ranges. For type 56, 249 still spits, 250 and 5999 bite and
// 6000 waits; for type 57, 499 still spits and 6999 still bites. All rows are unflooded, so a spit
// at this distance does not need the flood.
TEST_F(WyrmTest, BesideItsTargetAWyrmSpitsBitesOrWaitsByItsGrade) {
    const WyrmDecision cases[] = {
        {"spit", 56, false, {249}, true, true, false, false, 0},
        {"bite", 56, false, {250}, true, false, true, false, 0},
        {"last bite", 56, false, {5999}, true, false, true, false, 0},
        {"wait", 56, false, {6000, 995}, false, false, false, false, 50},  // (995 + 5) / 20
        {"grade 1 spits more", 57, false, {499}, true, true, false, false, 0},
        {"grade 1 bites more", 57, false, {6999}, true, false, true, false, 0},
    };
    int i = 0;
    const TilePoint beside[] = {{10, 11}, {11, 11}, {11, 10}, {11, 9}, {10, 9}, {9, 9}};
    for (const WyrmDecision& c : cases) {
        SCOPED_TRACE(c.name);
        WyrmMonster* w = wyrmAt(c.type, beside[i++], c.flooded);
        std::int32_t standMs = 0;
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(w->tryMelee(standMs), c.acts);
        // Nothing may be left over: a decision that takes fewer draws than scripted fails here
        // even if its outcome happens to match.
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(w->mode == Monster::kSpecialMode, c.spits);
        EXPECT_EQ(queuedMelee(*w), c.bites);
        if (!c.acts) {
            EXPECT_EQ(standMs, c.standMs);
        }
        EXPECT_EQ(w->runCount, 0);  // beside its target the run is over
        EXPECT_EQ(w->lastCell, (TilePoint{0, 0}));
    }
    // Not beside it: nothing, and no roll.
    WyrmMonster* far = wyrmAt(56, {10, 13}, true);
    std::int32_t standMs = 0;
    // At {10, 13} the wyrm is three cells off. The one scripted draw must still be there
    // afterwards, which proves that the distance is checked before any roll.
    crt::ScriptedDraws untouched({0});
    EXPECT_FALSE(far->tryMelee(standMs));
    EXPECT_EQ(untouched.remaining(), 1u);
}

// Unflooded, the walk takes no draw at all. Flooded, the first draw decides the spit and a second
// one the walk: 4999 walks, 5000 waits, and the third draw 95 gives (95 + 5) / 20 = 5 ms.
TEST_F(WyrmTest, TwoCellsAwayItWalksUpAndOnAFloodedCellItAlsoSpits) {
    const WyrmDecision cases[] = {
        {"unflooded: the base walk", 56, false, {}, true, false, false, true, 0},
        {"spit", 56, true, {249}, true, true, false, false, 0},
        {"walk", 56, true, {250, 4999}, true, false, false, true, 0},
        {"wait", 56, true, {250, 5000, 95}, false, false, false, false, 5},
    };
    const TilePoint twoAway[] = {{10, 12}, {12, 12}, {8, 12}, {12, 8}};
    int i = 0;
    for (const WyrmDecision& c : cases) {
        SCOPED_TRACE(c.name);
        WyrmMonster* w = wyrmAt(c.type, twoAway[i++], c.flooded);
        w->stepFlag = true;
        std::int32_t standMs = 0;
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(w->tryApproach(standMs), c.acts);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(w->mode == Monster::kSpecialMode, c.spits);
        EXPECT_EQ(!w->commands.empty() && w->commands.front().kind == PlayerCommand::kWalk,
                  c.walks);
        // The flag was set to true above, so false here means that the flooded walk cleared it.
        // The unflooded base walk is left out of this check.
        if (c.walks && c.flooded) {
            EXPECT_FALSE(w->stepFlag);
        }
        if (!c.acts) {
            EXPECT_EQ(standMs, c.standMs);
        }
    }
    // At any other distance it leaves the decision to the next tactic.
    WyrmMonster* w = wyrmAt(56, {10, 15}, true);
    std::int32_t standMs = 0;
    EXPECT_FALSE(w->tryApproach(standMs));
}

// The wyrms stand five cells away. A run that goes on takes one draw fewer than one that starts.
// With a count of 5 and a drawn length of 5 + 0 the run is long enough, so a further draw, 4999,
// chooses the path walk. The unflooded wait ends with (195 + 5) / 20 = 10 ms.
TEST_F(WyrmTest, FromThreeCellsOnItRunsInSingleStepsWhileSeenFromTheFlood) {
    struct Case {
        const char* name;
        bool flooded;
        std::int32_t runCount;
        std::deque<int> draws;
        bool acts, spits, runs;
        std::int32_t runAfter;
        bool runningAfter;  // behaviour bit 0x10, which it had before
        bool lastCellCleared;
    };
    const Case cases[] = {
        // r, n = 1, the 1 in n, the run's length 5 + 0.
        {"a run starts", true, 0, {9999, 0, 0, 0}, true, false, true, 1, true, false},
        {"the run goes on", true, 2, {9999, 0, 0}, true, false, true, 3, true, false},
        {"spit", true, 0, {249}, true, true, false, 0, true, false},
        // The run's length is reached: the count stays, a path walk follows.
        {"the run is long enough", true, 5, {9999, 0, 0, 4999}, true, false, false, 5, true, true},
        {"unflooded: a path walk", false, 2, {0, 4999}, true, false, false, 0, false, true},
        {"unflooded: a wait", false, 2, {0, 5000, 195}, false, false, false, 0, false, true},
    };
    int i = 0;
    const TilePoint fiveAway[] = {{10, 15}, {15, 15}, {5, 15}, {15, 5}, {5, 5}, {10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TilePoint at = fiveAway[i++];
        WyrmMonster* w = wyrmAt(56, at, c.flooded);
        w->runCount = c.runCount;
        w->stepFlag = true;
        std::int32_t standMs = 0;
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(w->tryThirdAction(standMs), c.acts);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(w->mode == Monster::kSpecialMode, c.spits);
        EXPECT_EQ(w->runCount, c.runAfter);
        EXPECT_EQ((w->state & Monster::kKindState) != 0, c.runningAfter);
        // Three outcomes: a running step stores the wyrm's own cell, a path walk or wait clears
        // the field to {0, 0}, and a spit leaves the marker {1, 1} from wyrmAt.
        const TilePoint last = c.runs ? at : c.lastCellCleared ? TilePoint{0, 0} : TilePoint{1, 1};
        EXPECT_EQ(w->lastCell, last);
        if (c.runs) {
            EXPECT_EQ(w->commands.size(), 1u);
        }
        if (c.acts && !c.spits) {
            EXPECT_FALSE(w->stepFlag);
        }
        if (!c.acts) {
            EXPECT_EQ(standMs, 10);
        }
    }
    // Closer than three cells the run ends.
    WyrmMonster* near = wyrmAt(56, {10, 12}, true);
    std::int32_t standMs = 0;
    EXPECT_FALSE(near->tryThirdAction(standMs));
    EXPECT_EQ(near->runCount, 0);
    EXPECT_EQ(near->state & Monster::kKindState, 0u);
}

// A clear step flag lets the step through without a draw. With the flag set, a flooded wyrm first
// rolls for a run, where 0 starts one and 1 does not; the next draw steps at 7999 and pauses at
// 8000. The pause lasts (9995 + 5) / 20 = 500 ms and clears the flag.
TEST_F(WyrmTest, BeforeAStepItMayStartARunOrPauseUpToHalfASecond) {
    struct Case {
        bool stepFlag, flooded;
        std::deque<int> draws;
        bool steps;
        std::int32_t runAfter;
        bool flagAfter;
        std::int32_t idleMs;  // -1: not idled
    };
    const Case cases[] = {
        {false, true, {}, true, 0, true, -1},
        {true, true, {0}, false, 1, true, -1},
        {true, true, {1, 7999}, true, 0, true, -1},
        {true, false, {7999}, true, 0, true, -1},  // no run roll off the flood
        {true, false, {8000, 9995}, false, 0, false, 500},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        const TilePoint at{static_cast<std::uint16_t>(3 + i), 3};
        ++i;
        WyrmMonster* w = wyrmAt(56, at, c.flooded);
        // Overrides the 2 that wyrmAt sets, so that a count of 1 afterwards can come from a run
        // started here.
        w->runCount = 0;
        w->stepFlag = c.stepFlag;
        w->actionTimer = -1;
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(w->mayTakeStep(), c.steps);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(w->runCount, c.runAfter);
        EXPECT_EQ(w->stepFlag, c.flagAfter);
        if (c.idleMs >= 0) {
            EXPECT_EQ(w->actionTimer, c.idleMs);
        }
    }
}

TEST_F(WyrmTest, TheSpitAndTheDeathPoolCarryOnlyTheGolemSparingBit) {
    WyrmMonster* w = wyrmAt(56, {10, 12}, true);
    w->stepCell = {10, 10};
    w->performSpecial();
    EXPECT_TRUE(recorded.has("acid bolt range 400"));  // (grade 0 + 8) x 50
    ASSERT_EQ(recorded.bolts.size(), 1u);
    const HitRecord& spit = recorded.bolts[0];
    EXPECT_EQ(spit.flags(), 0x1000u | 0x880u);
    EXPECT_EQ(spit.callback, damage::rollDamageRange);
    const std::int32_t lo = actors::monsterMinDamage(w->statSource(), 100);
    const std::int32_t hi = actors::monsterMaxDamage(w->statSource(), 100);
    EXPECT_EQ(spit.damageArg0, lo);
    EXPECT_EQ(spit.damageArg1, hi);
    EXPECT_EQ(spit.attackerId, w->entityId);

    // Drops the entries of the spit, so that index 0 below is the first call made by dropLoot. The
    // pool has to come before the loot.
    recorded.calls.clear();
    w->dropLoot();
    ASSERT_GE(recorded.calls.size(), 2u);
    EXPECT_EQ(recorded.calls[0], "acid pool");
    EXPECT_EQ(recorded.calls[1], "loot");
    const HitRecord& pool = recorded.pools[0];
    EXPECT_EQ(pool.flags(), 0x1000u);
    // The pool deals twice the spit's range and rolls it with a different callback, while its
    // flags lack the spit's 0x880.
    EXPECT_EQ(pool.damageArg0, 2 * lo);
    EXPECT_EQ(pool.damageArg1, 2 * hi);
    EXPECT_EQ(pool.callback, damage::rollDamageRange72);
}

TEST_F(WyrmTest, TheWarmaggotMovesItsQuestOnOnlyWhenItWasStarted) {
    QuestLog& quests = Player::instance().quests;
    // The player is a shared instance, so the quest log is copied here and put back at the end;
    // otherwise the changed quest state would reach later tests.
    const QuestLog saved = quests;
    quests.currentDifficulty = 0;
    for (std::int32_t state : {0, 2, 4, 8}) {
        SCOPED_TRACE(state);
        quests.setState(WarmaggotMonster::kQuest, state);
        auto* w = new WarmaggotMonster(56, {4, 4});
        w->params[0] = 95;
        world->add(World::kBind, w);
        EXPECT_NE(w->abilities & 1, 0u);  // no random abilities on the first difficulty
        recorded.calls.clear();
        w->dropLoot();
        // Of the four states tried, 4 moves on to 8, while 0, 2 and 8 stay as they are.
        EXPECT_EQ(quests.quest(WarmaggotMonster::kQuest).state, state == 4 ? 8 : state);
        EXPECT_EQ(recorded.calls[0], "acid pool");
        w->die();
    }
    quests = saved;
}

}  // namespace
