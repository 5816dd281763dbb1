// The self, travel and targeting spells: the life and mana they move, the timed effects they
// set, where the warp, teleport and phasing land the hero, the town portal's two ends, the
// pointer's modes, and the refusals that cost nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpellFixture.h"
#include "combat/DamageRolls.h"
#include "combat/SelfSpells.h"
#include "combat/SpellFormulas.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "world/LevelTransitionTable.h"
#include "world/Portal.h"
#include "world/TownPortalManager.h"
#include "world/TransitionArea.h"

namespace {

using namespace spellid;
using testsupport::SpellFixture;

constexpr TilePoint kSelfCaster{10, 10};
// The target shares the caster's row and lies four cells along x, so a portal or move that lands
// on one cannot be mistaken for the other.
constexpr TilePoint kSelfTarget{14, 10};

// A test sets the caster's figures, casts a spell, then reads what the hero was asked to do and
// what the caster paid in mana or life. The class adds level transitions for the warp, and a
// second level with its own recording services as the town, so that the two ends of a portal can
// be checked apart.
class SelfSpellsTest : public SpellFixture {
  protected:
    void TearDown() override {
        // The portal manager is bound to the town, so it has to go before the town does; the
        // fixture's own level is torn down last.
        TownPortalManager::destroyInstance();
        town.reset();
        SpellFixture::TearDown();
    }
    // A transition of the level at the cell, enabled or not.
    void transitionAt(std::int32_t id, TilePoint cell, bool enabled) {
        // A transition is registered twice, in the level's table under its id and in the world as
        // an area at the same cell, and both must agree on the cell and on whether it is enabled.
        LevelTransition t;
        t.record = &transitions::row(1);
        t.x = cell.x;
        t.y = cell.y;
        t.enabled = enabled;
        level->setTransition(id, t);
        auto* area = new TransitionArea;
        area->location = cell;
        area->enabled = enabled;
        world->addTransitionArea(area);
    }
    // The town the portals lead to, its portal slots at (2 + k, 3).
    void buildTown() {
        town = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
        town->number = 0;
        // Light and sight are created before the world, and the portal slots are entered before
        // the town is bound to the manager.
        town->createLightAndSight();
        townWorld = &town->createWorld(&townServices, &factory);
        for (std::int32_t k = 0; k < 4; ++k) {
            LevelTransition t;
            t.record = &transitions::row(71 + k);
            t.x = static_cast<std::uint16_t>(2 + k);
            t.y = 3;
            t.enabled = 1;
            // The four slots take the ids 9 to 12, with the rows 71 to 74 as their records.
            townServices.transitionEntries[9 + k] = t;
        }
        // A fresh manager starts without portals from an earlier one, and only then is it given
        // this town.
        TownPortalManager::destroyInstance();
        TownPortalManager::instance().bindTown(*town);
    }
    Portal* portalOf(World& w) const {
        // Portals are kept under the id of the hero who opened them, so a missing entry means that
        // this hero has none in that world.
        auto found = w.portals().find(hero.ref.id);
        return found == w.portals().end() ? nullptr : found->second;
    }

    // Declared ahead of the town, whose world is given a pointer to it, so it is also destroyed
    // after the town.
    testsupport::RecordingServices townServices;
    std::unique_ptr<Level> town;
    World* townWorld = nullptr;
};

TEST_F(SelfSpellsTest, HealingHealsTheHeroByTheRollAndCostsEvenWhenHeIsDead) {
    caster.spellLevelValue = 4;
    caster.levelValue = 10;
    caster.spellPower = 20;
    // The same seed is set before the cast and before the direct call below, so both use the same
    // draws. This holds only while the spell draws nothing else ahead of its healing roll.
    crt::srand(77);
    ASSERT_TRUE(cast(kHealing, kSelfCaster, kSelfTarget, 9));
    crt::srand(77);
    const double rolled = damage::healingAmount(4, 10, 0, 2, 20);
    EXPECT_DOUBLE_EQ(hero.lifeGained, rolled);
    EXPECT_EQ(caster.manaSpent, 9);
    EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{19});

