// A monster under attack: to-hit and damage with the generator's draws given, resistances,
// stun, chill and knock-back, death with its experience and loot, and its label lines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/MonsterFixture.h"
#include "actors/SkeletonArcherMonster.h"
#include "combat/DamageRolls.h"
#include "common/Random.h"
#include "render/FloatingTexts.h"
#include "world/HitRecord.h"
#include "world/TileGrid.h"

namespace {

using testsupport::MonsterFixture;

// Whoever strikes: a level, a cell, what its steals give back and the blows it takes.
class Striker : public HitTarget {
  public:
    // Keeps a copy of the record and accepts the blow in every case, so a test can read from taken
    // exactly what a monster's strike carried.
    bool takeHit(const HitRecord& hit) override {
        taken.push_back(hit);
        return true;
    }
    std::uint32_t targetCategory() const override { return 0x20; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return false; }
    std::int32_t targetLevel() const override { return level; }
    void gainLifeFromHit(double amount, bool) override { stolen += amount; }
    EntityRef targetRef() const override { return {7, 99000, false}; }

    // Next to the cell the zombie stands on, {10, 12}, on the side of lower y. A knock-back from
    // here therefore pushes the zombie to {10, 13}.
    TilePoint at{10, 11};
    // hit() copies this level at the moment it builds a record, so a test that wants another
    // attacker level sets it first.
    std::int32_t level = 5;
    double stolen = 0;
    std::vector<HitRecord> taken;
};

// The cases share one course: place a monster, build a record with hit(), script the generator's
// draws, call takeHit() and read the monster's fields. Where a test runs several cases on one
// cell, the monster must be taken off the board before the next is placed.
class MonsterCombatTest : public MonsterFixture {
  protected:
    // A zombie (level 1, armour 5, magic 75 and cold 25 percent) next to the striker, its life
    // 100.
    Monster* zombie() {
        // Both life and maximum are overwritten after placing, so a blow's damage reads directly
        // as points off 100, whatever life the monster was placed with.
        Monster* m = place(18, {10, 12});
        m->maxLife = 100;
        m->life = 100;
        return m;
    }
    // Builds a direct record whose damage is exactly the given number, since fixedDamage takes its
    // first argument and uses up no draw. The first scripted draw is then the to-hit roll. Effect
    // flags, duration and resistance modifiers keep the record's defaults until a test sets them.
    HitRecord hit(std::int32_t type, std::uint32_t kinds, std::int32_t toHit, std::int32_t damage) {
        HitRecord h;
        h.attacker = &striker;
        h.attackType = type;
        h.damageKind = kinds;
        h.toHit = toHit;
        h.damageArg0 = damage;
        h.callback = damage::fixedDamage;
        h.attackerLevel = striker.level;
        return h;
    }
    // Takes the monster off the board so that the next case can stand on its cell.
    void remove(Monster* m) {
        // The cell is read from location, not assumed to be the starting one, so this also frees
        // the right cell for a monster that has moved.
        m->flags |= Monster::kDead;
        world->unregisterTarget(m->entityRef());
        level->grid().clearCellFlags(m->location.x, m->location.y, kCellSolid | 0x20);
    }
    std::string lastText() {
        FloatingTextList& texts = FloatingTextList::instance();
        // nextId() is the id the next text will get, so the newest text has the id before it. If
        // that text is no longer in the list, find gives null and the result is an empty string.
        const FloatingText* t = texts.find(texts.nextId() - 1);
        return t ? t->text : "";
    }

