// The wall, area and touch spells: the cells a wall covers and where it stops, the effects and
// hit records each spell leaves, what it pays and plays, and the refusals that cost nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpellFixture.h"
#include "combat/AreaSpells.h"
#include "combat/DamageRolls.h"
#include "common/CalculationModule.h"
#include "hero/AbilityIds.h"
#include "hero/Player.h"
#include "support/WorldDoubles.h"
#include "world/CellPosition.h"
#include "world/LevelServices.h"
#include "world/MapEffects.h"

namespace {

using namespace spellid;
using testsupport::RecordingMonster;
using testsupport::SpellFixture;
using testsupport::StubTarget;

// Casts the wall, area and touch spells through the spell fixture and checks what they leave
// behind. Each cast passes the action manager and the hero's handlers, then shows up as pending
// effects, as records taken by stubs or monsters, as sounds, as screen shakes and as mana spent.
// Pending effects pile up within a test, so a second cast is counted only after clearMissiles().
// The base set-up marks the whole level as in line and visited; tests that need an unseen or
// unreached cell take one of the flags away.
constexpr TilePoint kAreaCaster{10, 10};
// A wall reaches five cells to each side, so from here it stays within x 9 to 19 and y 5 to 15,
// inside the 20 x 20 level. No piece is lost to the edge when a test counts them.
constexpr TilePoint kWallTarget{14, 10};
// A piece that blocks walking (SOL 7) and one that blocks light alone (SOL 2).
constexpr std::uint16_t kWalkBlockingPiece = 5;
constexpr std::uint16_t kLightOnlyPiece = 9;

// The sum is made in int and cut back to 16 bits, so an offset that goes below 0 would wrap to a
// huge coordinate. Callers keep the result on the grid.
TilePoint shiftedCell(TilePoint c, int dx, int dy) {
    return {static_cast<std::uint16_t>(c.x + dx), static_cast<std::uint16_t>(c.y + dy)};
}

// A monster that keeps the records it takes.
class StrickenMonster : public RecordingMonster {
  public:
    using RecordingMonster::RecordingMonster;
    // The record is kept first and then handed on, so the monster still reacts and answers as its
    // base class does.
    bool takeHit(const HitRecord& record) override {
        taken.push_back(record);
        return RecordingMonster::takeHit(record);
    }
    std::vector<HitRecord> taken;
};

// Stands in for the level's services and keeps each shake request, so a test can tell no shake
// from one shake of a given strength.
class ShakeRecorder : public LevelServices {
  public:
    void startScreenShake(std::int32_t amplitude, float decay) override {
        shakes.push_back({amplitude, decay});
    }
    std::vector<std::pair<std::int32_t, float>> shakes;
};

class AreaSpellsTest : public SpellFixture {
  protected:
    void SetUp() override {
        SpellFixture::SetUp();
        level->setServices(&shakes);
        // Records carry this pointer as their attacker, which the wall test compares by address.
        hero.target = &attacker;
    }
    std::vector<MapEffect*> effects() const { return leftEffects(); }
    void solid(TilePoint c, std::uint16_t piece = kWalkBlockingPiece) {
        level->grid().cellAt(c)->piece = piece;
    }
    // The wall's direction for a cast from kAreaCaster at kWallTarget, and the cell n steps out to
    // one side, by the table of the neighbours across each direction.
    static std::int32_t wallDirection() {
        // The cell aimed at comes first and the origin second, the same order the angle tests of
        // the action manager use.
        return CalculationModule::direction8(
            ActionManager::angleBetweenCells(kWallTarget, kAreaCaster));
    }
    // Counts steps from the target, so 0 is the target itself. It walks with the same
    // perpendicularStep whose table the first test below pins with literal offsets; a wrong table
    // shows there and not in the wall tests.
    static TilePoint besideTarget(bool side, int n) {
        TilePoint at = kWallTarget;
        for (int i = 0; i < n; ++i) at = perpendicularStep(side, at, wallDirection());
        return at;
    }
    // The returned pointer is for reading what the monster took; after add() the fixture keeps no
    // hold on it.
    StrickenMonster* addMonster(TilePoint at) {
        auto* m = new StrickenMonster(1, at);
        world->add(0, m);
        return m;
    }

