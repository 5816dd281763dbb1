// The missile spells: what each creates, costs and plays, the refusals that cost nothing, the
// fans and rings, and the hit records they fill.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "SpellFixture.h"
#include "combat/BoltMissiles.h"
#include "combat/DamageRolls.h"
#include "combat/GuidedMissiles.h"
#include "combat/MissileSpells.h"
#include "combat/OrbMissiles.h"
#include "combat/SentryMissile.h"
#include "combat/SpellFormulas.h"
#include "hero/AbilityIds.h"
#include "support/WorldDoubles.h"

namespace {

using namespace spellid;
using testsupport::RecordingMonster;
using testsupport::SpellFixture;

constexpr TilePoint kCaster{10, 10};
constexpr TilePoint kSpellTarget{14, 10};
// One cell to the screen's right: an aim of 0 degrees.
constexpr TilePoint kRightOfCaster{9, 11};

// Turns the type check into an ordinary function, so a table row can hold it as a pointer. It also
// accepts classes derived from T.
template <class T>
bool is(MapMissile* m) {
    return dynamic_cast<T*>(m) != nullptr;
}

enum class Paid { Mana, Life };

// What one cast must produce. The flags and callback are those of the direct hit record, and kind
// is what graphicsKind() reports.
struct MissileSpellRow {
    std::int32_t id;
    bool (*family)(MapMissile*);
    std::int32_t kind;
    // Missiles made, from the caster's numbers.
    std::function<std::size_t(const FakeCaster&)> count;
    Paid paid;
    std::uint32_t flags;
    DamageCallback callback;
    std::set<std::int32_t> sounds;  // the cast sound is one of these; empty: none
};

std::size_t one(const FakeCaster&) {
    return 1;
}

// The table is built on first use and shared by the tests that walk it. The counts are functions
// because some depend on the caster's numbers at the time of the cast.
const std::vector<MissileSpellRow>& spellRows() {
    static const std::vector<MissileSpellRow> rows = {
        {kFrostShard, is<BoltMissile>, 44, one, Paid::Mana, 0x90, damage::frostShardDamage, {93}},
        {kFireBolt, is<BoltMissile>, 9, one, Paid::Mana, 0x82, damage::fireBoltDamage, {32, 33}},
        {kHolyBolt, is<BoltMissile>, 15, one, Paid::Mana, 0xA0, damage::holyBoltDamage, {46}},
        {kFireball, is<BoltMissile>, 9, one, Paid::Mana, 0x82, damage::fireballDamage, {31}},
        {kIceBlast, is<BoltMissile>, 48, one, Paid::Mana, 0x190, damage::iceBlastDamage, {93}},
        {kBloodStar, is<BoltMissile>, 13, one, Paid::Life, 0x88, damage::bloodStarDamage, {6}},
        {kImmolation,
         is<BoltMissile>,
         9,
         [](const FakeCaster&) { return std::size_t{36}; },
         Paid::Mana,
         0x82,
         damage::novaDamage,
         {12}},
        {kChargedBolt,
         is<ChargedBoltMissile>,
         19,
         [](const FakeCaster& c) {
             // The formula's value is cut to a whole number of bolts.
             return static_cast<std::size_t>(spellEffectValue(c, kChargedBolt));
         },
         Paid::Mana,
         0x84,
         damage::chargedBoltDamage,
         {23, 24}},
        {kInferno,
         is<TrailMissile>,
         TrailMissile::kKind,
         one,
         Paid::Mana,
         0x2002,
         damage::infernoDamage,
         {}},
        {kLightning,
         is<TrailMissile>,
         TrailMissile::kKind,
         one,
         Paid::Mana,
         0x2004,
         damage::lightningDamage,
         {}},
        {kChainLightning,
         is<TrailMissile>,
         TrailMissile::kKind,
         one,
         Paid::Mana,
         0x2004,
         damage::chainLightningDamage,
         {}},
        {kCircleOfIce,
         is<WaveMissile>,
         47,
         [](const FakeCaster&) { return std::size_t{18}; },
         Paid::Mana,
         0x2010,
         damage::circleOfIceDamage,
         {93}},
        {kFlameWave,
         is<WaveMissile>,
         12,
         [](const FakeCaster& c) {
             // The integer division makes the count odd, so one wave always flies along the aim
             // itself. An effect value of 5 gives 2 * 2 + 1 = 5 waves, and 6 gives 2 * 3 + 1 = 7.
             return static_cast<std::size_t>(
                 2 * (static_cast<int>(spellEffectValue(c, kFlameWave)) / 2) + 1);
         },
         Paid::Mana,
         0x2002,
         damage::flameWaveDamage,
         {36}},
        {kNova,
         is<WaveMissile>,
         19,
         [](const FakeCaster&) { return std::size_t{48}; },
         Paid::Mana,
         0x2004,
         damage::novaDamage,
         {58}},
        {kMindMace, is<OrbMissile>, 23, one, Paid::Mana, 0x2008, damage::mindMaceDamage, {37}},
        {kFrozenOrb, is<OrbMissile>, 50, one, Paid::Mana, 0x90, damage::frostShardDamage, {93}},
        {kElemental, is<HomingMissile>, 11, one, Paid::Mana, 0x82, damage::elementalDamage, {29}},
        {kBoneSpirit, is<HomingMissile>, 32, one, Paid::Life, 0x8088, damage::noDamage, {10}},
        {kMeteorCluster, is<RainMissile>, 9, one, Paid::Mana, 0x2, damage::meteorDamage, {36}},
        {kVivavadu, is<RainMissile>, 44, one, Paid::Mana, 0x10, damage::vivavaduDamage, {93}},
        {kGuardian, is<SentryMissile>, 14, one, Paid::Mana, 0x82, damage::fireBoltDamage, {44}},
        {kSentinel, is<SentryMissile>, 31, one, Paid::Mana, 0x2090, damage::sentinelDamage, {59}},
    };
    return rows;
}

class MissileSpellsTest : public SpellFixture {};

TEST_F(MissileSpellsTest, EverySpellMakesItsMissilesPaysOnceAndPlaysItsSound) {
    // Set before the loop, because both the spells and the row counts read these numbers.
    caster.spellLevelValue = 3;
    caster.levelValue = 12;
    caster.magicValue = 40;
    for (const MissileSpellRow& row : spellRows()) {
        SCOPED_TRACE("spell " + std::to_string(row.id));
        // One caster serves all rows, so its totals go back to 0 before each cast.
        caster.manaSpent = caster.lifeLost = 0;
        sounds.played.clear();
        ASSERT_TRUE(cast(row.id, kCaster, kSpellTarget, 7));
        // The price of 7 is taken once for the whole cast, even by Immolation with its 36 bolts.
        // The line below checks that the other pool stays untouched.
        EXPECT_EQ(row.paid == Paid::Mana ? caster.manaSpent : caster.lifeLost, 7);
        EXPECT_EQ(row.paid == Paid::Mana ? caster.lifeLost : caster.manaSpent, 0);
        const std::vector<MapMissile*> made = pendingMissiles();
        ASSERT_EQ(made.size(), row.count(caster));
        for (MapMissile* m : made) {
            EXPECT_TRUE(row.family(m));
            EXPECT_EQ(m->graphicsKind(), row.kind);
            const HitRecord& hit = m->hitRecord();
            EXPECT_EQ(hit.damageKind, row.flags);
            EXPECT_EQ(hit.callback, row.callback);
            EXPECT_EQ(hit.attackerKind, hero.ref.kind);
            EXPECT_EQ(hit.attackerId, hero.ref.id);
            EXPECT_EQ(hit.toHit, hero.spellToHit);
            EXPECT_EQ(hit.attackerLevel, 12);
        }
        if (row.sounds.empty()) {
            EXPECT_TRUE(sounds.played.empty());
        } else {
            ASSERT_EQ(sounds.played.size(), 1u);
            // Some spells have two possible cast sounds, so the one played only has to belong to
            // the row's set.
            EXPECT_EQ(row.sounds.count(sounds.played[0].id), 1u);
            EXPECT_TRUE(sounds.played[0].keep);
            EXPECT_EQ(sounds.played[0].x, 0);
        }
        // The new missiles join the flying ones and get a run through the world before the next
        // spell. Clearing them afterwards keeps the next row's count to its own missiles.
        world->mergePending();
        flyAll(25, 400);
        clearMissiles();
    }
}

TEST_F(MissileSpellsTest, EveryMissileSpellsSpeedAndRangeAtSpellLevelsThreeAndForty) {
    // Speeds as the table gives them, before the flight's own factor (a walker has none); the
    // capped rows stop at 0.5. A rain's range is its fall height, a sentry's is 0.
    struct Row {
        // The two speeds and ranges belong to spell levels 3 and 40. For a walker the speed is
        // compared without the flight factor and the range isn't compared at all, so the zeros in
        // those rows are only fillers.
        std::int32_t spell;
        double speed3, speed40;
        double range3, range40;
        bool walker;
    } const rows[] = {
        {kFrostShard, 0.22, 0.5, 650, 650, false},
        {kFireBolt, 0.22, 0.5, 650, 650, false},
        {kHolyBolt, 0.22, 0.5, 650, 650, false},
        {kFireball, 0.22, 0.5, 650, 650, false},
        {kIceBlast, 0.175, 0.5, 650, 650, false},
        {kBloodStar, 0.22, 0.96, 650, 650, false},
        {kImmolation, 0.19, 0.5, 650, 650, false},
        {kChargedBolt, 0.08, 0.08, 450, 450, false},
        {kInferno, 0.12, 0.12, 256, 1472, false},
        {kLightning, 0.32, 0.32, 650, 650, false},
        {kChainLightning, 0.32, 0.32, 650, 650, false},
        {kCircleOfIce, 0.12, 0.12, 192, 192, false},
        {kFlameWave, 0.16, 0.16, 650, 650, false},
        {kNova, 0.32, 0.32, 650, 650, false},
        {kMindMace, 0.12, 0.12, 650, 650, false},
        {kFrozenOrb, 0.12, 0.12, 300, 300, false},
        {kElemental, 0.22, 0.96, 0, 0, true},
        {kBoneSpirit, 0.12, 0.12, 0, 0, true},
        {kMeteorCluster, 0.32, 0.32, 256, 256, false},
        {kVivavadu, 0.32, 0.32, 160, 160, false},
        {kGuardian, 0.22, 0.5, 0, 0, false},
        {kSentinel, 0.32, 0.32, 0, 0, false},
    };
    caster.levelValue = 12;
    caster.magicValue = 40;
    for (const Row& row : rows) {
        for (const std::int32_t level : {3, 40}) {
            SCOPED_TRACE("spell " + std::to_string(row.spell) + " level " + std::to_string(level));
            caster.spellLevelValue = level;
            ASSERT_TRUE(cast(row.spell, kCaster, kSpellTarget, 7));
            const std::vector<MapMissile*> made = pendingMissiles();
            ASSERT_FALSE(made.empty());
            // Only the first missile of a cast is measured, also for spells that make many.
            const auto* missile = dynamic_cast<Missile*>(made.front());
            ASSERT_NE(missile, nullptr);
            // The capped rows show their limit at level 40, where they read 0.5. Blood star and
            // the elemental go from 0.22 to 0.96 over the same 37 levels, an average gain of 0.02
            // a level.
            const double speed = level == 3 ? row.speed3 : row.speed40;
            EXPECT_NEAR(missile->speed, row.walker ? speed : speed * Missile::kSpeedFactor, 1e-9);
            if (!row.walker) {
                EXPECT_DOUBLE_EQ(missile->range, level == 3 ? row.range3 : row.range40);
            }
            world->mergePending();
            clearMissiles();
        }
    }
}

TEST_F(MissileSpellsTest, TheTrailsCarryTheirKindEffectValuesAndLength) {
    struct Row {
        // Inferno's length ties in with its range in the test above: 3 cells go with 256 and 22
        // cells with 1472, each 64 times one more than the cell count. The lightnings keep 64
        // cells at both levels.
        std::int32_t spell, level;
        std::int32_t trailKind, effectA, effectB, maxCells;
    } const rows[] = {
        {kInferno, 3, 0, 1000, 50, 3},        {kInferno, 40, 0, 1000, 50, 22},
        {kLightning, 3, 1, 375, 50, 64},      {kLightning, 40, 1, 1300, 50, 64},
        {kChainLightning, 3, 3, 350, 50, 64}, {kChainLightning, 40, 3, 1300, 50, 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("spell " + std::to_string(row.spell) + " level " + std::to_string(row.level));
        caster.spellLevelValue = row.level;
        ASSERT_TRUE(cast(row.spell, kCaster, kSpellTarget, 7));
        const std::vector<MapMissile*> made = pendingMissiles();
        ASSERT_FALSE(made.empty());
        // Takes the last missile because chain lightning sends its shot at the target cell after
        // any others.
        const auto* trail = dynamic_cast<TrailMissile*>(made.back());
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->trailKind, row.trailKind);
        // The two lightnings part at odd levels. At level 3 chain lightning halves to a whole 1
        // and gets (1 + 6) * 50 = 350, while lightning's 375 fits a half of 1.5. At level 40 both
        // reach (20 + 6) * 50 = 1300.
        EXPECT_EQ(trail->effectParamA, row.effectA);
        EXPECT_EQ(trail->effectParamB, row.effectB);
        EXPECT_EQ(trail->maxTrailCells, row.maxCells);
        world->mergePending();
        clearMissiles();
    }
}

TEST_F(MissileSpellsTest, TheFilledRecordCarriesTheSpellsArgumentsModifiersAndChill) {
    // The five numbers all differ, so two arguments filled in the wrong order would show up below.
    caster.spellLevelValue = 4;
    caster.levelValue = 9;
    caster.magicValue = 33;
    caster.classValue = 2;
    caster.spellPower = 15;
    ASSERT_TRUE(cast(kFrostShard, kCaster, kSpellTarget));
    auto* bolt = dynamic_cast<BoltMissile*>(pendingMissiles().at(0));
    ASSERT_NE(bolt, nullptr);
    const HitRecord& hit = bolt->hit;
    // The record holds its arguments by position: spell level, caster level, magic, class and
    // spell power. A damage callback has only these positions to go by, so their order has to stay
    // fixed.
    EXPECT_EQ(hit.damageArg0, 4);
    EXPECT_EQ(hit.damageArg1, 9);
    EXPECT_EQ(hit.damageArg2, 33);
    EXPECT_EQ(hit.damageArg3, 2);
    EXPECT_EQ(hit.damageArg4, 15);
    // For the frost shard the spell's effect value serves as the duration, cut to whole
    // milliseconds.
    EXPECT_EQ(hit.durationMs, static_cast<std::int32_t>(spellEffectValue(caster, kFrostShard)));
    // The blank blast keeps the flags and callback alone.
    EXPECT_EQ(bolt->blastHit.damageKind, 0x90u);
    EXPECT_EQ(bolt->blastHit.damageArg0, 0);
    // The blast names nobody: the attacker id is -1, not the hero's.
    EXPECT_EQ(bolt->blastHit.attackerId, -1);
    EXPECT_EQ(bolt->blastHit.attackerLevel, 0);
    EXPECT_EQ(bolt->blastHit.durationMs, 0);
}

TEST_F(MissileSpellsTest, OnlyTheFireballsBlastCarriesAnAttackerLevel) {
    caster.levelValue = 20;
    ASSERT_TRUE(cast(kFireBolt, kCaster, kSpellTarget));
    ASSERT_TRUE(cast(kFireball, kCaster, kSpellTarget));
    const auto made = pendingMissiles();
    ASSERT_EQ(made.size(), 2u);
    // Both casts come from a level 20 caster, yet the fire bolt's blast keeps level 0 and only the
    // fireball's gets 20.
    EXPECT_EQ(dynamic_cast<BoltMissile*>(made[0])->blastHit.attackerLevel, 0);
    EXPECT_EQ(dynamic_cast<BoltMissile*>(made[1])->blastHit.attackerLevel, 20);
    EXPECT_EQ(dynamic_cast<BoltMissile*>(made[1])->blastHit.damageArg0, caster.spellLevelValue);
}

TEST_F(MissileSpellsTest, TargetedSpellsRefuseAnUnseenCellAtNoCost) {
    // Leaves the cells visited but neither in line nor in view, so the target counts as unseen
    // although the hero has been there.
    seeCells(kSightVisited);
    for (std::int32_t id :
         {kElemental, kBoneSpirit, kMeteorCluster, kVivavadu, kGuardian, kSentinel}) {
        SCOPED_TRACE("spell " + std::to_string(id));
        // The refusal has to come before the price is taken and before the sound. The checks after
        // the loop would catch a spell that paid first.
        EXPECT_FALSE(cast(id, kCaster, kSpellTarget));
    }
    EXPECT_TRUE(nothingPaid());
    EXPECT_TRUE(pendingMissiles().empty());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(MissileSpellsTest, ATargetOffTheGridIsRefusedAtNoCost) {
    for (const MissileSpellRow& row : spellRows()) {
        // Column 500 lies off the grid. The next line does the same to the caster's cell, with
        // 65535, which is what -1 becomes in a 16-bit coordinate. Both ends of the cast must be
        // checked.
        EXPECT_FALSE(cast(row.id, kCaster, TilePoint{500, 3}));
        EXPECT_FALSE(cast(row.id, TilePoint{65535, 10}, kSpellTarget));
    }
    EXPECT_TRUE(nothingPaid());
    EXPECT_TRUE(pendingMissiles().empty());
}

TEST_F(MissileSpellsTest, ASentryNeedsAFreeVisibleCellNearItsTarget) {
    // In sight, but no cell carries the reach mark the search wants.
    seeCells(kSightInLine);
    EXPECT_FALSE(cast(kGuardian, kCaster, kSpellTarget));
    EXPECT_TRUE(nothingPaid());
    // Adding the visited mark is the only change to the sight from the refused cast above, so it
    // is what lets the search find a cell.
    seeCells(kSightInLine | kSightVisited);
    // Marks the target cell itself as taken, which forces the search on to a neighbour.
    level->grid().cellAt(kSpellTarget)->flags |= 1;
    ASSERT_TRUE(cast(kGuardian, kCaster, kSpellTarget));
    auto* sentry = dynamic_cast<SentryMissile*>(pendingMissiles().at(0));
    ASSERT_NE(sentry, nullptr);
    // The sentry stands somewhere other than the blocked target cell.
    EXPECT_NE(sentry->cell(), kSpellTarget);
    EXPECT_EQ(sentry->owner, hero.ref);
    EXPECT_EQ(sentry->lifetime, static_cast<std::int32_t>(spellEffectValue(caster, kGuardian)));
    // Note that spellExtraValue takes the spell first and the caster second, the reverse of
    // spellEffectValue.
    EXPECT_EQ(sentry->fireInterval, static_cast<std::int32_t>(spellExtraValue(kGuardian, caster)));
}

TEST_F(MissileSpellsTest, ImmolationRingsTheCasterWith36FlatBolts) {
    ASSERT_TRUE(cast(kImmolation, kCaster, kSpellTarget));
    const auto made = pendingMissiles();
    ASSERT_EQ(made.size(), 36u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* bolt = dynamic_cast<BoltMissile*>(made[i]);
        // 36 bolts at 10 degree steps close the circle. Starting at 5 keeps them off the axes, and
        // the last one flies at 355.
        EXPECT_EQ(bolt->angle, 5 + 10.0 * static_cast<double>(i));
        EXPECT_EQ(bolt->verticalScale, 0.5);
        EXPECT_EQ(&bolt->hit != &bolt->blastHit, true);
        // Here the blast keeps the caster's level, unlike the blasts of the frost shard and the
        // fire bolt.
        EXPECT_EQ(bolt->blastHit.attackerLevel, bolt->hit.attackerLevel);
    }
}

TEST_F(MissileSpellsTest, AFlameWaveFansAroundTheAimAndStaysInOneTurnNearZero) {
    caster.spellLevelValue = 1;  // effect value 5: h = 2
    struct Case {
        TilePoint target;
        std::vector<double> angles;
    };
    // The step between waves shrinks as the fan grows. With h = 2 it is 6 - 0.3 = 5.7 degrees.
    const double s = 6 - 0.15 * 2;
    // An empty list means the angles are worked out from the aim in the loop below. The second
    // case writes them out because its fan crosses 0: 348.6, 354.3, 0, 5.7 and 11.4.
    const std::vector<Case> cases = {
        {kSpellTarget, {}},
        {kRightOfCaster, {360 - 2 * s, 360 - s, 0, s, 2 * s}},
    };
    // The second case depends on this aim being exactly 0, so it is checked before use.
    ASSERT_EQ(ActionManager::angleBetweenCells(kRightOfCaster, kCaster), 0);
    for (const Case& c : cases) {
        const double aim = ActionManager::angleBetweenCells(c.target, kCaster);
        std::vector<double> expected = c.angles;
        if (expected.empty()) {
            // Five waves, from two steps before the aim to two steps after it, with no wrapping,
            // which holds as long as the aim is well away from 0.
            for (int i = -2; i <= 2; ++i) expected.push_back(aim + i * s);
        }
        ASSERT_TRUE(cast(kFlameWave, kCaster, c.target));
        const auto made = pendingMissiles();
        ASSERT_EQ(made.size(), 5u);
        for (std::size_t i = 0; i < made.size(); ++i) {
            auto* wave = dynamic_cast<WaveMissile*>(made[i]);
            EXPECT_NEAR(wave->angle, expected[i], 1e-9);
            // A wave left of a zero aim must come out just below 360, not as a negative angle.
            EXPECT_GE(wave->angle, 0);
            EXPECT_EQ(wave->verticalScale, 0.95);
            EXPECT_EQ(wave->hit.attackType, 4);
            EXPECT_EQ(wave->strikeInterval, 75);
        }
        // Empties the list so that the second fan is counted from index 0.
        clearMissiles();
    }
}

TEST_F(MissileSpellsTest, NovaAndCircleOfIceAreNotAimed) {
    ASSERT_TRUE(cast(kNova, kCaster, kSpellTarget));
    ASSERT_TRUE(cast(kCircleOfIce, kCaster, kRightOfCaster));
    const auto made = pendingMissiles();
    // Both casts are still pending in the order they were made: indices 0 to 47 are the nova and
    // 48 to 65 the circle of ice.
    ASSERT_EQ(made.size(), 48u + 18u);
    EXPECT_EQ(dynamic_cast<WaveMissile*>(made[0])->angle, 5);
    // 48 waves at steps of 7.5 degrees, starting at 5, end at 357.5. The start is the same
    // whatever cell was targeted.
    EXPECT_EQ(dynamic_cast<WaveMissile*>(made[47])->angle, 7.5 * 47 + 5);
    EXPECT_EQ(dynamic_cast<WaveMissile*>(made[48])->angle, 10);
    // 18 waves at steps of 20 degrees, starting at 10, end at 10 + 17 * 20 = 350.
    EXPECT_EQ(dynamic_cast<WaveMissile*>(made[65])->angle, 350);
}

TEST_F(MissileSpellsTest, WavesOrbsAndRainsCarryTheirRowsIntervalsScalesAndDrops) {
    // The figures below that depend on the spell's level, such as the first argument of the
    // falling hit, hold for level 3.
    caster.spellLevelValue = 3;
    struct WaveRow {
        // Each row applies to all the waves of its spell, not just the first.
        std::int32_t spell, attackType, interval;
        double verticalScale;
    } const waves[] = {
        {kCircleOfIce, 1, 50, 0.5},
        {kFlameWave, 4, 75, 0.95},
        {kNova, 1, 50, 0.5},
    };
    for (const WaveRow& row : waves) {
        SCOPED_TRACE("spell " + std::to_string(row.spell));
        ASSERT_TRUE(cast(row.spell, kCaster, kSpellTarget));
        for (MapMissile* m : pendingMissiles()) {
            auto* wave = dynamic_cast<WaveMissile*>(m);
            ASSERT_NE(wave, nullptr);
            EXPECT_EQ(wave->hit.attackType, row.attackType);
            EXPECT_EQ(wave->strikeInterval, row.interval);
            EXPECT_EQ(wave->verticalScale, row.verticalScale);
        }
        world->mergePending();
        clearMissiles();
    }
    // Orbs: the mind mace strikes every 50 ms, the frozen orb sprays at its extra value.
    struct OrbRow {
        // The frozen orb's 92 is written out for spell level 3, so changing the level set above
        // would call for a new figure.
        std::int32_t spell, interval;
    } const orbs[] = {{kMindMace, 50}, {kFrozenOrb, 92}};
    for (const OrbRow& row : orbs) {
        SCOPED_TRACE("spell " + std::to_string(row.spell));
        ASSERT_TRUE(cast(row.spell, kCaster, kSpellTarget));
        auto* orb = dynamic_cast<OrbMissile*>(pendingMissiles().at(0));
        ASSERT_NE(orb, nullptr);
        EXPECT_EQ(orb->strikeInterval, row.interval);
        world->mergePending();
        clearMissiles();
    }
    // A rain carries a second hit record for what falls, with its own flags and callback. It is
    // separate from the main record checked in the spell table: the meteor cluster has 0x2 there
    // and 0x81 here.
    struct RainRow {
        std::int32_t spell;
        std::uint32_t fallFlags;
        DamageCallback fallCallback;
        std::int32_t interval, radius, spacing, count;
    } const rains[] = {
        {kMeteorCluster, 0x81, damage::meteorSplashDamage, 165, 1, 2, 7},
        {kVivavadu, 0x2010, damage::vivavaduFallingDamage, 50, 2, 1, 57},
    };
    for (const RainRow& row : rains) {
        SCOPED_TRACE("spell " + std::to_string(row.spell));
        ASSERT_TRUE(cast(row.spell, kCaster, kSpellTarget));
        auto* rain = dynamic_cast<RainMissile*>(pendingMissiles().at(0));
        ASSERT_NE(rain, nullptr);
        EXPECT_EQ(rain->fallHit.damageKind, row.fallFlags);
        EXPECT_EQ(rain->fallHit.callback, row.fallCallback);
        // The falling hit also gets the spell level as its first argument, 3 in this test.
        EXPECT_EQ(rain->fallHit.damageArg0, 3);
        EXPECT_EQ(rain->dropInterval, row.interval);
        EXPECT_EQ(rain->dropRadius, row.radius);
        EXPECT_EQ(rain->dropSpacing, row.spacing);
        // The rain is still pending and has dropped nothing yet, so this is the full number of
        // drops.
        EXPECT_EQ(rain->dropsLeft, row.count);
        world->mergePending();
        clearMissiles();
    }
}

TEST_F(MissileSpellsTest, ChainLightningSeeksTheLivingMonstersInLineThenTheTarget) {
    caster.spellLevelValue = 3;
    // The most bolts that may seek monsters. The shot at the target cell comes on top of this
    // number.
    const auto bolts = static_cast<std::size_t>(spellExtraValue(kChainLightning, caster));
    ASSERT_TRUE(cast(kChainLightning, kCaster, kSpellTarget));
    auto made = pendingMissiles();
    // With no monster in the world, only the shot at the target cell remains.
    ASSERT_EQ(made.size(), 1u);
    auto* last = dynamic_cast<TrailMissile*>(made[0]);
    EXPECT_EQ(last->angle, ActionManager::angleBetweenCells(kSpellTarget, kCaster));
    EXPECT_EQ(last->trailKind, 3);
    // The division is between integers: 3 / 2 gives 1, and (1 + 6) * 50 = 350.
    EXPECT_EQ(last->effectParamA, (3 / 2 + 6) * 50);
    // The trail aimed at the target carries the sound. Those aimed at monsters have a negative id,
    // so one cast is heard once.
    EXPECT_GE(last->trailSoundId, 0);
    clearMissiles();

    // More living monsters than bolts, and a dead one.
    for (std::uint16_t i = 0; i < bolts + 3; ++i) {
        // The world owns the monster from the add on. They stand side by side in row 15, three
        // more than there are bolts.
        auto* m = new RecordingMonster(1, TilePoint{static_cast<std::uint16_t>(3 + i), 15});
        world->add(0, m);
    }
    auto* dead = new RecordingMonster(1, TilePoint{4, 4});
    // Flagged dead before it is added, so the world holds it but the spell must pass it over.
    dead->flags |= RecordingMonster::kDead;
    world->add(0, dead);
    ASSERT_TRUE(cast(kChainLightning, kCaster, kSpellTarget));
    made = pendingMissiles();
    // The three surplus monsters get nothing: one trail for each allowed bolt, and one for the
    // target.
    ASSERT_EQ(made.size(), bolts + 1);
    // The dead monster stands on the opposite side of the caster from row 15, so no living monster
    // shares this angle.
    const std::int32_t toDead = ActionManager::angleBetweenCells(TilePoint{4, 4}, kCaster);
    // Leaves out the last trail, which is the one aimed at the target. Writing i + 1 < size also
    // avoids taking 1 from an unsigned size.
    for (std::size_t i = 0; i + 1 < made.size(); ++i) {
        auto* trail = dynamic_cast<TrailMissile*>(made[i]);
        EXPECT_NE(trail->angle, toDead);
        EXPECT_LT(trail->trailSoundId, 0);
    }
}

TEST_F(MissileSpellsTest, BloodStarAndBoneSpiritPayWithLife) {
    caster.spellLevelValue = 2;
    ASSERT_TRUE(cast(kBloodStar, kCaster, kSpellTarget, 12));
    ASSERT_TRUE(cast(kBoneSpirit, kCaster, kSpellTarget, 5));
    // 12 for the star and 5 for the spirit, both taken from life and none from mana.
    EXPECT_EQ(caster.lifeLost, 17);
    EXPECT_EQ(caster.manaSpent, 0);
    const auto made = pendingMissiles();
    auto* star = dynamic_cast<BoltMissile*>(made.at(0));
    // The star's blast has its own flags and callback, where the direct hit has 0x88 and
    // bloodStarDamage. It still gets the spell level, 2, as its first argument.
    EXPECT_EQ(star->blastHit.damageKind, 0x1000u);
    EXPECT_EQ(star->blastHit.callback, damage::bloodStarSecondDamage);
    EXPECT_EQ(star->blastHit.attackerId, -1);
    EXPECT_EQ(star->blastHit.damageArg0, 2);
    auto* spirit = dynamic_cast<HomingMissile*>(made.at(1));
    // Here the first two arguments hold the spell's finished effect and extra values, where the
    // frost shard's record holds the spell level and the caster's level.
    EXPECT_EQ(spirit->hit.damageArg0,
              static_cast<std::int32_t>(spellEffectValue(caster, kBoneSpirit)));
    EXPECT_EQ(spirit->hit.damageArg1,
              static_cast<std::int32_t>(spellExtraValue(kBoneSpirit, caster)));
    EXPECT_EQ(spirit->excludeMask, 0x220u);
    // The spirit remembers the cell it was cast at as its goal.
    EXPECT_EQ(spirit->targetCell, kSpellTarget);
}

TEST_F(MissileSpellsTest, SpellsOfOtherFamiliesAreRefusedHere) {
    for (std::int32_t id : {kHealing, kFirewall, kTownPortal, kTeleport, kApocalypse}) {
        EXPECT_FALSE(isMissileSpell(id));
        // Calls castMissileSpell directly with a price of 10, so a spell that slipped through
        // would show up as paid in the check after the loop.
        EXPECT_FALSE(castMissileSpell({*level, caster, hero, kCaster, kSpellTarget, id, 10}));
    }
    EXPECT_TRUE(nothingPaid());
}

}  // namespace
