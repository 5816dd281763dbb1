// The merchants' stock: store levels, the fill cursor, page routing, what each store buys, the
// fixed cells, the look price, the identify list and what a restock keeps.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "../../items/ItemDoubles.h"
#include "ShopDoubles.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "hero/shop/RestockCounts.h"
#include "hero/shop/ShopManager.h"
#include "items/ItemMakers.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "items/RecordItem.h"
#include "items/ScrollItem.h"

namespace {

using namespace shoptest;

// The shops, the hero and the loot manager are singletons, so stock, prices, gold and difficulty
// outlive a single test. SetUp therefore puts back difficulty 0, empty shops and a level 1 hero
// without gold, and a test that needs other values sets them itself before it restocks.
class ShopManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LootManager::instance().difficulty = 0;
        shops.clearAllStock();
        setHero(1, 0);
    }
    void TearDown() override {
        shops.clearAllStock();
        // Empties the whole inventory, because the identify list test leaves forty items in the
        // hero's backpack that would otherwise reach the next test.
        Player::instance().inventory.discardAll();
        setHero(1, 0);
    }
    // Clears the backpack before adding gold, so the total is exactly the amount given and does
    // not add up over repeated calls. Zero gold skips addGold and leaves the backpack empty.
    void setHero(int level, std::int32_t gold) {
        Player& hero = Player::instance();
        hero.stats.base[CharacterStats::Level].value = level;
        hero.inventory.backpack.clear();
        if (gold > 0) hero.inventory.backpack.addGold(gold);
    }
    // The page of the store holding the item, -1 when none does.
    int pageHolding(std::int32_t store, std::int32_t entityId) {
        // page() returns null for an index past the store's last page, and that null ends the
        // loop. A store id without pages ends it at once and gives -1.
        for (int p = 0; ItemGrid* page = shops.page(store, p); ++p) {
            if (page->registeredItem(entityId)) return p;
        }
        return -1;
    }
    // Counts the cells where an item starts rather than the cells it covers, so an item larger
    // than one cell is counted once.
    int itemCount(std::int32_t store) {
        int count = 0;
        for (int p = 0; ItemGrid* page = shops.page(store, p); ++p) {
            for (int r = 0; r < page->rows(); ++r) {
                for (int c = 0; c < page->columns(); ++c)
                    count += page->itemStartingAt(r, c) != nullptr;
            }
        }
        return count;
    }

    // Bound to the one shared instance, not a fresh object, so whatever a test puts into it stays
    // until clearAllStock runs.
    ShopManager& shops = ShopManager::instance();
};

// The difficulty caps the level but not the minimum: a level 60 hero gets 28 from the blacksmith
// on difficulty 0 and 60 on difficulty 3, with a minimum of 20 both times. Low heroes are raised
// to a floor, such as 5 at the blacksmith and 7 at the trader for a level 1 hero.
TEST(ShopLevels, StoreLevelsFollowTheHeroAndTheDifficultyCap) {
    struct Case {
        std::int32_t store;
        int hero, difficulty, level, minLevel;
    };
    const Case cases[] = {
        {kBlacksmithStore, 1, 0, 5, 1},    {kBlacksmithStore, 60, 0, 28, 20},
        {kBlacksmithStore, 60, 3, 60, 20}, {kWitchStore, 12, 1, 12, 4},
        {kHealerStore, 50, 1, 40, 16},     {kTraderStore, 1, 0, 7, 1},
        {kTraderStore, 99, 2, 56, 30},     {kBoyStore, 1, 0, 10, 0},
        {kBoyStore, 40, 0, 49, 0},         {kBoyStore, 99, 3, 115, 0},
        {kBoyStore, 41, 2, 61, 0},
    };
    for (const Case& c : cases) {
        ShopManager::StoreLevels got = ShopManager::storeLevels(c.store, c.hero, c.difficulty);
        EXPECT_EQ(got.level, c.level) << c.store << " hero " << c.hero << " d " << c.difficulty;
        // A minLevel of 0 in the table means the minimum is not checked for that row, as in the
        // boy's rows.
        if (c.minLevel) {
            EXPECT_EQ(got.minLevel, c.minLevel) << c.store << " hero " << c.hero;
        }
    }
    // A level 1 hero is raised to 10. At level 30 one and a half times the level is 45, which
    // difficulty 0 caps at 28 and difficulty 3 lets through.
    EXPECT_EQ(ShopManager::gambleLevels(1, 0).level, 10);
    EXPECT_EQ(ShopManager::gambleLevels(30, 0).level, 28);
    EXPECT_EQ(ShopManager::gambleLevels(30, 3).level, 45);
}

