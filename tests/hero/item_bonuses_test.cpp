// The item bonuses on the hero: which stat entry each property code feeds (both numberings, the
// whole tables), the set bonuses exchanged as the worn pieces change in any order, and the
// bonuses that reach the hero's light, spells, form and maxima.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <vector>

#include "StatsOwnerDouble.h"
#include "hero/CharacterStats.h"
#include "itemdata/ItemSetTables.h"
#include "items/ItemProperties.h"

namespace {

using S = CharacterStats;
using herotest::OwnerDouble;
using itemprop::Effect;

// A stat of -1 marks an effect that feeds no single stat entry; for such a row only the effect is
// compared.
struct CodeRow {
    int code;
    Effect effect;
    int stat;
};

// The unique numbering: what wearing a unique's property does (codes not listed do nothing).
const CodeRow kUniqueRows[] = {
    {1, Effect::Add, S::Strength},
    {2, Effect::Add, S::Magic},
    {3, Effect::Add, S::Dexterity},
    {4, Effect::Add, S::Vitality},
    {5, Effect::Add, S::AllAttributes},
    {7, Effect::AddCounted, S::Armour},
    {8, Effect::ArmourPercent, S::Armour},
    {9, Effect::Add, S::ToHit},
    {10, Effect::Add, S::DamagePercent},
    {11, Effect::Add, S::AddedDamage},
    {12, Effect::AddPair, S::LightningDamage},
    {13, Effect::AddPair, S::FireDamage},
    {14, Effect::AddPair, S::ColdDamage},
    {15, Effect::AddPair, S::MagicDamage},
    {16, Effect::Add, S::AllResistances},
    {17, Effect::Add, S::FireResistance},
    {18, Effect::Add, S::LightningResistance},
    {19, Effect::Add, S::MagicResistance},
    {20, Effect::Add, S::ColdResistance},
    {21, Effect::Count, S::ResistancesZeroed},
    {22, Effect::Add, S::LifeRegeneration},
    {23, Effect::Add, S::ManaRegeneration},
    {24, Effect::Add, S::HitRecovery},
    {25, Effect::Add, S::AttackSpeed},
    {26, Effect::Add, S::BlockRate},
    {27, Effect::Add, S::WalkSpeed},
    {28, Effect::Add, S::CastSpeed},
    {29, Effect::LightPercent, S::LightRadius},
    {30, Effect::Add, S::DamageTaken},
    {31, Effect::Add, S::LifeBonus},
    {32, Effect::Add, S::ManaBonus},
    {36, Effect::Add, S::AllSpellLevels},
    {37, Effect::Add, S::LifeSteal},
    {38, Effect::Add, S::ManaSteal},
    {42, Effect::Add, S::KnockbackChance},
    {43, Effect::Add, S::DamageVsDemons},
    {44, Effect::Add, S::DamageVsUndead},
    {47, Effect::Add, S::CriticalChance},
    {48, Effect::Add, S::CriticalDamage},
    {49, Effect::Add, S::SpellPower},
    {50, Effect::Add, S::GoldFind},
    {51, Effect::Add, S::MagicFind},
    {52, Effect::Add, S::TrapDamageHalved},
    {53, Effect::AddPair, S::AttackerDamage},
    {54, Effect::Add, S::BlockChance},
    {55, Effect::Add, S::ReduceAllResistances},
    {56, Effect::Add, S::ReducePhysicalResistance},
    {57, Effect::Add, S::ReduceFireResistance},
    {58, Effect::Add, S::ReduceLightningResistance},
    {59, Effect::Add, S::ReduceColdResistance},
    {60, Effect::Add, S::ReduceMagicResistance},
    {61, Effect::Add, S::Piercing},
    {62, Effect::Add, S::HalfFreeze},
    {63, Effect::Add, S::CannotBeFrozen},
    {64, Effect::ManaPercent, -1},
    {65, Effect::LifePercent, -1},
    {66, Effect::PerLevel, S::LifeBonus},
    {67, Effect::PerLevel, S::ManaBonus},
    {68, Effect::PerLevel, S::Strength},
    {69, Effect::PerLevel, S::Dexterity},
    {70, Effect::PerLevel, S::Magic},
    {71, Effect::PerLevel, S::Vitality},
    {72, Effect::PerLevel, S::AllAttributes},
    {73, Effect::PerLevel, S::ToHit},
    {74, Effect::PerLevel, S::DamagePercent},
    {75, Effect::PerLevel, S::SpellPower},
    {76, Effect::PerLevel, S::DamageVsDemons},
    {77, Effect::PerLevel, S::DamageVsUndead},
    {78, Effect::PerLevel, S::AddedDamage},
    {79, Effect::PerLevelCounted, S::Armour},
    {80, Effect::PerLevel, S::AllResistances},
    {81, Effect::PerLevelDamage, S::FireDamage},
    {82, Effect::PerLevelSpark, S::LightningDamage},
    {83, Effect::PerLevelDamage, S::ColdDamage},
    {84, Effect::PerLevelDamage, S::MagicDamage},
    {85, Effect::PerLevel, S::MagicFind},
    {86, Effect::PerLevel, S::MagicFind},
    {87, Effect::Add, S::MaxAllResistances},
    {88, Effect::Add, S::MaxFireResistance},
    {89, Effect::Add, S::MaxLightningResistance},
    {90, Effect::Add, S::MaxMagicResistance},
    {91, Effect::Add, S::MaxColdResistance},
    {92, Effect::SpellLevels, -1},
    {99, Effect::MonsterForm, -1},
    {100, Effect::Add, S::DamageToMana},
    {101, Effect::StrikeSpell, -1},
    {102, Effect::StruckSpell, -1},
    {103, Effect::Add, S::IgnoreDefense},
};

// The set numbering: what a set's bonus does (codes not listed do nothing).
const CodeRow kSetBonusRows[] = {
    {1, Effect::Add, S::Strength},
    {2, Effect::Add, S::Magic},
    {3, Effect::Add, S::Dexterity},
    {4, Effect::Add, S::Vitality},
    {5, Effect::Add, S::AllAttributes},
    {7, Effect::Add, S::Armour},
    {9, Effect::Add, S::ToHit},
    {10, Effect::Add, S::DamagePercent},
    {11, Effect::Add, S::AddedDamage},
    {12, Effect::AddPair, S::LightningDamage},
    {13, Effect::AddPair, S::FireDamage},
    {14, Effect::AddPair, S::ColdDamage},
    {15, Effect::AddPair, S::MagicDamage},
    {16, Effect::Add, S::AllResistances},
    {17, Effect::Add, S::FireResistance},
    {18, Effect::Add, S::LightningResistance},
    {19, Effect::Add, S::MagicResistance},
    {20, Effect::Add, S::ColdResistance},
    {21, Effect::ResistancesLost, S::AllResistances},
    {22, Effect::Add, S::LifeRegeneration},
    {23, Effect::Add, S::ManaRegeneration},
    {24, Effect::Add, S::BlockChance},
    {25, Effect::Add, S::HitRecovery},
    {26, Effect::Add, S::AttackSpeed},
    {27, Effect::Add, S::BlockRate},
    {28, Effect::Add, S::WalkSpeed},
    {29, Effect::Add, S::CastSpeed},
    {30, Effect::LightPercent, S::LightRadius},
    {31, Effect::Add, S::DamageTaken},
    {32, Effect::Add, S::LifeBonus},
    {33, Effect::Add, S::ManaBonus},
    {37, Effect::Add, S::AllSpellLevels},
    {38, Effect::Add, S::LifeSteal},
    {39, Effect::Add, S::ManaSteal},
    {43, Effect::Add, S::KnockbackChance},
    {44, Effect::Add, S::DamageVsDemons},
    {45, Effect::Add, S::DamageVsUndead},
    {48, Effect::Add, S::CriticalChance},
    {49, Effect::Add, S::CriticalDamage},
    {50, Effect::Add, S::SpellPower},
    {51, Effect::Add, S::GoldFind},
    {52, Effect::Add, S::MagicFind},
    {53, Effect::Add, S::TrapDamageHalved},
    {54, Effect::AddPair, S::AttackerDamage},
    {55, Effect::Add, S::ReduceAllResistances},
    {56, Effect::Add, S::ReducePhysicalResistance},
    {57, Effect::Add, S::ReduceFireResistance},
    {58, Effect::Add, S::ReduceLightningResistance},
    {59, Effect::Add, S::ReduceColdResistance},
    {60, Effect::Add, S::ReduceMagicResistance},
    {61, Effect::Add, S::Piercing},
    {62, Effect::Add, S::HalfFreeze},
    {63, Effect::Add, S::CannotBeFrozen},
    {64, Effect::ManaPercent, -1},
    {65, Effect::LifePercent, -1},
    {87, Effect::Add, S::MaxAllResistances},
    {88, Effect::Add, S::MaxFireResistance},
    {89, Effect::Add, S::MaxLightningResistance},
    {90, Effect::Add, S::MaxMagicResistance},
    {91, Effect::Add, S::MaxColdResistance},
    {92, Effect::SpellLevels, -1},
    {99, Effect::MonsterForm, -1},
    {100, Effect::Add, S::DamageToMana},
};

// Tries every code from -1 to 104, one past each end of the numbering, and not just the listed
// ones. A code without a row must answer Effect::Nothing, so an entry added to the lookup without
// a row here fails as well.
template <std::size_t N, typename Lookup>
void expectWholeTable(const CodeRow (&rows)[N], Lookup lookup) {
    std::map<int, CodeRow> listed;
    // Keyed by code, so if a code were listed twice only the later row would be checked.
    for (const CodeRow& row : rows) listed[row.code] = row;
    for (int code = -1; code <= 104; ++code) {
        const itemprop::CodeEffect got = lookup(code);
        auto found = listed.find(code);
        if (found == listed.end()) {
            EXPECT_EQ(got.effect, Effect::Nothing) << code;
            continue;
        }
        EXPECT_EQ(got.effect, found->second.effect) << code;
        // The lookup may give any stat for a row marked -1, because the effect does not go to one
        // entry.
        if (found->second.stat >= 0) {
            EXPECT_EQ(got.stat, found->second.stat) << code;
        }
    }
}

// The two numberings drift apart from code 24 on: here 24 is hit recovery and 54 block chance,
// while for set bonuses 24 is block chance and 54 the attacker damage pair. A code must therefore
// be looked up in the numbering it was written for.
TEST(ItemPropertyCodesTest, EachUniqueCodeFeedsItsStatEntry) {
    expectWholeTable(kUniqueRows, itemprop::uniqueCodeEffect);
}

// Some codes that both numberings share still act differently: 7 is a plain Add here but
// AddCounted for uniques, and 21 takes resistances away here but raises a counter there. The
// per-level codes 66 to 86 have no row here.
TEST(ItemPropertyCodesTest, EachSetBonusCodeFeedsItsStatEntry) {
    expectWholeTable(kSetBonusRows, itemprop::setBonusEffect);
}

// Being known is wider than having an effect when worn: unique codes 6, 41 and 95 are known, yet
// the lookup above answers Nothing for them. Uniques, set items and set bonuses each have their
// own check, so a code known to one may be unknown to another.
TEST(ItemPropertyCodesTest, OnlyCodesARuleReadsAreKnownToTheTables) {
    EXPECT_TRUE(itemprop::uniqueCodeKnown(0));
    EXPECT_TRUE(itemprop::uniqueCodeKnown(6)) << "armour of the item";
    EXPECT_TRUE(itemprop::uniqueCodeKnown(41)) << "a line of its own";
    EXPECT_TRUE(itemprop::uniqueCodeKnown(95)) << "a random spell, rolled when made";
    EXPECT_FALSE(itemprop::uniqueCodeKnown(46)) << "chance to cast without a spell";
    EXPECT_FALSE(itemprop::uniqueCodeKnown(104));
    EXPECT_TRUE(itemprop::setItemCodeKnown(42)) << "offhand weapon";
    EXPECT_TRUE(itemprop::setItemCodeKnown(24));
    EXPECT_FALSE(itemprop::setItemCodeKnown(47));
    EXPECT_TRUE(itemprop::setBonusCodeKnown(30));
    EXPECT_FALSE(itemprop::setBonusCodeKnown(66)) << "per-level amounts need an item";
    EXPECT_FALSE(itemprop::setBonusCodeKnown(101));
}

// The records are local copies that the test may spoil without touching the tables. An unknown
// code is cleared where it stands: bonus 1 of the set becomes code 0 with value 0, while its
// neighbour with code 3 stays. Likewise the unique loses property 2 and keeps code 10 in property
// 1, so nothing moves to another position.
TEST(ItemPropertyCodesTest, ARowNamingACodeNoRuleReadsLosesThatPropertyAtLoad) {
    itemdata::ItemSetRecord set = itemdata::itemSetRow(0);
    set.partialBonuses[1] = {66, 1, 2, 3};
    const itemdata::ItemSetRecord loaded = itemprop::knownPropertiesOnly(set);
    EXPECT_EQ(loaded.partialBonuses[0].code, 3);
    EXPECT_EQ(loaded.partialBonuses[1].code, 0);
    EXPECT_EQ(loaded.partialBonuses[1].value, 0);
    itemdata::UniqueItemRecord unique = itemdata::uniqueItemRow(4);
    unique.properties[2] = {46, 5, 0};
    EXPECT_EQ(itemprop::knownPropertiesOnly(unique).properties[2].code, 0);
    EXPECT_EQ(itemprop::knownPropertiesOnly(unique).properties[1].code, 10);
}

// The owner is declared before the stats because they are built with its address; members are also
// destroyed in reverse order, so the owner outlives the stats.
class SetBonusTest : public ::testing::Test {
  protected:
    OwnerDouble owner;
    S stats{&owner, "SET", 0};
};

// "ANGELIC RAIMENT": dexterity 10 from two pieces, mana 50 from three; the whole set gives its
// five full bonuses instead (resist all 25, mana regeneration 3, dexterity 10, mana 50, magic find
// 40).
TEST_F(SetBonusTest, TheBonusOfEachCountReplacesTheOneBefore) {
    // Each row names a piece to put on or take off and then the five bonuses expected after that
    // step.
    struct Step {
        bool on;
        int bit;
        std::int32_t dexterity, mana, allResistances, manaRegeneration, magicFind;
    };
    // Four pieces complete the set. Dexterity stays 10 at that step because the full bonuses
    // replace the partial ones; if both applied it would read 20. Taking piece 8 off leaves three
    // pieces, so the set falls back to dexterity 10 and mana 50 and loses the other three bonuses.
    // What counts is the number of pieces, not which of them are worn.
    const Step steps[] = {
        {true, 2, 0, 0, 0, 0, 0},      {true, 8, 10, 0, 0, 0, 0},   {true, 64, 10, 50, 0, 0, 0},
        {true, 32, 10, 50, 25, 3, 40}, {false, 8, 10, 50, 0, 0, 0}, {false, 2, 10, 0, 0, 0, 0},
        {false, 64, 0, 0, 0, 0, 0},    {false, 32, 0, 0, 0, 0, 0},
    };
    for (const Step& s : steps) {
        if (s.on) {
            stats.addSetPiece(s.bit, 0);
        } else {
            // The arguments are in the opposite order to addSetPiece, which takes the bit first.
            // Both are integers, so the compiler would accept a swapped call.
            stats.removeSetPiece(0, s.bit);
        }
        SCOPED_TRACE(stats.setPieceCount(0));
        EXPECT_EQ(stats.bonus[S::Dexterity].value, s.dexterity);
        EXPECT_EQ(stats.bonus[S::ManaBonus].value, s.mana);
        EXPECT_EQ(stats.bonus[S::AllResistances].value, s.allResistances);
        EXPECT_EQ(stats.bonus[S::ManaRegeneration].value, s.manaRegeneration);
        EXPECT_EQ(stats.bonus[S::MagicFind].value, s.magicFind);
    }
    // The steps complete the set once, at the fourth piece, so one sound is expected; the partial
    // bonuses and the removals add none.
    EXPECT_EQ(owner.sounds, (std::vector<std::int32_t>{38})) << "only completing plays";
}

// Applying and removing must fall back to the same row, or the dexterity would not return to 0.
// The bonus is applied directly here, with a count of 2 and no piece worn.
TEST_F(SetBonusTest, ASetIdNoRowHasReadsTheFirstSet) {
    stats.applySetBonus(99, 2, true);
    EXPECT_EQ(stats.bonus[S::Dexterity].value, 10);
    stats.applySetBonus(99, 2, false);
    EXPECT_EQ(stats.bonus[S::Dexterity].value, 0);
}

// Every order of putting the pieces on and taking them off: the same bonus for the same pieces,
// and nothing left once all are off.
TEST_F(SetBonusTest, AnyOrderOfPiecesGivesTheSameBonusesAndTakesThemAllBack) {
    struct Set {
        std::int32_t id;
        std::vector<int> bits;
    };
    // Sets of four pieces give 24 orders on times 24 off, or 576 runs, and the set of five gives
    // 120 times 120, or 14400.
    const Set sets[] = {{0, {1, 2, 4, 8}}, {4, {1, 2, 8, 32, 64}}, {13, {1, 2, 4, 16}}};
    for (const Set& set : sets) {
        SCOPED_TRACE(set.id);
        // A copy taken before the first piece of this set, used at the end to find anything left
        // behind.
        const auto before = stats.bonus;
        // The bonus array after each mask worn, as the first order reaches it.
        std::map<int, std::array<StatEntry, S::kStatCount>> byMask;
        std::vector<int> on = set.bits;
        // next_permutation reaches every order only when it starts from the sorted one; it returns
        // false once it has wrapped round to that order again.
        std::sort(on.begin(), on.end());
        do {
            // Started afresh for each order of putting on, so every order on is paired with every
            // order off.
            std::vector<int> off = set.bits;
            std::sort(off.begin(), off.end());
            do {
                int mask = 0;
                auto check = [&] {
                    // emplace stores the bonuses only if the mask is new and otherwise returns the
                    // entry already there. The first visit to a mask thus compares the bonuses
                    // with themselves, and every later visit compares them with that first result.
                    auto seen = byMask.emplace(mask, stats.bonus);
                    for (int e = 0; e < S::kStatCount; ++e) {
                        // An ASSERT that fails here leaves only the lambda, so one wrong entry
                        // ends this check but the loops over the orders go on.
                        ASSERT_EQ(stats.bonus[e].value, seen.first->second[e].value)
                            << "mask " << mask << " entry " << e;
                        ASSERT_EQ(stats.bonus[e].value2, seen.first->second[e].value2)
                            << "mask " << mask << " entry " << e;
                    }
                };
                for (int bit : on) {
                    stats.addSetPiece(bit, set.id);
                    mask |= bit;
                    check();
                }
                for (int bit : off) {
                    stats.removeSetPiece(set.id, bit);
                    // Clears the bit of the piece just taken off, for example 15 without piece 4
                    // becomes 11, so the state is compared with the one reached while putting
                    // pieces on.
                    mask &= ~bit;
                    check();
                }
            } while (std::next_permutation(off.begin(), off.end()));
        } while (std::next_permutation(on.begin(), on.end()));
        // The entry stored for mask 0 is itself taken after a full round of putting on and taking
        // off, so it could already contain something left over. Comparing with the copy made
        // before the first piece rules that out.
        for (int e = 0; e < S::kStatCount; ++e) {
            EXPECT_EQ(stats.bonus[e].value, before[e].value) << e;
            EXPECT_EQ(stats.bonus[e].value2, before[e].value2) << e;
        }
        // The two percentages are kept outside the bonus array, so they are checked separately
        // against their starting value of 100.
        EXPECT_EQ(stats.lifePercent, 100);
        EXPECT_EQ(stats.manaPercent, 100);
    }
}

// Pieces of damaged records can claim a set they are not of: with more pieces worn than the set
// has, its partial bonuses apply and come off again, and nothing is read past the set's rows.
TEST_F(SetBonusTest, MorePiecesThanTheSetHasKeepThePartialBonuses) {
    const auto before = stats.bonus;
    // The count passes through 3, where the full bonus with its armour applies, and the fourth
    // piece must take that off again and bring back the partial bonus. After all seven the life
    // bonus is still 50, applied once and not once for each extra piece.
    for (int bit : {1, 2, 4, 8, 16, 32, 64}) stats.addSetPiece(bit, 3);  // a set of three
    EXPECT_EQ(stats.setPieceCount(3), 7);
    EXPECT_EQ(stats.bonus[S::LifeBonus].value, 50) << "the partial bonus of two pieces";
    EXPECT_EQ(stats.bonus[S::Armour].value, 0) << "the full set's armour is gone";
    // Taken off in another order than put on. The count passes 3 again on the way down, so the
    // full bonus comes and goes a second time before the totals must match the copy.
    for (int bit : {64, 1, 32, 2, 16, 4, 8}) stats.removeSetPiece(3, bit);
    for (int e = 0; e < S::kStatCount; ++e) EXPECT_EQ(stats.bonus[e].value, before[e].value) << e;
}

TEST_F(SetBonusTest, BonusesReachTheLightSpellsFormAndMaxima) {
    // The light bonus is a percentage of the base radius, so the base must be set first: 50
    // percent of 16 gives 8.
    stats.base[S::LightRadius].value = 16;
    // The codes here follow the set numbering, where 30 is the light; for uniques 30 is damage
    // taken. The last argument is 1 to apply and -1 to take back.
    stats.applyItemProperty(30, 50, 0, 1);
    EXPECT_EQ(stats.bonus[S::LightRadius].value, 8);
    stats.applyItemProperty(30, 50, 0, -1);
    EXPECT_EQ(stats.bonus[S::LightRadius].value, 0);
    // One update for applying and one for taking back, so the owner hears of both changes.
    EXPECT_EQ(owner.lightUpdates, 2);

    // Losing all resistances is done as a sum, -255 added to the entry, so taking it back restores
    // what was there before.
    stats.applyItemProperty(21, 0, 0, 1);
    EXPECT_EQ(stats.bonus[S::AllResistances].value, -255);
    stats.applyItemProperty(21, 0, 0, -1);
    EXPECT_EQ(stats.bonus[S::AllResistances].value, 0);

    // The percentages are added to the base of 100, so 15 gives 115 and 20 gives 120, and taking
    // them back subtracts the same amounts.
    stats.applyItemProperty(64, 15, 15, 1);
    stats.applyItemProperty(65, 20, 0, 1);
    EXPECT_EQ(stats.manaPercent, 115);
    EXPECT_EQ(stats.lifePercent, 120);
    stats.applyItemProperty(64, 15, 15, -1);
    stats.applyItemProperty(65, 20, 0, -1);
    EXPECT_EQ(stats.manaPercent, 100);
    EXPECT_EQ(stats.lifePercent, 100);

    // Spell 5 has a level of its own and spell 9 has none. When the bonus of 2 goes, spell 5 can
    // still be cast at level 1, while spell 9 is left with nothing and the owner is told to drop
    // it.
    stats.spells[5].level = 1;
    stats.applyItemProperty(92, 5, 2, 1);
    stats.applyItemProperty(92, 9, 2, 1);
    EXPECT_EQ(stats.spellBonus[5], 2);
    stats.applyItemProperty(92, 5, 2, -1);
    stats.applyItemProperty(92, 9, 2, -1);
    EXPECT_EQ(stats.spellBonus[9], 0);
    EXPECT_EQ(owner.droppedSpells, (std::vector<std::int32_t>{9})) << "only the unlearned one";

    stats.weaponLook = 8;
    stats.applyItemProperty(99, 14, 3, 1);
    stats.applyItemProperty(99, 14, 3, -1);
    stats.weaponLook = 0;
    stats.applyItemProperty(99, 12, 3, 1);
    using Form = std::pair<std::int32_t, std::int32_t>;
    // The three calls with code 99 leave three records. The middle one, {-1, 109}, belongs to
    // taking the form off.
    EXPECT_EQ(owner.forms, (std::vector<Form>{{12, 3}, {-1, 109}, {14, 3}}));

    // The codes that act only on an item do nothing as a bonus.
    const auto before = stats.bonus;
    // None of these codes has a row in the set numbering, though several do among the uniques,
    // such as 36 for all spell levels and 66 for life per level. The value 150 lies beyond both
    // tables and must be ignored as well.
    for (int code : {6, 8, 34, 35, 36, 40, 41, 42, 46, 47, 66, 81, 93, 101, 103, 150}) {
        stats.applyItemProperty(code, 10, 10, 1);
    }
    for (int e = 0; e < S::kStatCount; ++e) EXPECT_EQ(stats.bonus[e].value, before[e].value) << e;
}

}  // namespace
