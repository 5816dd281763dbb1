// Equipment: the creation rolls, wearing and taking off, and the requirement and stat queries.
#include "items/EquipmentItem.h"

#include <algorithm>
#include <cstdlib>

#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/ItemDatabase.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"

namespace {

// Rolls the stats of a piece of equipment, lends them to the hero while it is worn and answers
// queries about them. Wearing adds the base stats and then, on an identified item, the bonuses;
// taking off undoes both in reverse. Each amount added must be subtracted unchanged, so the base
// and armour have to stay the same while the item is worn. The equipped flag keeps either step
// from running twice in a row.
bool isArmourPiece(int location) {
    return location == itemdata::equip::kHelm || location == itemdata::equip::kBodyArmour ||
           location == itemdata::equip::kShield;
}

bool isWeapon(int location) {
    return location == itemdata::equip::kOneHanded || location == itemdata::equip::kTwoHanded;
}

// Both bounds can come up: 3 and 7 give 3 + (0 to 4). Equal bounds return low but still use up a
// draw.
std::int32_t rollBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t draw = crt::rand();
    return low + draw % (std::abs(high - low) + 1);
}

}  // namespace

EquipmentItem::EquipmentItem(std::int32_t base, std::int32_t placement, bool full,
                             std::int32_t spellId)
    : ITM_BASE(base, placement) {
    rollStats(full, spellId);
    stampNow();
}

void EquipmentItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
}

// Gives a used item a part of its maximum, from just over a quarter to three quarters: for 40 the
// quarter is 10 and the result 11 to 30. Below 4 the quarter is 0 and would be a division by zero
// in the remainder, so 1 or 2 is returned.
std::int32_t EquipmentItem::partialOf(std::int32_t maximum) {
    const std::int32_t quarter = maximum / 4;
    const std::int32_t draw = crt::rand();
    if (quarter < 1) return 1 + draw % 2;
    return quarter + 1 + draw % (2 * quarter);
}

void EquipmentItem::rollArmour() {
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(baseId);
    armour = rollBetween(base.statMin, base.statMax);
}

// The random draws come in a fixed order: armour, durability, maximum charges, charges. Flags are
// only added here, so those already set remain.
void EquipmentItem::rollStats(bool full, std::int32_t spellId) {
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(baseId);
    if (base.durability > 0) flags |= kHasDurability;
    const int location = base.equipLocation;
    armour = 0;
    // Weapons use the same two base fields as their damage range, so armour is drawn from them
    // only for armour pieces and belts.
    if (isArmourPiece(location) || location == itemdata::equip::kBelt) rollArmour();
    spellOrAmount = -1;
    maxDurability = base.durability;
    durability = full ? maxDurability : partialOf(maxDurability);
    // Without a spell the charge fields are left as they are.
    if (spellId == -1) return;
    ItemSpellFacts spell;
    ItemServices::installed().spell(spellId, spell);
    flags |= kHasCharges;
    spellOrAmount = spellId;
    maxCharges = rollBetween(spell.chargesMin, spell.chargesMax);
    charges = full ? maxCharges : partialOf(maxCharges);
}

// Swaps the base but keeps the share of wear, and takes any spell off the item.
void EquipmentItem::changeBase(std::int32_t newBaseId) {
    baseId = newBaseId;
    armour = 0;
    if (isArmourPiece(equipLocation())) rollArmour();
    spellOrAmount = -1;
    // A maximum of 255 or more is kept, and the current durability with it.
    if (maxDurability >= 255) return;
    // An item at 20 of 40 moving to a base with 60 ends at 30 of 60. The share is computed as a
    // double, since whole-number division would turn it into 0.
    const std::int32_t newMaximum = itemdb::baseRecord(baseId).durability;
    // A maximum of 0 holds no share to keep: the new piece comes whole.
    durability = maxDurability > 0 ? static_cast<std::int32_t>(static_cast<double>(durability) /
                                                               maxDurability * newMaximum)
                                   : newMaximum;
    // Replaced last, because the share above is measured against the old maximum.
    maxDurability = newMaximum;
}

