// The merchants' stock: pages, prices, the routing of sold and bought items and the clears.
#include "hero/shop/ShopManager.h"

#include <algorithm>

#include "common/Singletons.h"
#include "hero/AbilityIds.h"
#include "hero/Player.h"
#include "items/ItemDatabase.h"
#include "items/PotionItem.h"
#include "items/ScrollItem.h"

namespace {

// Keeps the stock of the five stores, each a set of item grids plus a map from an item's entityId
// to its price. Sold and restocked items pass through the add methods, which choose pages by item
// kind and end in placeOnPages, while refillStandard writes the fixed consumable cells directly.
// The price entry is made only after the grid has taken the item, and clearing or buying removes
// it again, so map and pages must change together. An item that finds no room is destroyed with
// its unique_ptr.
constexpr int kHealingPotionBase = 0;
constexpr int kManaPotionBase = 1;
constexpr int kFullHealingPotionBase = 4;
constexpr int kFullManaPotionBase = 5;

bool kindIn(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Armour, helms, shields and belts: page 0 of the blacksmith and the boy, page 1 of the trader.
bool isArmourKind(int kind) {
    return kindIn(kind, {1, 2, 3, 19, 25, 33, 34, 42, 43});
}
// The blacksmith's weapons: axes, bows, maces, swords.
bool isSmithWeaponKind(int kind) {
    return kindIn(kind, {4, 16, 18, 27, 36});
}
// The boy's and the trader's weapons also take staves and wands.
bool isTradeWeaponKind(int kind) {
    return kindIn(kind, {4, 16, 18, 27, 35, 36, 37});
}

}  // namespace

ShopManager& ShopManager::instance() {
    return singletons::Holder<ShopManager>::instance();
}
ShopManager* ShopManager::existing() {
    return singletons::Holder<ShopManager>::existing();
}

// The page counts set here must agree with the page numbers in the add methods and with the ranges
// of the clear methods, because placeOnPages and clearPages index the vector without a bounds
// check. Only pageOf checks its argument.
ShopManager::ShopManager() {
    auto setUp = [](Store& store, int pages) {
        for (int i = 0; i < pages; ++i) store.pages.emplace_back(kPageRows, kPageColumns);
    };
    setUp(blacksmith_, 4);
    setUp(boy_, 3);
    setUp(witch_, 3);
    setUp(healer_, 2);
    setUp(trader_, 4);
}

ItemGrid* ShopManager::pageOf(Store& store, int page) {
    if (page < 0 || page >= static_cast<int>(store.pages.size())) return nullptr;
    return &store.pages[page];
}

ItemGrid* ShopManager::page(std::int32_t store, int page) {
    switch (store) {
        case kBlacksmithStore:
            return blacksmithPage(page);
        case kHealerStore:
            return healerPage(page);
        case kBoyStore:
            return boyPage(page);
        case kWitchStore:
            return witchPage(page);
        case kTraderStore:
            return traderPage(page);
        default:
            return nullptr;
    }
}

ShopManager::Store* ShopManager::storeFor(std::int32_t store) {
    switch (store) {
        case kBlacksmithStore:
            return &blacksmith_;
        case kHealerStore:
            return &healer_;
        case kBoyStore:
            return &boy_;
        case kWitchStore:
            return &witch_;
        case kTraderStore:
            return &trader_;
        default:
            return nullptr;
    }
}

// A result of 0 can mean a null item, an item without an entry, or an entry of 0; the caller
// cannot tell these apart.
std::int32_t ShopManager::priceOf(const Store& store, const ITM_BASE* item) {
    if (!item) return 0;
    auto found = store.priceMap.find(item->entityId);
    return found == store.priceMap.end() ? 0 : found->second;
}

std::int32_t ShopManager::price(std::int32_t store, const ITM_BASE* item) const {
    const Store* s = storeFor(store);
    return s ? priceOf(*s, item) : 0;
}

void ShopManager::clearPages(Store& store, int first, int end) {
    for (int i = first; i < end; ++i) {
        ItemGrid& grid = store.pages[i];
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.columns(); ++c) {
                // The price entries go before grid.clear(), since their keys can only be read
                // while the items exist. If an item turns up in several cells, the later erases
                // find nothing and do no harm.
                if (ITM_BASE* item = grid.itemAt(r, c)) store.priceMap.erase(item->entityId);
            }
        }
        grid.clear();
    }
}

void ShopManager::clearAllStock() {
    clearBoyStock();
    clearBlacksmithStock();
    clearWitchStock();
    clearHealerStock();
    clearTraderStock();
    clearTraderOffer();
}

