// The drop routines on a small floor level: what one roll drops by its draws, where items land,
// items that find no cell, quest items and quest rewards.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/ItemClassMakers.h"
#include "items/ItemDatabase.h"
#include "items/ItemMakers.h"
#include "items/ItemServices.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "items/RecipeItem.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"
#include "items/UniqueItem.h"
#include "support/DynamicType.h"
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
    ASSERT_EQ(testsupport::dynamicType(ground(1)), typeid(GoldItem));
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

TEST_F(LootDropsTest, TheChancesOfEveryRollAtTheirBoundaries) {
    // Draws of the kinds in their order: base item, recipe, potion, scroll, book, gold; 0 where
    // the routine does not draw the kind. One below the chance drops the kind, the chance itself
    // does not; the draws that make the item come from the generator. The game's makers, with
    // one spell for the scrolls and books.
    itemtest::RecordingServices services;
    ItemSpellFacts facts;
    facts.scrollLevel = 1;
    facts.scrollPrice = 50;
    facts.bookLevel = 1;
    facts.bookPrice = 500;
    services.spells[3] = facts;
    ItemMakers::install(&ItemClassMakers::instance());
    struct Routine {
        const char* name;
        std::function<int(LootManager&, TilePoint)> drop;
        std::int32_t chances[6];
    };
    const Routine routines[] = {
        {"monster",
         [](LootManager& l, TilePoint c) { return l.dropMonsterLoot(c, 5, 5, 1); },
         {74, 3, 25, 15, 5, 255}},
        {"item or gold",
         [](LootManager& l, TilePoint c) { return l.dropItemOrGold(c, 5, 1); },
         {250, 0, 0, 0, 0, 250}},
        {"chest",
         [](LootManager& l, TilePoint c) { return l.dropChestLoot(c, 5, 1); },
         {150, 13, 63, 25, 13, 375}},
        {"barrel",
         [](LootManager& l, TilePoint c) { return l.dropBarrelLoot(c, 5, 1); },
         {40, 3, 20, 15, 2, 120}},
        {"sarcophagus",
         [](LootManager& l, TilePoint c) { return l.dropSarcophagusLoot(c, 5, 1); },
         {54, 2, 21, 11, 3, 270}},
        {"bookcase",
         [](LootManager& l, TilePoint c) { return l.dropSpellBook(c, 5, 1); },
         {0, 0, 0, 0, 1000, 0}},
        {"library",
         [](LootManager& l, TilePoint c) { return l.dropLibraryLoot(c, 5, 1); },
         {0, 20, 0, 780, 200, 0}},
    };
    // The recipe (kind 1) is drawn but only made above level 15.
    auto isKind = [](int kind, const ITM_BASE& item) {
        switch (kind) {
            case 0:
                return dynamic_cast<const EquipmentItem*>(&item) != nullptr;
            case 2:
                return typeid(item) == typeid(PotionItem);
            case 3:
                return typeid(item) == typeid(ScrollItem);
            case 4:
                return typeid(item) == typeid(SpellBookItem);
            default:
                return typeid(item) == typeid(GoldItem);
        }
    };
    for (const Routine& r : routines) {
        for (const int kind : {0, 2, 3, 4, 5}) {
            if (r.chances[kind] == 0 || r.chances[kind] == 1000) continue;
            for (const int offset : {-1, 0}) {
                SCOPED_TRACE(std::string(r.name) + " kind " + std::to_string(kind) + " draw " +
                             std::to_string(r.chances[kind] + offset));
                std::deque<int> script;
                for (int k = 0; k < kind; ++k) {
                    if (r.chances[k] != 0) script.push_back(999);
                }
                script.push_back(r.chances[kind] + offset);
                if (offset == 0) {
                    for (int k = kind + 1; k < 6; ++k) {
                        if (r.chances[k] != 0) script.push_back(999);
                    }
                }
                const std::int32_t before = groundCount();
                crt::srand(3);
                {
                    crt::ScriptedDraws draws(script);
                    r.drop(loot, cell);
                }
                bool dropped = false;
                for (int i = before; i < groundCount(); ++i)
                    dropped = dropped || isKind(kind, ground(i));
                EXPECT_EQ(dropped, offset < 0);
                if (offset == 0) {
                    EXPECT_EQ(groundCount(), before);
                }
            }
        }
    }
    // A bookcase always gives its book.
    crt::srand(3);
    const std::int32_t before = groundCount();
    EXPECT_EQ(loot.dropSpellBook(cell, 5, 1), 1);
    ASSERT_EQ(groundCount(), before + 1);
    EXPECT_TRUE(isKind(4, ground(before)));
    ItemMakers::install(nullptr);
}

