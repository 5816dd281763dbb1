// The spell prefixes of worn magic items raise a spell of the table only: a damaged record's
// spell id outside 0..63 raises nothing and takes nothing off.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ItemDoubles.h"
#include "items/AffixSlot.h"
#include "items/ItemServices.h"

namespace {

class SpellCountingHero : public itemtest::FakeHero {
  public:
    void addSpellBonus(int spellId, std::int32_t levels) override {
        raised.emplace_back(spellId, levels);
    }
    std::vector<std::pair<int, std::int32_t>> raised;
};

TEST(AffixSlotTest, ASpellPrefixRaisesOnlySpellsOfTheTable) {
    const struct {
        std::int32_t value;
        bool raises;
    } cases[] = {{0, true},    {63, true},    {-63, true},    {64, false},
                 {-64, false}, {1000, false}, {32767, false}, {-32768, false}};
    for (const auto& c : cases) {
        SpellCountingHero hero;
        const AffixSlot slot{itemdata::kFirstSpellPrefix, c.value, 2};
        affix::applyPrefix(hero, slot, 0, 1);
        affix::applyPrefix(hero, slot, 0, -1);
        if (c.raises) {
            const int spell = c.value < 0 ? -c.value : c.value;
            EXPECT_EQ(hero.raised,
                      (std::vector<std::pair<int, std::int32_t>>{{spell, 2}, {spell, -2}}))
                << c.value;
        } else {
            EXPECT_TRUE(hero.raised.empty()) << c.value;
        }
        EXPECT_LT(c.raises ? (c.value < 0 ? -c.value : c.value) : 0, kItemSpellCount);
    }
}

}  // namespace
