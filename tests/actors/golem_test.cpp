// The summoned golem: its stats from the summoner, its choice between the monsters around and
// following the hero, its blow, its own take-hit rules, and its end by life, by a new golem
// and by the level being left.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "actors/ActorKinds.h"
#include "actors/GolemMonster.h"
#include "actors/MonsterFixture.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "world/TileGrid.h"

namespace {

using testsupport::MonsterFixture;

// A summoner of chosen numbers standing where the hero stands, with the hero's key.
class FakeSummoner : public ObservableActor {
  public:
    void addObserver(PlayerObserver* o) override {
        if (std::find(observers.begin(), observers.end(), o) == observers.end()) {
            observers.push_back(o);
        }
    }
    void removeObserver(PlayerObserver* o) override {
        observers.erase(std::remove(observers.begin(), observers.end(), o), observers.end());
    }
    TilePoint observedCell() const override { return Player::instance().presence.cell(); }
    std::int32_t uniqueKey() const override {
        const EntityRef r = Player::instance().presence.entityRef();
        return actors::entityKey(r.kind, r.id);
    }
    std::int32_t query(Query what, std::int32_t argument) const override {
        switch (what) {
            case kAbilityLevel:
                return argument == 24 ? spellLevel : 0;
            case kCharacterLevel:
                return characterLevel;
            case kMaxMana:
                return maxMana;
            case kTargetCategory:
                return 32;
        }
        return 0;
    }
    void notify(std::int32_t kind, std::int32_t value) {
        const std::vector<PlayerObserver*> current = observers;
        for (PlayerObserver* o : current) o->onPlayerEvent(kind, value);
    }

    std::int32_t spellLevel = 10;
    std::int32_t characterLevel = 10;
    std::int32_t maxMana = 60;
    std::vector<PlayerObserver*> observers;
};

class GolemTest : public MonsterFixture {
  protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        actors::registerKinds(factory);
    }
    void TearDown() override {
        level->difficulty = 0;
        CurrentDifficulty = 0;
        MonsterFixture::TearDown();
    }
    GolemMonster* summon(TilePoint cell) {
        auto* g = new GolemMonster(cell, &summoner);
        world->add(World::kBind, g);
        world->refreshCellTargets(false);
        return g;
    }
    bool inPlayers(const HitTarget* t) const {
        for (HitTarget* p : world->players()) {
            if (p == t) return true;
        }
        return false;
    }
    HitRecord blow(HitTarget* attacker, std::int32_t type, std::uint32_t kinds,
                   std::int32_t damage) {
        HitRecord hit;
        hit.attacker = attacker;
        hit.attackType = type;
        hit.damageKind = kinds;
        hit.damageArg0 = damage;
        hit.callback = damage::fixedDamage;
        hit.toHit = 500;
        hit.attackerLevel = 10;
        return hit;
    }

    FakeSummoner summoner;
};

TEST_F(GolemTest, ItsStatsComeFromTheSummonersSpellLevelCharacterLevelManaAndTheDifficulty) {
    struct Case {
        std::int32_t d, l, c, m;
        std::int32_t resistance, maxLife, toHit, minDamage, maxDamage, armour, level;
    };
    const Case cases[] = {
        {0, 15, 10, 60, 75, 234, 135, 23, 46, 65, 27},
        {0, 20, 30, 120, 75, 304, 200, 28, 56, 95, 32},  // the resistances stop at 75
        {1, 1, 5, 30, -20, 168, 55, 18, 36, 64, 16},     // and have no floor
        {2, 10, 25, 90, 0, 582, 140, 54, 108, 210, 28},
        {3, 20, 40, 300, 25, 1456, 220, 112, 224, 420, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d * 100 + c.l);
        level->difficulty = c.d;
        CurrentDifficulty = c.d;
        summoner.spellLevel = c.l;
        summoner.characterLevel = c.c;
        summoner.maxMana = c.m;
        GolemMonster* g = summon({4, 4});
        EXPECT_EQ(g->magicResistance, c.resistance);
        EXPECT_EQ(g->fireResistance, c.resistance);
        EXPECT_EQ(g->lightningResistance, c.resistance);
        EXPECT_EQ(g->coldResistance, c.resistance);
        EXPECT_EQ(g->maxLife, c.maxLife);
        EXPECT_EQ(g->life, c.maxLife);
        EXPECT_EQ(g->toHitRating, c.toHit);
        EXPECT_EQ(g->minDamage, c.minDamage);
        EXPECT_EQ(g->maxDamage, c.maxDamage);
        EXPECT_EQ(g->armour, c.armour);
        EXPECT_EQ(g->level, c.level);
        // It rises facing direction 0, watching its summoner, among the players.
        EXPECT_EQ(g->mode, Monster::kSpecialMode);
        EXPECT_EQ(g->facing, 0);
        EXPECT_EQ(g->goalCell, (TilePoint{5, 5}));
        EXPECT_TRUE(inPlayers(g));
        EXPECT_EQ(summoner.observers.size(), 1u);
        // The world's monster power never touches it.
        world->setMonsterPower(5);
        EXPECT_EQ(g->power, 0);
        EXPECT_EQ(g->maxLife, c.maxLife);
        world->setMonsterPower(0);
        g->die();
        EXPECT_TRUE(summoner.observers.empty());
    }
}