    hero.dead = true;
    // Only the life gained is cleared. The mana carries on, so 18 below is two casts at 9 each.
    hero.lifeGained = 0;
    ASSERT_TRUE(cast(kHealing, kSelfCaster, kSelfTarget, 9));
    EXPECT_EQ(hero.lifeGained, 0);
    EXPECT_EQ(caster.manaSpent, 18);
}

TEST_F(SelfSpellsTest, DarkPactTurnsLifeIntoManaWithinItsRange) {
    // The class decides how much mana the life is worth: double for 0, one and a half times for 1
    // and even for 2.
    for (const std::int32_t heroClass : {0, 1, 2}) {
        SCOPED_TRACE("class " + std::to_string(heroClass));
        caster.classValue = heroClass;
        caster.spellLevelValue = 3;
        caster.levelValue = 8;
        caster.spellPower = 10;
        caster.lifeLost = 0;
        hero.manaGained = 0;
        sounds.played.clear();
        ASSERT_TRUE(cast(kDarkPact, kSelfCaster, kSelfTarget, 14));
        // The cost of 14 is taken from life, and no mana is spent.
        EXPECT_EQ(caster.lifeLost, 14);
        EXPECT_EQ(caster.manaSpent, 0);
        const double k = heroClass == 0 ? 2 : heroClass == 1 ? 1.5 : 1;
        // The roll is not seeded, so only its limits are checked. The 1.1 is the spell power of 10
        // as a percentage; for class 0 the low end is 2 * 15 * 1.1 = 33 and the high end 2 * 37 *
        // 1.1 = 81.4, cut to 81.
        EXPECT_GE(hero.manaGained, static_cast<int>(k * (8 + 6 + 1) * 1.1));
        EXPECT_LE(hero.manaGained, static_cast<int>(k * (9 + 16 + 12) * 1.1));
        EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{16});
    }
    // The pact that kills gives nothing.
    hero.dead = true;
    // The loop's last run left its gain here, which would hide whether the dead hero received
    // something.
    hero.manaGained = 0;
    ASSERT_TRUE(cast(kDarkPact, kSelfCaster, kSelfTarget, 14));
    EXPECT_EQ(hero.manaGained, 0);
}

