// The merchants' restock at every entry to the town and the trader's gamble page: store levels,
// the draws of each store and the fill cursor of the consumable pages.
#include <algorithm>
#include <vector>

#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "hero/Player.h"
#include "hero/shop/RestockCounts.h"
#include "hero/shop/ShopManager.h"
#include "items/ItemDatabase.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "items/ScrollItem.h"

namespace {

// Generates new stock for the stores from the hero's level and the difficulty. Each restock
// derives a store level, draws its item counts, then either picks base items into lists that are
// turned into items afterwards, or walks a cursor over the consumable cells. Equipment and books
// go through the add methods of ShopManager, consumables and gamble offers straight onto their
// page. Everything draws from the one crt::rand sequence, so reordering or skipping a draw changes
// all later results. The restocks do not clear pages, so old stock has to be cleared beforehand.
constexpr CreationFlags kStockFlags = creation::kFullDurability | creation::kIdentified;
constexpr int kRejuvenationBase = 2;
constexpr int kFullRejuvenationBase = 6;
// Base masks of the picks.
constexpr std::int32_t kHelmMask = 0x1;
constexpr std::int32_t kBodyArmourMask = 0xE;
constexpr std::int32_t kShieldMask = 0x10;
constexpr std::int32_t kBeltMask = 0x20;
constexpr std::int32_t kBowMask = 0x100;
constexpr std::int32_t kStaffMask = 0x200;
constexpr std::int32_t kAxeMask = 0x400;
constexpr std::int32_t kSwordMask = 0x1800;
constexpr std::int32_t kMaceMask = 0x6000;
// Both re-asking loops end with the tables as they are; the limits only guard against tables
// that could never answer.
constexpr int kScrollRetryLimit = 1000;
constexpr int kOfferRetryLimit = 1000;

// A difficulty outside 0 to 3 uses the nearest entry instead of reading past the table.
int storeLevelCap(int difficulty) {
    static constexpr int kCaps[] = {28, 40, 56, 66};
    return kCaps[std::clamp(difficulty, 0, 3)];
}

int heroLevel() {
    return Player::instance().stats.level();
}
int difficulty() {
    return LootManager::instance().difficulty;
}

// The cast drops the fraction: 7 times 1.5 is 10.5 and gives 10.
std::int32_t scaled(std::int32_t value, double factor) {
    return static_cast<std::int32_t>(value * factor);
}

struct Picker {
    int minLevel;
    int level;
    int grade;
    // Adds the pick to the list unless it failed.
    void pick(std::vector<int>& list, std::int32_t mask) const {
        // A negative answer means that no base was found. It is dropped without another try, so a
        // list can end up shorter than the count that was drawn.
        const int base = itemdb::pickBaseForLevel(mask, minLevel, level, grade);
        if (base >= 0) list.push_back(base);
    }
    void armour(std::vector<int>& list) const {
        // Of the five results, 0 to 2 give a helm, a shield or a belt, and both 3 and 4 give body
        // armour, which is therefore twice as likely as each of the others.
        const int k = crt::rand() % 5;
        pick(list, k == 0   ? kHelmMask
                   : k == 1 ? kShieldMask
                   : k == 2 ? kBeltMask
                            : kBodyArmourMask);
    }
    void smithWeapon(std::vector<int>& list) const {
        // Axes and maces have two chances in seven each, swords three.
        const int k = crt::rand() % 7;
        pick(list, k < 2 ? kAxeMask : k < 4 ? kMaceMask : kSwordMask);
    }
    template <typename Draw>
    void repeat(std::vector<int>& list, int count, Draw draw) const {
        for (int i = 0; i < count; ++i) draw(list);
    }
};

std::unique_ptr<ITM_BASE> rejuvenationPotion(int level) {
    // The chance of the full potion grows with the store level: at level 5 the roll must exceed
    // 55, which 44 of 100 results do, and from level 61 on every roll passes.
    const bool full = crt::rand() % 100 > 60 - level;
    return std::make_unique<PotionItem>(full ? kFullRejuvenationBase : kRejuvenationBase,
                                        ITM_BASE::kPlacedCarried);
}

using Adder = bool (ShopManager::*)(std::unique_ptr<ITM_BASE>, std::int32_t);

// Places a made item at its value times the store's factor; a creator's null adds nothing.
void stock(ShopManager& shops, Adder add, ItemPtr item, double priceFactor) {
    if (!item) return;
    // Worked out in its own statement because the next one moves the item away, and the order in
    // which call arguments are evaluated is not fixed.
    const std::int32_t price = scaled(item->value(), priceFactor);
    (shops.*add)(std::move(item), price);
}

// The magic list, last base first: rare with the chance per 1000, else magic.
void stockMagic(ShopManager& shops, Adder add, const std::vector<int>& bases, int level,
                int rareChance, double priceFactor) {
    LootManager& loot = LootManager::instance();
    for (auto it = bases.rbegin(); it != bases.rend(); ++it) {
        // A chance of 10 makes the rolls 0 to 9 rare. The roll is made for every base, even at
        // chance 0, and comes before the item's own draws.
        const bool rare = crt::rand() % 1000 < rareChance;
        ItemPtr item = rare ? loot.rollRareItem(*it, level, kStockFlags)
                            : loot.rollMagicItem(*it, level, kStockFlags);
        stock(shops, add, std::move(item), priceFactor);
    }
}

// The basic list, last base first.
void stockBasic(ShopManager& shops, Adder add, const std::vector<int>& bases, int level) {
    LootManager& loot = LootManager::instance();
    for (auto it = bases.rbegin(); it != bases.rend(); ++it) {
        stock(shops, add, loot.createEquipmentOfBase(*it, level, kStockFlags), 1.0);
    }
}

}  // namespace

