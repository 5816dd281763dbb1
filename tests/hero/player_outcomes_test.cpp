// What dungeon objects do to the hero: the timed effects of shrines, the casts they make for
// him, the potions a refill drops by the level's depth, repairs and fountains.
#include <gtest/gtest.h>

#include "PlayerFightFixture.h"
#include "common/Random.h"
#include "hero/ActionManagerPort.h"
#include "items/EquipmentItem.h"
#include "items/ItemBase.h"
#include "items/PotionItem.h"

namespace {

using testsupport::PlayerFightTest;

// Records the casts asked of it in place of performing them. Spells and skills share one code
// field: a spell keeps its number and a skill is stored as 100 plus its number, so one table
// column can expect either. The cooldown calls do nothing here.
struct CastSpy : ActionManagerPort {
    void clearCooldowns() override {}
    void tickCooldowns(std::int32_t) override {}
    // Answers true so that the caller takes the cast as made; the unnamed last argument is not
    // recorded.
    bool castHeroSpell(std::int32_t spell, TilePoint from, TilePoint target, double) override {
        casts.push_back({spell, from, target});
        return true;
    }
    bool useHeroSkill(std::int32_t skill, TilePoint from, TilePoint target, double) override {
        // Skill 12 becomes code 112, which is what outcome 8 expects below.
        casts.push_back({100 + skill, from, target});
        return true;
    }
    struct Cast {
        std::int32_t code;
        TilePoint from, target;
    };
    std::vector<Cast> casts;
};

// Runs each outcome on the same hero, so effects pile up from case to case. The six effect numbers
// all differ, so no case can pass on an effect left by an earlier one.
TEST_F(PlayerFightTest, OutcomesGiveTheirEffectsAndCasts) {
    struct Case {
        std::int32_t outcome;
        std::int32_t effect;    // -1: none
        std::int32_t castCode;  // -1: none
        // Compared only when castCode is not -1, so the effect rows leave it empty.
        TilePoint target;
    } cases[] = {
        {0, 36, -1, {}},        {1, 37, -1, {}},       {4, 38, -1, {}},       {10, 39, -1, {}},
        {17, 27, -1, {}},       {25, 35, -1, {}},      {2, -1, 28, {10, 10}}, {7, -1, 14, {10, 10}},
        {8, -1, 112, {10, 10}}, {9, -1, 11, {11, 11}},  // the town portal opens beside the shrine
    };
    CastSpy actions;
    // The port is handed the address of a local object, which has to be taken out again before the
    // test ends.
    ActionManagerPort::install(&actions);
    for (const Case& c : cases) {
        // Without this the second cast case would find two records and fail the count of one.
        actions.casts.clear();
        hero.applyObjectOutcome({10, 10}, c.outcome);
        if (c.effect >= 0) EXPECT_TRUE(hero.effects.isActive(c.effect)) << c.outcome;
        if (c.castCode >= 0) {
            // An assertion that returns on failure, since the next lines read casts[0].
            ASSERT_EQ(actions.casts.size(), 1u) << c.outcome;
            EXPECT_EQ(actions.casts[0].code, c.castCode);
            EXPECT_EQ(actions.casts[0].target, c.target) << c.outcome;
        }
    }
    ActionManagerPort::install(nullptr);
}

// Depths 5 and 6 lie on either side of the change: at 5 both potions have base 6, at 6 they are 4
// and then 5. The order of the drops counts as well as their kinds.
TEST_F(PlayerFightTest, ARefillDropsTwoPotionsByTheLevelsDepth) {
    struct Case {
        std::int32_t mapValue;
        std::int32_t first, second;
    } cases[] = {{5, 6, 6}, {6, 4, 5}};
    for (const Case& c : cases) {
        map.dropped.clear();
        map.value = c.mapValue;
        // Both start far below their maximum so the refill shows, and life stays above 0 so that
        // the hero still counts as alive.
        hero.stats.life = 1;
        hero.stats.mana = 0;
        hero.applyObjectOutcome(hero.cell, 3);
        EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
        EXPECT_EQ(hero.stats.mana, hero.stats.maxMana());
        // Stops here on a wrong count, because both entries are read below.
        ASSERT_EQ(map.dropped.size(), 2u) << c.mapValue;
        EXPECT_EQ(static_cast<ITM_BASE*>(map.dropped[0].get())->baseId, c.first);
        EXPECT_EQ(static_cast<ITM_BASE*>(map.dropped[1].get())->baseId, c.second);
        EXPECT_EQ(map.droppedFrom[0], hero.cell);
    }
}

// Puts each potion kind once in the backpack and once in the belt, then looks at the same objects
// after the outcome. The last case is already a full rejuvenation and has to stay one, and a sash
// stands for the items that are not potions.
TEST_F(PlayerFightTest, AShrineTurnsCarriedHealingAndManaPotionsIntoRejuvenation) {
    struct Case {
        std::int32_t before, after;
    } cases[] = {{PotionItem::kHealing, PotionItem::kRejuvenation},
                 {PotionItem::kMana, PotionItem::kRejuvenation},
                 {PotionItem::kFullHealing, PotionItem::kFullRejuvenation},
                 {PotionItem::kFullMana, PotionItem::kFullRejuvenation},
                 {PotionItem::kFullRejuvenation, PotionItem::kFullRejuvenation}};
    // Plain pointers kept after the inventory takes ownership. Reading through them later holds
    // only while the shrine changes a potion in place; if it swapped in new objects, these would
    // point at destroyed items.
    std::vector<ITM_BASE*> inBackpack, inBelt;
    // Serves both as the backpack position and as the belt slot, so the five potions take 0 to 4
    // in each.
    int column = 0;
    for (const Case& c : cases) {
        auto packed = std::make_unique<PotionItem>(c.before, ITM_BASE::kPlacedOnGround);
        // The address is taken before the move, which leaves the unique_ptr null.
        inBackpack.push_back(packed.get());
        ASSERT_TRUE(hero.inventory.backpack.place(std::move(packed), 0, column));
        auto belted = std::make_unique<PotionItem>(c.before, ITM_BASE::kPlacedOnGround);
        inBelt.push_back(belted.get());
        hero.inventory.putInBelt(column, std::move(belted));
        ++column;
    }
    auto sash = std::make_unique<EquipmentItem>(46, ITM_BASE::kPlacedOnGround, true);
    ITM_BASE* packedSash = sash.get();
    // Placed at 2, 0, clear of the potions, which lie at 0, 0 to 0, 4.
    ASSERT_TRUE(hero.inventory.backpack.place(std::move(sash), 2, 0));
    // Read before the outcome, so that the check at the end compares against the sash's own value.
    const std::int32_t sashDurability = packedSash->maxDurability;

    hero.applyObjectOutcome(hero.cell, 5);

    // The pointers were pushed in the order of the cases, so one index serves all three lists.
    for (std::size_t i = 0; i < inBackpack.size(); ++i) {
        EXPECT_EQ(inBackpack[i]->baseId, cases[i].after) << cases[i].before;
        EXPECT_EQ(inBelt[i]->baseId, cases[i].after) << cases[i].before;
    }
    EXPECT_EQ(packedSash->baseId, 46);
    EXPECT_EQ(packedSash->maxDurability, sashDurability);
}

// Three drinks together raise life from 10 to 11 and mana from 3 to 4, so the check is on their
// sum and not on each fountain alone.
TEST_F(PlayerFightTest, FountainsGiveALittleLifeOrManaAndNothingWhileDead) {
    hero.stats.life = 10;
    hero.stats.mana = 3;
    hero.drinkFromFountain(9);
    hero.drinkFromFountain(46);
    hero.drinkFromFountain(12);
    EXPECT_EQ(hero.stats.life, 11);
    EXPECT_EQ(hero.stats.mana, 4);
    // The last check covers two things: dying has to bring the 11 life down to 0, and the drink
    // after it must add nothing.
    hero.die(0);
    hero.drinkFromFountain(9);
    EXPECT_EQ(hero.stats.life, 0);
}

// The murky pool casts infravision for the hero, from his cell, aimed at cell (0, 0).
TEST_F(PlayerFightTest, TheMurkyPoolCastsInfravisionForTheHero) {
    CastSpy actions;
    ActionManagerPort::install(&actions);
    hero.drinkFromFountain(41);
    // Taken out before the assertion below, which returns from the test when it fails and would
    // leave the port pointing at a destroyed spy.
    ActionManagerPort::install(nullptr);
    ASSERT_EQ(actions.casts.size(), 1u);
    EXPECT_EQ(actions.casts[0].code, 43);
    EXPECT_EQ(actions.casts[0].from, hero.cell);
    // The brackets round the point are needed, because the macro would split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(actions.casts[0].target, (TilePoint{0, 0}));
}

// The fountain of tears raises one attribute by the hero's level and lowers another, the last
// two of a shuffle bag of the four.
TEST_F(PlayerFightTest, TheFountainOfTearsTradesOneAttributeForAnother) {
    using S = CharacterStats;
    // The level is the size of the trade, so 12 comes back as +12 and -12 in the modifiers below.
    hero.stats.base[S::Level].value = 12;
    const std::int32_t strength = hero.stats.attributeTotal(S::Strength);
    const std::int32_t vitality = hero.stats.attributeTotal(S::Vitality);
    // Bag after each push: [2], [2 3], [4 3 2], [4 3 5 2]: strength is raised, vitality lowered.
    crt::ScriptedDraws draws({0, 1, 0, 2});
    // Remembers the generator's state; if it is unchanged after the drink, no draw went past the
    // script to the real generator.
    const std::uint32_t before = crt::randState();
    hero.drinkFromFountain(57);
    // The bags listed above fit a push that appends and then swaps with the drawn index: 4 goes
    // behind 2 3 and trades with index 0, giving 4 3 2, then 5 trades with index 2, giving 4 3 5
    // 2.
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(crt::randState(), before) << "four draws, one for each push";
    const TimedEffectRecord* tears = hero.effects.find(40);
    ASSERT_NE(tears, nullptr);
    EXPECT_EQ(tears->kind, 0);
    // No frame has run since the drink, so this is still the whole duration.
    EXPECT_EQ(tears->remaining, 300000);
    EXPECT_EQ(tears->flag, 0);
    EXPECT_EQ(tears->modifiers[0].statId, S::Strength);
    EXPECT_EQ(tears->modifiers[0].value, 12);
    EXPECT_EQ(tears->modifiers[1].statId, S::Vitality);
    EXPECT_EQ(tears->modifiers[1].value, -12);
    // The totals are compared too, since a stored modifier alone would not prove that it reaches
    // the attributes.
    EXPECT_EQ(hero.stats.attributeTotal(S::Strength), strength + 12);
    EXPECT_EQ(hero.stats.attributeTotal(S::Vitality), vitality - 12);
}

}  // namespace

