// The panel manager: its table and docks, the routing of the input to the panels and the
// automap keys that belong to no panel.
#include "ui/PanelManager.h"

#include "app/base/KeyCodes.h"
#include "app/base/Singletons.h"
#include "audio/SoundSet.h"
#include "render/Automap.h"
#include "render/RenderManager.h"
#include "render/base/ScreenOffsets.h"
#include "ui/Panel.h"
#include "ui/PanelIds.h"
#include "ui/Rect.h"

bool ShowAllItemLabels = false;

namespace {

// The area a centre-docked panel takes presses and motion in, and the close buttons of the
// docks, in the docked panels' coordinates.
constexpr Rect kCentreArea{0, 0, 640, 600};
constexpr Rect kLeftCloseButton{125, 354, 72, 21};
constexpr Rect kRightCloseButton{445, 354, 72, 21};
// What a press on a close button hands its panel.
constexpr std::int32_t kCloseCommand[] = {0};

// The HUD's automap key and its sound ("titlemov.wav").
constexpr std::int32_t kAutomapKey = '\t';
constexpr int kAutomapSound = 65;

std::int32_t currentMargin() {
    return (ScreenOffsets::canvasWidth - 640) / 2;
}

MouseEvent relative(const MouseEvent& event, std::int32_t originX, std::int32_t originY) {
    MouseEvent moved = event;
    moved.x -= originX;
    moved.y -= originY;
    return moved;
}

// The dock a panel id opens in; -1 for an id no dock takes.
int dockSlotOf(std::int32_t id) {
    switch (id) {
        case kQuestLogPanel:
        case kCharacterPanel:
        case kSkillPanel:
        case kCraftingPanel:
        case kTradeStashPanel:
        case kPrivateStashPanel:
        case kShopPanel:
        case kWaypointPanel:
            return PanelManager::kLeftDockSlot;
        case kInventoryPanel:
        case kSpellBookPanel:
        case kTeamPanel:
        case kGameOptionsPanel:
            return PanelManager::kRightDockSlot;
        case kGameMenuPanel:
        case kAbilityPopupPanel:
        case kPausePanel:
        case kStarMapPanel:
            return PanelManager::kCentreDockSlot;
        default:
            return -1;
    }
}

// The stashes and the shop: while one is open in the left dock the world gets no press.
bool isTradingPanel(std::int32_t id) {
    return id == kTradeStashPanel || id == kPrivateStashPanel || id == kShopPanel;
}

bool isOwnedSlot(std::int32_t slot) {
    return (slot >= PanelManager::kHudSlot && slot <= PanelManager::kLastTownDialogSlot) ||
           slot == PanelManager::kPopupTextSlot || slot == PanelManager::kTargetNameSlot;
}

bool isHeroBoundSlot(std::int32_t slot) {
    return slot == PanelManager::kInventorySlot || slot == PanelManager::kActiveEffectsSlot;
}

}  // namespace

PanelManager& PanelManager::instance() {
    return singletons::Holder<PanelManager>::instance();
}

PanelManager* PanelManager::existing() {
    return singletons::Holder<PanelManager>::existing();
}

PanelManager::PanelManager() : marginX_(currentMargin()) {}

PanelManager::~PanelManager() = default;

Panel* PanelManager::panel(std::int32_t slot) const {
    return slot >= 0 && slot < kSlotCount ? table_[std::size_t(slot)] : nullptr;
}

void PanelManager::setPanel(std::int32_t slot, std::unique_ptr<Panel> panel) {
    if (!isOwnedSlot(slot)) return;
    Panel* old = owned_[std::size_t(slot)].get();
    if (old) {
        for (int reference : {kLeftDockSlot, kRightDockSlot, kCentreDockSlot, kTownDialogSlot}) {
            if (table_[std::size_t(reference)] == old) table_[std::size_t(reference)] = nullptr;
        }
    }
    owned_[std::size_t(slot)] = std::move(panel);
    Panel* placed = owned_[std::size_t(slot)].get();
    table_[std::size_t(slot)] = placed;
    if (!placed) return;
    placed->manager_ = this;
    position(slot, *placed);
}

void PanelManager::position(std::int32_t slot, Panel& panel) const {
    // The target name bar keeps the place it was made at.
    if (slot == kTargetNameSlot) return;
    panel.setPosition(marginX_, slot == kHudSlot ? kHudY : kDockY);
}

void PanelManager::setPanelMaker(PanelMaker make) {
    make_ = std::move(make);
    if (!make_) return;
    for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (slot == kPopupTextSlot || isHeroBoundSlot(slot) || !isOwnedSlot(slot)) continue;
        if (!owned_[std::size_t(slot)]) setPanel(slot, make_(slot));
    }
}