    ShakeRecorder shakes;
    StubTarget attacker{TilePoint{10, 10}};
};

TEST_F(AreaSpellsTest, TheNeighbourAcrossEachDirectionOnEitherSide) {
    struct Case {
        std::int32_t direction;
        int dx, dy;  // side set; the other side is the opposite
    };
    // Directions four apart, such as 0 and 4, share one line and even the same side. Values
    // outside 0 to 7, here 8 and -1, take the step of 3 and 7 instead of failing.
    const std::vector<Case> cases = {{0, 1, -1},  {4, 1, -1}, {1, 0, -1}, {5, 0, -1}, {2, -1, -1},
                                     {6, -1, -1}, {3, -1, 0}, {7, -1, 0}, {8, -1, 0}, {-1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction));
        EXPECT_EQ(perpendicularStep(true, kAreaCaster, c.direction),
                  shiftedCell(kAreaCaster, c.dx, c.dy));
        EXPECT_EQ(perpendicularStep(false, kAreaCaster, c.direction),
                  shiftedCell(kAreaCaster, -c.dx, -c.dy));
    }
}

TEST_F(AreaSpellsTest, WallsRiseAcrossTheAimWithTheirRecordPayingOnceInSilence) {
    struct Case {
        std::int32_t spell;
        std::uint32_t flags;
        DamageCallback callback;
    };
    caster.spellLevelValue = 3;
    caster.levelValue = 11;
    // Spell level 3 gives 8000 + 6000 = 14000. The caster's level of 11 goes into the record only
    // and must not change the duration.
    const std::int32_t duration = 8000 + 2000 * 3;
    for (const Case& c : {Case{kFirewall, 0x2002, damage::firewallDamage},
                          Case{kLightningWall, 0x2004, damage::lightningWallDamage}}) {
        SCOPED_TRACE("spell " + std::to_string(c.spell));
        clearMissiles();
        caster.manaSpent = 0;
        ASSERT_TRUE(cast(c.spell, kAreaCaster, kWallTarget, 21));
        EXPECT_EQ(caster.manaSpent, 21);
        EXPECT_TRUE(sounds.played.empty());
        // The order matters: the target first, then one side from the inside out, then the other,
        // 1 + 5 + 5 = 11 pieces.
        std::vector<TilePoint> expected = {kWallTarget};
        for (const bool side : {true, false}) {
            for (int n = 1; n <= 5; ++n) expected.push_back(besideTarget(side, n));
        }
        const std::vector<MapEffect*> made = effects();
        ASSERT_EQ(made.size(), expected.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->cell(), expected[i]) << "piece " << i;
            const HitRecord& hit = made[i]->hit;
            EXPECT_EQ(hit.attacker, &attacker);
            EXPECT_EQ(hit.attackerKind, 0);
            // Walls name no attacker by id. Flash, Apocalypse, Stone Curse and Ressurect put the
            // hero's own id in their records instead.
            EXPECT_EQ(hit.attackerId, -1);
            EXPECT_EQ(hit.attackerFlag, 0);
            EXPECT_EQ(hit.toHit, hero.spellToHit);
            EXPECT_EQ(hit.attackerLevel, 11);
            EXPECT_EQ(hit.attackType, 4);
            EXPECT_EQ(hit.damageKind, c.flags);
            EXPECT_EQ(hit.callback, c.callback);
            // The spell level travels in the record for the damage callback, so it is 3 and not
            // the caster's level.
            EXPECT_EQ(hit.damageArg0, 3);
            // The two walls leave different effect types: fire makes sounding pieces, lightning
            // makes lit ones placed by pixel at the centre of their cell.
            if (c.spell == kFirewall) {
                auto* piece = dynamic_cast<SoundingEffect*>(made[i]);
                ASSERT_NE(piece, nullptr);
                EXPECT_EQ(piece->graphicKind, 12);
                EXPECT_EQ(piece->lifetime, duration);
                EXPECT_EQ(piece->interval, 50);
                EXPECT_TRUE(piece->withSound);
            } else {
                auto* piece = dynamic_cast<LitStateEffect*>(made[i]);
                ASSERT_NE(piece, nullptr);
                EXPECT_EQ(piece->graphicKind, 19);
                EXPECT_EQ(piece->pixelX, cellCentreX(expected[i]));
                EXPECT_EQ(piece->pixelY, cellCentreY(expected[i]));
                EXPECT_EQ(piece->lightState, 0);
                EXPECT_EQ(piece->lifetime, duration);
                EXPECT_EQ(piece->interval, 50);
            }
        }
    }
}

