// A monster under attack: to-hit and damage with the generator's draws given, resistances,
// stun, chill and knock-back, death with its experience and loot, and its label lines.
#include <gtest/gtest.h>

#include <string>

#include "actors/MonsterFixture.h"
#include "combat/DamageRolls.h"
#include "common/Random.h"
#include "render/FloatingTexts.h"
#include "world/HitRecord.h"
#include "world/TileGrid.h"

namespace {

using testsupport::MonsterFixture;

// Whoever strikes: a level, a cell and what its steals give back.
class Striker : public HitTarget {
  public:
    bool takeHit(const HitRecord&) override { return true; }
    std::uint32_t targetCategory() const override { return 0x20; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return false; }
    std::int32_t targetLevel() const override { return level; }
    void gainLifeFromHit(double amount, bool) override { stolen += amount; }

    TilePoint at{10, 11};
    std::int32_t level = 5;
    double stolen = 0;
};

class MonsterCombatTest : public MonsterFixture {
  protected:
    // A zombie (level 1, armour 5, magic 75 and cold 25 percent) next to the striker, its life
    // 100.
    Monster* zombie() {
        Monster* m = place(18, {10, 12});
        m->maxLife = 100;
        m->life = 100;
        return m;
    }
    HitRecord hit(std::int32_t type, std::uint32_t kinds, std::int32_t toHit, std::int32_t damage) {
        HitRecord h;
        h.attacker = &striker;
        h.attackType = type;
        h.damageKind = kinds;
        h.toHit = toHit;
        h.damageArg0 = damage;
        h.callback = damage::fixedDamage;
        return h;
    }
    std::string lastText() {
        FloatingTextList& texts = FloatingTextList::instance();
        const FloatingText* t = texts.find(texts.nextId() - 1);
        return t ? t->text : "";
    }

    Striker striker;
};

TEST_F(MonsterCombatTest, ToHitAndResistancesDecideWhatALandedHitTakes) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::uint32_t kinds;
        std::int32_t toHit, damage, roll;
        bool applies;
        double lifeAfter;
    };
    const Case cases[] = {
        {"a physical blow one above its chance misses", 1, 0x01, 20, 10, 16, true, 100},
        {"at its chance it lands in full", 1, 0x01, 20, 10, 15, true, 90},
        {"magic loses three quarters", 1, 0x08, 40, 20, 0, true, 95},
        {"fire and cold: the cold it resists decides", 1, 0x12, 40, 20, 0, true, 85},
        {"a missile with a sure hit ignores the armour", 16, 0x01 | 0x20000, 0, 10, 94, true, 90},
        {"another monster's blow does not apply", 2, 0x01, 100, 10, 0, false, 100},
        {"other types land 5 percent of the time", 32, 0x01, 100, 10, 6, true, 100},
        {"healing is nothing to a monster", 1, 0x4000, 100, 10, 0, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = zombie();
        HitRecord h = hit(c.type, c.kinds & 0x1F, c.toHit, c.damage);
        h.effectFlags = c.kinds & ~0x1Fu;
        crt::ScriptedDraws draws({c.roll, 0, 0, 0});
        EXPECT_EQ(m->takeHit(h), c.applies);
        EXPECT_DOUBLE_EQ(m->life, c.lifeAfter);
        m->flags |= Monster::kDead;
        world->unregisterTarget(m->entityRef());
        level->grid().clearCellFlags(10, 12, kCellSolid | 0x20);
    }
}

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

TEST_F(MonsterCombatTest, ImmunityRefusesTheHitWithoutAWord) {
    Monster* m = zombie();
    m->abilities = actors::ability::ColdEnchanted;  // cold 25 + 75
    const std::int32_t before = FloatingTextList::instance().nextId();
    EXPECT_FALSE(m->takeHit(hit(1, 0x10, 100, 10)));
    EXPECT_EQ(FloatingTextList::instance().nextId(), before);
    EXPECT_EQ(m->life, 100);
}

TEST_F(MonsterCombatTest, AStunnedMonsterIsAlwaysHitAndANamedUniqueIsNeverStunned) {
    Monster* m = zombie();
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

    Monster* unique = place(18, {12, 12});
    unique->kindFlags = actors::kindflag::Named;
    EXPECT_FALSE(unique->takeHit(stone));
    EXPECT_EQ(lastText(), "IMMUNE");
    EXPECT_FALSE(unique->isStone());
}

TEST_F(MonsterCombatTest, AColdHitChillsAndAKnockBackMovesItAwayFromTheStriker) {
    Monster* m = zombie();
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
    for (int i = 0; i < 100 && (m->state & Monster::kKnockedBack); ++i) m->update(10);
    EXPECT_EQ(m->state & Monster::kKnockedBack, 0u);
    EXPECT_EQ(m->pixelY, cellCentreY({10, 13}));
}

TEST_F(MonsterCombatTest, ItsDeathGivesTheHeroExperienceDropsLootAndTellsItsNeighbours) {
    Monster* m = zombie();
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
    m->stun(1000);
    {
        crt::ScriptedDraws draws({0, 0});
        m->takeHit(hit(1, 0x01, 100, 500));
    }
    EXPECT_EQ(m->flags, Monster::kDead | Monster::kHidden);
    EXPECT_NE(m->mode, Monster::kDeathMode);

    recorded.calls.clear();
    Monster* other = place(18, {5, 5});
    other->takeTarget(&striker);
    std::int32_t kind = 7, flags = 4, a = 0, b = 0;
    other->onAreaEvent(kind, flags, a, b);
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
    m->abilities = actors::ability::Bloodlust | actors::ability::Haste | 1;
    m->labelLine(1, line);
    EXPECT_EQ(line, "");
    m->labelLine(2, line);
    EXPECT_EQ(line, "BLOODLUST, HASTE");
    ASSERT_TRUE(m->targetBarInfo(bar));
    EXPECT_EQ(bar.kind, 3);
    m->kindFlags = actors::kindflag::Champion;
    m->targetBarInfo(bar);
    EXPECT_EQ(bar.kind, 1);
    m->kindFlags = actors::kindflag::BerserkPack;
    m->targetBarInfo(bar);
    EXPECT_EQ(bar.kind, 2);
}

}  // namespace