// The one and a half is truncated before the multiplication by 16. Value 3 gives 4.5, cut to 4,
// then 64 and 1064; value 1 gives 1 and so 1016, where truncating at the end would give 1024.
TEST(ShopLevels, GamblePriceIsSixteenTimesOneAndAHalfValuesAboveAThousand) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {100, 3400}, {0, 1000}, {1, 1016}, {3, 1064}, {250, 7000}};
    for (auto [value, price] : cases) EXPECT_EQ(ShopManager::gamblePrice(value), price) << value;
}

// Each count drawn from the store level as the merchants' restock draws it: every row once with
// each draw at the top of its range and once with each draw at its modulus (so wrapping to 0);
// the levels are those where a changed divisor, offset or level limit changes a count.
struct RestockCountRow {
    // The level passed to the draw function: the store's level in most tables, the hero's own
    // level in the gamble table. The draws are listed in the order they are consumed, and the
    // counts in the order the test's lambda returns them.
    int level;
    std::deque<int> draws;
    std::vector<int> counts;
};

// Runs the draw on the row's draws and one draw more, which must stay unused.
template <typename Draw>
void expectRestockCounts(const char* store, const RestockCountRow& row, Draw draw) {
    std::deque<int> draws = row.draws;
    // One spare draw makes both mistakes visible. If the function draws once too often the spare
    // is used up and nothing remains; if it draws too seldom more than one remains. Changing the
    // number of draws at a level thus fails even when the counts happen to match.
    draws.push_back(12345);
    // Has to be constructed before draw runs, since the counts come from these scripted values
    // rather than from a seed.
    crt::ScriptedDraws scripted(draws);
    EXPECT_EQ(draw(row.level), row.counts) << store << " level " << row.level;
    EXPECT_EQ(scripted.remaining(), 1u) << store << " level " << row.level;
}

// Each draw moves items from a basic list to its magic list, so the pair's sum stays the same. At
// level 36 the first draw of 4 turns 9 basic and 5 magic armours into 5 and 9. The jewellery draw
// first happens at level 11, which is why the rows up to level 10 script three draws and the later
// ones four.
TEST(ShopRestockCounts, TheBlacksmithsListsByLevel) {
    // basic armour, weapons, bows; magic armour, weapons, bows, jewellery
    const RestockCountRow rows[] = {
        {5, {0, 0, 0}, {7, 5, 3, 3, 3, 1, 0}},     {5, {1, 1, 1}, {7, 5, 3, 3, 3, 1, 0}},
        {10, {1, 0, 0}, {6, 5, 3, 4, 3, 1, 0}},    {10, {2, 1, 1}, {7, 5, 3, 3, 3, 1, 0}},
        {11, {1, 0, 0, 1}, {6, 5, 3, 4, 3, 1, 1}}, {11, {2, 1, 1, 2}, {7, 5, 3, 3, 3, 1, 0}},
        {15, {1, 1, 0, 1}, {6, 4, 3, 4, 4, 1, 1}}, {15, {2, 2, 1, 2}, {7, 5, 3, 3, 3, 1, 0}},
        {16, {2, 1, 0, 2}, {5, 4, 3, 5, 4, 1, 2}}, {16, {3, 2, 1, 3}, {7, 5, 3, 3, 3, 1, 0}},
        {35, {4, 2, 1, 3}, {4, 4, 3, 8, 6, 3, 3}}, {35, {5, 3, 2, 4}, {8, 6, 4, 4, 4, 2, 0}},
        {36, {4, 3, 2, 3}, {5, 4, 3, 9, 8, 5, 3}}, {36, {5, 4, 3, 4}, {9, 7, 5, 5, 5, 3, 0}},
    };
    for (const RestockCountRow& row : rows) {
        expectRestockCounts("smith", row, [](int level) {
            const restock::SmithCounts n = restock::drawSmithCounts(level);
            return std::vector<int>{n.basicArmour,  n.basicWeapons, n.basicBows, n.magicArmour,
                                    n.magicWeapons, n.magicBows,    n.jewellery};
        });
    }
}

