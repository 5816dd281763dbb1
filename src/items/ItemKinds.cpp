// Items made from a level's spawn records, lying on the ground.
#include "items/ItemKinds.h"

#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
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
}

}  // namespace items