namespace restock {

// The offsets e, g and f move items between the two lists without changing the total. At L = 28, s
// is 1 and e runs from -2 to 1, giving 8 to 5 basic and 4 to 7 magic armours, always 12 together.
SmithCounts drawSmithCounts(int L) {
    const int e = crt::rand() % (L / 8 + 1) - 2;
    const int g = crt::rand() % (L / 12 + 1) - 1;
    const int s = L / 18;
    const int f = crt::rand() % (s + 1);
    // Up to level 10 there is no jewellery and the random number is not drawn at all, which
    // matters for the sequence that follows.
    const int j = L > 10 ? crt::rand() % (L / 16 + 2) : 0;
    return {s + 5 - e, s + 4 - g, s + 3 - f, s + 5 + e, s + 4 + g, s + 1 + f, j};
}

// Separate statements fix the order of the draws. At L = 28 this gives 2 to 6 books, 6 to 16
// scrolls, 0 to 7 rejuvenations and 0 to 3 elixirs.
WitchCounts drawWitchCounts(int L) {
    WitchCounts counts{};
    counts.books = crt::rand() % (L / 16 + 4) + 2;
    counts.scrolls = crt::rand() % (L / 6 + 7) + 6;
    counts.rejuvenations = crt::rand() % (L / 6 + 4);
    counts.elixirs = L > 10 ? crt::rand() % (L / 12 + 2) : 0;
    return counts;
}

// Again a fixed total split by one draw: at L = 28, n is 3 and t runs from -1 to 1, so 4 to 2
// basic staves stand against 2 to 4 magic ones.
StaffCounts drawWitchStaffCounts(int L) {
    const int t = crt::rand() % (L / 12 + 1) - 1;
    const int n = L / 18 + 2;
    return {n - t, n + t};
}

HealerCounts drawHealerCounts(int L) {
    // The added 2 keeps scrolls and rejuvenations in stock at every level; only the elixirs can
    // come out as 0.
    HealerCounts counts{};
    counts.scrolls = crt::rand() % (L / 10 + 4) + 2;
    counts.rejuvenations = crt::rand() % (L / 6 + 5) + 2;
    counts.elixirs = L > 10 ? crt::rand() % (L / 12 + 2) : 0;
    return counts;
}

TraderCounts drawTraderCounts(int L) {
    TraderCounts counts{};
    // Any of the three counts can be 0, so the trader may get nothing new from a restock.
    counts.armour = crt::rand() % (L / 18 + 3);
    counts.weapons = crt::rand() % (L / 18 + 3);
    counts.jewellery = L > 10 ? crt::rand() % (L / 26 + 2) : 0;
    return counts;
}

int boyItemCount(int difficulty) {
    return difficulty / 2 + 1;
}

int drawGambleCount(int heroLevel) {
    // At hero level 20 the base is 30, so the spread is 0 to 5 and the extra 0 to 6, and the page
    // gets 8 to 19 offers.
    const int base = scaled(heroLevel, 1.5);
    const int spread = crt::rand() % (base / 6 + 1);
    const int extra = crt::rand() % 7;
    return spread + extra + 8;
}

// Integer division makes the chance 0 for low levels, below 4 in the default case and below 3 for
// the trader. At level 40 the results are 13 for the trader, 60 for the boy and 10 for the others.
int rareChancePerThousand(std::int32_t store, int heroLevel) {
    switch (store) {
        case kTraderStore:
            return heroLevel / 3;
        case kBoyStore:
            return scaled(heroLevel, 1.5);
        default:  // blacksmith and witch
            return heroLevel / 4;
    }
}

int witchSpellItemLevel(int heroLevel, int difficulty) {
    // At hero level 70 on difficulty 0, half the level is 35 but half the cap is 14, so the result
    // is 14.
    return std::min(heroLevel / 2, storeLevelCap(difficulty) / 2);
}

}  // namespace restock