// Books start from 2 and scrolls from 6 before their draws are added: at level 5 draws of 3 and 6
// give 5 books and 12 scrolls. Rejuvenation potions and elixirs are the bare draws, so they can be
// 0, and the elixir draw is made from level 11 on.
TEST(ShopRestockCounts, TheWitchsConsumablesBooksAndStavesByLevel) {
    // books, scrolls, rejuvenation potions, elixirs
    const RestockCountRow rows[] = {
        {5, {3, 6, 3}, {5, 12, 3, 0}},        {5, {4, 7, 4}, {2, 6, 0, 0}},
        {10, {3, 7, 4}, {5, 13, 4, 0}},       {10, {4, 8, 5}, {2, 6, 0, 0}},
        {11, {3, 7, 4, 1}, {5, 13, 4, 1}},    {11, {4, 8, 5, 2}, {2, 6, 0, 0}},
        {33, {5, 11, 8, 3}, {7, 17, 8, 3}},   {33, {6, 12, 9, 4}, {2, 6, 0, 0}},
        {60, {6, 16, 13, 6}, {8, 22, 13, 6}}, {60, {7, 17, 14, 7}, {2, 6, 0, 0}},
    };
    for (const RestockCountRow& row : rows) {
        expectRestockCounts("witch", row, [](int level) {
            const restock::WitchCounts n = restock::drawWitchCounts(level);
            return std::vector<int>{n.books, n.scrolls, n.rejuvenations, n.elixirs};
        });
    }
    // basic staves, magic staves
    const RestockCountRow staves[] = {
        {5, {0}, {3, 1}},  {5, {1}, {3, 1}},  {34, {2}, {2, 4}},
        {34, {3}, {4, 2}}, {36, {3}, {2, 6}}, {36, {4}, {5, 3}},
    };
    // A single draw splits a total between basic and magic staves. At level 34 there are 6: a draw
    // of 2 gives 2 and 4, while 3 wraps to 0 and gives 4 and 2. At level 36 the total is 8.
    for (const RestockCountRow& row : staves) {
        expectRestockCounts("staves", row, [](int level) {
            const restock::StaffCounts n = restock::drawWitchStaffCounts(level);
            return std::vector<int>{n.basic, n.magic};
        });
    }
}

// The healer's scrolls and rejuvenation potions have a base of 2 plus the draw, so neither runs
// out. The trader's counts are the draws themselves, so wrapped draws leave him with nothing in a
// list. Both skip the last draw below level 11.
TEST(ShopRestockCounts, TheHealersAndTheTradersByLevel) {
    // healing scrolls, rejuvenation potions, elixirs
    const RestockCountRow healer[] = {
        {5, {3, 4}, {5, 6, 0}},        {5, {4, 5}, {2, 2, 0}},       {10, {4, 5}, {6, 7, 0}},
        {10, {5, 6}, {2, 2, 0}},       {11, {4, 5, 1}, {6, 7, 1}},   {11, {5, 6, 2}, {2, 2, 0}},
        {63, {9, 14, 6}, {11, 16, 6}}, {63, {10, 15, 7}, {2, 2, 0}},
    };
    for (const RestockCountRow& row : healer) {
        expectRestockCounts("healer", row, [](int level) {
            const restock::HealerCounts n = restock::drawHealerCounts(level);
            return std::vector<int>{n.scrolls, n.rejuvenations, n.elixirs};
        });
    }
    // armour, weapons, jewellery
    const RestockCountRow trader[] = {
        {7, {2, 2}, {2, 2, 0}},     {7, {3, 3}, {0, 0, 0}},     {10, {2, 2}, {2, 2, 0}},
        {10, {3, 3}, {0, 0, 0}},    {11, {2, 2, 1}, {2, 2, 1}}, {11, {3, 3, 2}, {0, 0, 0}},
        {18, {3, 3, 1}, {3, 3, 1}}, {18, {4, 4, 2}, {0, 0, 0}}, {26, {3, 3, 2}, {3, 3, 2}},
        {26, {4, 4, 3}, {0, 0, 0}}, {51, {4, 4, 2}, {4, 4, 2}}, {51, {5, 5, 3}, {0, 0, 0}},
    };
    for (const RestockCountRow& row : trader) {
        expectRestockCounts("trader", row, [](int level) {
            const restock::TraderCounts n = restock::drawTraderCounts(level);
            return std::vector<int>{n.armour, n.weapons, n.jewellery};
        });
    }
}