TEST_F(GolemTest, TheFactoryMakesTheHerosGolemAndNoGolemWithoutASummoner) {
    Player& hero = Player::instance();
    EXPECT_EQ(factory.createMonster(22, 114, {3, 3}, nullptr), nullptr);
    ASSERT_TRUE(world->spawnSummon(&hero.presence, {12, 12}));
    auto* g = dynamic_cast<GolemMonster*>(world->monsters()[world->monsters().count() - 1]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->owner(), actors::summonerOf(&hero.presence));
    EXPECT_EQ(g->targetCategory(), 32u);                    // the hero's
    EXPECT_EQ(g->entityRef().flags, EntityRef::kTalkedTo);  // a click never attacks it
    // The hero's notice of a new golem ends it.
    hero.notifyObservers(5, 2);
    EXPECT_FALSE(g->isAlive());
    EXPECT_TRUE(g->isHidden());
    EXPECT_FALSE(inPlayers(g));
    EXPECT_EQ(world->targets().count(EntityKey(g->entityRef())), 0u);
    // It no longer listens: a second notice passes it by.
    hero.notifyObservers(5, 2);
    // Neither experience nor loot for a golem.
    EXPECT_FALSE(recorded.has("exp 114"));
    EXPECT_FALSE(recorded.has("loot"));
}

TEST_F(GolemTest, ItFightsTheNearestMonsterAroundAndFollowsTheHeroOnlyWhenHeIsFarther) {
    GolemMonster* g = summon({10, 12});
    // Alone beside the hero it does nothing.
    EXPECT_FALSE(g->senseTarget());
    EXPECT_EQ(g->target, nullptr);
    // A monster within the search is its target; the hero never is.
    auto* far = place<Monster>(42, {10, 17});
    auto* near = place<Monster>(42, {13, 12});
    world->refreshCellTargets(false);
    EXPECT_TRUE(g->senseTarget());
    EXPECT_EQ(g->target, near);
    EXPECT_NE(g->flags & Monster::kAlerted, 0u);
    EXPECT_EQ(g->aggroTimer, Monster::kAggroMs);
    far->die();
    near->die();
    world->refreshCellTargets(false);
    // The hero three cells away: it takes him as its goal, but never strikes him.
    Player::instance().cell = {10, 15};
    world->refreshCellTargets(false);
    EXPECT_TRUE(g->senseTarget());
    EXPECT_EQ(g->target, world->hero());
    Player::instance().cell = {10, 13};
    world->refreshCellTargets(false);
    g->takeTarget(world->hero());
    std::int32_t standMs = 0;
    EXPECT_FALSE(g->tryMelee(standMs));
    Player::instance().cell = {10, 10};
}

TEST_F(GolemTest, LeftAloneItWalksAfterTheHeroAndStrikesAMonsterThatComesNear) {
    GolemMonster* g = summon({10, 11});
    Player::instance().cell = {10, 17};
    world->refreshCellTargets(false);
    EXPECT_TRUE(runUntil([&] { return tileDistance(g->location, {10, 17}) <= 2; }));
    Player::instance().cell = {10, 10};
    auto* m = place<Monster>(42, {g->location.x, static_cast<std::uint16_t>(g->location.y - 3)});
    const double full = m->life;
    // The monster stays where it is, so the golem has to come to it.
    m->state |= Monster::kStoneState;
    m->actionTimer = 1000000;
    EXPECT_TRUE(runUntil([&] { return m->life < full || !m->isAlive(); }));
}

TEST_F(GolemTest, ItsBlowIsAMissileHitByItsOwnNumbers) {
    GolemMonster* g = summon({5, 6});
    auto* m = place<Monster>(42, {5, 5});
    world->refreshCellTargets(false);
    g->stepCell = {5, 5};
    const double before = m->life;
    {
        crt::ScriptedDraws draws({0, 0, 99});  // damage, then the monster's to-hit and block
        g->strikeMelee();
    }
    EXPECT_LT(m->life, before);
    EXPECT_EQ(m->target, g);  // struck, the monster turns on it
    // Nobody on the cell: only the sound.
    g->stepCell = {7, 7};
    crt::ScriptedDraws untouched({0});
    g->strikeMelee();
    EXPECT_EQ(untouched.remaining(), 1u);
}

