// The item classes the entity factory makes for a level's spawn records.
#include <gtest/gtest.h>

#include <memory>

#include "common/Random.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/ItemKinds.h"
#include "items/PotionItem.h"
#include "items/UniqueItem.h"
#include "world/EntityFactory.h"

namespace {

TEST(ItemKindsTest, SpawnRecordsMakeLyingPotionsGoldEquipmentAndRandomItems) {
    EntityFactory factory;
    // The factory learns here which item classes to make, so this must come before the first
    // createItem().
    items::registerKinds(factory);

    ItemSpec potion;
    potion.itemClass = ItemClass::Potion;
    potion.base = 4;
    // createItem() hands over a bare pointer, and made takes ownership of it. Each later reset()
    // deletes the item before, so pointers such as drink and pile are only good until the next
    // one.
    std::unique_ptr<GroundItem> made(factory.createItem(potion));
    auto* drink = dynamic_cast<PotionItem*>(made.get());
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->baseId, 4);
    // The record sets no flags, yet the potion comes out lying on the ground and identified.
    EXPECT_EQ(drink->flags, ITM_BASE::kOnGround | ITM_BASE::kIdentified);

    ItemSpec gold;
    gold.itemClass = ItemClass::Gold;
    gold.base = 25;
    gold.amount = 6000;
    made.reset(factory.createItem(gold));
    auto* pile = dynamic_cast<GoldItem*>(made.get());
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->amount(), 6000);
    // The record names base 25, but 6000 pieces take the picture for 5000 and more, so the amount
    // decides and not the base asked for.
    EXPECT_EQ(pile->baseId, 27);

    ItemSpec helm;
    helm.itemClass = ItemClass::Equipment;
    helm.base = 51;
    helm.flags = 1;
    made.reset(factory.createItem(helm));
    auto* cap = dynamic_cast<EquipmentItem*>(made.get());
    ASSERT_NE(cap, nullptr);
    // New equipment starts unworn, with its durability at the maximum, and -1 shows that it
    // carries no spell.
    EXPECT_EQ(cap->durability, cap->maxDurability);
    EXPECT_EQ(cap->spellOrAmount, -1);

    // The loot manager's pile and random items of a level, lying on the ground.
    ItemSpec heap;
    heap.itemClass = ItemClass::GoldPile;
    heap.amount = 300;
    heap.flags = 8;
    made.reset(factory.createItem(heap));
    ASSERT_NE(dynamic_cast<GoldItem*>(made.get()), nullptr);
    EXPECT_EQ(static_cast<GoldItem&>(*made).amount(), 300);
    // The factory returns the amount unchanged, which agrees with the pile of 300 made above.
    EXPECT_EQ(factory.goldFindScaled(300), 300) << "no gold find without a hero's bonus";
    for (ItemClass random : {ItemClass::RandomPotion, ItemClass::RandomEquipment,
                             ItemClass::RandomMagic, ItemClass::RandomRare}) {
        ItemSpec spec;
        spec.itemClass = random;
        spec.levelValue = 5;
        spec.flags = 8;
        // Seeding before each item makes its draws independent of how many the items before it
        // used.
        crt::srand(7);
        made.reset(factory.createItem(spec));
        ASSERT_NE(made, nullptr) << static_cast<int>(random);
        // For equipment, magic and rare the test asks only for an item lying on the ground; the
        // class is checked just for the random potion.
        EXPECT_TRUE(static_cast<ITM_BASE&>(*made).flags & ITM_BASE::kOnGround);
        if (random == ItemClass::RandomPotion) {
            EXPECT_NE(dynamic_cast<PotionItem*>(made.get()), nullptr);
        }
    }

    // A level's fixed unique: "ARKAINE'S VALOR" lying on the floor, not identified.
    ItemSpec unique;
    unique.itemClass = ItemClass::Unique;
    // The record gives only the unique's id; its base, 126, is found through that id.
    unique.uniqueId = 44;
    made.reset(factory.createItem(unique));
    auto* valor = dynamic_cast<UniqueItem*>(made.get());
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->uniqueId(), 44);
    EXPECT_EQ(valor->baseId, 126);
    EXPECT_TRUE(valor->flags & ITM_BASE::kOnGround);
    // Unlike the potion above, a unique starts unidentified, so its identified bit must be clear
    // while the ground bit is set.
    EXPECT_FALSE(valor->flags & ITM_BASE::kIdentified);
}

}  // namespace