// The gamble count is 8 plus two draws: hero 17 with 4 and 6 gets 18, and draws at the modulus
// wrap to 0 and leave the minimum of 8. For hero 1 the first draw can only be 0, since a scripted
// 1 already wraps.
TEST(ShopRestockCounts, TheGamblePageTheBoyTheRareChancesAndTheWitchsBookLevel) {
    // By the hero's level (one and a half times it, truncated, sets the spread).
    const RestockCountRow gamble[] = {
        {1, {0, 6}, {14}},
        {1, {1, 7}, {8}},
        {17, {4, 6}, {18}},
        {17, {5, 7}, {8}},
    };
    for (const RestockCountRow& row : gamble) {
        expectRestockCounts("gamble", row, [](int hero) {
            return std::vector<int>{restock::drawGambleCount(hero)};
        });
    }
    const int boyItems[] = {1, 1, 2, 2};
    for (int d = 0; d < 4; ++d) EXPECT_EQ(restock::boyItemCount(d), boyItems[d]) << d;

    struct Chance {
        int hero, smithAndWitch, trader, boy;
    } const chances[] = {
        {1, 0, 0, 1}, {3, 0, 1, 4}, {4, 1, 1, 6}, {11, 2, 3, 16}, {12, 3, 4, 18}, {99, 24, 33, 148},
    };
    // The chances are whole-number fractions of the hero's level: a quarter for the blacksmith and
    // the witch, a third for the trader, and one and a half times for the boy. Hero 11 gives 2, 3
    // and 16, and hero 1 has no chance at all with the first three.
    for (const Chance& c : chances) {
        EXPECT_EQ(restock::rareChancePerThousand(kBlacksmithStore, c.hero), c.smithAndWitch);
        EXPECT_EQ(restock::rareChancePerThousand(kWitchStore, c.hero), c.smithAndWitch);
        EXPECT_EQ(restock::rareChancePerThousand(kTraderStore, c.hero), c.trader) << c.hero;
        EXPECT_EQ(restock::rareChancePerThousand(kBoyStore, c.hero), c.boy) << c.hero;
    }

    // Half the hero's level, at most half the cap: 14, 20, 28, 33.
    struct Half {
        int hero, difficulty, level;
    } const halves[] = {
        {1, 0, 0},   {9, 0, 4},   {28, 0, 14}, {31, 0, 14}, {41, 1, 20}, {39, 1, 19},
        {99, 2, 28}, {55, 2, 27}, {99, 3, 33}, {66, 3, 33}, {65, 3, 32},
    };
    // The rows sit on both sides of the cap. On difficulty 0 hero 31 would give 15 but is held at
    // 14; on difficulty 3 hero 65 gives 32 and hero 66 just reaches 33.
    for (const Half& h : halves) {
        EXPECT_EQ(restock::witchSpellItemLevel(h.hero, h.difficulty), h.level)
            << h.hero << " d " << h.difficulty;
    }
}

// The first step lands on row 3 of column 9, leaving the three cells above it for fixed items. Six
// steps finish that column, then seven columns of nine rows follow, so step 6 + 63 = 69 is the
// last usable one. Later steps still move the cursor through columns 1 and 0 but report the cells
// as unusable.
TEST(ShopFillCursor, WalksDownColumnNineThenLeftAndStopsBeforeColumnOne) {
    ItemGrid page(ShopManager::kPageRows, ShopManager::kPageColumns);
    ShopManager::FillCursor cursor;
    struct Step {
        int number, row, column;
        bool usable;
    };
    const Step expected[] = {{1, 3, 9, true},  {6, 8, 9, true},  {7, 0, 8, true},
                             {61, 0, 2, true}, {69, 8, 2, true}, {70, 0, 1, false},
                             {80, 1, 0, false}};
    int number = 0;
    for (const Step& want : expected) {
        GridCell cell;
        bool usable = false;
        // Walks on with the same cursor from the previous row's step number, so the expected steps
        // must be in rising order. The result and cell compared below are those of the last step
        // taken.
        while (number < want.number) {
            usable = cursor.step(page, cell);
            ++number;
        }
        EXPECT_EQ(cell, (GridCell{want.row, want.column})) << "step " << want.number;
        EXPECT_EQ(usable, want.usable) << "step " << want.number;
    }
}

// The cursor does not look ahead for a free cell. The step onto the occupied cell returns false
// and still advances, so the next step gives row 4. A caller has to check the return value before
// placing anything in the cell.
TEST(ShopFillCursor, AStepOnAnOccupiedCellIsUsedUp) {
    ItemGrid page(ShopManager::kPageRows, ShopManager::kPageColumns);
    page.place(std::make_unique<RecordItem>(2, RecordItem::Body{}), 3, 9);
    ShopManager::FillCursor cursor;
    GridCell cell;
    EXPECT_FALSE(cursor.step(page, cell));
    EXPECT_TRUE(cursor.step(page, cell));
    EXPECT_EQ(cell, (GridCell{4, 9}));
}

TEST_F(ShopManagerTest, SoldItemsGoToTheirStoresPageByKindAtThePricePaid) {
    struct Case {
        std::int32_t store;
        int kind, page;
    };
    const Case cases[] = {
        {kBlacksmithStore, kArmourKind, 0}, {kBlacksmithStore, kSwordKind, 1},
        {kBlacksmithStore, kStaffKind, 3},  {kBoyStore, kArmourKind, 0},
        {kBoyStore, kStaffKind, 1},         {kTraderStore, kArmourKind, 1},
        {kTraderStore, kStaffKind, 2},      {kWitchStore, kStaffKind, 0},
        {kWitchStore, kArmourKind, 1},      {kHealerStore, kSwordKind, 0},
    };
    for (const Case& c : cases) {
        auto item = itemOfKind(c.kind);
        // The id and the raw pointer are taken before the move, because sellItem takes ownership
        // and leaves the local pointer null.
        const std::int32_t id = item->entityId;
        const ITM_BASE* raw = item.get();
        shops.sellItem(24, c.store, std::move(item));
        EXPECT_EQ(pageHolding(c.store, id), c.page) << "store " << c.store << " kind " << c.kind;
        // The item's own value is 100, so a price of 24 shows that the store records the amount
        // passed to sellItem, looked up by the item's address.
        EXPECT_EQ(shops.price(c.store, raw), 24);
    }
    EXPECT_EQ(shops.blacksmithPrice(nullptr), 0);
}