void PanelManager::togglePanel(std::int32_t id, const std::int32_t* args, std::int32_t count) {
    if (table_[kTownDialogSlot]) return;
    const int dock = dockSlotOf(id);
    if (dock < 0) return;
    if (id == kAbilityPopupPanel && !panelsEnabled) return;
    Panel* requested = table_[std::size_t(id)];
    if (!requested) return;

    if (Panel* occupant = table_[std::size_t(dock)]) {
        occupant->onClose();
        table_[std::size_t(dock)] = nullptr;
        if (occupant == requested) return;
    }
    table_[std::size_t(dock)] = requested;
    requested->onOpen();

    // Trading needs the hero's bag beside it.
    if (dock == kLeftDockSlot && isTradingPanel(id) && rightPanelId() != kInventoryPanel) {
        togglePanel(kInventoryPanel);
    }
    if (count > 0) requested->activate(args, count);
}

void PanelManager::closeAll() {
    for (int slot : {kLeftDockSlot, kRightDockSlot, kCentreDockSlot, kTownDialogSlot}) {
        if (Panel* open = table_[std::size_t(slot)]) open->onClose();
    }
    for (int slot : {kLeftDockSlot, kRightDockSlot, kCentreDockSlot, kTownDialogSlot}) {
        table_[std::size_t(slot)] = nullptr;
    }
}

void PanelManager::openTownDialog(std::int32_t slot) {
    if (slot < kFirstTownDialogSlot || slot > kLastTownDialogSlot) return;
    if (Panel* dialog = table_[std::size_t(slot)]) table_[kTownDialogSlot] = dialog;
}

std::int32_t PanelManager::leftPanelId() const {
    const Panel* docked = table_[kLeftDockSlot];
    return docked ? docked->id() : kNoPanel;
}

std::int32_t PanelManager::rightPanelId() const {
    const Panel* docked = table_[kRightDockSlot];
    return docked ? docked->id() : kNoPanel;
}

bool PanelManager::centrePanelId(std::int32_t& out) const {
    const Panel* docked = table_[kCentreDockSlot];
    if (!docked) return false;
    out = docked->id();
    return true;
}

void PanelManager::onLevelLoad(std::int32_t levelNumber) {
    if (levelNumber != 0) return;
    for (int slot = kFirstTownDialogSlot; slot <= kLastTownDialogSlot; ++slot) {
        if (Panel* dialog = table_[std::size_t(slot)]) dialog->onLevelChange();
    }
}

bool PanelManager::onMouseDown(const MouseEvent& event) {
    const MouseEvent onDock = relative(event, marginX_, kDockY);
    Panel* centre = table_[kCentreDockSlot];
    if (centre && kCentreArea.contains(onDock.x, onDock.y) && centre->onMouseDown(onDock)) {
        return true;
    }
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onMouseDown(onDock);
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseDown(relative(event, marginX_, 0))) return true;

    if (Panel* left = table_[kLeftDockSlot]) {
        const MouseEvent onLeft = relative(event, marginX_ / 2, kDockY);
        if (left->onMouseDown(onLeft)) return true;
        if (kLeftCloseButton.contains(onLeft.x, onLeft.y)) {
            left->activate(kCloseCommand, 1);
            return true;
        }
    }
    Panel* right = table_[kRightDockSlot];
    if (right && panelsEnabled) {
        const MouseEvent onRight = relative(event, marginX_ / 2 + marginX_, kDockY);
        if (right->onMouseDown(onRight)) return true;
        if (kRightCloseButton.contains(onRight.x, onRight.y)) {
            right->activate(kCloseCommand, 1);
            return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onMouseDown(relative(event, marginX_, kHudY))) return true;
    if (isTradingPanel(leftPanelId())) return true;
    Panel* effects = table_[kActiveEffectsSlot];
    return effects && effects->onMouseDown(event);
}

bool PanelManager::onMouseUp(const MouseEvent&) {
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onMouseUp()) return true;
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseUp()) return true;
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onMouseUp();
        return true;
    }
    Panel* left = table_[kLeftDockSlot];
    if (left && left->onMouseUp()) return true;
    Panel* right = table_[kRightDockSlot];
    if (right && panelsEnabled && right->onMouseUp()) return true;
    Panel* hud = table_[kHudSlot];
    return hud && hud->onMouseUp();
}

