// The objects' sounds and the hero's lines through the shared sound set and the hero.
#include "actors/ObjectServices.h"

#include "actors/SpeechSource.h"
#include "audio/SoundSet.h"
#include "hero/Player.h"
#include "items/LootManager.h"

namespace {

// Carries the dungeon objects' requests to the sound set, the player, the loot manager and the
// panels. Objects go through current(), which returns the installed replacement or else one shared
// default instance. Panel requests pass through a separate set of function pointers, which hold no
// target until setPanelHooks fills them.
ObjectServices* g_installedObjectServices = nullptr;
// These hooks are file-wide state, separate from the installed services, so install does not
// change them.
ObjectServices::PanelHooks g_objectPanelHooks;

}  // namespace

// The default instance is created on the first call and lives until the program ends, so the
// returned reference needs no freeing.
ObjectServices& ObjectServices::current() {
    static ObjectServices shared;
    return g_installedObjectServices ? *g_installedObjectServices : shared;
}

// Just the pointer is stored. An installed object must outlive its use here, or be replaced with
// null before it is destroyed.
void ObjectServices::install(ObjectServices* services) {
    g_installedObjectServices = services;
}

void ObjectServices::playItemSound(std::int32_t id, std::int32_t x, std::int32_t y) {
    // Both coordinates must be zero for flat sound; a point such as (0, 40) is still played by
    // position.
    if (x == 0 && y == 0) {
        SoundSet::globalInstance().playItemFlat(id, 1.0f);
    } else {
        SoundSet::globalInstance().playItem(id, 1.0f, static_cast<float>(x), static_cast<float>(y));
    }
}

void ObjectServices::playMiscSound(std::int32_t id, bool keep, std::int32_t x, std::int32_t y) {
    SoundSet::globalInstance().playMisc(id, 1.0f, keep, static_cast<float>(x),
                                        static_cast<float>(y));
}

void ObjectServices::playHeroSpeech(std::int32_t speechId) {
    Player::instance().playSpeechOnce(speechId, false);
}

void ObjectServices::playItemTypeSound(std::int32_t itemType) {
    SoundSet::globalInstance().playItemTypeSound(itemType);
}

void ObjectServices::openSpeechDialog(SpeechSource& source) {
    MonsterSpeechHost::speakOrEnd(source);
}

std::int32_t ObjectServices::drop(ObjectDrop kind, TilePoint cell, std::int32_t a, std::int32_t b) {
    LootManager& loot = LootManager::instance();
    switch (kind) {
        case ObjectDrop::Barrel:
            return loot.dropBarrelLoot(cell, a, b);
        case ObjectDrop::Sarcophagus:
            return loot.dropSarcophagusLoot(cell, a, b);
        case ObjectDrop::Chest:
            return loot.dropChestLoot(cell, a, b);
        case ObjectDrop::SpellBook:
            return loot.dropSpellBook(cell, a, b);
        case ObjectDrop::Library:
            return loot.dropLibraryLoot(cell, a, b);
        case ObjectDrop::ItemOrGold:
            return loot.dropItemOrGold(cell, a, b);
        case ObjectDrop::SingleItem:
            // The meaning of a and b changes with the kind. Here b, the object type, goes first
            // and a, the level, last; the unique monster's drop passes a twice.
            return loot.dropSingleItem(b, cell, a);
        case ObjectDrop::UniqueMonster:
            return loot.dropUniqueMonsterLoot(cell, a, a, b);
        case ObjectDrop::RewardItem:
            // The reward and quest routines report success rather than a number, so it is turned
            // into 1 or 0 to fit the count the other kinds return.
            return loot.dropRewardItem(a, cell, b) ? 1 : 0;
        case ObjectDrop::QuestItem:
            return loot.dropQuestItemNear(cell, a) ? 1 : 0;
    }
    // Reached just for a value outside the enumerators, since each listed kind returns from the
    // switch.
    return 0;
}

void ObjectServices::applyOutcome(TilePoint at, std::int32_t outcome) {
    Player::instance().applyObjectOutcome(at, outcome);
}

void ObjectServices::drinkFromFountain(std::int32_t objectType) {
    Player::instance().drinkFromFountain(objectType);
}

void ObjectServices::showMessage(const std::string& text, std::int32_t durationMs) {
    // Each hook is tested on its own, so a partly filled set works and the absent calls do
    // nothing.
    if (g_objectPanelHooks.showMessage) g_objectPanelHooks.showMessage(text, durationMs);
}

void ObjectServices::togglePanel(std::int32_t panelId) {
    if (g_objectPanelHooks.togglePanel) g_objectPanelHooks.togglePanel(panelId);
}

std::int32_t ObjectServices::leftPanelId() {
    // Without a hook the answer is -1, the same as for an empty dock.
    return g_objectPanelHooks.leftPanelId ? g_objectPanelHooks.leftPanelId() : -1;
}

std::int32_t ObjectServices::rightPanelId() {
    return g_objectPanelHooks.rightPanelId ? g_objectPanelHooks.rightPanelId() : -1;
}

void ObjectServices::setPanelHooks(const PanelHooks& hooks) {
    // The whole set is replaced: a hook left null in the new one clears the earlier one.
    g_objectPanelHooks = hooks;
}