bool EquipmentItem::equip(ItemUser& hero) {
    if (flags & kEquipped) return false;
    const int location = equipLocation();
    const bool jewellery =
        location == itemdata::equip::kRing || location == itemdata::equip::kAmulet;
    // Rings and amulets can be worn without durability; other pieces need some left.
    if (!jewellery && (!(flags & kHasDurability) || durability <= 0)) return false;
    flags |= kEquipped;
    ITM_BASE::equip(hero);
    addBaseStats(hero);
    // An unidentified item gives its base stats only.
    if (flags & kIdentified) applyBonuses(hero);
    return true;
}

bool EquipmentItem::unequip(ItemUser& hero) {
    if (!(flags & kEquipped)) return false;
    // Bonuses come off first, the reverse of the order in equip.
    if (flags & kIdentified) removeBonuses(hero);
    removeBaseStats(hero);
    ITM_BASE::unequip(hero);
    flags &= ~kEquipped;
    return true;
}

void EquipmentItem::addBaseStats(ItemUser& hero) {
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(baseId);
    const int location = base.equipLocation;
    hero.addToStat(itemstat::kArmour, false, armour, 0);
    if (location == itemdata::equip::kBelt) hero.setBeltRows(base.speedOrBlock);
    if (location == itemdata::equip::kShield) {
        StatQuery low;
        StatQuery high;
        // Both damages follow from the armour: 20 gives 5 and 10.
        shieldDamageMin(low);
        shieldDamageMax(high);
        hero.addToStat(itemstat::kBlockChance, true, base.speedOrBlock, 0);
        hero.addToStat(itemstat::kShieldDamage, true, low.value, high.value);
    }
    if (isWeapon(location)) {
        hero.addToStat(itemstat::kWeaponDamage, false, base.statMin, base.statMax);
        hero.addToStat(itemstat::kWeaponSpeed, false, base.speedOrBlock, 0);
        if (carriesSpell()) {
            // A weapon with a spell is registered even at 0 charges, but bound only while charges
            // are left.
            hero.setChargedItem(this);
            if (charges > 0) hero.bindChargedItem(*this);
        }
    }
    if (location == itemdata::equip::kOffHand) {
        // An off-hand piece adds half its damage, each bound cut on its own: 7 adds 3.
        hero.addToStat(itemstat::kWeaponDamage, false, base.statMin / 2, base.statMax / 2);
    }
    if (base.itemKind == 27) hero.addToStat(itemstat::kDamageVsUndead, false, 50, 0);
    if (base.itemKind == 36) hero.addToStat(itemstat::kDamageVsThird, false, 50, 0);
}

void EquipmentItem::removeBaseStats(ItemUser& hero) {
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(baseId);
    const int location = base.equipLocation;
    hero.addToStat(itemstat::kArmour, false, -armour, 0);
    if (location == itemdata::equip::kShield) {
        StatQuery low;
        StatQuery high;
        shieldDamageMin(low);
        shieldDamageMax(high);
        hero.addToStat(itemstat::kBlockChance, true, -base.speedOrBlock, 0);
        hero.addToStat(itemstat::kShieldDamage, true, -low.value, -high.value);
    }
    if (location == itemdata::equip::kBelt) hero.setBeltRows(0);
    if (isWeapon(location)) {
        hero.addToStat(itemstat::kWeaponDamage, false, -base.statMin, -base.statMax);
        hero.addToStat(itemstat::kWeaponSpeed, false, -base.speedOrBlock, 0);
        if (carriesSpell()) {
            // The item is released before the hero's pointer to it is cleared.
            hero.releaseChargedItem(*this);
            hero.setChargedItem(nullptr);
        }
    }
    if (location == itemdata::equip::kOffHand) {
        // The halves are formed before the minus is applied, as when they were added.
        hero.addToStat(itemstat::kWeaponDamage, false, -(base.statMin / 2), -(base.statMax / 2));
    }
    if (base.itemKind == 27) hero.addToStat(itemstat::kDamageVsUndead, false, -50, 0);
    if (base.itemKind == 36) hero.addToStat(itemstat::kDamageVsThird, false, -50, 0);
    // The maxima may have dropped with the item, so life and mana are brought back into range:
    // below 0 becomes 1, and anything above the maximum is cut to it.
    if (hero.life() < 0) hero.setLife(1);
    if (hero.life() > hero.maxLife()) hero.setLife(hero.maxLife());
    if (hero.mana() < 0) hero.setMana(1);
    if (hero.mana() > hero.maxMana()) hero.setMana(hero.maxMana());
}

