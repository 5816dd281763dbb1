// Which class is the panel of each entry.
#include "panels/GamePanels.h"

#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "panels/ActiveEffectsPanel.h"
#include "panels/GameMenuPanel.h"
#include "panels/ShopPanel.h"
#include "panels/SpellBookPanel.h"
#include "ui/HudGameWorld.h"
#include "ui/HudPanel.h"
#include "ui/PanelIds.h"

std::unique_ptr<Panel> makeGamePanel(std::int32_t slot) {
    switch (slot) {
        case kHudPanel:
            return std::make_unique<HudPanel>(makeHudGameWorld());
        case kSpellBookPanel:
            return std::make_unique<SpellBookPanel>(Player::instance().stats,
                                                    PlayerController::instance().quickSlots);
        case kShopPanel:
            return std::make_unique<ShopPanel>(0, 0);  // the manager places it
        case kGameMenuPanel:
            return std::make_unique<GameMenuPanel>();
        case kActiveEffectsPanel:
            return std::make_unique<ActiveEffectsPanel>(TimedEffects::heroEffects());
        default:
            return nullptr;
    }
}