TEST_F(ShopManagerTest, AFullWeaponPageOverflowsToPageTwoAndThenTheItemIsDeleted) {
    int onPageOne = 0;
    // Adds swords until one lands on page 2, which means page 1 has no room left. The capacity is
    // measured instead of assumed, as it depends on the size of the sword.
    for (;;) {
        auto sword = itemOfKind(kSwordKind);
        const std::int32_t id = sword->entityId;
        ASSERT_TRUE(shops.addBlacksmithItem(std::move(sword), 10));
        if (pageHolding(kBlacksmithStore, id) == 2) break;
        ++onPageOne;
        // A page has 9 rows of 10 columns, so it can never hold more than 90 items. The limit also
        // ends the loop should no sword ever reach page 2.
        ASSERT_LT(onPageOne, 91);
    }
    // Starts at 1 because the sword that ended the loop above already lies on page 2.
    for (int i = 1; i < onPageOne; ++i)
        ASSERT_TRUE(shops.addBlacksmithItem(itemOfKind(kSwordKind), 10));
    EXPECT_FALSE(shops.addBlacksmithItem(itemOfKind(kSwordKind), 10)) << "both pages are full";
}

// Besides the kind, three things make a store refuse: an item worth 0, a store number that names
// no merchant, and a null item. The same sword is wanted at value 100 and refused at value 0.
TEST_F(ShopManagerTest, EachStoreBuysItsOwnKinds) {
    auto potion = std::make_unique<PotionItem>(0, ITM_BASE::kPlacedCarried);
    auto sword = itemOfKind(kSwordKind);
    auto staff = itemOfKind(kStaffKind);
    auto worthless = itemOfKind(kSwordKind, 0);
    struct Case {
        const ITM_BASE* item;
        std::int32_t store;
        bool wanted;
    };
    const Case cases[] = {
        {sword.get(), kBlacksmithStore, true},
        {staff.get(), kBlacksmithStore, false},
        {staff.get(), kBoyStore, true},
        {staff.get(), kWitchStore, true},
        {sword.get(), kWitchStore, false},
        {potion.get(), kHealerStore, true},
        {sword.get(), kHealerStore, false},
        {potion.get(), kTraderStore, true},
        {potion.get(), kWitchStore, true},
        {potion.get(), kBoyStore, false},
        {worthless.get(), kBlacksmithStore, false},
        {sword.get(), 7, false},
        {nullptr, kBoyStore, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shops.storeWants(c.item, c.store), c.wanted)
            << "store " << c.store << " item " << (c.item ? c.item->baseId : -1);
    }
}

// Every base in the table through every store: the page its kind goes to, and the standard items
// of the witch and the healer refused.
TEST_F(ShopManagerTest, EveryBaseGoesToThePageItsKindNames) {
    const std::set<int> armour = {1, 2, 3, 19, 25, 33, 34, 42, 43};
    const std::set<int> smithWeapons = {4, 16, 18, 27, 36};
    const std::set<int> tradeWeapons = {4, 16, 18, 27, 35, 36, 37};
    // Gives -1 for items a store does not keep when sold to it, matching what pageHolding returns
    // when no page has the id. Being wanted and being kept are separate questions: the healer
    // wants the base 0 potion in the test above, yet selling it to him puts nothing on his page.
    auto expectedPage = [&](std::int32_t store, int baseId, int kind) {
        switch (store) {
            case kBlacksmithStore:
                return armour.count(kind) ? 0 : smithWeapons.count(kind) ? 1 : 3;
            case kBoyStore:
                return armour.count(kind) ? 0 : tradeWeapons.count(kind) ? 1 : 2;
            case kTraderStore:
                return armour.count(kind) ? 1 : tradeWeapons.count(kind) ? 2 : 3;
            case kWitchStore:
                if (baseId == 1 || baseId == 5) return -1;  // her standard potions
                return kind == 35 || kind == 37 ? 0 : 1;
            // The healer falls through to the default. He has a single page for all kinds, so only
            // his two standard potions need a case.
            default:
                if (baseId == 0 || baseId == 4) return -1;  // the healer's standard potions
                return 0;
        }
    };
    for (int row = 0; row < itemdata::kItemBaseCount; ++row) {
        const itemdata::ItemBaseRecord& base = itemdata::itemBaseRow(row);
        for (std::int32_t store :
             {kBlacksmithStore, kHealerStore, kBoyStore, kWitchStore, kTraderStore}) {
            // Emptied before each sale so that a full page can never send an item to another page
            // or have it deleted.
            shops.clearAllStock();
            auto item = std::make_unique<PricedItem>(base.baseId, 100);
            const std::int32_t id = item->entityId;
            shops.sellItem(100, store, std::move(item));
            EXPECT_EQ(pageHolding(store, id), expectedPage(store, base.baseId, base.itemKind))
                << "store " << store << " base " << base.baseId << " kind " << int(base.itemKind);
        }
    }
}