bool PanelManager::onMouseMove(const MouseEvent& event) {
    const MouseEvent onDock = relative(event, marginX_, kDockY);
    Panel* dialog = table_[kTownDialogSlot];
    if (dialog && dialog->onMouseMove(onDock)) return true;
    Panel* centre = table_[kCentreDockSlot];
    if (centre && kCentreArea.contains(onDock.x, onDock.y) && centre->onMouseMove(onDock)) {
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseMove(relative(event, marginX_, 0))) return true;

    // Over a dock's close button the motion is the dock's, whatever the panel answered.
    if (Panel* left = table_[kLeftDockSlot]) {
        const MouseEvent onLeft = relative(event, marginX_ / 2, kDockY);
        left->clearHover();
        if (left->onMouseMove(onLeft)) return true;
        if (kLeftCloseButton.contains(onLeft.x, onLeft.y)) return true;
    }
    if (Panel* right = table_[kRightDockSlot]) {
        const MouseEvent onRight = relative(event, marginX_ / 2 + marginX_, kDockY);
        right->clearHover();
        if (right->onMouseMove(onRight)) return true;
        if (kRightCloseButton.contains(onRight.x, onRight.y)) return true;
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onMouseMove(relative(event, marginX_, kHudY))) return true;
    if (Panel* effects = table_[kActiveEffectsSlot]) effects->onMouseMove(event);
    if (hud) hud->clearHover();
    return false;
}

bool PanelManager::onMouseWheel(const MouseEvent& event) {
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onMouseWheel(event)) return true;
    if (paused) return false;
    if (panelsEnabled) {
        Panel* dialog = table_[kTownDialogSlot];
        if (dialog && dialog->onMouseWheel(event)) return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseWheel(event)) return true;
    if (panelsEnabled) {
        for (int slot : {kLeftDockSlot, kRightDockSlot}) {
            Panel* docked = table_[std::size_t(slot)];
            if (docked && docked->onMouseWheel(event)) return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    return hud && hud->onMouseWheel(event) && panelsEnabled;
}

bool PanelManager::onKeyDown(const KeyEvent& event) {
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onKeyDown(event)) return true;
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onKeyDown(event);
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onKeyDown(event)) return true;
    if (panelsEnabled) {
        for (int slot : {kLeftDockSlot, kRightDockSlot}) {
            Panel* docked = table_[std::size_t(slot)];
            if (docked && docked->onKeyDown(event)) return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onKeyDown(event)) return true;

    RenderManager* screen = RenderManager::existing();
    if (!screen) return false;
    if (event.key == kAutomapKey) {
        SoundSet::globalInstance().playItem(kAutomapSound, 1.0f, 0.0f, 0.0f);
        screen->automapShown = !screen->automapShown;
        if (screen->automapShown) screen->resetAutomap();
        return true;
    }
    if (!screen->automapShown) return false;
    Automap* automap = screen->automap();
    switch (event.key) {
        case '+':
            screen->zoomInAutomap();
            return true;
        case '-':
            screen->zoomOutAutomap();
            return true;
        case keycode::Up:
            if (automap) automap->pan(0, 1);
            return true;
        case keycode::Down:
            if (automap) automap->pan(0, -1);
            return true;
        case keycode::Left:
            if (automap) automap->pan(1, 0);
            return true;
        case keycode::Right:
            if (automap) automap->pan(-1, 0);
            return true;
        case ' ':
            // Hides the map; the key still goes on to the hero's own handling.
            screen->automapShown = false;
            return false;
        default:
            return false;
    }
}

bool PanelManager::onKeyUp(const KeyEvent&) {
    return false;
}

void PanelManager::update(std::int32_t milliseconds) {
    static const int kOrder[] = {kPopupTextSlot, kCentreDockSlot, kLeftDockSlot,
                                 kRightDockSlot, kTownDialogSlot, kActiveEffectsSlot,
                                 kHudSlot,       kTargetNameSlot};
    for (int slot : kOrder) {
        if (Panel* panel = table_[std::size_t(slot)]) panel->update(milliseconds);
    }
}

void PanelManager::layout() {
    marginX_ = currentMargin();
    // The HUD last, in its own coordinate space.
    for (std::int32_t slot = kHudSlot + 1; slot < kSlotCount; ++slot) {
        Panel* panel = table_[std::size_t(slot)];
        if (panel && isOwnedSlot(slot)) position(slot, *panel);
    }
    if (Panel* hud = table_[kHudSlot]) position(kHudSlot, *hud);
}

void PanelManager::rebuildHeroPanels() {
    helpShown = false;
    ShowAllItemLabels = false;
    for (std::int32_t slot : {std::int32_t(kInventorySlot), std::int32_t(kActiveEffectsSlot)}) {
        setPanel(slot, make_ ? make_(slot) : nullptr);
    }
    for (int slot : {kLeftDockSlot, kRightDockSlot, kCentreDockSlot, kTownDialogSlot}) {
        table_[std::size_t(slot)] = nullptr;
    }
    setPanel(kPopupTextSlot, nullptr);
}
