// Unique items: the draws that fix their properties, every row of the table made with scripted
// draws, wearing and taking off any of them, the per-level and requirement rules, the popup, the
// value and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <map>
#include <typeinfo>
#include <vector>

#include "BaseItemIds.h"
#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "itemdata/PropertyCodes.h"
#include "itemdata/UniqueItemTable.h"
#include "items/ItemDatabase.h"
#include "items/ItemLoader.h"
#include "items/LootManager.h"
#include "items/UniqueItem.h"
#include "support/DynamicType.h"

namespace {

using itemprop::ItemProperty;
using itemtest::FakeHero;
using itemtest::RecordingServices;

// The row id is a 16-bit number at 35, and the properties follow it at 37. Each takes five bytes,
// one for the code and two for each value, so nine of them end at 37 + 45 = 82, the record's size.
constexpr std::uint32_t kUniqueIdAt = 35;
constexpr std::uint32_t kUniquePropertiesAt = 37;
constexpr std::uint32_t kUniqueRecordSize = 82;

// A unique of the row's id read from a record whose properties are the ones given (the rest
// empty): the fixture of a property no row has.
std::unique_ptr<UniqueItem> uniqueWith(std::int32_t uniqueId, std::vector<ItemProperty> given,
                                       bool identified = true) {
    // The identified flag goes through the record, so the loaded item is hidden or known as the
    // caller asked.
    UniqueItem made(ITM_BASE::kPlacedCarried, uniqueId, identified, true);
    ByteBuffer record(kItemSlotSize, false);
    made.save(record);
    // Padding to the full count overwrites all the row's own properties. A list left short would
    // let some of them stay and act in the test.
    given.resize(UniqueItem::kPropertyCount);
    record.setCursor(kUniquePropertiesAt);
    // The codes are written as given, without any drawing. So a test gets exactly its numbers,
    // even for a code whose second number would otherwise be the end of a range.
    for (const ItemProperty& p : given) {
        record.writeByte(static_cast<std::uint8_t>(p.code));
        record.writeInt16(static_cast<std::int16_t>(p.value));
        record.writeInt16(static_cast<std::int16_t>(p.value2));
    }
    // The cursor stands at the record's end after the writing, and the loader reads from where it
    // stands.
    record.setCursor(0);
    std::unique_ptr<ITM_BASE> item = loadItem(record);
    EXPECT_EQ(testsupport::dynamicType(*item), typeid(UniqueItem));
    // The new pointer takes over the item. The cast is right only for the type checked just above.
    return std::unique_ptr<UniqueItem>(static_cast<UniqueItem*>(item.release()));
}

// A copy of what an item can change on a hero, taken before and after wearing it. For spells cast
// on striking or being struck it keeps just how many there are, not which.
struct HeroState {
    std::array<FakeHero::Entry, 78> bonus;
    std::array<FakeHero::Entry, 78> base;
    std::map<int, std::int32_t> spellBonus;
    std::int32_t lifePercent, manaPercent;
    std::size_t strike, struck;
    // Written out by hand because the spell bonuses need their own rule, and the table entries are
    // compared by both of their numbers.
    bool operator==(const HeroState& o) const {
        auto same = [](const std::array<FakeHero::Entry, 78>& a,
                       const std::array<FakeHero::Entry, 78>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                return x.value == y.value && x.value2 == y.value2;
            });
        };
        // Taking an item off may leave an entry of 0 in the map, so a map of zeros counts the same
        // as an empty one. It also means two states are unequal as soon as either has a spell
        // bonus, even the same one. The comparison therefore suits a hero who starts without any.
        auto noBonus = [](const std::map<int, std::int32_t>& m) {
            return std::all_of(m.begin(), m.end(), [](const auto& e) { return e.second == 0; });
        };
        return same(bonus, o.bonus) && same(base, o.base) && noBonus(spellBonus) &&
               noBonus(o.spellBonus) && lifePercent == o.lifePercent &&
               manaPercent == o.manaPercent && strike == o.strike && struck == o.struck;
    }
};

HeroState stateOf(const FakeHero& hero) {
    // The tables are copied, so a snapshot stays as it was while the hero changes.
    return {hero.bonus,
            hero.base,
            hero.spellBonus,
            hero.lifePercent,
            hero.manaPercent,
            hero.strikeSpells.size(),
            hero.struckSpells.size()};
}

class UniqueItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list of dropped uniques belongs to the whole process and loading adds to it, so each
        // test starts and leaves with it empty.
        LootManager::instance().droppedUniques.clear();
        hero.base[itemstat::kLevel].value = 10;
        // Light radius properties are a percentage of this base, so it must not be 0 for them to
        // show.
        hero.base[itemstat::kLightRadius].value = 16;
    }
    void TearDown() override { LootManager::instance().droppedUniques.clear(); }

    // Built before the hero and destroyed after him, as members follow their order of declaration.
    RecordingServices services;
    FakeHero hero;
};

TEST_F(UniqueItemTest, ARangeIsDrawnOnceAndAFixedNumberKept) {
    struct Case {
        const char* what;
        ItemProperty given;
        // The answers the property may ask for. An empty list says it must not draw.
        std::deque<int> draws;
        std::int32_t code, value, value2;
    };
    // For 15..25 there are 11 values: draw 11 leaves 0 and gives 15, draw 4 gives 19. For -5..5
    // draw 5 lands on 0, which is not kept, so a second draw picks an end: 2 is even and gives -5,
    // 3 is odd and gives 5. With 6 and 4 the span is -1, so a draw is spent but adds 0. With 6 and
    // 5 the span is 0, and there is no draw and no division by it.
    const Case cases[] = {
        {"a fixed number", {10, 20, 20}, {}, 10, 20, 0},
        {"a single number", {10, 20, 0}, {}, 10, 20, 0},
        {"the range's low end", {10, 15, 25}, {11}, 10, 15, 0},
        {"within the range", {10, 15, 25}, {4}, 10, 19, 0},
        {"a 0 becomes the first on an even draw", {17, -5, 5}, {5, 2}, 17, -5, 0},
        {"a 0 becomes the second on an odd draw", {17, -5, 5}, {5, 3}, 17, 5, 0},
        {"a second number two below the first", {30, 6, 4}, {7}, 30, 6, 0},
        {"a second number one below the first", {1, 6, 5}, {}, 1, 6, 0},
        {"elemental hit damage keeps both", {13, 3, 7}, {}, 13, 3, 7},
        {"attacker damage keeps both", {53, 3, 7}, {}, 53, 3, 7},
        {"per-level amounts keep both", {81, 1, 4}, {}, 81, 1, 4},
        {"chance to cast keeps both", {101, 16, 8}, {}, 101, 16, 8},
        {"a spell's levels keep both", {92, 16, 3}, {}, 92, 16, 3},
        {"a random spell of group 1", {94, 2, 0}, {}, 92, 8, 2},
        {"random spell levels drawn up", {95, 3, 4}, {1}, 92, 8, 4},
        {"random spell levels drawn from the first", {95, 4, 3}, {1}, 92, 8, 5},
        {"an empty slot", {0, 7, 9}, {}, 0, 0, 0},
    };
    // Every group answers spell 8.
    class GroupSpells : public RecordingServices {
      public:
        // A fixed answer, so the 8 in the expected results can only come from the group. The drawn
        // property turns into code 92, with the spell first and the levels second. Levels 4 and 3
        // have a distance of 1, so draw 1 gives 4 + 1 = 5: they count up from the first number
        // even when the second is lower.
        int spellOfGroup(int) const override { return 8; }
    } spells;
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(c.draws);
        // The drawing changes the property in place, so it works on a copy of the row.
        ItemProperty p = c.given;
        itemprop::drawProperty(p, p.code);
        // Together with the script's length, this fixes how many draws the property takes, which
        // matters because the next property uses the same sequence.
        EXPECT_EQ(draws.remaining(), 0u) << c.what;
        EXPECT_EQ(p.code, c.code) << c.what;
        EXPECT_EQ(p.value, c.value) << c.what;
        EXPECT_EQ(p.value2, c.value2) << c.what;
        EXPECT_EQ(p.serial, -1) << c.what;
    }
}