// What each store buys, for every base in the table.
TEST_F(ShopManagerTest, EveryStoreBuysTheKindsAndSlotsOfItsList) {
    const std::set<int> smithKinds = {1,  2,  3,  4,  16, 18, 19, 25, 27,
                                      30, 33, 34, 36, 42, 43, 44, 45};
    // Differs from the blacksmith's list by three kinds: 35 and 37 are added and 45 is left out.
    const std::set<int> boyKinds = {1,  2,  3,  4,  16, 18, 19, 25, 27,
                                    30, 33, 34, 35, 36, 37, 42, 43, 44};
    auto wanted = [&](std::int32_t store, int kind, int slot) {
        switch (store) {
            case kBlacksmithStore:
                return smithKinds.count(kind) != 0 || slot == 14 || slot == 15;
            case kHealerStore:
                return slot == 1 || slot == 2;
            case kBoyStore:
                return boyKinds.count(kind) != 0;
            case kWitchStore:
                // The witch buys mostly by slot. Slots 10 and 11 count for her only together with
                // kind 35 or 37, so other items worn there are refused.
                return std::set<int>{1, 2, 3, 5, 6, 14, 15}.count(slot) != 0 ||
                       ((slot == 10 || slot == 11) && (kind == 35 || kind == 37));
            // The trader takes everything on the boy's list, and beyond it any item in slots 1, 2,
            // 3 or 14. Either condition is enough.
            default:
                return boyKinds.count(kind) != 0 || std::set<int>{1, 2, 3, 14}.count(slot) != 0;
        }
    };
    for (int row = 0; row < itemdata::kItemBaseCount; ++row) {
        const itemdata::ItemBaseRecord& base = itemdata::itemBaseRow(row);
        // A value above 0 keeps the rule against worthless items out of the way, so the answer
        // depends on kind and slot alone.
        const PricedItem item(base.baseId, 100);
        for (std::int32_t store :
             {kBlacksmithStore, kHealerStore, kBoyStore, kWitchStore, kTraderStore}) {
            EXPECT_EQ(shops.storeWants(&item, store),
                      wanted(store, base.itemKind, base.equipLocation))
                << "store " << store << " base " << base.baseId;
        }
    }
}

TEST_F(ShopManagerTest, FixedCellsRefillWhenBoughtAndRefuseSoldStandardItems) {
    shops.refillWitchStandard();
    ItemGrid& page = *shops.witchPage(1);
    ITM_BASE* full = page.itemAt(1, 9);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->baseId, 5);
    EXPECT_EQ(shops.witchPrice(full), full->value());

    // Removing the item empties the cell and hands ownership to the test; onItemBought then finds
    // the cell free and refills it. Keeping the bought potion alive lets its id be compared with
    // the new one and its price be looked up afterwards.
    std::unique_ptr<ITM_BASE> bought = page.removeItem(full);
    shops.onItemBought(bought.get(), kWitchStore);
    ITM_BASE* again = page.itemAt(1, 9);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->entityId, bought->entityId);
    EXPECT_EQ(shops.witchPrice(bought.get()), 0) << "the sold potion's price is forgotten";

    // Base 1 is what the fixed cell in row 0 already offers, so the sold potion is not added to
    // any page and the fixed one stays where it is.
    auto mana = std::make_unique<PotionItem>(1, ITM_BASE::kPlacedCarried);
    const std::int32_t id = mana->entityId;
    shops.sellItem(3, kWitchStore, std::move(mana));
    EXPECT_EQ(pageHolding(kWitchStore, id), -1) << "her mana potions come from the fixed cell";
    EXPECT_EQ(page.itemAt(0, 9)->baseId, 1);
}

TEST_F(ShopManagerTest, TheTraderIdentifiesWhatIsBoughtAndTheBoyDoesNot) {
    for (std::int32_t store : {kTraderStore, kBoyStore}) {
        auto item = itemOfKind(kSwordKind);
        // Cleared first, so that a flag found set afterwards can only come from onItemBought.
        item->flags &= ~ITM_BASE::kIdentified;
        shops.onItemBought(item.get(), store);
        EXPECT_EQ((item->flags & ITM_BASE::kIdentified) != 0, store == kTraderStore) << store;
    }
}

// Tests both sides of the limit at level 1, where the price is 50. With 49 gold the payment is
// refused and the gold stays untouched; with exactly 50 it is accepted and leaves 0.
TEST_F(ShopManagerTest, TheLookPriceIsFiftyPerLevelAndIsTakenOnlyWhenThereIsEnough) {
    setHero(1, 49);
    EXPECT_EQ(shops.lookPrice(), 50);
    EXPECT_EQ(shops.payLookPrice(), ShopManager::kLookTooPoor);
    EXPECT_EQ(Player::instance().inventory.backpack.goldTotal(), 49);
    setHero(1, 50);
    EXPECT_EQ(shops.payLookPrice(), ShopManager::kLookPaid);
    EXPECT_EQ(Player::instance().inventory.backpack.goldTotal(), 0);
}