    Striker striker;
};

// A hit lands when the roll is not above the chance. With to-hit 20 and armour 5 the chance is 15,
// so a roll of 15 lands and 16 misses. Resistance is taken off afterwards: 20 points of magic
// against 75 percent leave 5, and the life ends at 95.
TEST_F(MonsterCombatTest, ToHitAndResistancesDecideWhatALandedHitTakes) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::uint32_t kinds;
        std::int32_t toHit, damage, roll;
        bool applies;
        double lifeAfter;
        // The default lets the rows that do not test distance leave it out. At one cell the ranged
        // loss (distance / 2) x distance is 0 in whole numbers anyway.
        std::int32_t distance = 1;
    };
    // Its armour is 5 and its level 1: a direct hit that is not physical has 2 x 1 less.
    const Case cases[] = {
        {"a physical blow one above its chance misses", 1, 0x01, 20, 10, 16, true, 100},
        {"at its chance it lands in full", 1, 0x01, 20, 10, 15, true, 90},
        {"magic loses three quarters", 1, 0x08, 40, 20, 0, true, 95},
        {"fire and cold: the cold it resists decides", 1, 0x12, 40, 20, 0, true, 85},
        {"a missile with a sure hit ignores the armour", 16, 0x01 | 0x20000, 0, 10, 94, true, 90},
        {"a sure hit that is not physical keeps its chance: 40 - 2 misses at 39", 1, 0x08 | 0x20000,
         40, 20, 39, true, 100},
        {"and lands at 38", 1, 0x08 | 0x20000, 40, 20, 38, true, 95},
        {"a missile's sure hit that is not physical meets 90 - armour", 16, 0x08 | 0x20000, 0, 20,
         86, true, 100},
        // A ranged blow loses (distance / 2) x distance, a ranged missile the distance.
        {"three cells off: 40 - 5 - (3 / 2) x 3 lands at 32", 1, 0x801, 40, 10, 32, true, 90, 3},
        {"and misses at 33", 1, 0x801, 40, 10, 33, true, 100, 3},
        {"five cells off: 40 - 5 - (5 / 2) x 5 lands at 25", 1, 0x801, 40, 10, 25, true, 90, 5},
        {"and misses at 26", 1, 0x801, 40, 10, 26, true, 100, 5},
        {"a missile four cells off: 90 - 4 - 5 lands at 81", 16, 0x801, 0, 10, 81, true, 90, 4},
        {"and misses at 82", 16, 0x801, 0, 10, 82, true, 100, 4},
        {"another monster's blow does not apply", 2, 0x01, 100, 10, 0, false, 100},
        {"other types land 5 percent of the time", 32, 0x01, 100, 10, 6, true, 100},
        {"healing is nothing to a monster", 1, 0x4000, 100, 10, 0, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = zombie();
        // The monster stays on {10, 12} and the striker moves away along y: a distance of 3 puts
        // him on {10, 9}. The cast is needed because braces do not allow the narrowing from a
        // 32-bit number.
        striker.at = {10, static_cast<std::uint16_t>(12 - c.distance)};
        // A row packs two fields into one number. The low five bits are the damage kinds and the
        // rest are effect flags: 0x801 becomes kind 0x01 with flag 0x800, and the flag 0x20000 is
        // what makes a sure hit.
        HitRecord h = hit(c.type, c.kinds & 0x1F, c.toHit, c.damage);
        h.effectFlags = c.kinds & ~0x1Fu;
        // The fixed damage draws nothing, so the row's roll meets the to-hit check. The zeros
        // after it serve whatever a landed hit goes on to draw.
        crt::ScriptedDraws draws({c.roll, 0, 0, 0});
        // The result tells whether the record applies to a monster at all, not whether it landed:
        // a miss returns true with the life still at 100, while another monster's blow returns
        // false.
        EXPECT_EQ(m->takeHit(h), c.applies);
        EXPECT_DOUBLE_EQ(m->life, c.lifeAfter);
        remove(m);
    }
}