bool ShopManager::placeOnPages(Store& store, std::initializer_list<int> pages,
                               std::unique_ptr<ITM_BASE> item, std::int32_t price) {
    if (!item) return false;
    for (int p : pages) {
        ItemGrid& grid = store.pages[p];
        GridCell cell;
        if (!grid.findFreeSpot(*item, cell)) continue;
        // The id is read before placeItem, which may take the item out of the pointer. A failed
        // placement leaves no price behind and the next page is tried.
        const std::int32_t id = item->entityId;
        if (!grid.placeItem(item, cell)) continue;
        store.priceMap[id] = price;
        return true;
    }
    return false;
}

bool ShopManager::addBlacksmithItem(std::unique_ptr<ITM_BASE> item, std::int32_t price) {
    if (!item) return false;
    const int kind = item->itemKind();
    if (isArmourKind(kind)) return placeOnPages(blacksmith_, {0}, std::move(item), price);
    if (isSmithWeaponKind(kind)) return placeOnPages(blacksmith_, {1, 2}, std::move(item), price);
    // Whatever is neither armour nor a smith's weapon lands on the last page: kind 30, for
    // example, is in neither list and goes to page 3.
    return placeOnPages(blacksmith_, {3}, std::move(item), price);
}

bool ShopManager::addBoyItem(std::unique_ptr<ITM_BASE> item, std::int32_t price) {
    if (!item) return false;
    const int kind = item->itemKind();
    if (isArmourKind(kind)) return placeOnPages(boy_, {0}, std::move(item), price);
    // The wider weapon list matters here: kinds 35 and 37 go to page 1 with the boy, while the
    // blacksmith's routing would put them on his last page.
    if (isTradeWeaponKind(kind)) return placeOnPages(boy_, {1}, std::move(item), price);
    return placeOnPages(boy_, {2}, std::move(item), price);
}

bool ShopManager::addTraderItem(std::unique_ptr<ITM_BASE> item, std::int32_t price) {
    if (!item) return false;
    const int kind = item->itemKind();
    // Page 0 is left out of all three routes, so a sale or a restock cannot put anything among the
    // gamble offers.
    if (isArmourKind(kind)) return placeOnPages(trader_, {1}, std::move(item), price);
    if (isTradeWeaponKind(kind)) return placeOnPages(trader_, {2}, std::move(item), price);
    return placeOnPages(trader_, {3}, std::move(item), price);
}

bool ShopManager::addWitchItem(std::unique_ptr<ITM_BASE> item, std::int32_t price) {
    if (!item) return false;
    // Her standard consumables come only from the fixed cells.
    if (item->baseId == kManaPotionBase || item->baseId == kFullManaPotionBase ||
        isScrollOf(*item, spellid::kTownPortal)) {
        return false;
    }
    const int kind = item->itemKind();
    // Staves and wands have page 0 to themselves; everything else shares page 1 with the
    // consumables and spills over to page 2.
    if (kind == itemdb::kStaffKind || kind == itemdb::kWandKind) {
        return placeOnPages(witch_, {0}, std::move(item), price);
    }
    return placeOnPages(witch_, {1, 2}, std::move(item), price);
}

bool ShopManager::addHealerItem(std::unique_ptr<ITM_BASE> item, std::int32_t price) {
    if (!item) return false;
    // These three are stocked only by refillHealerStandard. Returning false destroys the item, so
    // one sold to the healer vanishes instead of piling up beside the fixed cells.
    if (item->baseId == kHealingPotionBase || item->baseId == kFullHealingPotionBase ||
        isScrollOf(*item, spellid::kRessurect)) {
        return false;
    }
    return placeOnPages(healer_, {0, 1}, std::move(item), price);
}

// Rows 0 and 1 take the two potions in array order and row 2 the scroll. Only empty cells are
// filled, so repeated calls add nothing, and the price is the item's plain value.
void ShopManager::refillStandard(Store& store, int page, const std::array<int, 2>& potionBases,
                                 int scrollSpell) {
    ItemGrid& grid = store.pages[page];
    constexpr int kColumn = kPageColumns - 1;
    for (int row = 0; row < 3; ++row) {
        if (grid.itemAt(row, kColumn)) continue;
        std::unique_ptr<ITM_BASE> item;
        if (row < 2) {
            item = std::make_unique<PotionItem>(potionBases[row], ITM_BASE::kPlacedCarried);
        } else {
            item = std::make_unique<ScrollItem>(ITM_BASE::kPlacedCarried, scrollSpell);
        }
        // Both values are taken while the pointer surely still holds the item; after placeItem it
        // may be empty.
        const std::int32_t id = item->entityId;
        const std::int32_t value = item->value();
        if (grid.placeItem(item, GridCell{row, kColumn})) store.priceMap[id] = value;
    }
}

