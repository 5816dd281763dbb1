// Which class is the panel of each entry.
#include "panels/GamePanels.h"

#include "panels/ActiveEffectsPanel.h"
#include "panels/GameMenuPanel.h"
#include "render/base/ScreenOffsets.h"
#include "ui/HudGameWorld.h"
#include "ui/HudPanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/TargetNameBar.h"

std::unique_ptr<Panel> makeGamePanel(std::int32_t slot) {
    switch (slot) {
        case kHudPanel:
            return std::make_unique<HudPanel>(makeHudGameWorld());
        case kGameMenuPanel:
            return std::make_unique<GameMenuPanel>();
        case kActiveEffectsPanel:
            return std::make_unique<ActiveEffectsPanel>(TimedEffects::heroEffects());
        case PanelManager::kTargetNameSlot:
            return std::make_unique<TargetNamePanel>(ScreenOffsets::panelLeft);
        default:
            return nullptr;
    }
}