TEST_F(LootDropsTest, TheRecipeChancesAtTheirBoundariesAndNoneAtLevelFifteen) {
    // The recipe is drawn after the base item (where the routine draws one); at level 40 one
    // below its chance makes a recipe, the chance itself does not; at level 15 the draw is made
    // but even a draw of 0 makes none (the lowest recipes are of level 22). The game's makers.
    ItemMakers::install(&ItemClassMakers::instance());
    struct Routine {
        const char* name;
        std::function<int(LootManager&, TilePoint, int)> drop;
        std::deque<int> before;  // the draws before the recipe's
        std::int32_t chance;
        std::deque<int> after;  // draws after it that make nothing more
    };
    const Routine routines[] = {
        {"monster",
         [](LootManager& l, TilePoint c, int level) { return l.dropMonsterLoot(c, level, 5, 1); },
         {999},
         3,
         {999, 999, 999, 999}},
        {"chest",
         [](LootManager& l, TilePoint c, int level) { return l.dropChestLoot(c, level, 1); },
         {999},
         13,
         {999, 999, 999, 999}},
        {"barrel",
         [](LootManager& l, TilePoint c, int level) { return l.dropBarrelLoot(c, level, 1); },
         {999},
         3,
         {999, 999, 999, 999}},
        {"sarcophagus",
         [](LootManager& l, TilePoint c, int level) { return l.dropSarcophagusLoot(c, level, 1); },
         {999},
         2,
         {999, 999, 999, 999}},
        {"library",
         [](LootManager& l, TilePoint c, int level) { return l.dropLibraryLoot(c, level, 1); },
         {},
         20,
         {999, 999}},
        // No rolls and no gold; no potions (0 + 0), then the recipe per 100 and the book.
        {"unique monster",
         [](LootManager& l, TilePoint c, int level) {
             return l.dropUniqueMonsterLoot(c, level, 0, 0);
         },
         {0, 0},
         6,
         {99}},
        // No item, no gold, no potions, then the recipe and the book per 1000.
        {"champion",
         [](LootManager& l, TilePoint c, int level) {
             return l.dropSpecialMonsterLoot(c, level, 0);
         },
         {999, 0, 0},
         10,
         {999}},
    };
    auto recipesSince = [&](std::int32_t before) {
        int recipes = 0;
        for (int i = before; i < groundCount(); ++i)
            recipes += testsupport::dynamicType(ground(i)) == typeid(RecipeItem);
        return recipes;
    };
    for (const Routine& r : routines) {
        struct Try {
            int level, offset;
            bool recipe;
        };
        for (const Try t : {Try{40, -1, true}, Try{40, 0, false}, Try{15, -r.chance, false}}) {
            SCOPED_TRACE(std::string(r.name) + " level " + std::to_string(t.level) + " draw " +
                         std::to_string(r.chance + t.offset));
            std::deque<int> script = r.before;
            script.push_back(r.chance + t.offset);
            // A recipe made draws from the generator; otherwise nothing more is made.
            if (!t.recipe) script.insert(script.end(), r.after.begin(), r.after.end());
            const std::int32_t before = groundCount();
            crt::srand(3);
            {
                crt::ScriptedDraws draws(script);
                r.drop(loot, cell, t.level);
                if (!t.recipe) {
                    EXPECT_EQ(draws.remaining(), 0u);
                }
            }
            EXPECT_EQ(recipesSince(before), t.recipe ? 1 : 0);
            if (!t.recipe) {
                EXPECT_EQ(groundCount(), before);
            }
        }
    }
    ItemMakers::install(nullptr);
}

