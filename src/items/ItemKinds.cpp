// Items made from a level's spawn records, lying on the ground.
#include "items/ItemKinds.h"

#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"
#include "world/EntityFactory.h"

namespace items {

void registerKinds(EntityFactory& factory) {
    factory.addItemClass(ItemClass::Potion, [](const ItemSpec& spec) -> GroundItem* {
        return new PotionItem(spec.base, ITM_BASE::kPlacedOnGround);
    });
    factory.addItemClass(ItemClass::Gold, [](const ItemSpec& spec) -> GroundItem* {
        return new GoldItem(ITM_BASE::kPlacedOnGround, spec.amount);
    });
    factory.addItemClass(ItemClass::SpellBook, [](const ItemSpec& spec) -> GroundItem* {
        return new SpellBookItem(ITM_BASE::kPlacedOnGround, spec.spell);
    });
    factory.addItemClass(ItemClass::Scroll, [](const ItemSpec& spec) -> GroundItem* {
        return new ScrollItem(ITM_BASE::kPlacedOnGround, spec.spell);
    });
    factory.addItemClass(ItemClass::Equipment, [](const ItemSpec& spec) -> GroundItem* {
        // Creation flag 0x1: made at full durability and charges.
        return new EquipmentItem(spec.base, ITM_BASE::kPlacedOnGround, spec.flags & 0x1,
                                 spec.spell);
    });
    // The loot manager's piles and random items, made with the flags the record gave; a pile's
    // size grows by the hero's gold find.
    factory.setGoldFind(
        [](std::int32_t amount) { return LootManager::instance().goldFindScaled(amount); });
    factory.addItemClass(ItemClass::GoldPile, [](const ItemSpec& spec) -> GroundItem* {
        return LootManager::instance().createGoldPile(spec.amount, spec.flags).release();
    });
    // A level's fixed unique lies on the floor where its record places it.
    factory.addItemClass(ItemClass::Unique, [](const ItemSpec& spec) -> GroundItem* {
        const CreationFlags flags = spec.flags | creation::kOnGround;
        return LootManager::instance().createUniqueItem(spec.uniqueId, flags).release();
    });
    factory.addItemClass(ItemClass::RandomPotion, [](const ItemSpec& spec) -> GroundItem* {
        return LootManager::instance().randomPotion(spec.levelValue, spec.flags).release();
    });
    factory.addItemClass(ItemClass::RandomEquipment, [](const ItemSpec& spec) -> GroundItem* {
        return LootManager::instance().randomEquipment(spec.levelValue, spec.flags).release();
    });
    factory.addItemClass(ItemClass::RandomMagic, [](const ItemSpec& spec) -> GroundItem* {
        return LootManager::instance().randomMagicItem(spec.levelValue, spec.flags).release();
    });
    factory.addItemClass(ItemClass::RandomRare, [](const ItemSpec& spec) -> GroundItem* {
        return LootManager::instance().createRareItemByLevel(spec.levelValue, spec.flags).release();
    });
}

}  // namespace items
