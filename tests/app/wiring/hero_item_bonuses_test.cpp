// Unique and set items worn by the game's own hero through his inventory: the pieces of a set put
// on and taken off in every order give him back his stats exactly, and a unique's form and
// spells come and go with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "app/wiring/HeroInventoryHost.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "items/ItemLoader.h"
#include "items/LootManager.h"
#include "items/SetItem.h"
#include "items/UniqueItem.h"

namespace {

using Inv = PlayerInventory;
using S = CharacterStats;

// What worn items may change of the hero.
struct HeroNumbers {
    std::array<StatEntry, S::kStatCount> base, bonus;
    std::array<std::int32_t, S::kSpellCount> spellBonus;
    std::int32_t lifePercent, manaPercent, monsterForm;
    std::size_t setCount, strike, struck;
};

// Takes a snapshot by value, so later changes to the hero leave it alone. The braces fill
// HeroNumbers by position, so a field added or moved there must be matched here. Set pieces and
// spells are reduced to their counts.
HeroNumbers numbersOf(const Player& hero) {
    const S& s = hero.stats;
    return {s.base,
            s.bonus,
            s.spellBonus,
            s.lifePercent,
            s.manaPercent,
            hero.monsterForm,
            s.setPieces.size(),
            s.strikeSpells.size(),
            s.struckSpells.size()};
}

// The ASSERT macros return from this helper only, so a caller that loops must ask
// HasFatalFailure() afterwards. Spell lists are compared by length alone; their contents need
// checks of their own.
void expectSame(const HeroNumbers& a, const HeroNumbers& b) {
    for (int e = 0; e < S::kStatCount; ++e) {
        ASSERT_EQ(a.base[e].value, b.base[e].value) << "base " << e;
        ASSERT_EQ(a.bonus[e].value, b.bonus[e].value) << "bonus " << e;
        ASSERT_EQ(a.bonus[e].value2, b.bonus[e].value2) << "bonus " << e;
    }
    ASSERT_EQ(a.spellBonus, b.spellBonus);
    ASSERT_EQ(a.lifePercent, b.lifePercent);
    ASSERT_EQ(a.manaPercent, b.manaPercent);
    ASSERT_EQ(a.monsterForm, b.monsterForm);
    ASSERT_EQ(a.setCount, b.setCount);
    ASSERT_EQ(a.strike, b.strike);
    ASSERT_EQ(a.struck, b.struck);
}

class HeroItemBonusesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hero.setUp("ida", {1, 0});  // a new warrior, raised to wear anything
        HeroInventoryHost::installForTheHero();
        hero.stats.base[S::Level].value = 40;
        for (S::StatId a : {S::Strength, S::Magic, S::Dexterity, S::Vitality})
            hero.stats.base[a].value = 300;
    }
    void TearDown() override {
        // The hero is a singleton, so whatever he still wears would otherwise follow him into the
        // next test.
        hero.inventory.discardAll();
        // The loot manager is shared as well, and its record of dropped uniques would outlive the
        // test.
        LootManager::instance().droppedUniques.clear();
    }

    Player& hero = Player::instance();
};

