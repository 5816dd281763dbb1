// The crafting anvil: its cell and the panels it opens.
#include "actors/AnvilObject.h"

#include "actors/ObjectServices.h"
#include "world/assets/ObjectGraphics.h"

// Blocks the anvil's cell on the first binding, and on a click opens the crafting panel, adding
// the inventory only when the right dock is empty so that the toggle cannot close an open panel.
void AnvilObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    blockCell(location);
    bound = true;
}

bool AnvilObject::operate(MapHero*) {
    ObjectServices& services = ObjectServices::current();
    if (services.leftPanelId() == kCraftingPanel) return false;
    services.togglePanel(kCraftingPanel);
    const std::int32_t right = services.rightPanelId();
    if (right < 0 || right == kNoPanel) services.togglePanel(kInventoryPanel);
    return true;
}

std::int32_t AnvilObject::labelHeight() const {
    const std::int32_t h = graphics ? graphics->frameHeight() : 0;
    // Each division truncates: height 10 gives 2 + 5 = 7.
    return h / 4 + h / 2;
}