// Every real unique made with each draw answering the same number: the drawing rule worked out
// here by hand.
TEST_F(UniqueItemTest, EveryUniqueOfTheTableDrawsItsNinePropertiesInSlotOrder) {
    constexpr int kDraw = 1000;
    int made = 0;
    for (int row = 0; row < itemdata::kUniqueItemCount; ++row) {
        const itemdata::UniqueItemRecord& rec = itemdata::uniqueItemRow(row);
        // Rows whose id is not their own index, or that have no level, are not real uniques and
        // are skipped here.
        if (rec.id != row || rec.level == 0) continue;
        // A fresh and generous supply for each row. What is left is not checked, since the rows
        // need different amounts.
        std::deque<int> draws(64, kDraw);
        crt::ScriptedDraws script(draws);
        const UniqueItem item(ITM_BASE::kPlacedCarried, rec.id, true, true);
        ++made;
        for (int k = 0; k < UniqueItem::kPropertyCount; ++k) {
            const itemdata::UniqueProperty& p = rec.properties[k];
            const ItemProperty& got = item.properties()[std::size_t(k)];
            // A failure then names the unique and the slot, which the bare numbers would not tell.
            SCOPED_TRACE(std::string(rec.name) + " slot " + std::to_string(k));
            const int v = p.value, w = p.value2;
            // In these codes the second number has its own meaning, such as the top of a damage
            // range or a chance, so both are kept instead of being read as a range to draw from.
            const bool kept = (p.code >= 12 && p.code <= 15) || p.code == 45 || p.code == 53 ||
                              (p.code >= 66 && p.code <= 86) || (p.code >= 92 && p.code <= 99) ||
                              p.code == 101 || p.code == 102;
            if (p.code == 0) {
                EXPECT_EQ(got.code, 0);
                EXPECT_EQ(got.value, 0);
            } else if (p.code >= 93 && p.code <= 98) {
                // No spell of any group has a requirement with these services: spell 0.
                EXPECT_EQ(got.code, 92);
                EXPECT_EQ(got.value, 0);
                // The distance is taken without its sign. For levels 1 to 3 it is 1 + 1000 % 3 =
                // 2.
                EXPECT_EQ(got.value2, w == 0 ? v : v + kDraw % (std::abs(w - v) + 1));
            } else if (kept) {
                EXPECT_EQ(got.code, p.code);
                EXPECT_EQ(got.value, v);
                EXPECT_EQ(got.value2, w);
            } else {
                int expected = v;
                if (w != 0 && w != v) {
                    // For 10..20 the span is 11 and 1000 % 11 = 10, so the roll is 20. A second
                    // number one below the first makes the span 0 and has to be kept away from the
                    // remainder.
                    const int span = w - v + 1;
                    expected = span == 0 ? v : v + kDraw % span;
                    // A roll of 0 would be a property without effect, so it becomes one of the two
                    // ends. The answer 1000 is even, which picks the first.
                    if (expected == 0) expected = kDraw % 2 == 0 ? v : w;
                }
                EXPECT_EQ(got.code, p.code);
                EXPECT_EQ(got.value, expected);
                EXPECT_EQ(got.value2, 0);
            }
        }
    }
    // Without this count, the test would also pass if the filter above skipped the whole table.
    EXPECT_EQ(made, 99);
}

TEST_F(UniqueItemTest, WearingAndTakingOffAnyUniqueLeavesTheHeroAsBefore) {
    // Properties that grow with the level need a hero of some level to show an effect.
    hero.base[itemstat::kLevel].value = 23;
    for (int row = 0; row < itemdata::kUniqueItemCount; ++row) {
        const itemdata::UniqueItemRecord& rec = itemdata::uniqueItemRow(row);
        if (rec.id != row || rec.level == 0) continue;
        SCOPED_TRACE(rec.name);
        // Seeding by row makes each item's rolls repeatable and independent of the rows before it.
        crt::srand(static_cast<unsigned>(row));
        UniqueItem item(ITM_BASE::kPlacedCarried, rec.id, true, true);
        // Taken anew for each row from the same hero.
        const HeroState before = stateOf(hero);
        ASSERT_TRUE(item.equip(hero));
        // Wearing has to change something first, otherwise the comparison after taking it off
        // would prove nothing.
        EXPECT_FALSE(stateOf(hero) == before) << "wearing it changes nothing";
        ASSERT_TRUE(item.unequip(hero));
        EXPECT_TRUE(stateOf(hero) == before);
        // The list of forms is a log that also grows when an item comes off. The snapshot leaves
        // it out, and it is emptied for the next row.
        hero.forms.clear();
    }
}