TEST_F(ShopManagerTest, TheIdentifyListEndsWhereTheEldersPageEnds) {
    ItemGrid& backpack = Player::instance().inventory.backpack;
    // Fills four rows of ten columns, for example cell 23 at row 2, column 3. More unidentified
    // items than the list may hold are needed for the limit to show.
    for (int cell = 0; cell < 40; ++cell) {
        auto item = std::make_unique<RecordItem>(2, RecordItem::Body{});
        item->flags &= ~ITM_BASE::kIdentified;
        ASSERT_TRUE(backpack.place(std::move(item), cell / 10, cell % 10));
    }
    shops.collectUnidentified();
    EXPECT_EQ(shops.identifyList.size(), ShopManager::kIdentifyListMax);
    // The list points at the items still lying in the backpack and begins with the one in the top
    // left cell.
    EXPECT_EQ(shops.identifyList.front(), backpack.itemAt(0, 0));
}

TEST_F(ShopManagerTest, ClearingForgetsPricesAndEmptiesEveryPage) {
    auto sword = itemOfKind(kSwordKind);
    const ITM_BASE* raw = sword.get();
    shops.sellItem(30, kBoyStore, std::move(sword));
    shops.refillHealerStandard();
    shops.clearAllStock();
    // The pages have been emptied by now, so raw serves merely as a key for the price lookup and
    // must not be dereferenced.
    EXPECT_EQ(shops.boyPrice(raw), 0);
    EXPECT_EQ(itemCount(kBoyStore), 0);
    EXPECT_EQ(itemCount(kHealerStore), 0);
    // The trader's pages are numbered 0 to 3, and 3 is not a store id. The loops over pages in
    // this fixture depend on getting null in both cases.
    EXPECT_EQ(shops.page(kTraderStore, 4), nullptr);
    EXPECT_EQ(shops.page(3, 0), nullptr);
}

TEST_F(ShopManagerTest, ARestockKeepsEveryItemAndPriceAndOnlyFillsFreeCells) {
    setHero(12, 0);
    // A set seed makes the random stock the same on every run.
    crt::srand(7);
    shops.restockBoy();
    shops.restockBlacksmith();
    shops.restockWitch();
    shops.restockHealer();
    shops.restockTrader();
    // Remembers store, item address and price of the whole stock. The addresses act as identity: a
    // restock that replaced an item would leave its old address without the recorded price.
    std::vector<std::tuple<std::int32_t, const ITM_BASE*, std::int32_t>> first;
    for (std::int32_t store :
         {kBlacksmithStore, kHealerStore, kBoyStore, kWitchStore, kTraderStore}) {
        for (int p = 0; ItemGrid* page = shops.page(store, p); ++p) {
            for (int r = 0; r < page->rows(); ++r) {
                for (int c = 0; c < page->columns(); ++c) {
                    if (const ITM_BASE* item = page->itemStartingAt(r, c))
                        first.emplace_back(store, item, shops.price(store, item));
                }
            }
        }
    }
    ASSERT_FALSE(first.empty());
    const int before = itemCount(kBlacksmithStore);
    shops.restockBlacksmith();
    shops.restockHealer();
    for (auto& [store, item, price] : first) {
        EXPECT_EQ(shops.price(store, item), price) << "store " << store;
    }
    // Not strictly greater, because a second restock may find no free cells for its items.
    EXPECT_GE(itemCount(kBlacksmithStore), before);
}

TEST_F(ShopManagerTest, TheHealerStocksHealingScrollsFromRowThreeOfColumnNine) {
    crt::srand(1);
    shops.restockHealer();
    ItemGrid& page = *shops.healerPage(0);
    ASSERT_NE(page.itemAt(3, 9), nullptr);
    EXPECT_EQ(page.itemAt(3, 9)->spellOrAmount, 3);
    EXPECT_EQ(page.itemAt(2, 9)->spellOrAmount, 44) << "the fixed resurrection scroll";
    // The fill cursor treats columns 0 and 1 as unusable, so a restock has to leave both empty.
    for (int row = 0; row < ShopManager::kPageRows; ++row) {
        EXPECT_EQ(page.itemAt(row, 0), nullptr);
        EXPECT_EQ(page.itemAt(row, 1), nullptr);
    }
}