// The gold of a unique monster, (ML / 3 + 10) x a + 100, and of a champion, (ML / 4 + 3) x a + 100,
// with a = 3L + the draw % 9L for the item level L; no potion, recipe or book falls.
TEST_F(LootDropsTest, UniqueMonstersAndChampionsDropGoldByTheMonstersLevel) {
    struct Case {
        const char* name;
        std::function<int(LootManager&, TilePoint)> drop;
        std::deque<int> draws;
        std::int32_t gold;
    } const cases[] = {
        // ML 12, L 5: a = 15 + 5 = 20.
        {"unique monster of level 12",
         [](LootManager& l, TilePoint c) { return l.dropUniqueMonsterLoot(c, 12, 5, 0); },
         {5, 0, 0, 99, 99},
         (4 + 10) * 20 + 100},
        {"champion of level 12",
         [](LootManager& l, TilePoint c) { return l.dropSpecialMonsterLoot(c, 12, 5); },
         {999, 5, 0, 0, 999, 999},
         (3 + 3) * 20 + 100},
        // ML 30, L 10: a = 30 + 89 = 119.
        {"unique monster of level 30",
         [](LootManager& l, TilePoint c) { return l.dropUniqueMonsterLoot(c, 30, 10, 0); },
         {89, 0, 0, 99, 99},
         (10 + 10) * 119 + 100},
        {"champion of level 30",
         [](LootManager& l, TilePoint c) { return l.dropSpecialMonsterLoot(c, 30, 10); },
         {999, 89, 0, 0, 999, 999},
         (7 + 3) * 119 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t before = groundCount();
        {
            crt::ScriptedDraws draws(c.draws);
            EXPECT_EQ(c.drop(loot, cell), 1);
            EXPECT_EQ(draws.remaining(), 0u);
        }
        ASSERT_EQ(groundCount(), before + 1);
        ITM_BASE& pile = ground(before);
        ASSERT_EQ(testsupport::dynamicType(pile), typeid(GoldItem));
        EXPECT_EQ(static_cast<GoldItem&>(pile).amount(), c.gold);
    }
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
        ASSERT_EQ(testsupport::dynamicType(ground(i)), typeid(UniqueItem));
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

// Every reward code of the table: its unique item on normal, a rare of its kinds on the harder
// difficulties, and nothing for the codes the table leaves empty.
TEST_F(LootDropsTest, EveryRewardCodeGivesItsUniqueOrARareOfItsKinds) {
    FakeHero hero;
    struct Reward {
        int code, uniqueId;
        std::int32_t kinds;
    };
    const Reward rewards[] = {{1, 3, 0x40},   {3, 110, 0x400}, {4, 34, 0x1},   {6, 29, 0x1},
                              {8, 44, 0xE},   {9, 1, 0x40},    {11, 16, 0x80}, {18, 75, 0x800},
                              {20, 17, 0x80}, {25, 35, 0x1},   {26, -1, 0x800}};
    for (const Reward& r : rewards) {
        SCOPED_TRACE("reward " + std::to_string(r.code));
        loot.difficulty = 0;
        crt::srand(5);
        ASSERT_TRUE(loot.dropRewardItem(0, cell, r.code));
        ITM_BASE& unique = ground(groundCount() - 1);
        ASSERT_EQ(testsupport::dynamicType(unique), typeid(UniqueItem));
        if (r.uniqueId >= 0) {
            EXPECT_EQ(static_cast<UniqueItem&>(unique).uniqueId(), r.uniqueId);
        }
        for (int d = 1; d <= 3; ++d) {
            loot.difficulty = d;
            crt::srand(5);
            ASSERT_TRUE(loot.dropRewardItem(0, cell, r.code)) << "difficulty " << d;
            ITM_BASE& rare = ground(groundCount() - 1);
            EXPECT_EQ(testsupport::dynamicType(rare), typeid(RareItem)) << "difficulty " << d;
            EXPECT_NE(itemdb::baseKindMask(rare.baseId) & r.kinds, 0) << "difficulty " << d;
        }
    }
    for (int code : {-1, 0, 2, 7, 10, 14, 15, 21, 23, 24, 27, 40}) {
        for (int d = 0; d <= 3; ++d) {
            loot.difficulty = d;
            EXPECT_FALSE(loot.dropRewardItem(0, cell, code)) << code << " on " << d;
        }
    }
}

// The rewards that are neither a unique nor a rare of the table: each is made as the item it names
// and dropped.
TEST_F(LootDropsTest, EachKindOfRewardIsMadeAsItsItem) {
    // Makers of real books; quest items stay potions of their base.
    class BookMakers : public PotionMakers {
        ItemPtr spellBook(int spellId, std::int32_t placement) override {
            return std::make_unique<SpellBookItem>(placement, spellId);
        }
    };
    FakeHero hero;
    BookMakers makers;
    itemtest::RecordingServices services;
    ItemSpellFacts facts;
    facts.bookLevel = 1;
    facts.bookPrice = 500;
    services.spells[3] = facts;
    hero.classId = 3;
    struct Case {
        int code, variant, difficulty;
        const std::type_info& type;
        int baseId, spellId;  // -1: not checked
        std::int32_t kinds;   // 0: not checked
    } const cases[] = {
        {13, 1, 0, typeid(SpellBookItem), -1, 43, 0},  // "INFRAVISION"
        {13, 0, 2, typeid(SpellBookItem), -1, 24, 0},  // "GOLEM"
        {12, 0, 0, typeid(SpellBookItem), -1, -1, 0},
        {16, 0, 1, typeid(PotionItem), 14, -1, 0},   // "SPECTRAL ELIXIR"
        {19, 0, 0, typeid(PotionItem), 145, -1, 0},  // the makers' stand-in for a quest item
        {22, 1, 3, typeid(PotionItem), 142, -1, 0},
        {5, 0, 0, typeid(RareItem), -1, -1, 0},
        {17, 12, 0, typeid(RareItem), -1, -1, 0x400},  // a barbarian's axe
        {22, 6, 2, typeid(RareItem), -1, -1, 0x5500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reward " + std::to_string(c.code) + " variant " + std::to_string(c.variant));
        loot.difficulty = c.difficulty;
        crt::srand(5);
        ASSERT_TRUE(loot.dropRewardItem(c.variant, cell, c.code));
        ITM_BASE& item = ground(groundCount() - 1);
        EXPECT_EQ(testsupport::dynamicType(item), c.type);
        if (c.baseId >= 0) {
            EXPECT_EQ(item.baseId, c.baseId);
        }
        if (c.spellId >= 0) {
            EXPECT_EQ(item.spellOrAmount, c.spellId);
        }
        if (c.kinds) {
            EXPECT_NE(itemdb::baseKindMask(item.baseId) & c.kinds, 0);
        }
    }
    loot.difficulty = 0;
    ASSERT_TRUE(loot.dropRewardItem(6, cell, 22));
    ITM_BASE& forge = ground(groundCount() - 1);
    ASSERT_EQ(testsupport::dynamicType(forge), typeid(UniqueItem));
    EXPECT_EQ(static_cast<UniqueItem&>(forge).uniqueId(), 118) << "LIGHTFORGE";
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
        if (testsupport::dynamicType(ground(i)) == typeid(UniqueItem))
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

}  // namespace