TEST_F(SelfSpellsTest, TimedSpellsSetTheirEffectsAndPayAsTheyShould) {
    // An odd spell level is needed to tell exact halving from whole division: 7 gives 3.5 + 10 =
    // 13.5 seconds, where a rounded half would give 13000.
    caster.spellLevelValue = 7;
    caster.levelValue = 12;
    caster.magicValue = 50;

    ASSERT_TRUE(cast(kInsanity, kSelfCaster, kSelfTarget, 6));
    ASSERT_TRUE(cast(kSacrifice, kSelfCaster, kSelfTarget, 6));
    ASSERT_TRUE(cast(kInfravision, kSelfCaster, kSelfTarget, 6));
    EXPECT_EQ(caster.lifeLost, 6) << "only insanity pays, and from life";
    EXPECT_EQ(caster.manaSpent, 0);
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{2, 2, 48}));
    ASSERT_EQ(hero.effects.size(), 3u);

    // Effects are recorded in casting order as pairs of an id and the effect, so the index follows
    // the three casts above.
    const auto& [insanityId, insanity] = hero.effects[0];
    EXPECT_EQ(insanityId, 3);
    EXPECT_EQ(insanity.kind, kEffectTimed);
    EXPECT_EQ(insanity.remaining, 13500) << "half the level, unrounded, + 10 seconds";
    EXPECT_EQ(insanity.flag, 0);
    EXPECT_EQ(insanity.stackCount, 0);
    EXPECT_EQ(insanity.maxStacks, 0);
    // The product is taken before the division: 12 * 7 / 4 + 25 = 84 / 4 + 25 = 46. Dividing 7 by
    // 4 first would give 37.
    const std::array<EffectModifier, 6> mad = {{{27, 32, 0},
                                                {44, 13, 0},
                                                {18, 32, 0},
                                                {25, 32, 0},
                                                {28, 12 * 7 / 4 + 25, 0},
                                                {35, 12, 0}}};
    for (std::size_t i = 0; i < mad.size(); ++i) {
        EXPECT_EQ(insanity.modifiers[i].statId, mad[i].statId) << i;
        EXPECT_EQ(insanity.modifiers[i].value, mad[i].value) << i;
        EXPECT_EQ(insanity.modifiers[i].value2, 0) << i;
    }

    const auto& [sacrificeId, sacrifice] = hero.effects[1];
    EXPECT_EQ(sacrificeId, 4);
    EXPECT_EQ(sacrifice.remaining, 30000);
    EXPECT_EQ(sacrifice.flag, 1);
    EXPECT_EQ(sacrifice.stackCount, 1);
    EXPECT_EQ(sacrifice.modifiers[0].statId, 37);
    // The two spellDamage results fill separate fields, the one for true in value and the one for
    // false in value2, so the order matters.
    EXPECT_EQ(sacrifice.modifiers[0].value, spellDamage(caster, kSacrifice, true));
    EXPECT_EQ(sacrifice.modifiers[0].value2, spellDamage(caster, kSacrifice, false));
    // Sacrifice uses just its first modifier; the other five slots must keep stat id 0.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(sacrifice.modifiers[i].statId, 0) << i;

    const auto& [infravisionId, infravision] = hero.effects[2];
    EXPECT_EQ(infravisionId, 0);
    // Times are in milliseconds, so this is ten minutes, whatever the spell level.
    EXPECT_EQ(infravision.remaining, 600000);
    EXPECT_EQ(infravision.flag, 1);
    EXPECT_EQ(infravision.stackCount, 0);
    for (const EffectModifier& m : infravision.modifiers) EXPECT_EQ(m.statId, 0);
}

TEST_F(SelfSpellsTest, WarpTakesTheHeroToTheNearestEnabledTransition) {
    EXPECT_FALSE(cast(kWarp, kSelfCaster, kSelfTarget, 35)) << "no transition";
    // Along the longer axis the three lie 8, 6 and 2 cells from the caster. The closest is
    // disabled, which leaves {16, 12} as the nearest that counts.
    transitionAt(1, {2, 2}, true);
    transitionAt(2, {16, 12}, true);
    transitionAt(3, {11, 12}, false);
    ASSERT_TRUE(cast(kWarp, kSelfCaster, kSelfTarget, 35));
    ASSERT_EQ(hero.placements.size(), 1u);
    EXPECT_EQ(hero.placements[0], (TilePoint{16, 12}));
    EXPECT_EQ(caster.manaSpent, 35);
    EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{73});

    // The nearest one taken by something: refused, not sent to the next one.
    level->grid().cellAt(TilePoint{16, 12})->flags |= 1;
    // Cleared after the paid warp, so that nothingPaid at the end covers the two refusals that
    // follow.
    caster.manaSpent = 0;
    EXPECT_FALSE(cast(kWarp, kSelfCaster, kSelfTarget, 35));
    EXPECT_EQ(hero.placements.size(), 1u);
    // With the cell free again, the next refusal can come only from the hero's own placement
    // failing.
    level->grid().cellAt(TilePoint{16, 12})->flags &= ~1u;
    hero.placeSucceeds = false;
    EXPECT_FALSE(cast(kWarp, kSelfCaster, kSelfTarget, 35));
    EXPECT_TRUE(nothingPaid());
}

