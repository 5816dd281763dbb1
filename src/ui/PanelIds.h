// The ids of the in-game panels: each panel's entry in the panel manager's table.
#pragma once
#include <cstdint>

enum PanelId : std::int32_t {
    kHudPanel = 0,
    kQuestLogPanel = 1,
    kCharacterPanel = 2,
    kInventoryPanel = 3,
    kSpellBookPanel = 4,
    kSkillPanel = 5,
    kCraftingPanel = 6,
    kTeamPanel = 7,
    kTradeStashPanel = 8,
    kPrivateStashPanel = 9,
    kShopPanel = 10,
    kGameMenuPanel = 11,
    kAbilityPopupPanel = 12,
    kWaypointPanel = 13,
    kPausePanel = 14,
    kStarMapPanel = 15,
    kGameOptionsPanel = 16,
    kActiveEffectsPanel = 17,
    // Popups, town dialogs and the target name bar; also "no panel" where an id is asked for.
    kNoPanel = 18,
};

// The stashes and the shop: while one is open the hero's bag is docked beside it and the world
// gets no press.
inline bool isTradingPanel(std::int32_t id) {
    return id == kTradeStashPanel || id == kPrivateStashPanel || id == kShopPanel;
}