bool EquipmentItem::upgrade(std::int32_t newBaseId) {
    baseId = newBaseId;
    // Rolls everything anew at full durability and charges but keeps the spell, whose id may be 0.
    // The id is passed by value, so it survives rollStats resetting spellOrAmount to -1.
    rollStats(true, spellOrAmount >= 0 ? spellOrAmount : -1);
    return true;
}

// Charges half of the base price plus the spell's price for the maximum and five more, scaled by
// the share used up. With a price of 1000, 40 per charge and 5 of 20 charges left, that is 1000 *
// 0.75 = 750. An item without charges keeps -1 for both numbers, so its share and cost are 0.
std::int32_t EquipmentItem::rechargeCost() const {
    double cur = -1.0;
    double max = -1.0;
    if (flags & kHasCharges) {
        cur = charges;
        max = maxCharges;
    }
    ItemSpellFacts spell;
    ItemServices::installed().spell(spellOrAmount, spell);
    const double full = (itemdb::baseRecord(baseId).price + (max + 5) * spell.chargePrice) * 0.5;
    // A maximum of 0 charges has nothing to recharge.
    const double share = max != 0.0 ? 1.0 - cur / max : 0.0;
    return static_cast<std::int32_t>(share * full);
}

std::int32_t EquipmentItem::magicRequirement() const {
    if (requirementsSuspended || !carriesSpell()) return 0;
    ItemSpellFacts spell;
    ItemServices::installed().spell(spellOrAmount, spell);
    return spell.magicRequirement;
}

std::int32_t EquipmentItem::levelRequirement() const {
    if (requirementsSuspended) return 0;
    std::int32_t level = itemdb::baseLevel(baseId);
    if (carriesSpell()) {
        ItemSpellFacts spell;
        ItemServices::installed().spell(spellOrAmount, spell);
        // The stricter of base and spell decides.
        level = std::max(level, spell.staffLevel);
    }
    // Level 31 gives 24.8 - 3, cut to 21. Low levels would go below 0 and are held there, and the
    // result stops at 42.
    const auto requirement = static_cast<std::int32_t>(level * 0.8 - 3);
    return std::clamp(requirement, 0, 42);
}

// Acts only in mode 1 and leaves a maximum of 255 or more alone. The maximum does not fall below
// 1, and the current durability is lowered to fit but not raised: 10 of 40 with a change of 5
// becomes 10 of 45.
void EquipmentItem::changeMaxDurability(std::int32_t mode, std::int32_t delta) {
    if (mode != 1 || maxDurability >= 255) return;
    maxDurability = std::max(maxDurability + delta, 1);
    durability = std::min(durability, maxDurability);
}

void EquipmentItem::damageMin(StatQuery& query) const {
    query = {1, itemdb::baseRecord(baseId).statMin};
}

void EquipmentItem::damageMax(StatQuery& query) const {
    query = {1, itemdb::baseRecord(baseId).statMax};
}

// A quarter of what armourValue reports, at least 1, so armour 3 still gives 1; the maximum below
// takes half by the same rule.
void EquipmentItem::shieldDamageMin(StatQuery& query) const {
    StatQuery armourQuery;
    armourValue(armourQuery);
    query = {1, std::max(armourQuery.value / 4, 1)};
}

void EquipmentItem::shieldDamageMax(StatQuery& query) const {
    StatQuery armourQuery;
    armourValue(armourQuery);
    query = {1, std::max(armourQuery.value / 2, 1)};
}

void EquipmentItem::armourValue(StatQuery& query) const {
    query = {1, armour};
}

void EquipmentItem::blockOrSpeed(StatQuery& query) const {
    query = {1, itemdb::baseRecord(baseId).speedOrBlock};
}

void EquipmentItem::attackSpeedBonus(StatQuery& query) const {
    query = {1, 0};
}

void EquipmentItem::maxDurabilityValue(StatQuery& query) const {
    // -1 stands for an item without durability, as distinct from one whose maximum is 0.
    query = {1, (flags & kHasDurability) ? maxDurability : -1};
}