// The level in the record decides both the physical resistance and the chill. Each row gives the
// striker a level that would lead to another result, so reading the attacker's own level would
// show up.
TEST_F(MonsterCombatTest, TheRecordsOwnAttackerLevelMeetsItsArmourAndItsChill) {
    // The physical resistance of a horror on the second difficulty (level 29, armour 105):
    // (105 - A) / 13A, with its own level for a record's 0; the attacker's level is not asked.
    level->difficulty = 1;
    struct Physical {
        const char* what;
        std::int32_t recordLevel, attackerLevel;
        double taken;
    };
    // Worked out: level 29 gives (105 - 29) / (13 x 29) = 76 / 377, cut to 20 percent, so 800 of
    // 1000 get through. Level 47 gives 58 / 611, cut to 9 percent, so 910 do.
    const Physical physical[] = {
        {"a blast's 0 meets its own level: 20 percent", 0, 47, 800},
        {"a record of level 47: 9 percent", 47, 1, 910},
        {"a record below 0 is a blast's too", -3, 47, 800},
    };
    for (const Physical& c : physical) {
        SCOPED_TRACE(c.what);
        Monster* m = place(9, {10, 12});
        m->maxLife = 5000;
        m->life = 5000;
        // Must come before hit(), which copies it into the record. The line after hit() then
        // replaces that copy with the row's own level, so the two differ.
        striker.level = c.attackerLevel;
        HitRecord h = hit(1, 0x01, 200, 1000);
        h.attackerLevel = c.recordLevel;
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(m->takeHit(h));
        EXPECT_DOUBLE_EQ(5000 - m->life, c.taken);
        remove(m);
    }
    // The chill rows count on a zombie of level 1, so the first difficulty has to be back before
    // they place one.
    level->difficulty = 0;

    // A zombie (level 1, cold 25) chilled for 1000 ms: f = (A - 1) / 15 with the record's A as
    // it stands, e = 1000 x (1 - r / 200) x (1 + f), the slow 0.7 x (1 - f / 2). A named
    // unique (Bongo: level 6, cold 25) halves e and then cuts its f to a third.
    struct Chill {
        const char* what;
        std::int32_t recordLevel, attackerLevel;
        std::int8_t coldModifier;
        bool unique;
        std::int32_t slowMs;
        double speed;
    };
    // First row: f = -1 / 15, so 1000 x 0.875 x 14 / 15 = 816.67, cut to 816. Last row: f = (21 -
    // 6) / 15 = 1 gives 1750, halved to 875; only then does f shrink to 0.33, which leaves a slow
    // of 0.7 x (1 - 0.165). Cutting f first would shorten the time as well.
    const Chill chills[] = {
        {"a blast's 0 chills weakly whoever cast it", 0, 90, 0, false, 816, 0.7 * (1 + 1 / 30.0)},
        {"a record 15 levels above slows to 0.35", 16, 1, 0, false, 1750, 0.35},
        {"the record's cold modifier lowers its cold resistance", 1, 1, -25, false, 1000, 0.7},
        {"a raised cold resistance shortens the chill", 1, 1, 50, false, 625, 0.7},
        {"a named unique halves the time, then cuts the edge", 21, 1, 0, true, 875,
         0.7 * (1 - 0.165)},
    };
    for (const Chill& c : chills) {
        SCOPED_TRACE(c.what);
        Monster* m = zombie();
        if (c.unique) {
            m->kindFlags = actors::kindflag::Named;
            m->params[0] = 6;
        }
        striker.level = c.attackerLevel;
        // The damage of 1 leaves the zombie alive, so that the timer and the speed can be read
        // after the hit. The chill's length comes from durationMs, not from the damage.
        HitRecord h = hit(1, 0x10, 100, 1);
        h.attackerLevel = c.recordLevel;
        h.durationMs = 1000;
        h.resistanceModifier[HitRecord::kColdResistance] = c.coldModifier;
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(m->takeHit(h));
        EXPECT_EQ(m->slowTimer, c.slowMs);
        // The speed is a product of fractions and is compared with a tolerance, while the timer
        // holds whole milliseconds and is compared exactly.
        EXPECT_NEAR(m->speedFactor, c.speed, 1e-9);
        remove(m);
    }
}

