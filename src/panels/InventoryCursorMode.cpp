// The shop's cursor modes applied to the inventory's items: a sale hands the item to the shop,
// a paid repair or recharge takes the merchant's price from the backpack's gold.
#include "audio/SoundSet.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "panels/InventoryPanel.h"
#include "panels/ShopCursor.h"
#include "ui/PanelManager.h"

namespace {

constexpr std::int32_t kMessageMs = 2500;
// Item type sounds.
constexpr int kRepairSound = 0;
constexpr int kRechargeSound = 31;

void showMessage(PanelManager* panels, const char* text) {
    if (panels) panels->showMessage(text, kMessageMs, 0);
}

bool needsRepair(const ITM_BASE& item) {
    return (item.flags & ITM_BASE::kHasDurability) && item.durability < item.maxDurability;
}

bool needsRecharge(const ITM_BASE& item) {
    return (item.flags & ITM_BASE::kHasCharges) && item.charges < item.maxCharges;
}

}  // namespace

bool InventoryPanel::cancelCursorMode() {
    ShopCursor& cursor = ShopCursor::installed();
    if (cursor.mode() == ShopCursor::kNone) return false;
    cursor.cancel();
    return true;
}

void InventoryPanel::applyCursorMode(ITM_BASE& item) {
    ShopCursor& cursor = ShopCursor::installed();
    const std::int32_t mode = cursor.mode();
    if (mode == ShopCursor::kSell) {
        ItemTransfer* shop = cursor.transfer();
        if (!shop) return;
        if (!shop->accepts(&item)) {
            showMessage(manager(), "MERCHANT DOESN'T WANT THAT ITEM");
            return;
        }
        // A refused sale puts the item back in the hero's hand.
        std::unique_ptr<ITM_BASE> sold = inventory().takeItemById(item.entityId);
        if (sold) shop->sell(sold);
        return;
    }
    const bool repair = mode == ShopCursor::kPaidRepair;
    if (!repair && mode != ShopCursor::kPaidRecharge) return;
    if (repair ? !needsRepair(item) : !needsRecharge(item)) return;
    const std::int32_t cost = repair ? item.repairCost() : item.rechargeCost();
    ItemGrid& backpack = inventory().backpack;
    // Exactly the cost is not enough.
    if (backpack.goldTotal() <= cost) {
        showMessage(manager(), "YOU DO NOT HAVE ENOUGH GOLD");
        return;
    }
    // A worn item's bonuses come off and go on again around the change, without changing
    // the hero's life or mana.
    ItemUser* user = inventory().host() ? inventory().host()->hero() : nullptr;
    const bool worn = user && (item.flags & ITM_BASE::kEquipped);
    hero_.stats.savedLife = hero_.stats.life;
    hero_.stats.savedMana = hero_.stats.mana;
    if (worn) item.unequip(*user);
    backpack.takeGold(cost);
    const bool changed = repair ? item.repairFully() : item.rechargeFully();
    if (worn && backpack.meetsRequirements(item)) item.equip(*user);
    hero_.stats.restoreSavedLifeMana();
    if (!changed) return;
    if (!repair) hero_.stats.refreshChargedItem();
    sounds().playItemTypeSound(repair ? kRepairSound : kRechargeSound);
}
