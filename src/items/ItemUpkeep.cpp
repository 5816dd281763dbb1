// Repairs, recharges and their prices, wear, and the hero's look as items are put on and off.
#include <algorithm>

#include "common/Random.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"

// Restores durability without lowering the maximum, unlike repairWithLoss; false means the item
// was left as it was.
bool ITM_BASE::repairFully() {
    if (durability == maxDurability) return false;
    durability = maxDurability;
    return true;
}

bool ITM_BASE::rechargeFully() {
    if (charges == maxCharges) return false;
    charges = maxCharges;
    return true;
}

// Each pass lowers the maximum and adds skill to 2 * skill - 1 points, until the two meet. With
// skill 5, 10 of 40 and every roll 3, a pass adds 7 and takes 2 off the maximum: after four passes
// 38 passes 32, and the item ends at 32 of 32.
bool ITM_BASE::repairWithLoss(std::int32_t skill) {
    if (!(flags & kHasDurability) || durability == maxDurability) return false;
    // A skill below 1 would shrink each step's repair and never finish; it repairs as 1.
    skill = std::max(skill, 1);
    if (durability < maxDurability) {
        std::int32_t repaired = 0;
        do {
            const std::int32_t step = crt::rand() % skill + 1;
            // The loss is at least 1 a pass, as the division gives 0 once the maximum is below
            // skill + 9.
            maxDurability -= std::max(maxDurability / (skill + 9), 1);
            repaired += skill + step - 1;
        } while (durability + repaired < maxDurability);
    }
    // The last pass can overshoot, so durability is set to the lowered maximum.
    durability = maxDurability;
    return true;
}

// The step is rolled once and reused in each pass. With a step of 2, 2 of 10 charges go 4 of 9, 6
// of 8, 8 of 7, and end at 7 of 7.
bool ITM_BASE::rechargeWithLoss(std::int32_t skill) {
    if (!(flags & kHasCharges) || charges == maxCharges) return false;
    ItemSpellFacts spell;
    ItemServices::installed().spell(spellOrAmount, spell);
    // Keeps the division valid for a book level of 0, which also stands when the spell lookup
    // fails.
    const std::int32_t divisor = std::max(spell.bookLevel, 1);
    const std::int32_t range = skill / divisor;
    std::int32_t step = 0;
    // A skill below the divisor gives range 0, which must not reach the modulo; step then stays 0.
    if (range > 0) step = crt::rand() % range + 1;
    // A step of 0 or less takes one charge off the maximum per pass until they meet.
    while (charges < maxCharges) {
        maxCharges -= 1;
        charges += step;
    }
    charges = maxCharges;
    return true;
}

// Durability 255 does not wear, and 0 is the floor.
void ITM_BASE::wearDurability() {
    if ((flags & kHasDurability) && durability > 0 && durability < 255) --durability;
}

// The price is 15 percent of the value times the missing share of durability, at least 1: value
// 1000 at 10 of 40 gives 150 * 0.75 = 112.5, cut to 112.
std::int32_t ITM_BASE::repairCost() const {
    // Equal defaults make the share 0 for an item without durability, so it costs 1.
    double cur = -1.0;
    double max = -1.0;
    if (flags & kHasDurability) {
        cur = durability;
        max = maxDurability;
    }
    // An item whose maximum is 0 has nothing to repair and costs the least.
    const double share = max != 0.0 ? 1.0 - cur / max : 0.0;
    const double cost = value() * 0.15 * share;
    if (cost < 1.0) return 1;
    // A damaged record can carry a value no real item has: the cost stops at the largest price.
    constexpr double kLargest = 2147483647.0;
    // Converting a double beyond the int32 range is undefined, hence the test before the cast.
    return cost >= kLargest ? static_cast<std::int32_t>(kLargest) : static_cast<std::int32_t>(cost);
}

bool ITM_BASE::equip(ItemUser& hero) {
    updateLookOnEquip(hero);
    return true;
}

bool ITM_BASE::unequip(ItemUser& hero) {
    updateLookOnUnequip(hero);
    return true;
}

// Kinds matched by no branch keep the current look. The weapon look depends on what else the hero
// wears, as hero reports it at the time of the call.
void ITM_BASE::updateLookOnEquip(ItemUser& hero) const {
    ItemWearerLook& look = hero.look();
    int armourLook = look.armourLook();
    int weaponLook = look.weaponLook();
    const int kind = itemKind();
    const int location = equipLocation();
    if (location == itemdata::equip::kBodyArmour) {
        if (kind >= 1 && kind <= 3) armourLook = kind - 1;
    } else if (location == itemdata::equip::kShield) {
        if (!hero.wearsMainHandWeapon()) {
            weaponLook = 1;
        } else if (weaponLook == 0) {
            weaponLook = 1;
        } else if (weaponLook == 4) {
            // Looks 4 and 5 are the shieldless forms of 2 and 3; unequipping the shield maps them
            // back.
            weaponLook = 2;
        } else if (weaponLook == 5) {
            weaponLook = 3;
        }
    } else if (location == itemdata::equip::kOneHanded && hero.wearsShield()) {
        if (kind == 0) weaponLook = 1;
        if (kind == 16) weaponLook = 8;
        if (kind == 27 || kind == 37) weaponLook = 3;
        if (kind == 36) weaponLook = 2;
    } else if (location == itemdata::equip::kTwoHanded ||
               (location == itemdata::equip::kOneHanded && hero.offHandEmpty())) {
        if (kind == 4) weaponLook = 6;
        if (kind == 16) weaponLook = 8;
        if (kind == 27 || kind == 37) weaponLook = 5;
        if (kind == 35) weaponLook = 7;
        if (kind == 36) weaponLook = 4;
    }
    look.setLooks(armourLook, weaponLook);
}

void ITM_BASE::updateLookOnUnequip(ItemUser& hero) const {
    ItemWearerLook& look = hero.look();
    int armourLook = look.armourLook();
    int weaponLook = look.weaponLook();
    const int location = equipLocation();
    if (location == itemdata::equip::kBodyArmour) {
        armourLook = 0;
    } else if (location == itemdata::equip::kShield) {
        if (!hero.wearsMainHandWeapon()) {
            weaponLook = 0;
        } else if (weaponLook == 2) {
            weaponLook = 4;
        } else if (weaponLook == 3) {
            weaponLook = 5;
        }
    } else if (location == itemdata::equip::kOneHanded) {
        // With the weapon gone, look 1 stands for a shield alone and 0 for empty hands.
        weaponLook = hero.wearsShield() ? 1 : 0;
    } else if (location == itemdata::equip::kTwoHanded) {
        weaponLook = 0;
    }
    look.setLooks(armourLook, weaponLook);
}