// A modifier is added to the monster's own percentage before the damage is cut, and the sum may go
// below 0: magic 75 - 100 = -25 turns 20 points into 25. At 100 the hit is refused and takeHit
// returns false. With several kinds the highest sum counts: magic 75 - 75 = 0 leaves cold 25, and
// 20 becomes 15.
TEST_F(MonsterCombatTest, TheRecordsResistanceModifiersRaiseOrLowerItsResistances) {
    // A zombie: magic 75, fire 0, lightning 0, cold 25; a physical blow of a level-5 striker
    // meets no physical resistance (its armour is 5).
    struct Case {
        const char* what;
        std::uint32_t kinds;
        std::array<std::int8_t, 5> modifiers;  // physical, magic, fire, lightning, cold
        bool applies;
        double taken;
    };
    const Case cases[] = {
        {"cold 25 lowered to 0 lets all through", 0x10, {0, 0, 0, 0, -25}, true, 20},
        {"magic 75 lowered below 0 hurts more", 0x08, {0, -100, 0, 0, 0}, true, 25},
        {"fire 0 raised to 50 halves it", 0x02, {0, 0, 50, 0, 0}, true, 10},
        {"raised to 100 it is immune", 0x04, {0, 0, 0, 100, 0}, false, 0},
        {"magic lowered to 0 passes the choice to the cold", 0x18, {0, -75, 0, 0, 0}, true, 15},
        {"a physical blow meets its modifier", 0x01, {25, 0, 0, 0, 0}, true, 15},
        {"a sure hit too, from 0", 0x20001, {-50, 0, 0, 0, 0}, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = zombie();
        // To-hit 200 stays far above what armour or level takes off, so with rolls of 0 the
        // resistance alone decides the damage.
        HitRecord h = hit(1, c.kinds & 0x1F, 200, 20);
        h.effectFlags = c.kinds & ~0x1Fu;
        h.resistanceModifier = c.modifiers;
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_EQ(m->takeHit(h), c.applies);
        EXPECT_DOUBLE_EQ(100 - m->life, c.taken);
        remove(m);
    }
}

// The rows come in pairs, the last damage without a reaction and the first with one. The unique's
// half is a whole number: its threshold is 6 + 2 + 3 = 11, and 23 halves to 11, which does not
// exceed it, while 24 halves to 12.
TEST_F(MonsterCombatTest, MonsterPowerAndDifficultyRaiseTheBlowItReactsTo) {
    // It reacts when the damage exceeds t = level + (5d^2 + 1) x power + 5d^2 + 3; a named
    // unique when half of it does. A sure blow meets no resistance.
    struct Case {
        std::int32_t difficulty, power;
        bool unique;
        std::int32_t damage;
        bool reacts;
    };
    const Case cases[] = {
        {0, 0, false, 4, false},   {0, 0, false, 5, true},    // 1 + 3
        {0, 3, false, 7, false},   {0, 3, false, 8, true},    // 1 + 3 + 3
        {1, 2, false, 45, false},  {1, 2, false, 46, true},   // 25 + 6 x 2 + 5 + 3
        {2, 1, false, 84, false},  {2, 1, false, 85, true},   // 40 + 21 + 20 + 3
        {3, 1, false, 154, false}, {3, 1, false, 155, true},  // 60 + 46 + 45 + 3
        {0, 2, true, 23, false},   {0, 2, true, 24, true},    // half above 6 + 2 + 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " power " << c.power
                                        << (c.unique ? " unique" : "") << " damage " << c.damage);
        // The zombie's level follows the difficulty, 1, 25, 40 and 60 in the rows, and is the
        // largest part of the threshold on the higher ones.
        level->difficulty = c.difficulty;
        Monster* m = zombie();
        if (c.unique) {
            m->kindFlags = actors::kindflag::Named;
            m->params[0] = 6;
        }
        m->power = c.power;
        // Far more life than the largest blow takes, so the mode read below comes from the
        // reaction and not from a death.
        m->maxLife = 100000;
        m->life = 100000;
        // To-hit 0 would miss without the sure-hit flag set on the next line.
        HitRecord sure = hit(1, 0x01, 0, c.damage);
        sure.effectFlags = 0x20000;
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(m->takeHit(sure));
        EXPECT_EQ(m->mode == Monster::kHitMode, c.reacts);
        remove(m);
    }
}

