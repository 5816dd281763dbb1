// The item popup's source in the running game: the items' own description lines and values,
// and the cursor mode of the hero's controller.
#pragma once
#include "ui/ItemPopup.h"

class GameItemPopupSource : public ItemPopupSource {
  public:
    // Installs the game's one source; the game does this as it starts.
    static void installForTheGame();

    void description(const ITM_BASE& item, std::vector<ItemTextLine>& lines) override;
    std::int32_t priceLineColor(const ITM_BASE& item) override;
    std::int32_t value(const ITM_BASE& item) override;
    std::int32_t repairCost(const ITM_BASE& item) override;
    std::int32_t rechargeCost(const ITM_BASE& item) override;
    bool damaged(const ITM_BASE& item) override;
    bool drained(const ITM_BASE& item) override;
    std::int32_t cursorMode() override;
};