namespace {

// A blessing on a stat already near its cap (or at its floor) leaves the stat where the stats
// clamp it: the resistances at the hero's cap, the walk rate within its bounds, the damage
// reduction under its ceiling.
TEST_F(PlayerFightTest, AShrinesBlessingIsClampedAsTheStatsClamp) {
    using S = CharacterStats;
    const struct {
        std::int32_t kind;
        S::StatId stat;
        std::int32_t before;  // the base (resistances, armour) or bonus (walk speed) value
        const char* what;
    } cases[] = {
        {21, S::MagicResistance, 90, "magic resistance at its cap"},
        {22, S::FireResistance, 90, "fire resistance at its cap"},
        {23, S::LightningResistance, 90, "lightning resistance at its cap"},
        {20, S::WalkSpeed, 90, "walk rate at its ceiling"},
        {20, S::WalkSpeed, -500, "walk rate at its floor"},
        {17, S::Armour, 100000, "damage reduction at its ceiling"},
    };
    // The cases share one hero, so each starts without effects and puts the changed entry back at
    // its end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero.effects.clear();
        S& stats = hero.stats;
        const bool bonusEntry = c.stat == S::WalkSpeed;
        // A reference, so that writing the test value and later the kept one reaches the hero's
        // own stats.
        StatEntry& entry = bonusEntry ? stats.bonus[c.stat] : stats.base[c.stat];
        const std::int32_t kept = entry.value;
        entry.value = c.before;
        // The three readings are taken after the entry is overwritten and before the blessing;
        // each branch below uses just the one that belongs to its stat.
        const std::int32_t resistanceBefore = stats.resistance(c.stat);
        const float walkBefore = stats.walkRate();
        const double reductionBefore = stats.damageReduction(true);

        hero.applyObjectOutcome(hero.cell, c.kind);
        // The effect's number is the outcome's plus 10, so outcome 21 gives effect 31. Without
        // this check an unchanged stat would also pass if no blessing had been applied at all.
        ASSERT_TRUE(hero.effects.isActive(c.kind + 10)) << "the blessing is on";
        if (c.stat == S::WalkSpeed) {
            EXPECT_EQ(stats.walkRate(), walkBefore) << "already at its bound";
            // A bonus of 90 sits at the ceiling of 0.25 and one of -500 at the floor of 0.01.
            EXPECT_EQ(stats.walkRate(), c.before > 0 ? 0.25f : 0.01f);
        } else if (c.stat == S::Armour) {
            EXPECT_EQ(stats.damageReduction(true), reductionBefore);
            EXPECT_LE(stats.damageReduction(true), 100.0);
        } else {
            EXPECT_EQ(stats.resistance(c.stat), stats.resistanceCap(c.stat));
            EXPECT_EQ(stats.resistance(c.stat), resistanceBefore);
        }
        // The kept value was read with no effects running, so they are cleared again before it is
        // written back.
        hero.effects.clear();
        entry.value = kept;
    }
}

}  // namespace