TEST_F(GolemTest, ItsTakeHitPassesTheHerosOwnHitsAndTheGolemSparingOnes) {
    summoner.spellLevel = 10;
    GolemMonster* g = summon({5, 5});
    auto* m = place<Monster>(42, {5, 6});
    HitTarget* hero = world->hero();
    struct Case {
        const char* name;
        HitRecord hit;
        bool accepted;
        bool hurt;
    };
    HitRecord sparing = blow(m, 2, hitflag::kSparesGolem, 10);
    HitRecord heal4 = blow(hero, 1, hitflag::kHealing, 30);
    heal4.toHit = 4;
    HitRecord heal5 = heal4;
    heal5.toHit = 5;
    HitRecord fireWall = blow(hero, 4, hitflag::kFire | hitflag::kArea, 10);
    const Case cases[] = {
        {"the hero's blow", blow(hero, 2, hitflag::kPhysical, 10), false, false},
        {"the hero's spell", blow(hero, 1, hitflag::kFire, 10), false, false},
        {"the hero's arrow", blow(hero, 16, hitflag::kPhysical, 10), false, false},
        {"the hero's area missile", blow(hero, 8, hitflag::kFire, 10), false, false},
        {"the hero's fire wall", fireWall, true, true},
        {"a wyrm's acid", sparing, false, false},
        {"a petrifying hit", blow(m, 2, hitflag::kPetrifies, 10), false, false},
        {"an undead-only hit", blow(m, 2, hitflag::kUndeadOnly | hitflag::kFire, 10), false, false},
        {"a monster's blow", blow(m, 2, hitflag::kPhysical, 10), true, true},
        {"healing of spell 5", heal5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->life = 100;
        crt::ScriptedDraws draws({0, 99, 0, 0, 0});
        EXPECT_EQ(g->takeHit(c.hit), c.accepted);
        EXPECT_EQ(g->life < 100, c.hurt);
    }
    // Healing of spells 4 and 44 only, up to its maximum.
    g->life = g->maxLife - 5;
    EXPECT_TRUE(g->takeHit(heal4));
    EXPECT_EQ(g->life, g->maxLife);
    // A resistance above 99 refuses the hit.
    g->fireResistance = 100;
    EXPECT_FALSE(g->takeHit(blow(m, 2, hitflag::kFire, 10)));
    // A monster's blow by its numbers: the to-hit roll against t + 2 (A - lv) + 30 - armour.
    g->life = 100;
    const std::int32_t chance =
        std::clamp(40 + 2 * (10 - g->targetLevel()) + 30 - g->armour, 5, 95);
    HitRecord weak = blow(m, 2, hitflag::kPhysical, 10);
    weak.toHit = 40;
    {
        crt::ScriptedDraws miss({chance + 1});
        EXPECT_TRUE(g->takeHit(weak));
    }
    EXPECT_EQ(g->life, 100);
    {
        crt::ScriptedDraws hit({chance, 99});
        EXPECT_TRUE(g->takeHit(weak));
    }
    const std::int32_t r = g->physicalResistance(10);
    EXPECT_DOUBLE_EQ(g->life, 100 - (r ? 10 * (1 - r / 100.0) : 10));
    // The attacker becomes its target.
    EXPECT_EQ(g->target, m);
    // Its life runs out: it shatters, leaving no corpse.
    g->life = 1;
    {
        crt::ScriptedDraws hit({0});
        EXPECT_TRUE(g->takeHit(blow(m, 2, hitflag::kPhysical, 50)));
    }
    EXPECT_FALSE(g->isAlive());
    EXPECT_TRUE(g->isHidden());
    EXPECT_NE(g->mode, Monster::kDeathMode);
    EXPECT_FALSE(g->takeHit(blow(m, 2, hitflag::kPhysical, 50)));
}

TEST_F(GolemTest, LeavingTheLevelShattersAServingGolemOnce) {
    GolemMonster* g = summon({5, 5});
    g->leaveLevel(level->lights());
    EXPECT_FALSE(g->isAlive());
    EXPECT_TRUE(summoner.observers.empty());
    EXPECT_EQ(g->owner(), nullptr);
    // A second unload finds nothing to end, and a notice reaches nobody.
    g->leaveLevel(level->lights());
    summoner.notify(5, 2);
    EXPECT_FALSE(g->isAlive());
}

TEST_F(GolemTest, OnlyTheNewGolemNoticeEndsIt) {
    GolemMonster* g = summon({5, 5});
    struct Case {
        std::int32_t kind, value;
        bool ends;
    };
    for (const Case& c : {Case{5, 4, false}, Case{4, 2, false}, Case{5, 2, true}}) {
        SCOPED_TRACE(c.kind * 10 + c.value);
        summoner.notify(c.kind, c.value);
        EXPECT_EQ(g->isAlive(), !c.ends);
    }
}

}  // namespace
