// The interface layer of one frame, panel by panel.
#include "ui/HudView.h"

#include "gfx/DrawPrimitives.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

// Draws one frame of the interface by walking a fixed table of slots and passes, where later steps
// cover earlier ones. The panels come from the shared manager, which this view refers to but does
// not own. The belt overlay runs before the item popup step, since it leaves the request that step
// shows.
HudView::HudView() : panels_(PanelManager::instance()) {}

void HudView::draw(RenderContext* context) {
    resetColor();
    // Drops the last frame's popup request, so an item no longer pointed at shows none.
    ItemPopupState::current().resetForFrame();

    enum Pass { kRender, kOverlay, kMask, kItemPopup, kTooltip };
    struct Step {
        int slot;
        Pass pass;
    };
    // The docks' and the HUD's alpha masks come last, over everything they frame.
    static const Step kOrder[] = {
        {PanelManager::kActiveEffectsSlot, kRender},
        {PanelManager::kTargetNameSlot, kRender},
        {PanelManager::kHudSlot, kRender},
        {PanelManager::kRightDockSlot, kRender},
        {PanelManager::kLeftDockSlot, kRender},
        {PanelManager::kHudSlot, kOverlay},
        {PanelManager::kTownDialogSlot, kRender},
        {PanelManager::kPopupTextSlot, kRender},
        {-1, kItemPopup},
        {PanelManager::kCentreDockSlot, kRender},
        {-1, kTooltip},
        {PanelManager::kRightDockSlot, kMask},
        {PanelManager::kLeftDockSlot, kMask},
        {PanelManager::kHudSlot, kMask},
    };
    for (const Step& step : kOrder) {
        if (step.pass == kItemPopup) {
            panels_.drawItemPopup(context);
            continue;
        }
        if (step.pass == kTooltip) {
            panels_.drawTooltip(context);
            continue;
        }
        // The steps with slot -1 have already been handled, so only real slots are looked up; an
        // empty one is skipped.
        Panel* panel = panels_.panel(step.slot);
        if (!panel) continue;
        switch (step.pass) {
            case kRender:
                panel->render(context);
                break;
            case kOverlay:
                panel->renderOverlay(context);
                break;
            // Only kMask arrives here.
            default:
                panel->renderMask(context);
                break;
        }
    }
}