// Every record a monster sends must name it both by pointer and by kind and id. Type 2 is the
// monster's blow that takeHit refuses on another monster.
TEST_F(MonsterCombatTest, ItsBlowsAndArrowsCarryItsEntityReference) {
    // strikeMelee is given a cell, not a target. The striker has to be registered and the cells
    // refreshed before a blow aimed at his cell can reach him.
    world->registerTarget(striker.targetRef(), &striker);
    world->refreshCellTargets(false);
    auto expectFrom = [](const HitRecord& h, const Monster& m) {
        EXPECT_EQ(h.attacker, &m);
        EXPECT_EQ(h.attackerKind, 7);
        EXPECT_EQ(h.attackerId, m.entityId);
        EXPECT_EQ(h.attackType, 2);
    };
    Monster* m = zombie();
    m->stepCell = striker.at;
    m->strikeMelee();
    // Stops the test here if no blow arrived, since the next line reads the first record.
    ASSERT_EQ(striker.taken.size(), 1u);
    expectFrom(striker.taken[0], *m);
    remove(m);

    // A skeleton archer's arrow, and the fire its enchantment adds to it.
    auto* archer = place<SkeletonArcherMonster>(2, {10, 13});
    archer->abilities = actors::ability::FireEnchanted;
    archer->stepCell = striker.at;
    archer->strikeMelee();
    ASSERT_EQ(recorded.arrows.size(), 1u);
    expectFrom(recorded.arrows[0], *archer);
    expectFrom(recorded.fireArrows[0], *archer);
    // The world was given a plain pointer to a member of this test. The member is destroyed before
    // the base fixture, so it has to be unregistered while it still exists.
    world->unregisterTarget(striker.targetRef());
}

// The zombie's threshold is 1 + 3 = 4 and has to be exceeded, so 4 points only show their number
// and 5 set off the reaction. The reaction also turns the monster on its striker.
TEST_F(MonsterCombatTest, ADamagedMonsterShowsTheDamageAndReactsAboveItsThreshold) {
    Monster* m = zombie();
    {
        crt::ScriptedDraws draws({0, 0});
        m->takeHit(hit(1, 0x01, 100, 4));  // level 1 + 3: no reaction
    }
    EXPECT_EQ(lastText(), "4");
    EXPECT_NE(m->mode, Monster::kHitMode);
    {
        crt::ScriptedDraws draws({0, 0});
        m->takeHit(hit(1, 0x01, 100, 5));
    }
    EXPECT_EQ(m->mode, Monster::kHitMode);
    EXPECT_EQ(m->target, &striker);
    EXPECT_NE(m->flags & Monster::kAlerted, 0u);
}

