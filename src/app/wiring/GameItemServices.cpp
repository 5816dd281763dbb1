// Item services over the resource manager, the interface sound set and the spell table.
#include "app/wiring/GameItemServices.h"

#include <algorithm>

#include "audio/SoundSet.h"
#include "combat/SpellPickers.h"
#include "combat/SpellTable.h"
#include "common/Random.h"
#include "items/LootManager.h"
#include "world/assets/ResourceManager.h"

// A function-local static is built on the first call and keeps one address until exit, so the
// pointer given to ItemServices::install stays good for the run.
GameItemServices& GameItemServices::instance() {
    static GameItemServices services;
    return services;
}

// Graphics are loaded on first demand. The second lookup is needed because the pointer is taken
// from the manager's store, not from the load call.
ItemGraphics* GameItemServices::groundGraphics(int itemKind) {
    ResourceManager& resources = ResourceManager::instance();
    if (!resources.getItemGraphics(itemKind)) resources.loadItemGraphics(itemKind);
    return resources.getItemGraphics(itemKind);
}

void GameItemServices::playDropSound(int itemKind, std::int32_t x, std::int32_t y) {
    SoundSet::globalInstance().playItemDropSound(itemKind, 1.0f, static_cast<float>(x),
                                                 static_cast<float>(y));
}

void GameItemServices::playFlipSound(int itemKind) {
    SoundSet::globalInstance().playItemTypeSound(itemKind);
}

void GameItemServices::playMiscSound(int id) {
    SoundSet::globalInstance().playMisc(id, 1.0f, false, 0.0f, 0.0f);
}

// On an unknown spell this returns false and leaves out untouched, so the caller must test the
// result before reading it.
bool GameItemServices::spell(int spellId, ItemSpellFacts& out) const {
    const SpellInfo* info = spellInfo(spellId);
    if (!info) return false;
    // A row without a name gives an empty text, since a null pointer must not be assigned to a
    // string.
    out.name = info->name ? info->name : "";
    out.bookLevel = info->bookLevel;
    out.staffLevel = info->staffLevel;
    // The price of a charge and the staff price further down both come from the row's staffPrice.
    out.chargePrice = info->staffPrice;
    out.chargesMin = info->chargesMin;
    out.chargesMax = info->chargesMax;
    // Zero steps gives the same figure as bookRequirement(spellId, 0).
    out.magicRequirement = spellMagicRequirement(spellId, 0);
    out.scrollLevel = info->scrollLevel;
    out.scrollPrice = info->scrollPrice;
    out.staffPrice = info->staffPrice;
    out.bookPrice = info->bookPrice;
    out.scrollRequirement = info->scrollRequirement;
    out.flags = info->flags;
    out.requirementAttribute = info->requirementAttribute;
    return true;
}

// Negative picks are raised to 0: -1 becomes 0, while 12 stays 12.
int GameItemServices::spellOfGroup(int group) const {
    // The item properties that name a spell take one of the band's; a band that does not exist
    // names none.
    return std::max(randomSpellInBand(group), 0);
}

std::int32_t GameItemServices::bookRequirement(int spellId, int steps) const {
    return spellInfo(spellId) ? spellMagicRequirement(spellId, steps) : 0;
}

void GameItemServices::playInterfaceSound(int itemSound) {
    SoundSet::globalInstance().playItemFlat(itemSound, 1.0f);
}

void GameItemServices::playHeroSpeech(int speechId, int heroClass) {
    SoundSet::globalInstance().playHeroSpeech(speechId, heroClass);
}

// Without a loot manager the difficulty reads as 0; existing() may give null, so it is tested
// first.
std::int32_t GameItemServices::gameDifficulty() const {
    const LootManager* loot = LootManager::existing();
    return loot ? loot->difficulty : 0;
}