TEST_F(UniqueItemTest, AnUnidentifiedUniqueIsItsBaseAlone) {
    constexpr std::int32_t kBleederBase = 40;
    UniqueItem ring(ITM_BASE::kPlacedCarried, 4, false, true);  // "THE BLEEDER"
    std::string name;
    ASSERT_TRUE(ring.name(name));
    EXPECT_EQ(name, itemdb::baseName(kBleederBase));
    EXPECT_EQ(ring.value(), itemdb::baseRecord(kBleederBase).price);
    EXPECT_EQ(ring.colourVariantId(), 109);
    // The icon too is that of the plain base while the ring is unidentified.
    EXPECT_EQ(ring.iconId(), itemdb::baseRecord(kBleederBase).graphic);
    ItemInfoLines lines;
    ring.describe(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "NOT IDENTIFIED");
    EXPECT_EQ(lines.back().colour, 2);
    // Property lines have ids from 0 up and the rest of the popup has negative ones, so none of
    // the hidden properties is listed.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const ItemInfoLine& l) { return l.lineId >= 0; }),
              0);
    const HeroState before = stateOf(hero);
    ASSERT_TRUE(ring.equip(hero));
    // The whole snapshot can be compared because this ring's base adds nothing of its own. An
    // armour would change the hero's base entries even when unidentified.
    EXPECT_TRUE(stateOf(hero) == before) << "unidentified, its properties do nothing";
    ring.unequip(hero);

    EXPECT_TRUE(ring.identify());
    // The result tells whether the call changed anything, so a second one on the same ring gives
    // false.
    EXPECT_FALSE(ring.identify());
    ring.name(name);
    EXPECT_EQ(name, "THE BLEEDER");
    std::string category;
    ring.categoryText(category);
    EXPECT_EQ(category, "UNIQUE ITEM");
    EXPECT_EQ(ring.labelKind(), 3);
    EXPECT_EQ(ring.tooltipNameColour(), 4);
    // Four properties of a level 18 unique: (18 / 60 + 1) x (price x 4 + price x 14).
    const std::int32_t price = itemdb::baseRecord(kBleederBase).price;
    // The 18.0 is 4 + 14 from the prices and not the level, which happens to be the same number.
    // The ring is worth 1.3 x 18 = 23.4 base prices, with the fraction dropped at the end.
    EXPECT_EQ(ring.value(), static_cast<std::int32_t>((18 / 60.0 + 1) * (price * 18.0)));
}

TEST_F(UniqueItemTest, TheNeedlerIsAlwaysMadeOnItsOwnBase) {
    // Several seeds, so a base picked by a draw would not pass by luck.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        crt::srand(seed);
        EXPECT_EQ(UniqueItem(ITM_BASE::kPlacedCarried, 154, false, false).baseId, 129);
    }
    // An id no row has is the table's first row: an empty unique of the ring base.
    const UniqueItem unknown(ITM_BASE::kPlacedCarried, 500, true, true);
    EXPECT_EQ(unknown.baseId, baseitem::kRing);
    for (const ItemProperty& p : unknown.properties()) EXPECT_EQ(p.code, 0);
}

TEST_F(UniqueItemTest, RequirementsPropertiesScaleTheBasesInTurn) {
    int base = -1;
    // The search ends at the first fitting base. At least 50 strength is asked so that a cut of 20
    // percent is clearly visible.
    for (int id = 0; id < itemdata::kItemBaseCount && base < 0; ++id) {
        if (itemdb::baseRecord(id).requiredStrength >= 50 &&
            itemdb::baseRecord(id).equipLocation == itemdata::equip::kBodyArmour)
            base = id;
    }
    // Stops the test if the table has no such armour, before -1 is used as a base id.
    ASSERT_GE(base, 0);
    // "GOLDSKIN" stands on any body armour here: the record names the base.
    auto onBase = [base](std::unique_ptr<UniqueItem> item) {
        item->baseId = base;
        return item;
    };
    const std::int32_t own = itemdb::baseRecord(base).requiredStrength;
    // The result is cut to a whole number, as the cast in the expected value shows.
    const auto once = onBase(uniqueWith(48, {{39, -20, 0}}));
    EXPECT_EQ(once->strengthRequirement(), static_cast<std::int32_t>(0.8 * own));
    // The second property works on the already cut result of the first. From 52 strength it goes
    // 41.6 to 41, then 32.8 to 32, whereas 64 percent in one go would give 33. The strength
    // property between them shows that they need not stand side by side.
    const auto twice = onBase(uniqueWith(48, {{39, -20, 0}, {1, 5, 0}, {39, -20, 0}}));
    EXPECT_EQ(twice->strengthRequirement(),
              static_cast<std::int32_t>(0.8 * static_cast<std::int32_t>(0.8 * own)));
    // This switch is global and makes the requirements 0 for every item while it is set.
    requirementsSuspended = true;
    EXPECT_EQ(twice->strengthRequirement(), 0);
    EXPECT_EQ(twice->levelRequirement(), 0);
    // Has to be put back, or the level check below and the tests that follow would read zeros.
    requirementsSuspended = false;
    // Level 27: trunc(27 x 0.8 - 3) = 18.
    EXPECT_EQ(twice->levelRequirement(), 18);
}

