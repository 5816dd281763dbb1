// The drop routines on a small floor level: what one roll drops by its draws, where items land,
// items that find no cell, quest items and quest rewards.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <typeinfo>

#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/GoldItem.h"
#include "items/ItemClassMakers.h"
#include "items/ItemDatabase.h"
#include "items/ItemMakers.h"
#include "items/ItemServices.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"
#include "items/UniqueItem.h"
#include "world/TileGrid.h"
#include "world/WorldFixture.h"

namespace {

using itemtest::FakeHero;

// Makers whose quest items are plain potions of the base asked for.
class PotionMakers : public ItemMakers {
  public:
    PotionMakers() { install(this); }
    ~PotionMakers() override { install(nullptr); }

    ItemPtr questItem(int baseId, std::int32_t placement) override {
        return std::make_unique<PotionItem>(baseId, placement);
    }
};

class LootDropsTest : public testsupport::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loot.setDropWorld(world.get());
        loot.difficulty = 0;
    }
    void TearDown() override {
        loot.setDropWorld(nullptr);
        loot.difficulty = 0;
        WorldFixture::TearDown();
    }

    std::int32_t groundCount() const { return world->groundItems().count(); }
    ITM_BASE& ground(int i) const { return static_cast<ITM_BASE&>(*world->groundItems()[i]); }

    LootManager& loot = LootManager::instance();
    const TilePoint cell{6, 6};
};

TEST_F(LootDropsTest, AMonsterRollDrawsEveryKindOnItsOwn) {
    // No item, no recipe, a potion (r 50, healing), no scroll, no book, gold (a = 15 + 5).
    crt::ScriptedDraws draws({999, 999, 0, 50, 0, 999, 999, 0, 5});
    EXPECT_EQ(loot.dropMonsterLoot(cell, 5, 5, 1), 2);
    EXPECT_EQ(draws.remaining(), 0u);
    ASSERT_EQ(groundCount(), 2);
    EXPECT_EQ(ground(0).baseId, PotionItem::kHealing);
    ASSERT_EQ(typeid(ground(1)), typeid(GoldItem));
    EXPECT_EQ(static_cast<GoldItem&>(ground(1)).amount(), 20);
    EXPECT_TRUE(ground(0).flags & ITM_BASE::kFlying);
    EXPECT_NE(ground(0).cell(), ground(1).cell());
}

TEST_F(LootDropsTest, AnObjectRollEndsAtItsFirstItem) {
    // A chest: no item, no recipe, then a potion, and nothing more is drawn for that roll.
    crt::ScriptedDraws draws({999, 999, 0, 50, 0, 999, 999, 999, 999, 999, 999});
    EXPECT_EQ(loot.dropChestLoot(cell, 5, 2), 1);
    EXPECT_EQ(draws.remaining(), 0u);
    crt::srand(4);
    const std::int32_t before = groundCount();
    EXPECT_LE(loot.dropItemOrGold(cell, 5, 3), 3);
    EXPECT_LE(groundCount() - before, 3);
}

TEST_F(LootDropsTest, TheLibraryDropsOnlyScrollsBooksAndHighRecipes) {
    // Recipe drawn at level 10 but not made; the scroll and book have no spells to choose from.
    crt::ScriptedDraws draws({0, 0, 0});
    EXPECT_EQ(loot.dropLibraryLoot(cell, 10, 1), 0);
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(LootDropsTest, AnItemWithNoFreeCellIsDeleted) {
    TileGrid& grid = level->grid();
    for (int x = 3; x <= 6; ++x) {
        for (int y = 3; y <= 6; ++y) {
            if (x == 3 || x == 6 || y == 3 || y == 6)
                grid.setCell(x, y, testsupport::kWallTile, 5, 0, true);
        }
    }
    for (int x = 4; x <= 5; ++x) {
        for (int y = 4; y <= 5; ++y) grid.cellAt(x, y)->flags |= kCellOccupied;
    }
    EXPECT_FALSE(loot.dropItemNear({4, 4}, std::make_unique<PotionItem>(0, 1), false, false));
    crt::ScriptedDraws draws({999, 999, 0, 50, 0, 999, 999, 0, 5});
    EXPECT_EQ(loot.dropMonsterLoot({4, 4}, 5, 5, 1), 0);
    EXPECT_EQ(groundCount(), 0);
    EXPECT_FALSE(loot.dropItemNear(cell, nullptr, false, false));
}

// Item services whose drop animations fail to load, as a damaged archive makes them.
class BrokenGraphics : public ItemServices {
  public:
    BrokenGraphics() { install(this); }
    ~BrokenGraphics() override { install(nullptr); }
    ItemGraphics* groundGraphics(int) override { throw std::runtime_error("no drop animation"); }
};

TEST_F(LootDropsTest, ADropAnimationThatFailsToLoadLeavesTheFloorEmpty) {
    BrokenGraphics broken;
    EXPECT_THROW(loot.dropItemNear(cell, std::make_unique<PotionItem>(0, 1), false, false),
                 std::runtime_error);
    // The world lists no item, so unloading it deletes nothing twice.
    EXPECT_EQ(groundCount(), 0);
}

TEST_F(LootDropsTest, ADemonDropsTheBrainOnlyWhileTheQuestWaitsForIt) {
    FakeHero hero;
    PotionMakers makers;
    hero.stages[16] = 5;
    EXPECT_TRUE(loot.dropQuestItemOnDeath(cell, 4));
    EXPECT_EQ(groundCount(), 0);
    EXPECT_TRUE(loot.dropQuestItemOnDeath(cell, 8));
    ASSERT_EQ(groundCount(), 1);
    EXPECT_EQ(ground(0).baseId, 23);
    EXPECT_EQ(hero.stages[16], 6);
    EXPECT_TRUE(loot.dropQuestItemOnDeath(cell, 8));
    EXPECT_EQ(groundCount(), 1);
}

TEST_F(LootDropsTest, RewardsAreUniquesOnNormalAndRaresOfTheirKindLater) {
    FakeHero hero;
    EXPECT_TRUE(loot.dropRewardItem(0, cell, 1));
    EXPECT_TRUE(loot.dropRewardItem(0, cell, 1));
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(typeid(ground(i)), typeid(UniqueItem));
        EXPECT_EQ(static_cast<UniqueItem&>(ground(i)).uniqueId(), 3) << "RING OF TRUTH";
    }
    EXPECT_FALSE(loot.dropRewardItem(0, cell, 2));
    EXPECT_FALSE(loot.dropRewardItem(0, cell, 27));
    loot.difficulty = 2;
    crt::srand(9);
    ASSERT_TRUE(loot.dropRewardItem(0, cell, 1));
    ITM_BASE& ring = ground(groundCount() - 1);
    EXPECT_EQ(typeid(ring), typeid(RareItem));
    EXPECT_EQ(itemdb::baseKindMask(ring.baseId), 0x40);
    hero.classId = 9;
    EXPECT_FALSE(loot.dropRewardItem(40, cell, 17));
    EXPECT_FALSE(loot.dropRewardItem(6, cell, 22));
}