// Runs all 24 orders of putting on against all 24 orders of taking off: 576 rounds with eight
// checks each. Two things must hold: the numbers depend only on which pieces are worn, not on how
// they came to be worn, and an empty set leaves no trace.
TEST_F(HeroItemBonusesTest, ASetsPiecesInEveryOrderGiveTheHeroBackAsHeWas) {
    // "ANGELIC RAIMENT": the mantle, the sickle, the halo and the wings.
    struct Piece {
        std::int32_t id;
        Inv::EquipSlot slot;
    };
    const Piece pieces[] = {
        {0, Inv::kArmour}, {1, Inv::kMainHand}, {2, Inv::kRing1}, {3, Inv::kAmulet}};
    // Owns the pieces while they are off the hero. Equipping moves one out and unequipping puts it
    // back, so the same four items serve every round.
    std::array<std::unique_ptr<ITM_BASE>, 4> held;
    // A fixed seed keeps whatever the items draw from this generator the same on each run.
    crt::srand(12);
    for (int i = 0; i < 4; ++i)
        held[std::size_t(i)] =
            std::make_unique<SetItem>(ITM_BASE::kPlacedCarried, pieces[i].id, true, true);
    const HeroNumbers before = numbersOf(hero);
    // The first snapshot taken for each combination of worn pieces, with bit i standing for piece
    // i.
    std::map<int, HeroNumbers> byMask;
    auto check = [&](int mask, int worn) {
        ASSERT_EQ(hero.stats.setPieceCount(0), worn);
        for (int i = 0; i < 4; ++i) {
            // A piece that is off has nothing in its slot to look at.
            if (!(mask & (1 << i))) continue;
            const auto& piece =
                static_cast<const SetItem&>(*hero.inventory.equipped(pieces[i].slot));
            ASSERT_EQ(piece.wornPieces(), worn) << "each worn piece counts them all";
        }
        // emplace keeps an existing entry, so the first visit compares a state with itself and
        // later visits compare with that first one. Mask 5, pieces 0 and 2, is reached by putting
        // on 0 then 2, by 2 then 0, and by taking 1 and 3 off the full set.
        auto seen = byMask.emplace(mask, numbersOf(hero));
        expectSame(numbersOf(hero), seen.first->second);
    };
    std::array<int, 4> on = {0, 1, 2, 3};
    do {
        // next_permutation reaches all 24 orders only when it starts from the sorted one, so this
        // begins sorted for each order of putting on.
        std::array<int, 4> off = {0, 1, 2, 3};
        do {
            int mask = 0;
            int worn = 0;
            for (int i : on) {
                ASSERT_EQ(hero.inventory.equip(pieces[i].slot, std::move(held[std::size_t(i)])),
                          nullptr);
                mask |= 1 << i;
                check(mask, ++worn);
                // A failed ASSERT inside the lambda leaves only the lambda, so the loops have to
                // be stopped here.
                if (HasFatalFailure()) return;
            }
            for (int i : off) {
                held[std::size_t(i)] = hero.inventory.unequip(pieces[i].slot);
                ASSERT_NE(held[std::size_t(i)], nullptr);
                mask &= ~(1 << i);
                check(mask, --worn);
                if (HasFatalFailure()) return;
            }
            // byMask shows only that the states agree with each other; this ties the bare state to
            // the hero as he was before any piece.
            expectSame(numbersOf(hero), before);
            if (HasFatalFailure()) return;
        } while (std::next_permutation(off.begin(), off.end()));
    } while (std::next_permutation(on.begin(), on.end()));
}

// A ring of the unique's id whose record carries the properties given.
std::unique_ptr<ITM_BASE> ringWith(std::vector<std::array<std::int32_t, 3>> given) {
    // The item is saved to a record, its property bytes are overwritten, and the record is loaded
    // again, so the properties take the same road as those of a stored item.
    UniqueItem made(ITM_BASE::kPlacedCarried, 5, true, true);  // "BRAMBLE"
    ByteBuffer record(kItemSlotSize, false);
    made.save(record);
    // Fills up with zero triples, so that none of the unique's own properties stay behind in the
    // record.
    given.resize(UniqueItem::kPropertyCount);
    // The properties start at byte 37 and take five bytes each: one for the kind and two for each
    // value. The second one therefore starts at byte 42.
    record.setCursor(37);
    for (const auto& p : given) {
        record.writeByte(static_cast<std::uint8_t>(p[0]));
        record.writeInt16(static_cast<std::int16_t>(p[1]));
        record.writeInt16(static_cast<std::int16_t>(p[2]));
    }
    // Writing left the cursor behind the last property, and the record has to be read from its
    // start.
    record.setCursor(0);
    return loadItem(record);
}

TEST_F(HeroItemBonusesTest, AUniquesFormAndSpellsComeAndGoWithIt) {
    const HeroNumbers before = numbersOf(hero);
    ASSERT_EQ(hero.inventory.equip(Inv::kRing1,
                                   ringWith({{99, 5, 170}, {101, 16, 8}, {102, 3, 20}, {5, 4, 0}})),
              nullptr);
    // Property 99 carries both numbers: 5 becomes the form and 170 the appearance.
    EXPECT_EQ(hero.monsterForm, 5);
    EXPECT_EQ(hero.appearanceId, 170);
    std::vector<ItemSpell> cast;
    ASSERT_TRUE(hero.stats.listStrikeSpells(cast));
    EXPECT_EQ(cast[0].spell, 16);
    EXPECT_EQ(cast[0].chance, 8);
    EXPECT_EQ(hero.stats.bonus[S::AllAttributes].value, 4);
    // A second one keeps its spells apart from the first's.
    ASSERT_EQ(hero.inventory.equip(Inv::kRing2, ringWith({{101, 17, 9}})), nullptr);
    EXPECT_EQ(hero.stats.strikeSpells.size(), 2u);
    // The returned ring is not kept, so it is destroyed here and the hero must not depend on it
    // any longer.
    hero.inventory.unequip(Inv::kRing1);
    EXPECT_EQ(hero.monsterForm, -1);
    EXPECT_EQ(hero.stats.strikeSpells.size(), 1u);
    // The size alone would not tell which spell went; 17 belongs to the ring still worn.
    EXPECT_EQ(hero.stats.strikeSpells.begin()->second.spell, 17);
    hero.inventory.unequip(Inv::kRing2);
    expectSame(numbersOf(hero), before);
}

}  // namespace