TEST_F(UniqueItemTest, AttributePenaltiesReliefOnlyWhileWorn) {
    // Code 1 is strength, 5 all attributes, 68 strength by level and 3 dexterity, so each
    // attribute below adds up a different choice of them.
    auto item = uniqueWith(48, {{1, -10, 0}, {5, -3, 0}, {68, 2, 1}, {3, 7, 0}});
    EXPECT_EQ(item->strengthRelief(), 0) << "not worn";
    item->equip(hero);
    // Relief is the negative sum of what the item does to the attribute: -10 - 3 + 2 = -11. The
    // item's own penalty then does not count against wearing it.
    EXPECT_EQ(item->strengthRelief(), -10 - 3 + 2);
    // The sum is 7 - 3 = 4, and a gain is cut to 0.
    EXPECT_EQ(item->dexterityRelief(), 0) << "+7 - 3 is no penalty";
    EXPECT_EQ(item->magicRelief(), -3);
    item->unequip(hero);
}

TEST_F(UniqueItemTest, PerLevelDamageGrowsWithTheHerosLevel) {
    // The two numbers read as 1 point for 4 levels, and they stay as given in the property. The
    // amount is worked out when the item is worn or described.
    auto item = uniqueWith(73, {{81, 1, 4}});  // "INFERNO" with one point per four levels
    struct Case {
        std::int32_t level, min, max;
        const char* line;
    };
    // Whole steps count: level 8 has 8 / 4 = 2 of them and gives 1 to 2, half of the amount as the
    // minimum. Level 20 has 5, and its half, 2.5, counts as 2.
    const Case cases[] = {{3, 1, 0, "+0-1 FIRE DAMAGE (BASED ON CHARACTER LEVEL)"},
                          {8, 1, 2, "+1-2 FIRE DAMAGE (BASED ON CHARACTER LEVEL)"},
                          {20, 2, 5, "+2-5 FIRE DAMAGE (BASED ON CHARACTER LEVEL)"}};
    for (const Case& c : cases) {
        hero.base[itemstat::kLevel].value = c.level;
        // Worn again for each case, since the level must be set before the amount is worked out.
        item->equip(hero);
        EXPECT_EQ(hero.bonus[37].value, c.min) << c.level;
        // One bonus entry holds the damage range, the minimum in its first number and the maximum
        // in its second.
        EXPECT_EQ(hero.bonus[37].value2, c.max) << c.level;
        ItemInfoLines lines;
        item->describe(lines);
        // A unique's property line has the property's code as its id, unlike a set item's, which
        // has the slot.
        const ItemInfoLine* line = itemtest::lineWithId(lines, 81);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text, c.line);
        item->unequip(hero);
        // Both numbers must be back at 0, or this case's damage would add to the next one's.
        EXPECT_EQ(hero.bonus[37].value, 0);
        EXPECT_EQ(hero.bonus[37].value2, 0);
    }
}

TEST_F(UniqueItemTest, ANewLevelReappliesThePerLevelProperties) {
    // One point for two levels: 10 / 2 = 5 at first, 14 / 2 = 7 after the new level.
    auto item = uniqueWith(60, {{68, 1, 2}});  // strength per two levels
    hero.base[itemstat::kLevel].value = 10;
    item->equip(hero);
    EXPECT_EQ(hero.bonus[itemstat::kStrength].value, 5);
    hero.base[itemstat::kLevel].value = 14;
    // The refresh must take back the old 5 before it gives the 7. Adding on top would leave 12.
    item->refresh(hero);
    EXPECT_EQ(hero.bonus[itemstat::kStrength].value, 7);
    // The item remembers the level its amounts were worked out for, which tells how much has to be
    // taken back later.
    EXPECT_EQ(item->appliedLevel(), 14);
    item->unequip(hero);
    EXPECT_EQ(hero.bonus[itemstat::kStrength].value, 0);
}