// The floor is applied before the cap, so a beginner still gets goods of level 5 or 7. A level 66
// hero at difficulty 2 gets level 56 from both trader and blacksmith, but a lowest base level of
// 22 from the first and 20 from the second.
ShopManager::StoreLevels ShopManager::storeLevels(std::int32_t store, int heroLevel,
                                                  int difficulty) {
    const int cap = storeLevelCap(difficulty);
    const int m = std::max(heroLevel / 3, 1);
    switch (store) {
        case kTraderStore:
            return {std::min(std::max(heroLevel, 7), cap), std::min(m, 30)};
        case kBoyStore:
            // The boy's cap is stretched as well: a level 40 hero on difficulty 0 scales to 60 and
            // is held at 49, well above the 28 of the other stores.
            return {std::min(std::max(scaled(heroLevel, 1.5), 10), scaled(cap, 1.75)), 0};
        default:  // blacksmith, witch, healer
            return {std::min(std::max(heroLevel, 5), cap), std::min(m, 20)};
    }
}

ShopManager::StoreLevels ShopManager::gambleLevels(int heroLevel, int difficulty) {
    // Scaled like the boy's level but held at the plain cap, so the same level 40 hero gets 28
    // here.
    return {std::min(std::max(scaled(heroLevel, 1.5), 10), storeLevelCap(difficulty)), 0};
}

std::int32_t ShopManager::gamblePrice(std::int32_t value) {
    // The value is scaled and truncated before the multiplication: 101 becomes 151, and the price
    // is 1000 + 2416 = 3416.
    return 1000 + 16 * scaled(value, 1.5);
}

bool ShopManager::FillCursor::step(const ItemGrid& page, GridCell& out) {
    // The row moves before it is used, so a fresh cursor starting at row 2 first yields row 3,
    // just below the standard items. After row 8 it continues at row 0 of the next column to the
    // left.
    if (++row == kPageRows) {
        row = 0;
        --column;
    }
    out = GridCell{row, column};
    // The column test must come first, as it stops itemAt from being asked about cells left of the
    // permitted area once the cursor has run out.
    return column >= 2 && !page.itemAt(row, column);
}

template <typename Make>
void ShopManager::fillSteps(Store& store, ItemGrid& page, FillCursor& cursor, int steps,
                            Make make) {
    for (int i = 0; i < steps; ++i) {
        GridCell cell;
        // A blocked cell uses up its step, so steps is an upper limit on the items made, not a
        // promise. Since make is skipped too, occupied cells also change the random sequence.
        if (!cursor.step(page, cell)) continue;
        std::unique_ptr<ITM_BASE> item = make();
        if (!item) continue;
        const std::int32_t id = item->entityId;
        const std::int32_t value = item->value();
        if (page.placeItem(item, cell)) store.priceMap[id] = value;
    }
}

