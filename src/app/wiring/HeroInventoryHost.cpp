// The hero's inventory joined to the Player, the cursor, the sounds and the level in play.
#include "app/wiring/HeroInventoryHost.h"

#include "audio/SoundSet.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "items/ItemBase.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

// Null when no host is current or when the host has no cursor, so callers test the result before
// use.
CursorPort* cursorPort() {
    GameHost* host = GameHost::current();
    return host ? host->cursor() : nullptr;
}

// Taking the array by reference makes the compiler insist on exactly four floats.
Color colourOf(const float (&c)[4]) {
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace

HeroInventoryHost::HeroInventoryHost(Player& hero) : hero_(hero), user_(hero) {}

// The static host is made on the first call only; a later call installs the same one again. One
// host serves the inventory and the crafting, and the item user inside it becomes the active one.
void HeroInventoryHost::installForTheHero() {
    Player& hero = Player::instance();
    // Lives as long as the hero: to the end of the process.
    static HeroInventoryHost* host = new HeroInventoryHost(hero);
    hero.inventory.setHost(host);
    hero.crafting.setOwner(host);
    ItemUser::setActive(host->hero());
}

// Applies a change, not a new total, and stops at zero: a count of 1 with a delta of -3 ends at 0.
// An id outside the scroll table is ignored.
void HeroInventoryHost::scrollCountChanged(int spellId, int delta) {
    if (spellId < 0 || spellId >= CharacterStats::kScrollCount) return;
    HeroAbility& scroll = hero_.stats.scrolls[spellId];
    scroll.count += delta;
    if (scroll.count < 0) scroll.count = 0;
    // Comes after the count is updated, since the quick slots are to drop scrolls that have run
    // out. A gain skips it.
    if (delta < 0) PlayerController::instance().quickSlots.dropEmptyScrolls(spellId);
}

bool HeroInventoryHost::rightDockInUse() const {
    PanelManager* panels = PanelManager::existing();
    return panels && panels->rightPanelId() != kNoPanel;
}

void HeroInventoryHost::closeAbilityPopup() {
    PanelManager* panels = PanelManager::existing();
    std::int32_t centre = kNoPanel;
    // The popup is closed by a toggle, which would open it if it were shut, hence the check that
    // it really is the centre panel.
    if (panels && panels->centrePanelId(centre) && centre == kAbilityPopupPanel) {
        panels->togglePanel(kAbilityPopupPanel);
    }
}

bool HeroInventoryHost::actionBusy() const {
    // In town the hero never holds an action a swap could break.
    if (hero_.stateFlags & Player::kInTown) return false;
    // Standing idle and walking leave the hero free; every other action counts as busy.
    return hero_.actionKind != Player::kIdle && hero_.actionKind != Player::kWalkAction;
}

void HeroInventoryHost::showCursorItem(const CursorItemLook& look) {
    if (CursorPort* cursor = cursorPort()) {
        cursor->holdIcon(look.iconId, colourOf(look.tint), look.outline,
                         colourOf(look.outlineColour), look.colourMixId);
    }
}

void HeroInventoryHost::resetCursor() {
    if (CursorPort* cursor = cursorPort()) cursor->resetState();
}

void HeroInventoryHost::playBreakSound(int soundId) {
    SoundSet& sounds = SoundSet::globalInstance();
    if (!sounds.muted()) sounds.playItemFlat(soundId, 1.0f);
}

bool HeroInventoryHost::dropNearHero(std::unique_ptr<ITM_BASE>& item) {
    HeroMap* map = hero_.map();
    // Until the map accepts the item, the caller's pointer still owns it, so a false return loses
    // nothing. The release must follow success only: without it the caller's pointer would delete
    // an item lying on the ground.
    if (!item || !map || !map->dropItem(*item, hero_.cell)) return false;
    // The world owns it from now on.
    item.release();
    return true;
}

bool HeroInventoryHost::questDone(int quest) const {
    return hero_.quests.isDone(quest);
}

int HeroInventoryHost::questStage(int quest) const {
    return hero_.quests.stage(quest);
}
