// Which class is the panel of each entry.
#include "panels/GamePanels.h"

#include "hero/Player.h"
#include "panels/ActiveEffectsPanel.h"
#include "panels/GameMenuPanel.h"
#include "panels/InventoryPanel.h"
#include "ui/HudGameWorld.h"
#include "ui/HudPanel.h"
#include "ui/PanelIds.h"

std::unique_ptr<Panel> makeGamePanel(std::int32_t slot) {
    switch (slot) {
        case kHudPanel:
            return std::make_unique<HudPanel>(makeHudGameWorld());
        case kGameMenuPanel:
            return std::make_unique<GameMenuPanel>();
        case kInventoryPanel:
            return std::make_unique<InventoryPanel>(Player::instance());
        case kActiveEffectsPanel:
            return std::make_unique<ActiveEffectsPanel>(TimedEffects::heroEffects());
        default:
            return nullptr;
    }
}