// Two transitions 4 cells from the caster: the lower id wins, whichever the level got first.
TEST_F(SelfSpellsTest, WarpKeepsTheLowerIdOfTwoTransitionsAtEqualDistance) {
    // The two cells mirror each other around the caster, 4 along x and 2 along y, so their
    // distances tie.
    const TilePoint idOne{14, 12};
    const TilePoint idTwo{6, 8};
    // Both orders are needed: with id 1 set first, a rule that keeps whichever came first would
    // pass as well.
    for (const bool oneFirst : {true, false}) {
        SCOPED_TRACE(oneFirst ? "id 1 set first" : "id 2 set first");
        if (oneFirst) {
            transitionAt(1, idOne, true);
            transitionAt(2, idTwo, true);
        } else {
            transitionAt(2, idTwo, true);
            transitionAt(1, idOne, true);
        }
        hero.placements.clear();
        ASSERT_TRUE(cast(kWarp, kSelfCaster, kSelfTarget, 35));
        EXPECT_EQ(hero.placements, std::vector<TilePoint>{idOne});
        // Both ids are taken out so that the second round sets them afresh in the other order.
        level->removeTransition(1);
        level->removeTransition(2);
    }
}

TEST_F(SelfSpellsTest, TeleportMovesTheHeroNearTheTargetOrIsFree) {
    ASSERT_TRUE(cast(kTeleport, kSelfCaster, kSelfTarget, 30));
    EXPECT_EQ(hero.movesNear, std::vector<TilePoint>{kSelfTarget});
    EXPECT_EQ(caster.manaSpent, 30);
    EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{73});
    // The hero now refuses the move, and the mana must not be taken for a teleport that did not
    // happen.
    hero.moveSucceeds = false;
    caster.manaSpent = 0;
    EXPECT_FALSE(cast(kTeleport, kSelfCaster, kSelfTarget, 30));
    EXPECT_TRUE(nothingPaid());
}

TEST_F(SelfSpellsTest, PhasingNeverLandsCloserThanAThirdOfItsLevelPlusSix) {
    // The division drops the remainder, so the least distances are 6, 8 and 10 for the levels 1, 6
    // and 12.
    for (const std::int32_t spellLevel : {1, 6, 12}) {
        SCOPED_TRACE("level " + std::to_string(spellLevel));
        caster.spellLevelValue = spellLevel;
        for (int run = 0; run < 20; ++run) {
            hero.movesNear.clear();
            crt::srand(static_cast<std::uint32_t>(run * 31 + spellLevel));
            // A phase may find no landing and be refused; such runs are passed over, as they have
            // no cell to measure.
            if (!cast(kPhasing, kSelfCaster, kSelfTarget, 15)) continue;
            ASSERT_EQ(hero.movesNear.size(), 1u);
            EXPECT_GE(tileDistance(hero.movesNear[0], kSelfCaster), spellLevel / 3 + 6);
        }
    }
    // Mana adds up over all the runs, so this fails if every cast was refused and the distance
    // check never ran.
    EXPECT_GT(caster.manaSpent, 0) << "some phase landed";
}

TEST_F(SelfSpellsTest, PhasingWithNowhereToLandIsRefusedAndFree) {
    // Bit 1 marks a cell as taken. With the whole grid marked there is no cell to choose, and the
    // hero is not even asked to move.
    for (int x = 0; x < level->grid().widthCells(); ++x) {
        for (int y = 0; y < level->grid().heightCells(); ++y) {
            level->grid().cellAt(x, y)->flags |= 1;
        }
    }
    EXPECT_FALSE(cast(kPhasing, kSelfCaster, kSelfTarget, 15));
    EXPECT_TRUE(hero.movesNear.empty());
    EXPECT_TRUE(nothingPaid());
}