// One script serves all the rows. The range callback uses the 4 for its damage, 10 + 1 + 4 = 15,
// and leaves a 0 for the to-hit. A fixed blow draws nothing, so there the 4 is the to-hit roll and
// lands against 100 - 5.
TEST_F(MonsterCombatTest, TheDamageIsTheRecordsOwnRollDrawnBeforeTheToHit) {
    struct Case {
        const char* what;
        DamageCallback callback;
        std::int32_t arg0, arg1, arg2;
        double lifeAfter;
    };
    // The zombie is undead: a fixed blow's third bonus (undead) raises it, the demon one not.
    const Case cases[] = {
        {"a range callback draws 10 + 1 + 4", damage::rollDamageRange, 10, 20, 0, 85},
        {"a fixed blow is its first argument", damage::fixedDamage, 12, 0, 0, 88},
        {"its demon bonus misses the undead", damage::fixedDamage, 12, 0, 50, 88},
        {"a cleared record does nothing", nullptr, 12, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = zombie();
        HitRecord h = hit(1, 0x01, 100, c.arg0);
        h.callback = c.callback;
        h.damageArg1 = c.arg1;
        h.damageArg2 = c.arg2;
        // The callback's draw first, then the to-hit roll.
        crt::ScriptedDraws draws({4, 0, 0, 0});
        m->takeHit(h);
        EXPECT_DOUBLE_EQ(m->life, c.lifeAfter);
        m->flags |= Monster::kDead;
        world->unregisterTarget(m->entityRef());
        level->grid().clearCellFlags(10, 12, kCellSolid | 0x20);
    }
}

// The enchantment adds 75 to the zombie's cold 25, which makes 100 and therefore immunity. Unlike
// the refused stun of a named unique, this refusal shows no text.
TEST_F(MonsterCombatTest, ImmunityRefusesTheHitWithoutAWord) {
    Monster* m = zombie();
    m->abilities = actors::ability::ColdEnchanted;  // cold 25 + 75
    // The next id moves on with each text added, so finding it unchanged after the hit proves that
    // none was made.
    const std::int32_t before = FloatingTextList::instance().nextId();
    EXPECT_FALSE(m->takeHit(hit(1, 0x10, 100, 10)));
    EXPECT_EQ(FloatingTextList::instance().nextId(), before);
    EXPECT_EQ(m->life, 100);
}

TEST_F(MonsterCombatTest, AStunnedMonsterIsAlwaysHitAndANamedUniqueIsNeverStunned) {
    Monster* m = zombie();
    // For a record with the stun flag 0x40 the damage argument is the stun's length in
    // milliseconds. It costs no life: the 10 points lost below all come from the second hit.
    HitRecord stone = hit(1, 0, 0, 300);
    stone.effectFlags = 0x40;
    EXPECT_TRUE(m->takeHit(stone));
    EXPECT_TRUE(m->isStone());
    EXPECT_EQ(m->actionTimer, 300);
    {
        // A roll of 99 would miss; a stunned monster takes no roll and does not react.
        crt::ScriptedDraws draws({99, 0});
        EXPECT_TRUE(m->takeHit(hit(1, 0x01, 20, 10)));
    }
    EXPECT_EQ(m->life, 90);
    EXPECT_NE(m->mode, Monster::kHitMode);

    // On another cell, because the stunned zombie still holds {10, 12}.
    Monster* unique = place(18, {12, 12});
    unique->kindFlags = actors::kindflag::Named;
    EXPECT_FALSE(unique->takeHit(stone));
    EXPECT_EQ(lastText(), "IMMUNE");
    EXPECT_FALSE(unique->isStone());
}

TEST_F(MonsterCombatTest, AColdHitChillsAndAKnockBackMovesItAwayFromTheStriker) {
    Monster* m = zombie();
    // Equal levels make the chill's edge 0, so the time and the slow are the plain values, cut
    // only by the cold resistance. It has to be set before hit() copies it.
    striker.level = 1;
    HitRecord cold = hit(1, 0x10, 100, 1);
    cold.durationMs = 1000;
    {
        crt::ScriptedDraws draws({0, 0});
        m->takeHit(cold);
    }
    EXPECT_EQ(m->slowTimer, 875);  // 1000 x (1 - 25 / 200)
    EXPECT_DOUBLE_EQ(m->speedFactor, 0.7);

    HitRecord push = hit(1, 0x01, 100, 1);
    // 0x100 is the knock-back flag. The location and the solid cell change at once, within
    // takeHit; the later updates only move the drawn position to the new cell.
    push.effectFlags = 0x100;
    {
        crt::ScriptedDraws draws({0, 0});
        m->takeHit(push);
    }
    EXPECT_EQ(m->location, (TilePoint{10, 13}));
    EXPECT_EQ(m->state & (Monster::kBusy | Monster::kKnockedBack),
              Monster::kBusy | Monster::kKnockedBack);
    EXPECT_FALSE(level->grid().isCellFree(10, 13, kCellSolid));
    EXPECT_TRUE(level->grid().isCellFree(10, 12, kCellSolid));
    // Bounded at 100 updates of 10 ms, so a knock-back that did not end would fail the next check
    // instead of hanging the test.
    for (int i = 0; i < 100 && (m->state & Monster::kKnockedBack); ++i) m->update(10);
    EXPECT_EQ(m->state & Monster::kKnockedBack, 0u);
    EXPECT_EQ(m->pixelY, cellCentreY({10, 13}));
}

TEST_F(MonsterCombatTest, ItsDeathGivesTheHeroExperienceDropsLootAndTellsItsNeighbours) {
    Monster* m = zombie();
    // Differs on purpose from the 18 points handed out, so the text checked below proves to show
    // this figure and not the award.
    recorded.experienceShown = 12;
    {
        crt::ScriptedDraws draws({0, 0});
        EXPECT_TRUE(m->takeHit(hit(1, 0x01, 100, 500)));
    }
    EXPECT_EQ(m->mode, Monster::kDeathMode);
    EXPECT_TRUE(recorded.has("exp 18"));
    EXPECT_TRUE(recorded.has("loot"));
    EXPECT_EQ(lastText(), "+ 12 EXP");
    // The wake-up call of its first hit and the news of its death.
    EXPECT_EQ(world->pendingAreaEvents(), 2u);
    EXPECT_EQ(m->targetCategory(), 0u);
}

TEST_F(MonsterCombatTest, AStunnedMonsterShattersAndOneKilledByAnEventGivesNothing) {
    Monster* m = zombie();
    // Stunned directly, without a record, so the blow that follows is the only hit and meets a
    // monster that is already stone.
    m->stun(1000);
    {
        crt::ScriptedDraws draws({0, 0});
        m->takeHit(hit(1, 0x01, 100, 500));
    }
    EXPECT_EQ(m->flags, Monster::kDead | Monster::kHidden);
    EXPECT_NE(m->mode, Monster::kDeathMode);

    // Clears what the first monster's death recorded; the last check must see the second one's
    // alone.
    recorded.calls.clear();
    Monster* other = place(18, {5, 5});
    // Even with the striker as its target, a death by event gives him neither experience nor loot.
    other->takeTarget(&striker);
    std::int32_t kind = 7, flags = 4, a = 0, b = 0;
    other->onAreaEvent(kind, flags, a, b);
    // The event does not have to finish the death itself: the death mode is looked for after one
    // update.
    other->update(10);
    EXPECT_EQ(other->mode, Monster::kDeathMode);
    EXPECT_TRUE(recorded.calls.empty());
}

TEST_F(MonsterCombatTest, LabelsNameItListItsResistancesAndAUniquesAbilities) {
    Monster* m = place(18, {5, 5});
    std::string line;
    m->labelLine(0, line);
    EXPECT_EQ(line, "ZOMBIE");
    m->labelLine(1, line);
    EXPECT_EQ(line, "[0]RESISTS : [3]LOW [7]HIGH");
    m->labelLine(2, line);
    EXPECT_EQ(line, "");
    TargetBarInfo bar;
    ASSERT_TRUE(m->targetBarInfo(bar));
    EXPECT_EQ(bar.kind, 0);
    EXPECT_EQ(bar.life, static_cast<std::int32_t>(m->life));

    Monster* plain = place(26, {6, 6});  // a Fallen resists nothing
    plain->labelLine(1, line);
    EXPECT_EQ(line, "");

    m->kindFlags = actors::kindflag::Named;
    m->params[0] = 5;
    // The lowest bit has no word of its own, so it must add nothing to the list, not even a comma.
    m->abilities = actors::ability::Bloodlust | actors::ability::Haste | 1;
    m->labelLine(1, line);
    EXPECT_EQ(line, "");
    m->labelLine(2, line);
    EXPECT_EQ(line, "BLOODLUST, HASTE");
    ASSERT_TRUE(m->targetBarInfo(bar));
    EXPECT_EQ(bar.kind, 3);
    // The bar's kind follows kindFlags at each call: 0 for an ordinary monster, 1 for a champion,
    // 2 for a berserk pack and 3 for a named one.
    m->kindFlags = actors::kindflag::Champion;
    m->targetBarInfo(bar);
    EXPECT_EQ(bar.kind, 1);
    m->kindFlags = actors::kindflag::BerserkPack;
    m->targetBarInfo(bar);
    EXPECT_EQ(bar.kind, 2);
}

}  // namespace
