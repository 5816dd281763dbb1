// The game's item popup source: each item describes itself; the controller gives the mode.
#include "ui/GameItemPopupSource.h"

#include "hero/PlayerController.h"
#include "items/ItemBase.h"

void GameItemPopupSource::installForTheGame() {
    static GameItemPopupSource source;
    ItemPopupSource::install(&source);
}

void GameItemPopupSource::description(const ITM_BASE& item, std::vector<ItemTextLine>& lines) {
    ItemInfoLines own;
    item.describe(own);
    for (const ItemInfoLine& line : own) lines.push_back({line.text, line.lineId, line.colour});
}

std::int32_t GameItemPopupSource::priceLineColor(const ITM_BASE&) {
    // No item class of the game prices its line in another colour.
    return 0;
}

std::int32_t GameItemPopupSource::value(const ITM_BASE& item) {
    return item.value();
}

std::int32_t GameItemPopupSource::repairCost(const ITM_BASE& item) {
    return item.repairCost();
}

std::int32_t GameItemPopupSource::rechargeCost(const ITM_BASE& item) {
    return item.rechargeCost();
}

bool GameItemPopupSource::damaged(const ITM_BASE& item) {
    return item.maxDurability > 0 && item.durability != item.maxDurability;
}

bool GameItemPopupSource::drained(const ITM_BASE& item) {
    return item.maxCharges > 0 && item.charges != item.maxCharges;
}

std::int32_t GameItemPopupSource::cursorMode() {
    return PlayerController::instance().cursorMode;
}
