// The paid services of the town people's dialogs: the boy's look at his goods, the trader's
// gamble, and the elder's identify list with its confirmation and result pages.
#include <string>

#include "common/Log.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "panels/TownPersonDialog.h"
#include "ui/PanelManager.h"

namespace {

// Carries out the services behind the main page's special options, checking payment before
// anything is given. The boy's goods open only once the look is paid for, and the elder takes his
// gold before the item is identified. Identifying spans several pages, and the page block carries
// the item list and the remembered selection from one to the next.
constexpr const char* kTooPoor = "YOU DO NOT HAVE ENOUGH GOLD";

}  // namespace

void TownPersonDialog::showMessage(const std::string& text) {
    // With no panel manager the message is dropped silently.
    if (PanelManager* panels = manager()) panels->showMessage(text, kMessageMs, 0);
}

void TownPersonDialog::lookAtBoysGoods() {
    if (ShopManager::instance().payLookPrice() == ShopManager::kLookPaid) {
        openShop();
        return;
    }
    showMessage(kTooPoor);
}

void TownPersonDialog::openTraderShop() {
    ShopManager& shops = ShopManager::instance();
    shops.clearTraderOffer();
    shops.rollTraderOffer();
    openShopPanel(true);
}

void TownPersonDialog::showServiceList() {
    clearPage();
    DialogPageBlock& p = page();
    p.enabled[DialogPageBlock::kLeaveOption] = 1;
    p.pageMode = kIdentifyListPage;
    p.returnPage = kIdentifyListPage;
    p.listText = "IDENTIFY WHICH ITEM?";
    p.emptyListText = "YOU HAVE NOTHING TO IDENTIFY";
    // The shop manager's list ends where the page's options do: option 31 is the way back.
    ShopManager& shops = ShopManager::instance();
    shops.collectUnidentified();
    p.listKind = 2;
    p.itemList = &shops.identifyList;
    p.listPrice = kIdentifyPrice;
    const std::size_t count = p.listSize();
    // Stops below the leave option so that a long list cannot run over the way back; three items
    // enable options 0, 1 and 2.
    for (std::size_t k = 0; k < count && k < DialogPageBlock::kLeaveOption; ++k) p.enabled[k] = 1;
    p.question = "ARE YOU SURE YOU WANT TO IDENTIFY THIS ITEM?";
    p.message = kTooPoor;
    // With an empty list the way back is the only enabled option, so the cursor starts there.
    cursor().setIndex(count > 0 ? 0 : DialogPageBlock::kLeaveOption);
}

bool TownPersonDialog::payIdentifyPrice() {
    ItemGrid& backpack = Player::instance().inventory.backpack;
    // Exactly 100 gold is enough; with 99 nothing is taken.
    if (backpack.goldTotal() < kIdentifyPrice) return false;
    backpack.takeGold(kIdentifyPrice);
    return true;
}

void TownPersonDialog::confirmIdentify() {
    DialogPageBlock& p = page();
    const std::int32_t chosen = p.rememberedSelection;
    ITM_BASE* item = nullptr;
    if (p.itemList && chosen >= 0 && chosen < static_cast<std::int32_t>(p.listSize()))
        item = (*p.itemList)[static_cast<std::size_t>(chosen)];
    // The item is tested first, so a selection outside the list never costs gold. Both failures
    // lead to the same page.
    if (!item || !payIdentifyPrice()) {
        showPage8();
        return;
    }
    Player::instance().identifyItem(*item);
    if (Log::isOpen()) {
        std::string name;
        item->displayName(name);
        Log::writeLine("DIALOG: town person " + std::to_string(kind_) + " identifies " + name +
                       ".");
    }
    p.shownItem = item;
    showResultPage();
}

void TownPersonDialog::showResultPage() {
    clearPage();
    page().enabled[0] = 1;
    cursor().setIndex(0);
    page().pageMode = kResultPage;
}
