// Which class is the panel of each entry.
#include "panels/GamePanels.h"

#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "panels/AbilityPopupPanel.h"
#include "panels/ActiveEffectsPanel.h"
#include "panels/CraftingPanel.h"
#include "panels/EffectIconPainting.h"
#include "panels/GameMenuPanel.h"
#include "panels/GameOptionsPanel.h"
#include "panels/InventoryPanel.h"
#include "panels/MonsterSpeechDialog.h"
#include "panels/PausePanel.h"
#include "panels/QuestLogPanel.h"
#include "panels/ShopPanel.h"
#include "panels/SkillPanel.h"
#include "panels/SpellBookPanel.h"
#include "panels/StarMapPanel.h"
#include "panels/StashPanel.h"
#include "panels/TeamPanel.h"
#include "panels/TownPersonDialog.h"
#include "panels/WaypointPanel.h"
#include "render/base/ScreenOffsets.h"
#include "ui/CharacterPanel.h"
#include "ui/HudGameWorld.h"
#include "ui/HudPanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/TargetNameBar.h"

namespace {

// The dialog of a town person's entry (18 + its kind); null for the cow's and unused entries.
std::unique_ptr<Panel> makeTownDialog(std::int32_t kind) {
    // The kind is the slot less kFirstTownDialogSlot, so these numbers are compared with that
    // difference and not with a slot.
    constexpr std::int32_t kTownsman = 3;
    constexpr std::int32_t kElder = 8;
    std::unique_ptr<Panel> dialog;
    // The kinds with a class of their own are tested before kindRow, so they get that class
    // whether or not kindRow also knows them.
    if (kind == kTownsman) {
        dialog = std::make_unique<TownsmanDialog>();
    } else if (kind == MonsterSpeechDialog::kKind) {
        dialog = std::make_unique<MonsterSpeechDialog>();
    } else if (TownPersonDialog::kindRow(kind)) {
        // kindRow serves only as the test here; the dialog receives the kind itself. A kind that
        // passes none of the three tests leaves the pointer null.
        dialog = std::make_unique<TownPersonDialog>(kind);
    }
    // The shared layout once the dialogs are built, the elder's last of the talking ones.
    if (kind == kElder) TownerDialog::initLayout();
    return dialog;
}

}  // namespace

// Each call builds a new panel and hands its ownership to the caller; nothing is kept here. The
// hero, the controller and the other shared objects are fetched at the moment of the call, for the
// requested slot alone.
std::unique_ptr<Panel> makeGamePanel(std::int32_t slot) {
    // Both ends of the range belong to the town dialogs. They are taken before the switch, so a
    // case added below for a slot in this range would not be reached. Slot 21, for example, gives
    // kind 3 and a TownsmanDialog.
    if (slot >= PanelManager::kFirstTownDialogSlot && slot <= PanelManager::kLastTownDialogSlot)
        return makeTownDialog(slot - PanelManager::kFirstTownDialogSlot);
    switch (slot) {
        case kHudPanel:
            return std::make_unique<HudPanel>(makeHudGameWorld());
        case kCharacterPanel:
            return std::make_unique<CharacterPanel>(Player::instance());
        case kAbilityPopupPanel:
            // The ability popup, the skill panel and the spell book are all given the controller's
            // quickSlots, so a change to how these are kept concerns all three.
            return std::make_unique<AbilityPopupPanel>(Player::instance(),
                                                       PlayerController::instance().quickSlots);
        case kSkillPanel:
            return std::make_unique<SkillPanel>(Player::instance().stats,
                                                PlayerController::instance().quickSlots);
        case kSpellBookPanel:
            return std::make_unique<SpellBookPanel>(Player::instance().stats,
                                                    PlayerController::instance().quickSlots);
        case kCraftingPanel:
            return std::make_unique<CraftingPanel>(Player::instance());
        case kShopPanel:
            return std::make_unique<ShopPanel>(0, 0);  // the manager places it
        case kGameMenuPanel:
            return std::make_unique<GameMenuPanel>();
        case kStarMapPanel:
            // Unlike the shop's 0, 0, this position carries a real dock height from the manager.
            return std::make_unique<StarMapPanel>(0, PanelManager::kDockY);
        case kQuestLogPanel:
            return std::make_unique<QuestLogPanel>(Player::instance().quests);
        case kPausePanel:
            return std::make_unique<PausePanel>();
        case kTeamPanel:
            return std::make_unique<TeamPanel>();  // the manager places it
        case kGameOptionsPanel:
            // With no argument the hero pointer is null, which that panel takes to mean the game's
            // hero.
            return std::make_unique<GameOptionsPanel>();
        case kPrivateStashPanel:
            return std::make_unique<PrivateStashPanel>(Player::instance());
        case kTradeStashPanel:
            return std::make_unique<TradeStashPanel>(Player::instance());
        case kWaypointPanel:
            return std::make_unique<WaypointPanel>(Player::instance());
        case kInventoryPanel:
            return std::make_unique<InventoryPanel>(Player::instance());
        case kActiveEffectsPanel:
            return std::make_unique<ActiveEffectsPanel>(TimedEffects::heroEffects(),
                                                        &GameEffectIconPainter::instance());
        case PanelManager::kTargetNameSlot:
            return std::make_unique<TargetNamePanel>(ScreenOffsets::panelLeft);
        default:
            // A slot without a case is an ordinary answer and not an error, so the caller has to
            // test for null.
            return nullptr;
    }
}