TEST_F(UniqueItemTest, WornPropertiesReachTheHerosSpellsFormsAndLight) {
    // One property for each way of reaching the hero outside the plain bonus table, together with
    // light and resistances. They are worn at once, so one that disturbs another would show as
    // well.
    auto item = uniqueWith(99, {{101, 16, 8},
                                {102, 3, 20},
                                {92, 16, 3},
                                {99, 5, 170},
                                {29, 50, 0},
                                {65, 10, 0},
                                {64, -5, 0},
                                {21, 1, 0}});
    item->equip(hero);
    ASSERT_EQ(hero.strikeSpells.size(), 1u);
    // The entry holds the spell first and then its chance, in the order of the property's two
    // numbers.
    EXPECT_EQ(hero.strikeSpells.begin()->second, (std::pair<int, std::int32_t>{16, 8}));
    ASSERT_EQ(hero.struckSpells.size(), 1u);
    EXPECT_EQ(hero.struckSpells.begin()->second, (std::pair<int, std::int32_t>{3, 20}));
    EXPECT_EQ(hero.spellBonus[16], 3);
    EXPECT_EQ(hero.forms, (std::vector<std::pair<int, int>>{{5, 170}}));
    // The percentage is taken from the base entry and the result goes to the bonus entry, so 16 x
    // 50 / 100 = 8 can be taken back without touching the base.
    EXPECT_EQ(hero.bonus[itemstat::kLightRadius].value, 8) << "half of the base 16";
    // The percentages start at 100, and the properties add to them: 100 + 10 and 100 - 5.
    EXPECT_EQ(hero.lifePercent, 110);
    EXPECT_EQ(hero.manaPercent, 95);
    EXPECT_EQ(hero.bonus[61].value, 1) << "resistances zeroed";
    item->unequip(hero);
    EXPECT_TRUE(hero.strikeSpells.empty());
    EXPECT_TRUE(hero.struckSpells.empty());
    EXPECT_EQ(hero.spellBonus[16], 0);
    // Once the bonus of 3 is gone, the hero has no level of spell 16 left, so it cannot stay in a
    // quick slot.
    EXPECT_EQ(hero.quickSlotRemovals, (std::vector<int>{16})) << "a spell he never learned";
    // Taking the item off asks for the form -1 with colour variant 109 instead of leaving the form
    // 5 the item gave.
    EXPECT_EQ(hero.forms.back(), (std::pair<int, int>{-1, 109}));
    EXPECT_EQ(hero.bonus[itemstat::kLightRadius].value, 0);
    // One update for wearing and one for taking off. The light has to be refreshed both times,
    // because the radius changed.
    EXPECT_EQ(hero.lightUpdates, 2);
    EXPECT_EQ(hero.lifePercent, 100);
    EXPECT_EQ(hero.manaPercent, 100);
}

TEST_F(UniqueItemTest, TheStatQueriesShowWhatTheIdentifiedPropertiesDo) {
    hero.base[itemstat::kLevel].value = 12;
    // The level 12 set above is needed for code 74, which adds 1 percent for 4 levels, here 3.
    auto sword = uniqueWith(72, {{10, 50, 0}, {11, 3, 0}, {74, 1, 4}, {25, 20, 0}, {33, 200, 0}});
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(sword->baseId);
    StatQuery low;
    sword->damageMin(low);
    // 53 percent (50 and 12 / 4), 3 points.
    EXPECT_EQ(low.mode, 2);
    // The percentage is cut to a whole number before the flat points are added. A base minimum of
    // 10 would give 10 + 5 + 3 = 18.
    EXPECT_EQ(low.value, base.statMin + static_cast<std::int32_t>(0.53 * base.statMin) + 3);
    StatQuery speed;
    sword->attackSpeedBonus(speed);
    EXPECT_EQ(speed.mode, 2);
    EXPECT_EQ(speed.value, 20);
    StatQuery durability;
    sword->maxDurabilityValue(durability);
    // Mode 2 stands for a raised stat, 1 for the plain value and 0 for a lowered one, which
    // decides how the popup shows it.
    EXPECT_EQ(durability.mode, 2);

    auto shield = uniqueWith(172, {{54, -10, 0}, {8, -50, 0}, {34, 20, 0}});
    StatQuery block;
    shield->blockOrSpeed(block);
    EXPECT_EQ(block.mode, 0);
    EXPECT_EQ(block.value, itemdb::baseRecord(shield->baseId).speedOrBlock - 10);
    StatQuery armour;
    shield->armourValue(armour);
    EXPECT_EQ(armour.mode, 0);
    // Half of the armour is cut to a whole number before it is taken off, so an armour of 15 loses
    // 7 and shows 8.
    EXPECT_EQ(armour.value, shield->armour - shield->armour / 2);
    shield->maxDurabilityValue(durability);
    // Code 34 lowers durability although its number is positive, so the mode cannot be taken from
    // the number's sign alone.
    EXPECT_EQ(durability.mode, 0);

    // The same penalty on an unidentified shield must not show, not even as a hint through the
    // mode.
    auto plain = uniqueWith(172, {{54, -10, 0}}, false);
    plain->blockOrSpeed(block);
    EXPECT_EQ(block.mode, 1);
}