void ShopManager::refillWitchStandard() {
    refillStandard(witch_, 1, {kManaPotionBase, kFullManaPotionBase}, spellid::kTownPortal);
}

void ShopManager::refillHealerStandard() {
    refillStandard(healer_, 0, {kHealingPotionBase, kFullHealingPotionBase}, spellid::kRessurect);
}

// Decides only whether the store would buy the item, not whether it can keep it: room is not
// tested, and sellItem may still drop what was accepted here. Items worth less than 1 are refused
// by every store.
bool ShopManager::storeWants(const ITM_BASE* item, std::int32_t store) const {
    if (!item || !storeFor(store) || item->value() < 1) return false;
    const int kind = item->itemKind();
    const int location = item->equipLocation();
    auto boyKinds = [kind] {
        return kindIn(kind, {1, 2, 3, 4, 16, 18, 19, 25, 27, 30, 33, 34, 35, 36, 37, 42, 43, 44});
    };
    switch (store) {
        case kBlacksmithStore:
            // Compared with the boy's kinds this list lacks 35 and 37 and adds 45. Two equip
            // locations are accepted whatever the kind.
            return kindIn(kind, {1, 2, 3, 4, 16, 18, 19, 25, 27, 30, 33, 34, 36, 42, 43, 44, 45}) ||
                   location == 14 || location == 15;
        case kHealerStore:
            return location == itemdata::equip::kPotion || location == itemdata::equip::kScroll;
        case kBoyStore:
            return boyKinds();
        case kWitchStore:
            if (kindIn(location, {1, 2, 3, 5, 6, 14, 15})) return true;
            // Locations 10 and 11 alone are not enough for the witch; the item must also be a
            // staff or a wand.
            return (location == 10 || location == 11) &&
                   (kind == itemdb::kStaffKind || kind == itemdb::kWandKind);
        case kTraderStore:
            return boyKinds() || kindIn(location, {1, 2, 3, 14});
        default:
            return false;
    }
}

// The results of the add methods are ignored on purpose of ownership: the item was moved in, so a
// refusal has already destroyed it.
void ShopManager::sellItem(std::int32_t price, std::int32_t store, std::unique_ptr<ITM_BASE> item) {
    switch (store) {
        case kBlacksmithStore:
            addBlacksmithItem(std::move(item), price);
            break;
        case kHealerStore:
            addHealerItem(std::move(item), price);
            break;
        case kBoyStore:
            addBoyItem(std::move(item), price);
            break;
        case kWitchStore:
            addWitchItem(std::move(item), price);
            break;
        case kTraderStore:
            addTraderItem(std::move(item), price);
            break;
        default:
            break;  // no store: the item goes
    }
}

// Call this after the item has left its page. The refills look for empty cells, so a standard
// potion still lying in its cell would not be replaced.
void ShopManager::onItemBought(ITM_BASE* item, std::int32_t store) {
    Store* s = item ? storeFor(store) : nullptr;
    if (!s) return;
    s->priceMap.erase(item->entityId);
    switch (store) {
        case kWitchStore:
            refillWitchStandard();
            break;
        case kHealerStore:
            refillHealerStandard();
            break;
        case kTraderStore:
            // Offers from the gamble page can be unidentified until paid for; buying reveals them.
            if (!(item->flags & ITM_BASE::kIdentified)) item->identify();
            break;
        default:
            break;
    }
}

// The list is rebuilt from nothing each time, because its raw pointers do not keep the items
// alive.
void ShopManager::collectUnidentified() {
    identifyList.clear();
    Player::instance().inventory.collectUnidentified(identifyList);
    // The elder's page has no room for more; the rest wait for the next visit to the list.
    if (identifyList.size() > kIdentifyListMax) identifyList.resize(kIdentifyListMax);
}

std::int32_t ShopManager::lookPrice() const {
    return kLookPricePerLevel * Player::instance().stats.level();
}

int ShopManager::payLookPrice() {
    const std::int32_t cost = lookPrice();
    ItemGrid& backpack = Player::instance().inventory.backpack;
    // Gold equal to the cost is enough: at level 12 the price is 600, and a hero with exactly 600
    // pays. Nothing is taken when the answer is kLookTooPoor.
    if (cost > backpack.goldTotal()) return kLookTooPoor;
    backpack.takeGold(cost);
    return kLookPaid;
}