TEST_F(AreaSpellsTest, AWallOnASolidTargetStillReachesOutOnBothSides) {
    solid(kWallTarget);
    ASSERT_TRUE(cast(kFirewall, kAreaCaster, kWallTarget));
    std::vector<MapEffect*> made = effects();
    // Only the target's own piece is missing: 11 - 1 = 10. A blocked centre does not stop the
    // arms.
    ASSERT_EQ(made.size(), 10u);
    EXPECT_EQ(made.front()->cell(), besideTarget(true, 1));
    EXPECT_EQ(made.back()->cell(), besideTarget(false, 5));
    clearMissiles();

    // The target counts only walking; the cells beside it stop at any solidity.
    solid(kWallTarget, kLightOnlyPiece);
    solid(besideTarget(true, 1), kLightOnlyPiece);
    ASSERT_TRUE(cast(kFirewall, kAreaCaster, kWallTarget));
    made = effects();
    // The target keeps its piece, the first arm ends before its first cell and the other runs its
    // full length: 1 + 0 + 5 = 6.
    ASSERT_EQ(made.size(), 6u);
    EXPECT_EQ(made.front()->cell(), kWallTarget);
    EXPECT_EQ(made[1]->cell(), besideTarget(false, 1));
}

TEST_F(AreaSpellsTest, AWallStopsAtTheFirstSolidOrUnreachedCellAndCostsEvenWhenNothingRises) {
    solid(besideTarget(true, 2));
    // Setting the flags replaces them, so this cell is in line but no longer visited, which ends
    // the arm there.
    level->sight()->setFlagsAt(besideTarget(false, 3).x, besideTarget(false, 3).y, kSightInLine);
    ASSERT_TRUE(cast(kLightningWall, kAreaCaster, kWallTarget, 8));
    const std::vector<MapEffect*> made = effects();
    // The target, one cell before the solid one, and two before the unvisited one: 1 + 1 + 2 = 4.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0]->cell(), kWallTarget);
    EXPECT_EQ(made[1]->cell(), besideTarget(true, 1));
    EXPECT_EQ(made[2]->cell(), besideTarget(false, 1));
    EXPECT_EQ(made[3]->cell(), besideTarget(false, 2));
    clearMissiles();

    // Nothing reached around the target but the target's own line of sight.
    seeCells(kSightInLine);
    caster.manaSpent = 0;
    // The target is in line, so the cast goes ahead and is paid for, though no cell passes the
    // visited check and nothing rises.
    ASSERT_TRUE(cast(kLightningWall, kAreaCaster, kWallTarget, 8));
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(caster.manaSpent, 8);
}

TEST_F(AreaSpellsTest, TargetedSpellsRefuseAnUnseenCellAtNoCost) {
    // Visited without being in line is not enough to aim at a cell.
    seeCells(kSightVisited);
    // A target stands on the cell, so Stone Curse is refused for want of sight and not for want of
    // someone to curse.
    place(kWallTarget);
    for (std::int32_t id : {kFirewall, kLightningWall, kStoneCurse, kHealOther, kRessurect}) {
        SCOPED_TRACE("spell " + std::to_string(id));
        EXPECT_FALSE(cast(id, kAreaCaster, kWallTarget));
    }
    EXPECT_TRUE(nothingPaid());
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(stubs[0]->hits.empty());
}