TEST_F(UniqueItemTest, ItsRecordComesBackByteForByteAndMarksTheUniqueDropped) {
    crt::srand(3);
    UniqueItem made(ITM_BASE::kPlacedOnGround, 54, true, false);  // "WISDOM'S WRAP"
    ByteBuffer record(kItemSlotSize, false);
    made.save(record);
    // Saving advances the cursor by the record's length, which ties the constant above to what is
    // really written.
    EXPECT_EQ(record.cursor(), kUniqueRecordSize);
    EXPECT_EQ(record.data()[0], UniqueItem::kClassCode);
    // Reading the id at its fixed place checks the layout itself. A save and a load that were
    // wrong in the same way would otherwise agree with each other.
    record.setCursor(kUniqueIdAt);
    EXPECT_EQ(record.readInt16(), 54);
    // Making and saving this one has not marked it, so the mark found below comes from the
    // loading.
    EXPECT_TRUE(LootManager::instance().droppedUniques.empty());

    record.setCursor(0);
    std::unique_ptr<ITM_BASE> loaded = loadItem(record);
    ASSERT_EQ(testsupport::dynamicType(*loaded), typeid(UniqueItem));
    const auto& unique = static_cast<const UniqueItem&>(*loaded);
    // The values must come back as they were rolled. Drawing them again at loading would change
    // the item.
    for (int k = 0; k < UniqueItem::kPropertyCount; ++k) {
        const ItemProperty& a = unique.properties()[std::size_t(k)];
        const ItemProperty& b = made.properties()[std::size_t(k)];
        EXPECT_EQ(a.code, b.code) << k;
        EXPECT_EQ(a.value, b.value) << k;
        EXPECT_EQ(a.value2, b.value2) << k;
    }
    // A loaded item gets an id of its own. Since the bytes below still match, the entity id is not
    // part of the record.
    EXPECT_NE(unique.entityId, made.entityId);
    EXPECT_EQ(LootManager::instance().droppedUniques.count(54), 1u);
    ByteBuffer again(kItemSlotSize, false);
    loaded->save(again);
    // The full slot is compared and not just the 82 bytes, so the space after the record must
    // match as well.
    EXPECT_TRUE(std::equal(record.data(), record.data() + kItemSlotSize, again.data()));
}

}  // namespace