// Scrolls of the spells the test's services know.
class ScrollMaker : public ItemMakers {
  public:
    // Registers itself as the maker in use and takes itself out again when destroyed. It must
    // therefore live through the whole restock, and no other maker stays installed after it.
    ScrollMaker() { install(this); }
    ~ScrollMaker() override { install(nullptr); }
    std::unique_ptr<ITM_BASE> scroll(int spellId, std::int32_t placement) override {
        // The constructor takes the placement first and the spell second, the reverse of this
        // method's parameters.
        return std::make_unique<ScrollItem>(placement, spellId);
    }
};

TEST_F(ShopManagerTest, TheWitchsScrollsStartInRowThreeAndNeverRepeatHerFixedScrolls) {
    itemtest::RecordingServices services;
    // Makes just three spells known. Since 11 and 44 are not to be drawn again, 3 is the one spell
    // left for the random scrolls, and the loop below can demand it everywhere.
    for (int spell : {3, 11, 44}) {
        ItemSpellFacts facts;
        facts.scrollLevel = 1;
        facts.scrollPrice = 50;
        services.spells[spell] = facts;
    }
    ScrollMaker maker;
    setHero(4, 0);
    crt::srand(3);
    shops.restockWitch();
    ItemGrid& page = *shops.witchPage(1);
    ASSERT_NE(page.itemAt(3, 9), nullptr);
    EXPECT_EQ(page.itemAt(3, 9)->spellOrAmount, 3) << "the first scroll";
    EXPECT_EQ(page.itemAt(2, 9)->spellOrAmount, 11) << "the fixed town portal scroll";
    int scrolls = 0;
    for (int c = 2; c < ShopManager::kPageColumns; ++c) {
        // Starts at row 3 in column 9 to pass over the fixed cells, and the outer loop begins at
        // column 2 because the cursor fills nothing to the left of it.
        for (int r = c == 9 ? 3 : 0; r < ShopManager::kPageRows; ++r) {
            const ITM_BASE* item = page.itemAt(r, c);
            // Skips empty cells and items in other slots, such as potions, since the page holds
            // more than scrolls.
            if (!item || item->equipLocation() != 2) continue;
            ++scrolls;
            EXPECT_EQ(item->spellOrAmount, 3) << "row " << r << " column " << c;
        }
    }
    // Six is the base of the scroll count, reached when its draw is 0.
    EXPECT_GE(scrolls, 6) << "at least six scrolls are drawn";
}

TEST_F(ShopManagerTest, TheBoyOffersOneItemOnNormalAndTwoOnHellAtTwoAndAHalfTimesValue) {
    for (auto [difficulty, count] : {std::pair{0, 1}, std::pair{2, 2}}) {
        // A restock keeps what is already there, so without this the second pass would count the
        // first pass's item as well.
        shops.clearAllStock();
        LootManager::instance().difficulty = difficulty;
        setHero(20, 0);
        crt::srand(11);
        shops.restockBoy();
        EXPECT_EQ(itemCount(kBoyStore), count) << "difficulty " << difficulty;
        for (int p = 0; p < 3; ++p) {
            ItemGrid& page = *shops.boyPage(p);
            for (int r = 0; r < page.rows(); ++r) {
                for (int c = 0; c < page.columns(); ++c) {
                    if (const ITM_BASE* item = page.itemStartingAt(r, c)) {
                        // The price is cut to a whole number, not rounded: a value of 101 gives
                        // 252.5 and a price of 252.
                        EXPECT_EQ(shops.boyPrice(item), static_cast<int>(item->value() * 2.5));
                    }
                }
            }
        }
    }
}

TEST_F(ShopManagerTest, TraderStockIsIdentifiedAndTheGamblePageIsNot) {
    setHero(30, 0);
    crt::srand(5);
    shops.restockTrader();
    // Rolled separately from the restock: this fills page 0 with the gamble items, while the
    // trader's ordinary stock lies on pages 1 to 3.
    shops.rollTraderOffer();
    int offers = 0;
    for (int p = 0; p < 4; ++p) {
        ItemGrid& page = *shops.traderPage(p);
        for (int r = 0; r < page.rows(); ++r) {
            for (int c = 0; c < page.columns(); ++c) {
                const ITM_BASE* item = page.itemStartingAt(r, c);
                if (!item) continue;
                const bool identified = item->flags & ITM_BASE::kIdentified;
                EXPECT_EQ(identified, p != 0) << "page " << p;
                // The two prices are far apart. For a value of 101 an ordinary item costs 151,
                // while on the gamble page the same 151 is multiplied by 16 and raised by 1000 to
                // 3416.
                const std::int32_t want = p == 0 ? ShopManager::gamblePrice(item->value())
                                                 : static_cast<int>(item->value() * 1.5);
                EXPECT_EQ(shops.traderPrice(item), want);
                offers += p == 0;
            }
        }
    }
    // Eight is the least the gamble count can be, when both of its draws are 0.
    EXPECT_GE(offers, 8);
    shops.clearTraderOffer();
    EXPECT_TRUE(shops.traderPage(0)->empty());
}

}  // namespace
