// The cursor modes applied to the inventory's items: the hero's identify, repair and recharge,
// and the shop's: a sale hands the item to the shop, a paid repair or recharge takes the
// merchant's price from the backpack's gold.
#include "audio/SoundSet.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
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

namespace {

// The hero's own modes that act on items; the others of the controller act on the map.
bool heroItemMode(std::int32_t mode) {
    return mode == PlayerController::kIdentifyMode || mode == PlayerController::kRepairMode ||
           mode == PlayerController::kRechargeMode;
}

}  // namespace

bool InventoryPanel::itemCursorModeOn() const {
    return ShopCursor::installed().inShopMode() ||
           heroItemMode(PlayerController::instance().cursorMode);
}

bool InventoryPanel::cancelCursorMode() {
    PlayerController& controller = PlayerController::instance();
    ShopCursor& cursor = ShopCursor::installed();
    const bool on = cursor.mode() != ShopCursor::kNone ||
                    controller.cursorMode != PlayerController::kNoCursorMode;
    if (controller.cursorMode != PlayerController::kNoCursorMode) controller.clearCursorMode();
    if (cursor.mode() != ShopCursor::kNone) cursor.cancel();
    return on;
}

bool InventoryPanel::applyCursorMode(ITM_BASE& item) {
    ShopCursor& cursor = ShopCursor::installed();
    const std::int32_t heroMode = PlayerController::instance().cursorMode;
    const std::int32_t mode = heroItemMode(heroMode) ? heroMode : cursor.mode();
    if (mode == ShopCursor::kSell) {
        ItemTransfer* shop = cursor.transfer();
        if (!shop) return false;
        if (!shop->accepts(&item)) {
            showMessage(manager(), "MERCHANT DOESN'T WANT THAT ITEM");
            return false;
        }
        // A refused sale puts the item back in the hero's hand.
        std::unique_ptr<ITM_BASE> sold = inventory().takeItemById(item.entityId);
        if (sold) shop->sell(sold);
        return false;
    }
    const bool heroRepair = mode == PlayerController::kRepairMode;
    const bool heroRecharge = mode == PlayerController::kRechargeMode;
    const bool paidRepair = mode == ShopCursor::kPaidRepair;
    const bool paidRecharge = mode == ShopCursor::kPaidRecharge;
    const bool identify = mode == PlayerController::kIdentifyMode;
    if (!identify && !heroRepair && !heroRecharge && !paidRepair && !paidRecharge) return false;
    const bool repair = heroRepair || paidRepair;
    const bool ends = identify || heroRepair || heroRecharge;
    ItemGrid& backpack = inventory().backpack;
    std::int32_t cost = 0;
    if (paidRepair || paidRecharge) {
        if (repair ? !needsRepair(item) : !needsRecharge(item)) return false;
        cost = repair ? item.repairCost() : item.rechargeCost();
        // Exactly the cost is not enough.
        if (backpack.goldTotal() <= cost) {
            showMessage(manager(), "YOU DO NOT HAVE ENOUGH GOLD");
            return false;
        }
    }
    // A worn item's bonuses come off and go on again around the change, without changing
    // the hero's life or mana.
    ItemUser* user = inventory().host() ? inventory().host()->hero() : nullptr;
    const bool worn = user && (item.flags & ITM_BASE::kEquipped);
    hero_.stats.savedLife = hero_.stats.life;
    hero_.stats.savedMana = hero_.stats.mana;
    if (worn) item.unequip(*user);
    bool changed = false;
    if (identify) {
        item.identify();
    } else if (paidRepair || paidRecharge) {
        backpack.takeGold(cost);
        changed = repair ? item.repairFully() : item.rechargeFully();
    } else if (heroRepair) {
        changed = needsRepair(item) && item.repairWithLoss(hero_.stats.level());
    } else {
        changed = needsRecharge(item) && item.rechargeWithLoss(hero_.stats.level());
    }
    if (worn && backpack.meetsRequirements(item)) item.equip(*user);
    hero_.stats.restoreSavedLifeMana();
    if (changed) {
        if (!repair) hero_.stats.refreshChargedItem();
        sounds().playItemTypeSound(repair ? kRepairSound : kRechargeSound);
    }
    return ends;
}