namespace {

// The popup line of every code of the unique numbering, group by group as the codes fill their
// formats (v 7, or spell 3 where v names a spell; w 9, character level 20, item armour 31, 4
// charges).
TEST(PropertyLineTest, EveryCodeFillsItsFormatAsItsGroupDoes) {
    itemtest::RecordingServices services;
    // Spell 3 is the one spell the services know by name here, which is why the codes that name a
    // spell are tested with 3 as their first number.
    ItemSpellFacts spell;
    spell.name = "FIREBALL";
    services.spells[3] = spell;
    constexpr std::int32_t v = 7, w = 9;
    // What a line may need besides the property itself: the hero's level, the item's armour and
    // its charges. Different numbers make a mixed-up fact visible.
    itemprop::LineFacts facts;
    facts.level = 20;
    facts.armour = 31;
    facts.maxCharges = 4;
    // Fills the code's format with the given arguments. Its formats take between none and three,
    // and printf ignores what is left over, so a group can pass the same arguments to formats that
    // use fewer.
    auto filled = [](int code, auto... args) {
        char text[256];
        std::snprintf(text, sizeof text, itemdata::uniquePropertyFormat(code), args...);
        return std::string(text);
    };
    // Codes that no group below names stay out of the map and are expected to print the text for
    // unused ones.
    std::map<int, std::string> expected;
    auto group = [&expected](std::initializer_list<int> codes, auto fill) {
        for (int code : codes) expected[code] = fill(code);
    };
    // The division comes first and drops its remainder: 20 / 9 = 2, times 7 is 14. Multiplying
    // first would give 140 / 9 = 15.
    const int n = 20 / w * v;  // 14
    group({1, 2, 3, 4, 5, 31, 32}, [&](int c) { return filled(c, "+", v); });
    // This code prints the item's armour of 31 and not its own number.
    group({6}, [&](int c) { return filled(c, 31); });
    group({7, 11, 42, 55, 56, 57, 58, 59, 60, 61, 62, 63, 100},
          [&](int c) { return filled(c, v); });
    group({8, 9, 10, 29, 39, 43, 44, 49}, [&](int c) { return filled(c, "+", v, "%"); });
    group({12, 13, 14, 15, 53}, [&](int c) { return filled(c, v, w); });
    group({16, 17, 18, 19, 20}, [&](int c) { return filled(c, "+", v, ""); });
    // These lines do not depend on the property's numbers. The 0 is just there because a call
    // needs some argument.
    group({21, 33, 34, 35, 40, 41, 52, 99, 103}, [&](int c) { return filled(c, 0); });
    group({22, 23}, [&](int c) { return filled(c, "REGENERATES", v); });
    // The percent sign is handed over as text, as the format has a place for it.
    group({24, 25, 26, 27, 28, 37, 38, 47, 48, 50, 51, 54, 64, 65},
          [&](int c) { return filled(c, v, "%"); });
    group({30}, [&](int c) { return filled(c, "-", v); });
    group({36}, [&](int c) { return filled(c, "INCREASED", v, "S"); });
    group({66, 67, 68, 69, 70, 71, 72, 78, 79, 85, 86}, [&](int c) { return filled(c, n); });
    group({73, 74, 75, 76, 77, 80}, [&](int c) { return filled(c, n, "%"); });
    // The lower end is half of the amount, so these print 7 and 14. Code 82 has a lower end of 1
    // instead.
    group({81, 83, 84}, [&](int c) { return filled(c, n / 2, n); });
    group({82}, [&](int c) { return filled(c, 1, n); });
    group({87, 88, 89, 90, 91}, [&](int c) { return filled(c, "+", v); });
    // The line shows the maximum charges from the facts, 4, and the spell's name. The property's
    // second number does not appear.
    group({45}, [&](int c) { return filled(c, 4, "FIREBALL"); });
    group({92}, [&](int c) { return filled(c, "+", w, "FIREBALL"); });
    group({101, 102}, [&](int c) { return filled(c, w, "FIREBALL"); });
    // Runs over the whole numbering, including 0, so a code that gains or loses its line without a
    // change in the groups above is noticed.
    for (int code = 0; code < itemdata::kPropertyCodeCount; ++code) {
        const bool spellOfV = code == 45 || code == 92 || code == 101 || code == 102;
        const ItemProperty p{code, spellOfV ? 3 : v, w, -1};
        // The false chooses the unique numbering, the true in the test below the set numbering.
        const std::string got = itemprop::propertyText(p, false, facts);
        auto found = expected.find(code);
        EXPECT_EQ(got, found == expected.end() ? "STAT IS NO LONGER USED" : found->second) << code;
    }
    // The words of the other side of each choice.
    EXPECT_EQ(itemprop::propertyText({17, 80, 0, -1}, false, facts), "RESIST FIRE : +80% MAX");
    EXPECT_EQ(itemprop::propertyText({22, -3, 0, -1}, false, facts), "LOSES 3 LIFE PER 5 SEC");
    // The property counts damage taken away, so the printed sign is the opposite of the number's:
    // 7 shows as -7 and -4 as +4.
    EXPECT_EQ(itemprop::propertyText({30, -4, 0, -1}, false, facts),
              "+4 DAMAGE TAKEN FROM ENEMIES");
    // Here the number keeps its sign next to the word, and a single level gets no plural S.
    EXPECT_EQ(itemprop::propertyText({36, -1, 0, -1}, false, facts),
              "SPELLS ARE DECREASED -1 LEVEL");
    EXPECT_EQ(itemprop::propertyText({1, -5, 0, -1}, false, facts), "-5 TO STRENGTH");
    EXPECT_EQ(itemprop::propertyText({88, -5, 0, -1}, false, facts), "MAXIMUM RESIST FIRE : -5%");
}

// A set item's and a set bonus's line: the unique line of the same meaning in the set's format;
// the set's maximum resistances print a fixed "+", the offhand weapon its format alone.
TEST(PropertyLineTest, TheSetNumberingPrintsTheLineOfTheSameMeaning) {
    itemtest::RecordingServices services;
    itemprop::LineFacts facts;
    struct Case {
        ItemProperty property;
        const char* text;
    };
    // The same meaning has another code in the two numberings. Blocking is 54 for uniques and 24
    // here, while requirements move from 39 to 40 and attacker damage from 53 to 54. The last two
    // rows are codes without a line in the set numbering.
    const Case cases[] = {
        {{24, 10, 0, -1}, "+10% INCREASED CHANCE OF BLOCKING"},
        {{25, 10, 0, -1}, "+10% FASTER HIT RECOVERY"},
        {{30, -20, 0, -1}, "-20% LIGHT RADIUS"},
        {{33, 50, 0, -1}, "MANA : +50"},
        {{40, -20, 0, -1}, "REQUIREMENTS -20%"},
        {{42, 1, 0, -1}, "OFFHAND WEAPON"},
        {{54, 3, 7, -1}, "ATTACKER TAKES 3 - 7 DAMAGE"},
        {{88, -5, 0, -1}, "MAXIMUM RESIST FIRE : +-5%"},
        {{47, 5, 0, -1}, "STAT IS NO LONGER USED"},
        {{95, 1, 2, -1}, "STAT IS NO LONGER USED"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemprop::propertyText(c.property, true, facts), c.text) << c.property.code;
    }
}

}  // namespace