// The aim at kWallTarget plays no part in the place: both fields lie on the caster's cell and
// differ only in mode, 0 and then 1.
TEST_F(AreaSpellsTest, FlashLeavesTwoFieldsAtTheCaster) {
    caster.spellLevelValue = 2;
    ASSERT_TRUE(cast(kFlash, kAreaCaster, kWallTarget, 15));
    EXPECT_EQ(caster.manaSpent, 15);
    EXPECT_TRUE(sounds.played.empty());
    const std::vector<MapEffect*> made = effects();
    ASSERT_EQ(made.size(), 2u);
    for (std::int32_t mode = 0; mode < 2; ++mode) {
        auto* field = dynamic_cast<ExpiringEffect*>(made[static_cast<std::size_t>(mode)]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->mode, mode);
        EXPECT_EQ(field->cell(), kAreaCaster);
        EXPECT_EQ(field->lifetime, 950);
        EXPECT_EQ(field->interval, 50);
        EXPECT_EQ(field->hit.damageKind, 0x2008u);
        EXPECT_EQ(field->hit.callback, damage::flashDamage);
        EXPECT_EQ(field->hit.attackerId, hero.ref.id);
        EXPECT_EQ(field->hit.attackType, 1);
        EXPECT_EQ(field->hit.damageArg0, 2);
    }
}

TEST_F(AreaSpellsTest, ApocalypseStrikesEveryLivingMonsterInSight) {
    caster.spellLevelValue = 4;
    StrickenMonster* seen = addMonster({12, 12});
    StrickenMonster* hidden = addMonster({5, 5});
    // Takes the line of sight from this one cell, so its monster is alive but unseen.
    level->sight()->setFlagsAt(5, 5, kSightVisited);
    StrickenMonster* dead = addMonster({13, 8});
    dead->flags |= RecordingMonster::kDead;
    ASSERT_TRUE(cast(kApocalypse, kAreaCaster, kWallTarget, 150));
    EXPECT_EQ(caster.manaSpent, 150);
    ASSERT_EQ(seen->taken.size(), 1u);
    EXPECT_TRUE(hidden->taken.empty());
    EXPECT_TRUE(dead->taken.empty());
    const HitRecord& hit = seen->taken[0];
    // The monster is struck directly with this record, while the blast left on its cell carries
    // another kind of damage and another callback.
    EXPECT_EQ(hit.damageKind, 0x2u);
    EXPECT_EQ(hit.callback, damage::apocalypseDamage);
    EXPECT_EQ(hit.attackerId, hero.ref.id);
    EXPECT_EQ(hit.damageArg0, 4);
    const std::vector<MapEffect*> made = effects();
    ASSERT_EQ(made.size(), 1u);
    auto* blast = dynamic_cast<AnimatedEffect*>(made[0]);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->graphicKind, 24);
    EXPECT_EQ(blast->cell(), (TilePoint{12, 12}));
    EXPECT_EQ(blast->hit.damageKind, 0x81u);
    EXPECT_EQ(blast->hit.callback, damage::apocalypseEffectDamage);
    EXPECT_EQ(blast->hit.attackerId, hero.ref.id);
    EXPECT_EQ(blast->hit.damageArg0, 4);
    // One sound for the one monster struck; the hidden and the dead one add none.
    ASSERT_EQ(sounds.ids(), std::vector<std::int32_t>{2});
    EXPECT_TRUE(shakes.shakes.empty()) << "three monsters shake nothing";
}

// The shake depends on how many monsters there are and not on how many are struck. None is in line
// here: ten give no shake, the eleventh brings one.
TEST_F(AreaSpellsTest, ApocalypseShakesTheScreenForMoreThanTenMonstersSeenOrNot) {
    seeCells(kSightVisited);
    for (std::uint16_t i = 0; i < 10; ++i) addMonster({static_cast<std::uint16_t>(2 + i), 3});
    ASSERT_TRUE(cast(kApocalypse, kAreaCaster, kWallTarget));
    EXPECT_TRUE(shakes.shakes.empty());
    addMonster({2, 15});
    ASSERT_TRUE(cast(kApocalypse, kAreaCaster, kWallTarget));
    ASSERT_EQ(shakes.shakes.size(), 1u);
    EXPECT_EQ(shakes.shakes[0].first, 40);
    EXPECT_FLOAT_EQ(shakes.shakes[0].second, 0.75f);
    EXPECT_TRUE(effects().empty()) << "none was in sight";
}

