// The panel manager's table and docks, the panels' per-frame step and their layout.
#include "ui/PanelManager.h"

#include "common/Log.h"
#include "common/Singletons.h"
#include "render/base/ScreenOffsets.h"
#include "ui/HelpPanel.h"
#include "ui/HudPanelBase.h"
#include "ui/ItemPopup.h"
#include "ui/MessagePanel.h"
#include "ui/Panel.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

bool ShowAllItemLabels = false;

namespace {

std::int32_t currentMargin() {
    return (ScreenOffsets::canvasWidth - 640) / 2;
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

// The entries that refer into the table: the three docks and the open town dialog.
constexpr int kReferenceSlots[] = {PanelManager::kLeftDockSlot, PanelManager::kRightDockSlot,
                                   PanelManager::kCentreDockSlot, PanelManager::kTownDialogSlot};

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
        for (int reference : kReferenceSlots) {
            if (table_[std::size_t(reference)] == old) table_[std::size_t(reference)] = nullptr;
        }
    }
    owned_[std::size_t(slot)] = std::move(panel);
    Panel* placed = owned_[std::size_t(slot)].get();
    table_[std::size_t(slot)] = placed;
    // The HUD answers under its second entry too, owned once under its first.
    if (slot == kHudSlot) table_[kHudAliasSlot] = placed;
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
    // A panel that toggles panels from its own opening or closing would run this again while
    // the docks are half changed; such a call is dropped.
    if (opening_ || table_[kTownDialogSlot]) return;
    const int dock = dockSlotOf(id);
    if (dock < 0) return;
    if (id == kAbilityPopupPanel && !panelsEnabled) return;
    Panel* requested = table_[std::size_t(id)];
    if (!requested) return;

    if (Panel* occupant = table_[std::size_t(dock)]) {
        // The centre dock's panels leave the tooltip to what lies under them.
        if (dock != kCentreDockSlot) Tooltip::global().clear();
        notify(*occupant, &Panel::onClose);
        table_[std::size_t(dock)] = nullptr;
        if (occupant == requested) return;
    }
    table_[std::size_t(dock)] = requested;
    // A notice answers what the player did before; the panel he opens now is not left under it.
    Panel* popup = table_[kPopupTextSlot];
    if (dynamic_cast<MessagePanel*>(popup)) closePopup(popup);
    notify(*requested, &Panel::onOpen);

    // Trading needs the hero's bag beside it.
    if (dock == kLeftDockSlot && isTradingPanel(id) && rightPanelId() != kInventoryPanel) {
        togglePanel(kInventoryPanel);
    }
    if (count > 0) requested->activate(args, count);
}

void PanelManager::notify(Panel& panel, void (Panel::*what)()) {
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{opening_, opening_};
    opening_ = true;
    (panel.*what)();
    // The docked panels by their ids; the town dialogs say their own closing.
    if (panel.id() < kNoPanel && Log::isOpen()) {
        Log::writeLine("PANEL: panel " + std::to_string(panel.id()) +
                       (what == &Panel::onOpen ? " opens." : " closes."));
    }
}

void PanelManager::closeAll() {
    Tooltip::global().clear();
    for (int slot : kReferenceSlots) {
        if (Panel* open = table_[std::size_t(slot)]) notify(*open, &Panel::onClose);
    }
    setHudPopupMode(HudPanelBase::kPopupClosed);
    for (int slot : kReferenceSlots) {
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

void PanelManager::update(std::int32_t milliseconds) {
    retired_.clear();
    if (!labelLatch) ShowAllItemLabels = altHeld;
    UiBlinkTimer::instance().advance(milliseconds);
    static const int kOrder[] = {kPopupTextSlot, kCentreDockSlot, kLeftDockSlot,
                                 kRightDockSlot, kTownDialogSlot, kActiveEffectsSlot,
                                 kHudSlot,       kTargetNameSlot};
    for (int slot : kOrder) {
        if (Panel* panel = table_[std::size_t(slot)]) panel->update(milliseconds);
    }
    if (keyCooldownMs > 0) keyCooldownMs -= milliseconds;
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
    labelLatch = false;
    paused = false;
    // A hero who died in the last game left the panels switched off.
    panelsEnabled = true;
    for (std::int32_t slot : {std::int32_t(kInventorySlot), std::int32_t(kActiveEffectsSlot)}) {
        setPanel(slot, make_ ? make_(slot) : nullptr);
    }
    // The docks empty without closing their panels: a close would act on the hero and the
    // level of a game that is over. Each lasting panel drops what it kept of that game.
    for (int slot : kReferenceSlots) {
        table_[std::size_t(slot)] = nullptr;
    }
    for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (isOwnedSlot(slot) && !isHeroBoundSlot(slot) && owned_[std::size_t(slot)]) {
            owned_[std::size_t(slot)]->onNewGame();
        }
    }
    setPanel(kPopupTextSlot, nullptr);
    Tooltip::global().clear();
    ItemPopupState& popup = ItemPopupState::current();
    popup.resetForFrame();
    popup.shopOpen = false;
    keyCooldownMs = 0;
}

void PanelManager::showHelp() {
    closePopup(table_[kPopupTextSlot]);
    setPanel(kPopupTextSlot, std::make_unique<HelpPanel>(marginX_, kDockY));
    helpShown = true;
    if (Log::isOpen()) Log::writeLine("PANEL: the help opens.");
}

void PanelManager::showMessage(const std::string& text, std::int32_t durationMs,
                               std::int32_t textColor) {
    closePopup(table_[kPopupTextSlot]);
    setPanel(kPopupTextSlot,
             std::make_unique<MessagePanel>(marginX_, kDockY, text, durationMs, textColor));
    helpShown = false;
}

void PanelManager::closePopup(const Panel* popup) {
    if (!popup || owned_[kPopupTextSlot].get() != popup) return;
    if (Log::isOpen())
        Log::writeLine(helpShown ? "PANEL: the help closes." : "PANEL: the message box closes.");
    // Every popup closed during one call waits: the first may still be running its handler.
    retired_.push_back(std::move(owned_[kPopupTextSlot]));
    table_[kPopupTextSlot] = nullptr;
    helpShown = false;
}

void PanelManager::drawItemPopup(RenderContext* context) {
    ::drawItemPopup(context);
}

void PanelManager::drawTooltip(RenderContext* context) {
    Tooltip::global().draw(context);
}

std::int32_t PanelManager::hudPopupMode() const {
    const auto* hud = dynamic_cast<const HudPanelBase*>(table_[kHudSlot]);
    return hud ? hud->popupMode : HudPanelBase::kPopupClosed;
}

void PanelManager::setHudPopupMode(std::int32_t mode) {
    if (auto* hud = dynamic_cast<HudPanelBase*>(table_[kHudSlot])) hud->popupMode = mode;
}