void ShopManager::restockBlacksmith() {
    const int hero = heroLevel();
    const StoreLevels levels = storeLevels(kBlacksmithStore, hero, difficulty());
    const int L = levels.level;
    const Picker picker{levels.minLevel, L, difficulty()};
    const restock::SmithCounts n = restock::drawSmithCounts(L);

    auto armour = [&](std::vector<int>& list) { picker.armour(list); };
    auto weapon = [&](std::vector<int>& list) { picker.smithWeapon(list); };
    auto bow = [&](std::vector<int>& list) { picker.pick(list, kBowMask); };
    auto jewel = [&](std::vector<int>& list) { picker.pick(list, itemdata::kind::kJewellery); };
    std::vector<int> basic;
    picker.repeat(basic, n.basicArmour, armour);
    picker.repeat(basic, n.basicWeapons, weapon);
    picker.repeat(basic, n.basicBows, bow);
    std::vector<int> magic;
    picker.repeat(magic, n.magicArmour, armour);
    picker.repeat(magic, n.magicWeapons, weapon);
    picker.repeat(magic, n.magicBows, bow);
    picker.repeat(magic, n.jewellery, jewel);

    const int rareChance = restock::rareChancePerThousand(kBlacksmithStore, hero);
    // The bases were picked basic list first, but the magic items are made and placed first. Both
    // lists compete for the same pages, so it is the basic goods that are lost when space runs
    // out.
    stockMagic(*this, &ShopManager::addBlacksmithItem, magic, L, rareChance, 1.0);
    stockBasic(*this, &ShopManager::addBlacksmithItem, basic, L);
}

void ShopManager::restockWitch() {
    const int hero = heroLevel();
    const int d = difficulty();
    const StoreLevels levels = storeLevels(kWitchStore, hero, d);
    const int L = levels.level;
    const int half = restock::witchSpellItemLevel(hero, d);
    const restock::WitchCounts counts = restock::drawWitchCounts(L);

    // The fixed cells are filled before anything else; the books placed later look for any free
    // spot on this page and could otherwise occupy them.
    refillWitchStandard();
    LootManager& loot = LootManager::instance();
    ItemGrid& page = witch_.pages[1];
    // One cursor serves all three fills, so elixirs continue where the scrolls stopped and
    // rejuvenations follow them. A new cursor for each would run into the cells just filled.
    FillCursor cursor;
    fillSteps(witch_, page, cursor, counts.scrolls, [&loot, half]() -> ItemPtr {
        // Town portal and resurrection scrolls are hers only in the fixed cells.
        for (int tries = 0; tries < kScrollRetryLimit; ++tries) {
            ItemPtr scroll = loot.randomScroll(half);
            if (!scroll) return nullptr;
            if (!isScrollOf(*scroll, spellid::kTownPortal) &&
                !isScrollOf(*scroll, spellid::kRessurect)) {
                return scroll;
            }
        }
        // Giving up leaves this cell empty; fillSteps accepts the null and moves on.
        return nullptr;
    });
    fillSteps(witch_, page, cursor, counts.elixirs,
              [&loot] { return loot.randomElixir(kStockFlags); });
    fillSteps(witch_, page, cursor, counts.rejuvenations, [L] { return rejuvenationPotion(L); });

    for (int i = 0; i < counts.books; ++i) {
        // Books come after the cursor fills, so they take the space left on page 1 or go to page
        // 2. Placed earlier, they would block cursor cells and cost consumables.
        stock(*this, &ShopManager::addWitchItem, loot.randomSpellBook(half, kStockFlags), 1.0);
    }

    const Picker picker{levels.minLevel, L, d};
    const restock::StaffCounts staves = restock::drawWitchStaffCounts(L);
    auto staff = [&](std::vector<int>& list) { picker.pick(list, kStaffMask); };
    std::vector<int> basic;
    picker.repeat(basic, staves.basic, staff);
    std::vector<int> magic;
    picker.repeat(magic, staves.magic, staff);
    const int rareChance = restock::rareChancePerThousand(kWitchStore, hero);
    stockMagic(*this, &ShopManager::addWitchItem, magic, L, rareChance, 1.0);
    stockBasic(*this, &ShopManager::addWitchItem, basic, L);
}