TEST_F(AreaSpellsTest, StoneCursePetrifiesOnlyTheNearestTargetAndIsFreeWithoutOne) {
    EXPECT_FALSE(cast(kStoneCurse, kAreaCaster, kWallTarget, 45));
    EXPECT_TRUE(nothingPaid());

    // Beyond ten rings is out of reach.
    place(shiftedCell(kWallTarget, -11, 0));
    EXPECT_FALSE(cast(kStoneCurse, kAreaCaster, kWallTarget, 45));
    EXPECT_TRUE(nothingPaid());

    caster.spellLevelValue = 5;
    // The references stay valid while more targets are placed, since the fixture holds each stub
    // through its own pointer.
    StubTarget& far = place(shiftedCell(kWallTarget, 3, 3));
    // The stubs lie 3, 1 and 2 rings from the target and the nearest is placed neither first nor
    // last, so the choice cannot follow from the order of placing.
    StubTarget& near = place(shiftedCell(kWallTarget, 1, 0));
    StubTarget& middle = place(shiftedCell(kWallTarget, -2, 1));
    ASSERT_TRUE(cast(kStoneCurse, kAreaCaster, kWallTarget, 45));
    EXPECT_EQ(caster.manaSpent, 45);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(middle.hits.empty());
    ASSERT_EQ(near.hits.size(), 1u);
    const HitRecord& hit = near.hits[0];
    EXPECT_EQ(hit.damageKind, 0x40u);
    EXPECT_EQ(hit.callback, damage::stoneCurseDuration);
    EXPECT_EQ(hit.toHit, 0);
    EXPECT_EQ(hit.attackerId, hero.ref.id);
    EXPECT_EQ(hit.damageArg0, 5);
    EXPECT_TRUE(sounds.played.empty());
}

// Alone in the game, the hero beside the target is the caster himself, whose take-hit ignores
// the spells' own records: the touch costs and sounds but heals no one.
TEST_F(AreaSpellsTest, HealOtherCostsAndSoundsButLeavesTheCasterHimselfAsHeWas) {
    Player& self = Player::instance();
    self.animationMode = heroanim::kStand;
    // With life at 1 there must be room to rise, or an unchanged life would prove nothing.
    ASSERT_GT(self.stats.maxLife(), 2);
    self.stats.life = 1;
    const TilePoint target{5, 5};
    caster.spellLevelValue = 2;
    // Three cells to the side and then a diagonal neighbour: both are near enough for the touch to
    // go ahead and be paid for.
    for (const TilePoint at : {shiftedCell(target, 3, 0), shiftedCell(target, 1, -1)}) {
        self.cell = at;
        ASSERT_TRUE(cast(kHealOther, kAreaCaster, target, 12));
    }
    EXPECT_EQ(caster.manaSpent, 24);
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{19, 19}));
    EXPECT_EQ(self.stats.life, 1);
    EXPECT_TRUE(effects().empty());
}

TEST_F(AreaSpellsTest, RessurectLeavesAHealingBlastAtTheTargetThatNamesItself) {
    caster.spellLevelValue = 3;
    ASSERT_TRUE(cast(kRessurect, kAreaCaster, kWallTarget, 30));
    EXPECT_EQ(caster.manaSpent, 30);
    EXPECT_TRUE(sounds.played.empty());
    const std::vector<MapEffect*> made = effects();
    ASSERT_EQ(made.size(), 1u);
    auto* blast = dynamic_cast<AnimatedEffect*>(made[0]);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->graphicKind, 36);
    EXPECT_EQ(blast->cell(), kWallTarget);
    EXPECT_EQ(blast->hit.damageKind, 0x4000u);
    EXPECT_EQ(blast->hit.callback, damage::healingAmount);
    // The to-hit field carries the spell's id here instead of a rating, which is how the blast
    // names its spell.
    EXPECT_EQ(blast->hit.toHit, kRessurect);
    EXPECT_EQ(blast->hit.attackType, 1);
    EXPECT_EQ(blast->hit.attackerId, hero.ref.id);
    EXPECT_EQ(blast->hit.damageArg0, 3);
}

}  // namespace
