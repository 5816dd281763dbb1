// The merchants' stock: the item pages and the price map of each of the five town stores, the
// routing of bought, sold and offered items to the store's own rules, and the restocks.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/Singletons.h"
#include "hero/ItemGrid.h"
#include "items/ItemBase.h"

// The store a shop dialog runs; the town person's kind.
enum StoreCode : std::int32_t {
    kBlacksmithStore = 1,
    kHealerStore = 5,
    kBoyStore = 6,
    kWitchStore = 10,
    kTraderStore = 11,
    kNoStore = 12,
};

class ShopManager {
  public:
    static constexpr int kPageRows = 9;
    static constexpr int kPageColumns = 10;
    // The elder's identify page holds 31 item options before its "BACK".
    static constexpr std::size_t kIdentifyListMax = 31;
    static constexpr std::int32_t kLookPricePerLevel = 50;
    // payLookPrice answers.
    static constexpr int kLookPaid = 1;
    static constexpr int kLookTooPoor = 3;

    // Created on first use, deleted at exit.
    static ShopManager& instance();
    static ShopManager* existing();
    virtual ~ShopManager() = default;

    // ---- pages (null outside the store's range) ----
    ItemGrid* blacksmithPage(int page) { return pageOf(blacksmith_, page); }
    ItemGrid* boyPage(int page) { return pageOf(boy_, page); }
    ItemGrid* witchPage(int page) { return pageOf(witch_, page); }
    ItemGrid* healerPage(int page) { return pageOf(healer_, page); }
    // Page 0 is the gamble page, 1 to 3 the trading pages.
    ItemGrid* traderPage(int page) { return pageOf(trader_, page); }
    ItemGrid* page(std::int32_t store, int page);

    // ---- prices: the recorded price, 0 when the store has none for the item ----
    std::int32_t blacksmithPrice(const ITM_BASE* item) const { return priceOf(blacksmith_, item); }
    std::int32_t boyPrice(const ITM_BASE* item) const { return priceOf(boy_, item); }
    std::int32_t witchPrice(const ITM_BASE* item) const { return priceOf(witch_, item); }
    std::int32_t healerPrice(const ITM_BASE* item) const { return priceOf(healer_, item); }
    std::int32_t traderPrice(const ITM_BASE* item) const { return priceOf(trader_, item); }
    std::int32_t price(std::int32_t store, const ITM_BASE* item) const;

    // ---- the shop panel's dispatchers ----
    bool storeWants(const ITM_BASE* item, std::int32_t store) const;
    // The hero was paid the price; the store keeps the item at that price, or deletes it when
    // none of its pages has room (or it is one of the fixed-cell consumables).
    void sellItem(std::int32_t price, std::int32_t store, std::unique_ptr<ITM_BASE> item);
    // The item has left the page and the gold has been taken: the store's bookkeeping.
    void onItemBought(ITM_BASE* item, std::int32_t store);

    // ---- placing (page by item kind, free spot, price entry; false: deleted) ----
    bool addBlacksmithItem(std::unique_ptr<ITM_BASE> item, std::int32_t price);
    bool addBoyItem(std::unique_ptr<ITM_BASE> item, std::int32_t price);
    bool addWitchItem(std::unique_ptr<ITM_BASE> item, std::int32_t price);
    bool addHealerItem(std::unique_ptr<ITM_BASE> item, std::int32_t price);
    bool addTraderItem(std::unique_ptr<ITM_BASE> item, std::int32_t price);
    // The three standard consumables in column 9, rows 0 to 2, where those cells are empty.
    void refillWitchStandard();
    void refillHealerStandard();

    // ---- the town elder and the boy ----
    void collectUnidentified();
    std::int32_t lookPrice() const;
    int payLookPrice();

    // ---- restock on every entry to the town, and the trader's gamble page ----
    void restockBoy();
    void restockBlacksmith();
    void restockWitch();
    void restockHealer();
    void restockTrader();
    void rollTraderOffer();

    // ---- clearing: forget the prices, delete every item of the pages ----
    void clearBlacksmithStock() { clearPages(blacksmith_, 0, 4); }
    void clearBoyStock() { clearPages(boy_, 0, 3); }
    void clearWitchStock() { clearPages(witch_, 0, 3); }
    void clearHealerStock() { clearPages(healer_, 0, 2); }
    void clearTraderStock() { clearPages(trader_, 1, 4); }
    void clearTraderOffer() { clearPages(trader_, 0, 1); }
    // Leaving the game: all five stores and the gamble page.
    void clearAllStock();

    // The store levels of a hero level H at difficulty d (the store level cap's index).
    struct StoreLevels {
        int level;     // L: the level of the generated items
        int minLevel;  // m: the lowest level of a base pick
    };
    static StoreLevels storeLevels(std::int32_t store, int heroLevel, int difficulty);
    static StoreLevels gambleLevels(int heroLevel, int difficulty);
    static std::int32_t gamblePrice(std::int32_t value);

    // The restock's walk over the consumable cells of the witch's page 1 and the healer's
    // page 0: down column 9 below the standard items, then column by column to the left,
    // never into columns 0 and 1.
    struct FillCursor {
        int row = 2;
        int column = 9;
        // Advances one step; true when the new cell may take an item.
        bool step(const ItemGrid& page, GridCell& out);
    };

    // The shop panel's last bound store; written only by the shop panel.
    std::int32_t activeStore = kNoStore;
    // The hero's unidentified items for the elder's identify list; not owned.
    std::vector<ITM_BASE*> identifyList;

  protected:
    friend class singletons::Holder<ShopManager>;
    ShopManager();

  private:
    struct Store {
        std::unordered_map<std::int32_t, std::int32_t> priceMap;
        std::vector<ItemGrid> pages;
    };
    static ItemGrid* pageOf(Store& store, int page);
    static std::int32_t priceOf(const Store& store, const ITM_BASE* item);
    static void clearPages(Store& store, int first, int end);
    // Places the item on the first of the pages with room, recording its price.
    static bool placeOnPages(Store& store, std::initializer_list<int> pages,
                             std::unique_ptr<ITM_BASE> item, std::int32_t price);
    // Puts a standard item in each empty fixed cell of the page.
    static void refillStandard(Store& store, int page, const std::array<int, 2>& potionBases,
                               int scrollSpell);
    // One consumable at each usable cursor step; make is not called for an unusable step.
    template <typename Make>
    static void fillSteps(Store& store, ItemGrid& page, FillCursor& cursor, int steps, Make make);
    Store* storeFor(std::int32_t store);
    const Store* storeFor(std::int32_t store) const {
        return const_cast<ShopManager*>(this)->storeFor(store);
    }

    Store blacksmith_;
    Store boy_;
    Store witch_;
    Store healer_;
    Store trader_;
};
