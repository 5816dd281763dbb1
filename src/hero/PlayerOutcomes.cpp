// What barrels, shrines, chests and fountains do to the hero: timed effects, casts, refills,
// the potions a shrine drops, identifying, repairing and recharging what he carries.
#include <algorithm>
#include <memory>
#include <vector>

#include "hero/AbilityIds.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "items/LootManager.h"

namespace {

// The spells and skill outcomes cast for the hero.
constexpr std::int32_t kNovaSpell = 28;
constexpr std::int32_t kPhasingSpell = 14;
constexpr std::int32_t kInfravisionSpell = 43;
// The potions of outcome 3: both rejuvenation above map value 6, else one of each.
constexpr std::int32_t kFullRejuvenation = 6;
constexpr std::int32_t kFullHealing = 4;
constexpr std::int32_t kFullMana = 5;
constexpr std::int32_t kRejuvenationBelowMapValue = 6;

bool cast(std::int32_t spell, TilePoint from, TilePoint target) {
    ActionManagerPort* actions = ActionManagerPort::installed();
    return actions && actions->castHeroSpell(spell, from, target, 0);
}

// Mode 0 of a maximum-durability change turns healing and mana potions into rejuvenation
// potions; equipment ignores it. Every item the hero carries gets it once.
void changeCarriedPotions(PlayerInventory& carried) {
    std::vector<ITM_BASE*> items;
    auto add = [&](ITM_BASE* item) {
        if (item && std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    };
    for (int row = 0; row < PlayerInventory::kBackpackRows; ++row) {
        for (int column = 0; column < PlayerInventory::kBackpackColumns; ++column)
            add(carried.backpack.itemAt(row, column));
    }
    for (auto& item : carried.belt) add(item.get());
    for (auto& item : carried.equipment) add(item.get());
    for (auto& item : carried.spareWeapons) add(item.get());
    for (ITM_BASE* item : items) item->changeMaxDurability(0, 0);
}

}  // namespace

void Player::applyObjectOutcome(TilePoint at, std::int32_t outcome) {
    ActionManagerPort* actions = ActionManagerPort::installed();
    switch (outcome) {
        case 0:
            applyEffectById(36);
            break;
        case 1:
            applyEffectById(37);
            break;
        case 2:
            cast(kNovaSpell, at, at);
            restoreMana();
            break;
        case 3:
            refillAndDropPotions();
            break;
        case 4:
            applyEffectById(38);
            break;
        case 5:
            changeCarriedPotions(inventory);
            break;
        case 6:
            identifyAllItems();
            break;
        case 7:
            cast(kPhasingSpell, at, at);
            break;
        case 8:
            if (actions) actions->useHeroSkill(skillid::kManaShield, at, at, 0);
            break;
        case 9:
            cast(spellid::kTownPortal, at,
                 TilePoint{static_cast<std::uint16_t>(at.x + 1),
                           static_cast<std::uint16_t>(at.y + 1)});
            break;
        case 10:
            applyEffectById(39);
            break;
        case 11: {
            std::vector<ITM_BASE*> damaged;
            inventory.collectDamaged(damaged);
            for (ITM_BASE* item : damaged) item->durability = item->maxDurability;
            break;
        }
        case 12:
            if (map_) map_->revealLevelMap();
            break;
        case 13:
            inventory.fillWithGold(map_ ? map_->mapValue() : 0);
            break;
        case 14:
            restoreLife();
            restoreMana();
            break;
        case 15: {
            std::vector<ITM_BASE*> uncharged;
            inventory.collectUncharged(uncharged);
            for (ITM_BASE* item : uncharged) item->charges = item->maxCharges;
            // A worn staff's ability shows its charges again.
            if (stats.chargedActive) stats.refreshChargedItem();
            break;
        }
        case 16:
            if (map_) map_->resetLevelObjects();
            break;
        default:
            if (outcome >= 17 && outcome <= 25) applyEffectById(outcome + 10);
            break;
    }
}

void Player::drinkFromFountain(std::int32_t objectType) {
    switch (objectType) {
        case 9:
            addLife(1);
            break;
        case 41:
            cast(kInfravisionSpell, cell, TilePoint{0, 0});
            break;
        case 46:
            addMana(1);
            break;
        case 57:
            applyEffectById(40);
            break;
        default:
            break;
    }
}

void Player::refillAndDropPotions() {
    restoreLife();
    restoreMana();
    const bool shallow = map_ && map_->mapValue() < kRejuvenationBelowMapValue;
    const std::int32_t bases[2] = {shallow ? kFullRejuvenation : kFullHealing,
                                   shallow ? kFullRejuvenation : kFullMana};
    for (std::int32_t base : bases) {
        ItemPtr potion = LootManager::instance().createPotion(base, 0);
        if (!potion || !map_) continue;
        // The world's search for a free floor cell never leaves the grid; a potion without a
        // cell is deleted.
        if (map_->dropItem(*potion, cell)) (void)potion.release();
    }
}

void Player::identifyAllItems() {
    std::vector<ITM_BASE*> unidentified;
    inventory.collectUnidentified(unidentified);
    for (ITM_BASE* item : unidentified) identifyItem(*item);
}

void Player::identifyItem(ITM_BASE& item) {
    if ((item.flags & ITM_BASE::kEquipped) == 0) {
        item.identify();
        return;
    }
    // Worn items come off, are identified and go on again, so their magic counts from now.
    for (int slot = PlayerInventory::kArmour; slot <= PlayerInventory::kBelt; ++slot) {
        const auto equipSlot = static_cast<PlayerInventory::EquipSlot>(slot);
        if (inventory.equipped(equipSlot) != &item) continue;
        std::unique_ptr<ITM_BASE> worn = inventory.unequip(equipSlot);
        worn->identify();
        // The slot was just emptied, so nothing comes back; the re-check of the equipment
        // that follows takes off what no longer meets its requirements.
        std::unique_ptr<ITM_BASE> refused = inventory.equip(equipSlot, std::move(worn));
        (void)refused;
        return;
    }
    item.identify();
}