// A named monster's drop on NIGHTMARE runs the quality cascade at the unique monsters' chances
// for bases up to the nightmare grade: a seed whose item roll passes the unique try makes the
// highest unique of its base that the monster's level allows, as the loot of the fight.
TEST_F(LootDropsTest, ANightmareUniqueMonsterCanDropAUniqueItem) {
    FakeHero hero;
    loot.difficulty = 1;
    loot.droppedUniques.clear();
    crt::srand(26);
    loot.dropUniqueMonsterLoot(cell, 30, 15, 2);
    std::vector<const UniqueItem*> uniques;
    for (int i = 0; i < groundCount(); ++i) {
        if (typeid(ground(i)) == typeid(UniqueItem))
            uniques.push_back(&static_cast<UniqueItem&>(ground(i)));
    }
    struct Made {
        std::int32_t uniqueId, baseId;
    };
    const Made made[] = {{158, 85}, {56, 68}};  // "FLESHSTINGER", "REGAL TABARD"
    ASSERT_EQ(uniques.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(uniques[i]->uniqueId(), made[i].uniqueId);
        EXPECT_EQ(uniques[i]->baseId, made[i].baseId);
        EXPECT_FALSE(uniques[i]->flags & ITM_BASE::kIdentified);
        EXPECT_TRUE(uniques[i]->flags & ITM_BASE::kFlying) << "it falls as loot";
        EXPECT_EQ(loot.droppedUniques.count(made[i].uniqueId), 1u);
    }
    loot.droppedUniques.clear();
}

}  // namespace

// The game's own makers: the library's scrolls and books land as items of their class with the
// spell drawn.
TEST_F(LootDropsTest, TheGamesMakersDropScrollsAndBooksOfTheirClass) {
    itemtest::RecordingServices services;
    ItemSpellFacts facts;
    facts.scrollLevel = 1;
    facts.scrollPrice = 50;
    facts.bookLevel = 1;
    facts.bookPrice = 500;
    constexpr int kSpell = 3;
    services.spells[kSpell] = facts;
    ItemMakers::install(&ItemClassMakers::instance());
    for (unsigned seed = 1; seed <= 40 && groundCount() < 6; ++seed) {
        crt::srand(seed);
        loot.dropLibraryLoot(cell, 10, 1);
    }
    std::set<const std::type_info*> classes;
    for (int i = 0; i < groundCount(); ++i) {
        const ITM_BASE& item = ground(i);
        classes.insert(&typeid(item));
        if (typeid(item) == typeid(ScrollItem) || typeid(item) == typeid(SpellBookItem)) {
            EXPECT_EQ(item.spellOrAmount, kSpell);
            EXPECT_TRUE(item.flags & ITM_BASE::kFlying);
        }
    }
    EXPECT_TRUE(classes.count(&typeid(ScrollItem))) << "no scroll in " << groundCount();
    EXPECT_TRUE(classes.count(&typeid(SpellBookItem))) << "no book in " << groundCount();
    // A book made for the floor is placed there, whatever flags asked for it.
    ItemPtr book = loot.createSpellBook(kSpell, creation::kOnGround);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->flags & ITM_BASE::kOnGround);
    ItemMakers::install(nullptr);
}
