// The shop's cursor modes (buy, sell, paid repair, paid recharge) and the item transfer the
// inventory panel calls while one is on. The player controller installs its own cursor modes
// when it has them; until then the plain mode holder below keeps the mode and the transfer.
#pragma once
#include <cstdint>
#include <memory>

#include "items/ItemBase.h"

// What a shop does with an item the hero points at while a shop mode is on.
class ItemTransfer {
  public:
    virtual ~ItemTransfer() = default;
    virtual bool accepts(const ITM_BASE* item) = 0;
    virtual bool buy(ITM_BASE* stockItem) = 0;
    // The caller took the item out of the inventory or holds it on the cursor. True: the store
    // owns it now. False: nothing was paid and the item is the caller's again, back on the
    // cursor when the cursor was free.
    virtual bool sell(std::unique_ptr<ITM_BASE>& item) = 0;
};

class ShopCursor {
  public:
    enum Mode : std::int32_t {
        kNone = 0,
        kBuy = 11,
        kSell = 12,
        kPaidRepair = 13,
        kPaidRecharge = 14,
    };

    static ShopCursor& installed();
    // Null goes back to the plain mode holder.
    static void install(ShopCursor* cursor);
    virtual ~ShopCursor() = default;

    virtual std::int32_t mode() const { return mode_; }
    virtual ItemTransfer* transfer() const { return transfer_; }
    virtual void setModeForItem(std::int32_t mode, ItemTransfer* transfer) {
        mode_ = mode;
        transfer_ = transfer;
    }
    // Clears the mode block; the cursor picture goes back to the plain one unless an item is
    // held.
    virtual void cancel() { setModeForItem(kNone, nullptr); }
    bool inShopMode() const { return mode() >= kBuy && mode() <= kPaidRecharge; }

  private:
    std::int32_t mode_ = kNone;
    ItemTransfer* transfer_ = nullptr;
};