void ShopManager::restockHealer() {
    // Only the level is needed, since the healer sells no equipment and makes no base picks.
    const int L = storeLevels(kHealerStore, heroLevel(), difficulty()).level;
    const restock::HealerCounts counts = restock::drawHealerCounts(L);

    refillHealerStandard();
    LootManager& loot = LootManager::instance();
    ItemGrid& page = healer_.pages[0];
    FillCursor cursor;
    // The scrolls are all of the healing spell; the draw decides only how many there are.
    fillSteps(healer_, page, cursor, counts.scrolls, [] {
        return std::make_unique<ScrollItem>(ITM_BASE::kPlacedCarried, spellid::kHealing);
    });
    fillSteps(healer_, page, cursor, counts.elixirs,
              [&loot] { return loot.randomElixir(kStockFlags); });
    fillSteps(healer_, page, cursor, counts.rejuvenations, [L] { return rejuvenationPotion(L); });
}

void ShopManager::restockBoy() {
    const int hero = heroLevel();
    const int d = difficulty();
    const int L = storeLevels(kBoyStore, hero, d).level;
    const int count = restock::boyItemCount(d);
    const int rareChance = restock::rareChancePerThousand(kBoyStore, hero);
    LootManager& loot = LootManager::instance();
    for (int i = 0; i < count; ++i) {
        const bool rare = crt::rand() % 1000 < rareChance;
        ItemPtr item = rare ? loot.createRareItemByLevel(L, kStockFlags)
                            : loot.randomMagicItem(L, kStockFlags);
        // The price is two and a half times the item's value, the highest factor among the
        // restocks.
        stock(*this, &ShopManager::addBoyItem, std::move(item), 2.5);
    }
}

void ShopManager::restockTrader() {
    const int hero = heroLevel();
    const int d = difficulty();
    const StoreLevels levels = storeLevels(kTraderStore, hero, d);
    const int L = levels.level;
    const restock::TraderCounts counts = restock::drawTraderCounts(L);

    const Picker picker{levels.minLevel, L, d};
    std::vector<int> bases;
    picker.repeat(bases, counts.armour, [&](std::vector<int>& list) { picker.armour(list); });
    // Weapons bypass Picker's mask draws and use the database's own weapon pick; as there, a
    // negative base is dropped.
    picker.repeat(bases, counts.weapons, [&](std::vector<int>& list) {
        const int base = itemdb::pickWeaponBase(levels.minLevel, L, d);
        if (base >= 0) list.push_back(base);
    });
    picker.repeat(bases, counts.jewellery,
                  [&](std::vector<int>& list) { picker.pick(list, itemdata::kind::kJewellery); });
    // There is no basic list here: each base becomes a magic or rare item, priced at one and a
    // half times its value.
    stockMagic(*this, &ShopManager::addTraderItem, bases, L,
               restock::rareChancePerThousand(kTraderStore, hero), 1.5);
}

void ShopManager::rollTraderOffer() {
    const int hero = heroLevel();
    const int count = restock::drawGambleCount(hero);
    const int L = gambleLevels(hero, difficulty()).level;

    LootManager& loot = LootManager::instance();
    std::vector<ItemPtr> offers;
    // All offers are made before the first is placed, so room on the page has no influence on the
    // random draws. An offer that stays null through every try is left out.
    for (int i = 0; i < count; ++i) {
        for (int tries = 0; tries < kOfferRetryLimit; ++tries) {
            ItemPtr item = loot.randomOfferItem(L);
            if (item) {
                offers.push_back(std::move(item));
                break;
            }
        }
    }
    ItemGrid& page = trader_.pages[0];
    // The last offer made is placed first, so when the page fills up it is the earliest ones that
    // are dropped.
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
        GridCell cell;
        if (!page.findFreeSpot(**it, cell)) continue;  // deleted with the list
        // Id and price are read while the list still owns the item, because placeItem may empty
        // the pointer.
        const std::int32_t id = (*it)->entityId;
        const std::int32_t price = gamblePrice((*it)->value());
        if (page.placeItem(*it, cell)) trader_.priceMap[id] = price;
    }
}
