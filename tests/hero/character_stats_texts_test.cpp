// The character panel's values as the hero's stats format them: texts and the raised, lowered,
// plain and at-its-limit colours.
#include <gtest/gtest.h>

#include <string>

#include "StatsOwnerDouble.h"
#include "hero/CharacterStats.h"
#include "hero/HeroAnimation.h"
#include "items/ItemFormat.h"

namespace {

using S = CharacterStats;
using herotest::OwnerDouble;

constexpr std::int32_t kPlain = StatText::kPlain;
constexpr std::int32_t kLowered = StatText::kLowered;
constexpr std::int32_t kRaised = StatText::kRaised;
constexpr std::int32_t kAtLimit = StatText::kAtLimit;

class CharacterStatsTextsTest : public ::testing::Test {
  protected:
    // Every call starts with an empty StatText, so neither text nor colour can be left over from
    // an earlier format.
    StatText format(void (S::*f)(StatText&) const) const {
        StatText out;
        (stats.*f)(out);
        return out;
    }
    // The resistance formatter takes the element as well, so its signature does not fit the member
    // pointer of format().
    StatText resistance(std::int32_t element) const {
        StatText out;
        stats.formatResistanceText(out, element);
        return out;
    }

    OwnerDouble owner;
    // The hero receives the owner's address, which is why the owner is declared, and so built,
    // before it. Tests change this warrior's entries directly and format again.
    S stats{&owner, "HERO", 0};
};

TEST_F(CharacterStatsTextsTest, AnAttributeIsLoweredByItsOwnOrTheSharedBonusAndRaisedByEither) {
    struct Case {
        std::int32_t own, all;
        std::int32_t colour;
    };
    // The last row is the telling one: 5 - 1 still leaves the attribute higher than its base, yet
    // the colour is the lowered one, since the signs of both bonuses are looked at and not their
    // sum.
    const Case cases[] = {
        {0, 0, kPlain},    {5, 0, kRaised},   {0, 5, kRaised},
        {-5, 0, kLowered}, {0, -1, kLowered}, {5, -1, kLowered},  // any lowering wins over a raise
    };
    const S::StatId attributes[] = {S::Strength, S::Magic, S::Dexterity, S::Vitality};
    // The formatters stand in the same order as the attributes above; one index picks both.
    void (S::*formats[])(StatText&) const = {&S::formatStrengthText, &S::formatMagicText,
                                             &S::formatDexterityText, &S::formatVitalityText};
    for (int a = 0; a < 4; ++a) {
        for (const Case& c : cases) {
            stats.bonus[attributes[a]].value = c.own;
            stats.bonus[S::AllAttributes].value = c.all;
            const StatText text = format(formats[a]);
            EXPECT_EQ(text.text, std::to_string(stats.attributeTotal(attributes[a])));
            EXPECT_EQ(text.color, c.colour) << "attribute " << a << " own " << c.own;
        }
        // Only the attribute's own bonus needs clearing, as each row sets the shared one anew.
        stats.bonus[attributes[a]].value = 0;
    }
    stats.base[S::Strength].value = 3;
    // The last row left the shared bonus at -1, which would turn the expected 3 - 10 = -7 into -8.
    // The panel shows a negative attribute as it is.
    stats.bonus[S::AllAttributes].value = 0;
    stats.bonus[S::Strength].value = -10;
    EXPECT_EQ(format(&S::formatStrengthText).text, "-7");
}

TEST_F(CharacterStatsTextsTest, FreePointsShowOnlyWhileSomeAttributeHasRoom) {
    // No points gives an empty text, not a 0, so the panel shows nothing at all in this place.
    stats.base[S::FreePoints].value = 0;
    EXPECT_EQ(format(&S::formatFreePointsText).text, "");
    stats.base[S::FreePoints].value = 4;
    const StatText shown = format(&S::formatFreePointsText);
    EXPECT_EQ(shown.text, "4");
    // Here the lowered colour marks points waiting to be spent; it has nothing to do with a
    // penalty.
    EXPECT_EQ(shown.color, kLowered);
    // Every attribute at its class maximum: nothing to spend on, however many points are left.
    for (std::int32_t a = S::Strength; a <= S::Vitality; ++a) {
        while (!stats.isAttributeAtMaximum(a)) ++stats.base[a].value;
    }
    EXPECT_EQ(format(&S::formatFreePointsText).text, "");
    // An attribute past its maximum (from a damaged file or an old hero) has no room either.
    stats.base[S::FreePoints].value = 7;
    stats.base[S::Strength].value = 1000;  // the warrior's maximum is 999
    EXPECT_EQ(format(&S::formatFreePointsText).text, "");
    // A single attribute with room is enough to bring the number back, even with strength still
    // past its maximum.
    stats.base[S::Vitality].value -= 1;
    EXPECT_EQ(format(&S::formatFreePointsText).text, "7") << "vitality has room again";
}

TEST_F(CharacterStatsTextsTest, LifeAndManaAreLoweredWhenShortOfTheirMaximumOrCutByItems) {
    // Life and mana are filled first, because anything short of the maximum gets the lowered
    // colour, whatever the bonuses are.
    stats.life = stats.maxLife();
    stats.mana = stats.maxMana();
    EXPECT_EQ(format(&S::formatLifeText).color, kPlain);
    EXPECT_EQ(format(&S::formatMaxLifeText).text,
              std::to_string(static_cast<std::int32_t>(stats.maxLife())));
    // Only the current value turns lowered; the maximum has its own colour, which depends on
    // bonuses and percent and not on the wound.
    stats.life = stats.maxLife() - 1.5;
    EXPECT_EQ(format(&S::formatLifeText).color, kLowered) << "short of the maximum";
    EXPECT_EQ(format(&S::formatMaxLifeText).color, kPlain);
    stats.life = -3;
    EXPECT_EQ(format(&S::formatLifeText).text, "0") << "never below 0";

    stats.bonus[S::LifeBonus].value = 10;
    // Filled up again after the maximum rose by 10; otherwise the shortage would hide the raised
    // colour of the current life.
    stats.life = stats.maxLife();
    EXPECT_EQ(format(&S::formatMaxLifeText).color, kRaised);
    EXPECT_EQ(format(&S::formatLifeText).color, kRaised);
    // The flat +10 is still set, so this row also shows that a lowering percent wins over a
    // raising bonus.
    stats.lifePercent = 90;
    EXPECT_EQ(format(&S::formatMaxLifeText).color, kLowered) << "a percent below 100 lowers";

    stats.manaPercent = 110;
    stats.mana = stats.maxMana();
    EXPECT_EQ(format(&S::formatMaxManaText).color, kRaised);
    EXPECT_EQ(format(&S::formatManaText).color, kRaised);
    // The reverse mix for mana: a percent of 110 raises, the flat -1 lowers, and the lowering wins
    // again.
    stats.bonus[S::ManaBonus].value = -1;
    EXPECT_EQ(format(&S::formatMaxManaText).color, kLowered);
}

TEST_F(CharacterStatsTextsTest, SignedEntriesShowAPlusARawNumberOrADash) {
    // A row names the formatter, the bonus entry it reads, the value put there, and the text and
    // colour that must come out.
    struct Case {
        void (S::*format)(StatText&) const;
        S::StatId id;
        std::int32_t value;
        const char* text;
        std::int32_t colour;
    };
    // The sign in the text and the colour are chosen separately. For damage taken the sign is
    // turned round, 4 becoming -4, while the colour still follows the stored value: positive is
    // good for the hero.
    const Case cases[] = {
        {&S::formatDamageVsDemonsText, S::DamageVsDemons, 25, "+25%", kRaised},
        {&S::formatDamageVsDemonsText, S::DamageVsDemons, -5, "-5%", kLowered},
        {&S::formatDamageVsDemonsText, S::DamageVsDemons, 0, "-", kPlain},
        {&S::formatDamageVsUndeadText, S::DamageVsUndead, 40, "+40%", kRaised},
        {&S::formatDamageVsThirdText, S::DamageVsThird, -12, "-12%", kLowered},
        // Damage taken away from each blow shows as a negative number and is good.
        {&S::formatDamageTakenText, S::DamageTaken, 4, "-4", kRaised},
        {&S::formatDamageTakenText, S::DamageTaken, -3, "+3", kLowered},
        {&S::formatDamageTakenText, S::DamageTaken, 0, "-", kPlain},
        {&S::formatSpellLevelBonusText, S::AllSpellLevels, 2, "+2", kRaised},
        {&S::formatSpellLevelBonusText, S::AllSpellLevels, -1, "-1", kLowered},
        {&S::formatSpellPowerText, S::SpellPower, 15, "+15%", kRaised},
        {&S::formatSpellPowerText, S::SpellPower, -15, "-15%", kLowered},
        {&S::formatSpellPowerText, S::SpellPower, 0, "-", kPlain},
    };
    for (const Case& c : cases) {
        stats.bonus[c.id].value = c.value;
        const StatText text = format(c.format);
        EXPECT_EQ(text.text, c.text) << "entry " << c.id << " at " << c.value;
        EXPECT_EQ(text.color, c.colour) << "entry " << c.id << " at " << c.value;
        // Cleared so that the next row starts from a hero without bonuses, as several rows share
        // an entry.
        stats.bonus[c.id].value = 0;
    }
}

TEST_F(CharacterStatsTextsTest, TargetResistanceReductionsAreShownNegatedAndAreGoodBelowZero) {
    void (S::*formats[])(StatText&)
        const = {&S::formatReduceFireResistText, &S::formatReduceLightningResistText,
                 &S::formatReduceMagicResistText, &S::formatReduceColdResistText,
                 &S::formatReducePhysicalResistText};
    // Same order as the formatters above, one index for both.
    const S::StatId ids[] = {S::ReduceFireResistance, S::ReduceLightningResistance,
                             S::ReduceMagicResistance, S::ReduceColdResistance,
                             S::ReducePhysicalResistance};
    for (int i = 0; i < 5; ++i) {
        // Text and colour both work with the negated value here: -20 reads as 20% and is raised,
        // 10 reads as -10% and is lowered. That is the opposite of the damage taken entry, where a
        // positive stored value is the good one.
        stats.bonus[ids[i]].value = -20;
        EXPECT_EQ(format(formats[i]).text, "20%");
        EXPECT_EQ(format(formats[i]).color, kRaised);
        stats.bonus[ids[i]].value = 10;
        EXPECT_EQ(format(formats[i]).text, "-10%");
        EXPECT_EQ(format(formats[i]).color, kLowered);
        stats.bonus[ids[i]].value = 0;
        EXPECT_EQ(format(formats[i]).text, "-");
    }
    // All five own entries are back at 0, so the 5% can come from the shared reduction alone.
    stats.bonus[S::ReduceAllResistances].value = -5;
    EXPECT_EQ(format(&S::formatReduceColdResistText).text, "5%") << "the shared reduction adds";
}

TEST_F(CharacterStatsTextsTest, AResistanceAtItsCapIsAtItsLimitEvenWhenItemsRaisedIt) {
    stats.bonus[S::FireResistance].value = 30;
    // 11 is the number of the fire resistance entry. The expected text comes from the hero's own
    // value, so the test checks the format and not the resistance formula.
    EXPECT_EQ(resistance(S::FireResistance).text, formatItemText("%i%%", stats.resistance(11)));
    EXPECT_EQ(resistance(S::FireResistance).color, kRaised);
    // 500 is far beyond any cap. The bonus is positive and would give the raised colour, but the
    // limit is tested first, and the text shows the cap instead of the sum.
    stats.bonus[S::FireResistance].value = 500;
    EXPECT_EQ(resistance(S::FireResistance).color, kAtLimit);
    EXPECT_EQ(resistance(S::FireResistance).text,
              formatItemText("%i%%", stats.resistanceCap(S::FireResistance)));
    stats.bonus[S::FireResistance].value = 0;
    // Cold has no bonus of its own, so the shared -30 alone decides its colour.
    stats.bonus[S::AllResistances].value = -30;
    EXPECT_EQ(resistance(S::ColdResistance).color, kLowered);
    // The zeroed state takes precedence over the lowering, although the -30 is still set.
    stats.bonus[S::ResistancesZeroed].value = 1;
    EXPECT_EQ(resistance(S::ColdResistance).color, kAtLimit) << "zeroed resistances";
    EXPECT_EQ(resistance(S::ColdResistance).text, "0%");
}

TEST_F(CharacterStatsTextsTest, BlockShowsADashWithoutAShield) {
    // Without a shield there is a dash for both entries, even though blockChance() itself would
    // still return its floor.
    stats.weaponLook = 0;
    EXPECT_EQ(format(&S::formatBlockChanceText).text, "-");
    EXPECT_EQ(format(&S::formatBlockRateText).text, "-");
    stats.weaponLook = S::kSwordAndShieldLook;
    // The rate is shown as 100 plus the bonus, so 20 reads as 120%.
    stats.bonus[S::BlockRate].value = 20;
    EXPECT_EQ(format(&S::formatBlockRateText).text, "120%");
    EXPECT_EQ(format(&S::formatBlockRateText).color, kRaised);
    stats.bonus[S::BlockChance].value = 10;
    EXPECT_EQ(format(&S::formatBlockChanceText).text, formatItemText("%i%%", stats.blockChance()));
    EXPECT_EQ(format(&S::formatBlockChanceText).color, kRaised);
}

TEST_F(CharacterStatsTextsTest, TheLightRadiusMovesInWholeSixteenthsOfAHundred) {
    // The radius is divided by 16 as an integer and then multiplied by 100: 24 / 16 gives 1 and 47
    // / 16 gives 2, so part steps are dropped and 15 already shows 0%.
    const std::pair<std::int32_t, const char*> cases[] = {{24, "100%"}, {32, "200%"}, {16, "100%"},
                                                          {15, "0%"},   {47, "200%"}, {48, "300%"}};
    for (const auto& [sixteenths, text] : cases) {
        stats.base[S::LightRadius].value = sixteenths;
        EXPECT_EQ(format(&S::formatLightRadiusText).text, text) << sixteenths;
    }
    // The colour compares with the 16 a hero starts with: 32 lies above it, 8 below.
    stats.base[S::LightRadius].value = 32;
    EXPECT_EQ(format(&S::formatLightRadiusText).color, kRaised);
    stats.base[S::LightRadius].value = 8;
    EXPECT_EQ(format(&S::formatLightRadiusText).color, kLowered);
}

TEST_F(CharacterStatsTextsTest, AttackerDamageShowsItsRangeOrADash) {
    EXPECT_EQ(format(&S::formatAttackerDamageText).text, "-");
    // Both ends are positive, which makes the range a gain.
    stats.bonus[S::AttackerDamage] = {2, 6};
    EXPECT_EQ(format(&S::formatAttackerDamageText).text, "2-6");
    EXPECT_EQ(format(&S::formatAttackerDamageText).color, kRaised);
    // The ends differ in sign, so neither the raised nor the lowered colour applies.
    stats.bonus[S::AttackerDamage] = {-2, 3};
    EXPECT_EQ(format(&S::formatAttackerDamageText).color, kPlain) << "neither all good nor bad";
}

TEST_F(CharacterStatsTextsTest, AttackRatingAndDamageFollowTheirBonuses) {
    // The panel's rating is only 50 plus half the dexterity, 60 for this warrior. attackRating()
    // also adds the level and the class's 20, so the two numbers differ on purpose in this test.
    const std::int32_t rating = 50 + (stats.attributeTotal(S::Dexterity) >> 1);
    EXPECT_EQ(format(&S::formatAttackRatingText).text, formatItemText("%i%%", rating));
    EXPECT_EQ(format(&S::formatAttackRatingText).color, kPlain);
    stats.bonus[S::ToHit].value = 10;
    EXPECT_EQ(format(&S::formatAttackRatingText).text, formatItemText("%i%%", rating + 10));
    EXPECT_EQ(format(&S::formatAttackRatingText).color, kRaised);

    // The first damage entry includes the elements, the second one further down is the physical
    // part only.
    EXPECT_EQ(format(&S::formatDamageText).text,
              formatItemText("%i-%i", stats.weaponDamage(false), stats.weaponDamage(true)));
    EXPECT_EQ(format(&S::formatDamageText).color, kPlain);
    // The maximum of 4 is a gain, but the minimum of -1 decides: one lowering among the damage
    // bonuses is enough.
    stats.bonus[S::ColdDamage] = {-1, 4};
    EXPECT_EQ(format(&S::formatDamageText).color, kLowered) << "an element's minimum counts";
    // The cold damage has to go first, or its -1 would keep the lowered colour against the 20
    // percent.
    stats.bonus[S::ColdDamage] = {0, 0};
    stats.bonus[S::DamagePercent].value = 20;
    EXPECT_EQ(format(&S::formatDamageText).color, kRaised);
    EXPECT_EQ(format(&S::formatSecondDamageText).text,
              formatItemText("%i-%i", stats.physicalDamageMin(), stats.physicalDamageMax()));
    EXPECT_EQ(format(&S::formatSecondDamageText).color, kRaised);
}

TEST_F(CharacterStatsTextsTest, DamagePerSecondWeighsCriticalHitsIntoTheAttackRate) {
    // The double keeps this time whatever speed it is asked with, so the expected rate is 1000 /
    // 800 = 1.25 although an attack speed bonus is set. Turning speed into a shorter time is the
    // owner's part.
    owner.attackMs = 800;
    stats.bonus[S::AttackSpeed].value = 20;
    stats.bonus[S::CriticalChance].value = 30;
    const double average = (stats.weaponDamage(true) + stats.weaponDamage(false)) * 0.5;
    const double rate = 1000.0 / 800;
    // The chance is cut at 100 before it is used as a weight, otherwise the share of ordinary
    // hits, 1 - k, would turn negative. Here it is 7 + 30 = 37 %.
    const double k = std::min(stats.criticalChance(), 100) / 100.0;
    // Critical damage is the extra on top of a normal hit: 90 % more means a factor of 1.9.
    const double m = stats.criticalDamage() / 100.0 + 1;
    // Ordinary and critical blows are weighted by their shares and added.
    const double v = rate * average * (1 - k) + m * rate * average * k;
    const StatText text = format(&S::formatDamagePerSecond);
    // Both parts are cut and not rounded, so 33.825 would read 33.82.
    EXPECT_EQ(text.text, formatItemText("%i.%i", static_cast<int>(v),
                                        static_cast<int>(100 * (v - static_cast<int>(v)))));
    EXPECT_EQ(owner.lastDurationMode, heroanim::kAttack);
    EXPECT_FLOAT_EQ(owner.lastDurationSpeed, 0.2f) << "the attack speed as a factor";
    // A time of 0 must be caught before the division, and the text still keeps its usual form.
    owner.attackMs = 0;
    EXPECT_EQ(format(&S::formatDamagePerSecond).text, "0.0") << "no attack time, no blows";
}

// Worked by hand from the class tables and the damage, critical hit and rate formulas.
TEST(CharacterPanelWorkedValuesTest, DamagePerSecondOfThreeClasses) {
    // Inputs come first, then the three texts expected of the panel. The texts are literals and
    // not taken from the hero's own methods, so an error in the formulas themselves shows up here.
    struct Case {
        const char* what;
        std::int32_t heroClass, level, strength, dexterity;
        StatEntry weapon, fire;
        std::int32_t damagePercent, skillDamage, added, criticalBonus, attackMs;
        bool oneHandedAlone;
        const char* damage;
        const char* critical;
        const char* perSecond;
    };
    // clang-format off
    const Case cases[] = {
        // Term (20 + 30) x 10 / 200 = 2. Minimum 2 + 1 + 3 + 2 + 1 = 9, maximum 8 + 4 + 3 + 2 +
        // 4 = 21: 15 a blow. Critical 5 + 10 + 20 / 8 - 10 / 5 = 15 % for 75 + 30 / 2 - 10 / 2 =
        // 85 % more. 2 blows a second: 2 x 15 x 0.85 + 1.85 x 2 x 15 x 0.15 = 33.825.
        {"warrior", 0, 10, 30, 20, {2, 8}, {1, 4}, 50, 0, 3, 10, 500, false, "9-21", "15%",
         "33.82"},
        // Term 20 x 20 / 100 = 4. Minimum 4 + 4 x 20 / 100 + 4 = 8.8, cut to 8; maximum 10 + 2 +
        // 4 = 16: 12 a blow. Critical 10 + 30 / 8 - 20 / 5 = 9, held at the class's 10 %, for
        // 50 + 10 - 10 = 50 %. 1.5625 blows: 16.875 + 2.8125 = 19.6875.
        {"rogue", 1, 20, 20, 30, {4, 10}, {0, 0}, 0, 20, 0, 0, 640, false, "8-16", "10%",
         "19.68"},
        // Term (35 + 20) x 10 / 100 = 5, a lone one-handed weapon x 1.25: (3 + 5) x 1.25 = 10 and
        // (7 + 5) x 1.25 = 15, 12.5 a blow. Critical 10 + 35 / 8 - 10 / 5 = 12 % for
        // 100 + 10 - 5 = 105 %. 1.25 blows: 13.75 + 3.84375 = 17.59375.
        {"assassin", 5, 10, 20, 35, {3, 7}, {0, 0}, 0, 0, 0, 0, 800, true, "10-15", "12%",
         "17.59"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new owner and hero for each class, since the attack time and the one-handed flag
        // differ from row to row.
        OwnerDouble owner;
        owner.attackMs = c.attackMs;
        owner.oneHandedAlone = c.oneHandedAlone;
        S stats{&owner, "HERO", c.heroClass};
        // Set-up has already filled in the class's starting values; these lines replace them with
        // those the calculation above uses.
        stats.base[S::Level].value = c.level;
        stats.base[S::Strength].value = c.strength;
        stats.base[S::Dexterity].value = c.dexterity;
        stats.bonus[S::WeaponDamage] = c.weapon;
        stats.bonus[S::FireDamage] = c.fire;
        stats.bonus[S::DamagePercent].value = c.damagePercent;
        // The skill's damage percent lives in the second value of this entry; the first one
        // belongs to the hit rating.
        stats.bonus[S::SkillBonus].value2 = c.skillDamage;
        stats.bonus[S::AddedDamage].value = c.added;
        stats.bonus[S::CriticalChance].value = c.criticalBonus;
        // One StatText serves all three formatters, so each of them has to replace the text and
        // the colour that the one before it left.
        StatText out;
        stats.formatDamageText(out);
        EXPECT_EQ(out.text, c.damage);
        stats.formatCriticalChanceText(out);
        EXPECT_EQ(out.text, c.critical);
        stats.formatDamagePerSecond(out);
        EXPECT_EQ(out.text, c.perSecond);
        // Damage per second stays plain even for the warrior, whose damage and critical bonuses
        // are raised.
        EXPECT_EQ(out.color, kPlain);
    }
}

// Without the level term the reduction is the items' percent alone, so each value is set
// directly: above the cap of 75 it shows at its limit; the ceiling of 90 holds the text.
TEST_F(CharacterStatsTextsTest, DamageReductionShowsAtItsLimitAboveTheCapOf75) {
    // Level 0 switches off the armour part, which leaves exactly the percent set in each row.
    stats.base[S::Level].value = 0;
    // The limit colour starts above 75 and not at it: 75 is still raised, 76 is at the limit. -5
    // shows the floor of 0 in its text, while the colour still tells of the penalty.
    struct Case {
        std::int32_t percent;
        const char* text;
        std::int32_t colour;
    } cases[] = {{0, "0%", kPlain},     {-5, "0%", kLowered},  {40, "40%", kRaised},
                 {75, "75%", kRaised},  {76, "76%", kAtLimit}, {90, "90%", kAtLimit},
                 {120, "90%", kAtLimit}};
    for (const Case& c : cases) {
        stats.bonus[S::DamageReduction].value = c.percent;
        const StatText text = format(&S::formatDamageReductionText);
        EXPECT_EQ(text.text, c.text) << c.percent;
        EXPECT_EQ(text.color, c.colour) << c.percent;
    }
}

TEST_F(CharacterStatsTextsTest, CriticalHitsAndSpellHitAreShownInPercent) {
    // The warrior's 90 drops to 80, which is still above the class value of 75, so the penalty
    // shows in the number as well as in the colour.
    stats.bonus[S::CriticalDamage].value = -10;
    EXPECT_EQ(format(&S::formatCriticalDamageText).text,
              formatItemText("%i%%", stats.criticalDamage()));
    EXPECT_EQ(format(&S::formatCriticalDamageText).color, kLowered);
    // The critical chance has its own bonus entry; lowering the critical damage must not colour
    // it.
    EXPECT_EQ(format(&S::formatCriticalChanceText).color, kPlain);
    EXPECT_EQ(format(&S::formatSpellHitText).text, formatItemText("%i%%", stats.spellHitRating()));
}

}  // namespace