TEST_F(SelfSpellsTest, TownPortalOpensBothEndsNearTheTargetOrAtTheCaster) {
    buildTown();
    // The number is what the town's end must name as its target level, so it has to differ from
    // the town's own 0.
    level->number = 3;
    ASSERT_TRUE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    EXPECT_EQ(caster.manaSpent, 35);
    Portal* here = portalOf(*world);
    Portal* there = portalOf(*townWorld);
    ASSERT_NE(here, nullptr);
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(here->cell(), kSelfTarget);
    EXPECT_EQ(here->entry.record->targetLevel, 0);
    // The first free slot is used: id 9, which buildTown put at (2, 3).
    EXPECT_EQ(there->cell(), (TilePoint{2, 3}));
    EXPECT_EQ(there->entry.record->targetLevel, 3);
    // The way back arrives at the portal.
    EXPECT_EQ(services.transitionEntries.at(9).x, kSelfTarget.x);
    EXPECT_EQ(services.transitionEntries.at(9).y, kSelfTarget.y);

    // A taken target: the nearest free cell to it.
    level->grid().cellAt(kSelfTarget)->flags |= 1;
    // A second cast by the same hero replaces the portal kept under his id, so the lookup now
    // gives the new cell.
    ASSERT_TRUE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    EXPECT_EQ(tileDistance(portalOf(*world)->cell(), kSelfTarget), 1);

    // An unseen target: at the caster's own cell.
    seeCells(kSightVisited);
    // The cells are now visited but not in sight, which counts as unseen, so the portal falls back
    // to the caster.
    ASSERT_TRUE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    EXPECT_EQ(portalOf(*world)->cell(), kSelfCaster);
    // Three casts at 35 each; the fallbacks cost as much as a portal on the target itself.
    EXPECT_EQ(caster.manaSpent, 105);
    EXPECT_TRUE(hero.notices.empty());
}

TEST_F(SelfSpellsTest, TownPortalOnAQuestTileOpensItsPortalForFree) {
    buildTown();
    // Level 2's tiles 166..174 open the quest portal -3.
    level->number = 2;
    level->grid().cellAt(kSelfTarget)->tile = 166;
    // The cast counts as a success although it is free, unlike the refusals, which return false.
    // No ordinary portal appears at either end.
    ASSERT_TRUE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    EXPECT_TRUE(nothingPaid());
    EXPECT_EQ(portalOf(*world), nullptr);
    EXPECT_EQ(portalOf(*townWorld), nullptr);
}

TEST_F(SelfSpellsTest, APortalWhereNoneMayStandCostsNothingAndSaysWhy) {
    // No town built yet.
    TownPortalManager::destroyInstance();
    // An ordinary level number leaves the absence of a town as the reason for this refusal.
    level->number = 3;
    EXPECT_FALSE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    // In the town itself.
    buildTown();
    level->number = 0;
    EXPECT_FALSE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    // Every slot held by other heroes' portals.
    level->number = 3;
    for (std::int32_t other = 1; other <= 4; ++other) {
        // Four other heroes, 901 to 904, take the four slots, so the cast below finds none left.
        ASSERT_TRUE(TownPortalManager::instance().open(900 + other, *level, {3, 3}));
    }
    EXPECT_FALSE(cast(kTownPortal, kSelfCaster, kSelfTarget, 35));
    EXPECT_TRUE(nothingPaid());
    EXPECT_EQ(portalOf(*world), nullptr);
    // Each of the three refusals gives the same notice once, and none of them took mana.
    EXPECT_EQ(hero.notices, std::vector<std::string>(3, kNoPortalHereNotice));
}

TEST_F(SelfSpellsTest, TelekinesisAndIdentifyPayAndSwitchThePointer) {
    ASSERT_TRUE(cast(kTelekinesis, kSelfCaster, kSelfTarget, 20));
    EXPECT_EQ(hero.inventoryOpenings, 0);
    EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{30});
    ASSERT_TRUE(cast(kIdentify, kSelfCaster, kSelfTarget, 10));
    EXPECT_EQ(hero.inventoryOpenings, 1);
    EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{30}) << "identify plays nothing";
    // The two costs add up, 20 for telekinesis and 10 for identify.
    EXPECT_EQ(caster.manaSpent, 30);
    // Each pair holds the spell and the pointer mode it switches to, in casting order: 6 for
    // telekinesis and 1 for identify.
    const std::vector<std::pair<std::int32_t, std::int32_t>> modes = {{kTelekinesis, 6},
                                                                      {kIdentify, 1}};
    EXPECT_EQ(hero.spellTargetings, modes);
}

}  // namespace
