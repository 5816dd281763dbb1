// The merchants' stock: one list of items and prices for each of the five merchants, and the
// trader's offer page.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/base/Singletons.h"
#include "items/ItemBase.h"

class ShopManager {
  public:
    struct Stock {
        std::vector<std::unique_ptr<ITM_BASE>> items;
        std::vector<std::int32_t> prices;
        std::int32_t restocks = 0;  // fresh stocks made this run

        void clear() {
            items.clear();
            prices.clear();
        }
    };

    // Created on first use, deleted at exit.
    static ShopManager& instance();
    static ShopManager* existing();
    virtual ~ShopManager() = default;

    // Each makes a fresh stock for its merchant.
    void restockBoy() { restock(boy); }
    void restockBlacksmith() { restock(blacksmith); }
    void restockWitch() { restock(witch); }
    void restockHealer() { restock(healer); }
    void restockTrader() { restock(trader); }

    // Each deletes every item of that stock and forgets the prices.
    void clearBoyStock() { boy.clear(); }
    void clearBlacksmithStock() { blacksmith.clear(); }
    void clearWitchStock() { witch.clear(); }
    void clearHealerStock() { healer.clear(); }
    void clearTraderStock() { trader.clear(); }
    void clearTraderOffer() { traderOffer.clear(); }

    Stock boy, blacksmith, witch, healer, trader, traderOffer;

  protected:
    friend class singletons::Holder<ShopManager>;
    ShopManager() = default;

  private:
    // The merchants' item lists fill here once item creation is in; the old stock goes first.
    static void restock(Stock& stock) {
        stock.clear();
        ++stock.restocks;
    }
};
