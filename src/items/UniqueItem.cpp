// Unique items: the draws of the properties, the record, the bonuses on the hero while worn and
// identified, and the answers read from the properties.
#include "items/UniqueItem.h"

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/LootManager.h"
#include "items/PropertyQueries.h"
#include "items/TooltipColours.h"

namespace {

using itemprop::ItemProperty;

// "THE NEEDLER" is always made on its own base, whatever its row says.
constexpr std::int32_t kNeedler = 154, kNeedlerBase = 129;
constexpr std::int32_t kArkainesValor = 44;
constexpr int kArkainesValorSpeech = 91;
constexpr int kUniqueCategoryText = 37, kNotIdentifiedLine = 38;
constexpr int kUniqueNameLine = -21;
constexpr int kCodeArmour = 6, kCodeHighDurability = 33, kCodeAlteredDurability = 34,
              kCodeIndestructible = 35, kCodeCharges = 45, kCodeBlockChance = 54,
              kCodeAttackSpeed = 25;
// Salvaging a unique: a gem for most properties and good chances of a token.
constexpr itemprop::PropertySalvageRule kUniqueSalvage = {80, {75, 60, 45}, 25, {45, 25}};

// The item stores the id, not the row, so name, level and look are read from the table through
// here.
const itemdata::UniqueItemRecord& recordOf(std::int32_t uniqueId) {
    return itemdb::uniqueRecord(uniqueId);
}

}  // namespace

// Makes a fresh unique on its row's base. The base is settled before the properties are drawn, so
// what applyToItem() writes into the item's fields comes last and stands.
UniqueItem::UniqueItem(std::int32_t placement, std::int32_t uniqueId, bool identified, bool full)
    : EquipmentItem(recordOf(uniqueId).baseId, placement, full) {
    const itemdata::UniqueItemRecord& rec = recordOf(uniqueId);
    uniqueId_ = uniqueId;
    if (uniqueId == kNeedler) changeBase(kNeedlerBase);
    for (int k = 0; k < kPropertyCount; ++k) {
        const itemdata::UniqueProperty& p = rec.properties[k];
        ItemProperty& property = properties_[static_cast<std::size_t>(k)];
        // The row's two values go in first and drawProperty() works on them in place.
        // applyToItem() has to follow, since it copies the drawn result into the item.
        property = {p.code, p.value, p.value2, -1};
        itemprop::drawProperty(property, property.code);
        applyToItem(property);
    }
    appliedLevel_ = 0;
    // Clearing the bit first makes the parameter alone decide. The properties are drawn and stored
    // either way; an unidentified item merely answers without them.
    flags = (flags & ~kIdentified) | kUnique;
    if (identified) flags |= kIdentified;
}

// Reads the tail in the order save() writes it: the id, then a code byte and two 16-bit values for
// each property. The values are the ones drawn when the item was made, so nothing is drawn again.
UniqueItem::UniqueItem(ByteBuffer& buffer) : EquipmentItem(buffer) {
    uniqueId_ = buffer.readInt16();
    for (ItemProperty& property : properties_) {
        property.code = buffer.readByte();
        property.value = buffer.readInt16();
        property.value2 = buffer.readInt16();
        property.serial = -1;
    }
    appliedLevel_ = 0;
    // A unique read from a record is entered among the dropped ones; the constructor for new items
    // leaves that out.
    LootManager::instance().droppedUniques.insert(uniqueId_);
}

// Moves the properties that live in the item's own fields there. This happens even while
// unidentified, unlike the bonuses given to the hero.
void UniqueItem::applyToItem(const ItemProperty& property) {
    switch (property.code) {
        case kCodeArmour:
            // The value replaces the base's armour; a drawn 0 keeps it.
            if (property.value != 0) armour = property.value;
            break;
        case kCodeHighDurability:
        case kCodeAlteredDurability:
        case kCodeIndestructible:
            // Both fields get the value, so the item starts at full durability whatever the
            // constructor's full argument said.
            maxDurability = durability = property.value;
            break;
        case kCodeCharges:
            // For charges, value is the spell id and value2 the number of charges, all of them
            // available at first.
            spellOrAmount = property.value;
            flags |= kHasCharges;
            maxCharges = charges = property.value2;
            break;
        default:
            break;
    }
}

// The order and widths must match the reading constructor. Codes are cut to 8 bits and values to
// 16, so larger ones would not come back the same. The serial and appliedLevel_ are not written,
// and reading resets them.
void UniqueItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    buffer.writeInt16(static_cast<std::int16_t>(uniqueId_));
    for (const ItemProperty& property : properties_) {
        buffer.writeByte(static_cast<std::uint8_t>(property.code));
        buffer.writeInt16(static_cast<std::int16_t>(property.value));
        buffer.writeInt16(static_cast<std::int16_t>(property.value2));
    }
}

std::int32_t UniqueItem::colourVariantId() const {
    return identifiedNow() ? recordOf(uniqueId_).appearanceVariant : kUnidentifiedLook;
}

void UniqueItem::setCarried() {
    if (uniqueId_ == kArkainesValor) {
        // Without an active hero the speech is skipped, but the base class still handles the
        // pick-up.
        if (ItemUser* hero = ItemUser::active()) hero->speak(kArkainesValorSpeech);
    }
    EquipmentItem::setCarried();
}

bool UniqueItem::identify() {
    const bool was = identifiedNow();
    flags |= kIdentified;
    // True only the first time; a unique already identified answers false.
    return !was;
}

// Moves the unique to another base. The stats are rolled anew for it, so the armour and durability
// properties have to be put back on top afterwards.
bool UniqueItem::upgrade(std::int32_t newBaseId) {
    baseId = newBaseId;
    // Any negative spellOrAmount is passed on as -1.
    rollStats(true, spellOrAmount >= 0 ? spellOrAmount : -1);
    for (const ItemProperty& property : properties_) {
        // Added to the new armour rather than replacing it as applyToItem() does: 50 with a
        // property of 20 gives 70.
        if (property.code == kCodeArmour && property.value != 0) armour += property.value;
        if (property.code == kCodeHighDurability || property.code == kCodeAlteredDurability ||
            property.code == kCodeIndestructible) {
            maxDurability = durability = property.value;
        }
    }
    return true;
}

std::int32_t UniqueItem::value() const {
    const std::int32_t price = itemdb::baseRecord(baseId).price;
    // Until identified it is worth its base's price, which gives nothing away about the
    // properties.
    if (!identifiedNow()) return price;
    int count = 0;
    // Code 0 marks an empty slot, so only filled ones count towards the price.
    for (const ItemProperty& property : properties_) count += property.code != 0 ? 1 : 0;
    return itemprop::identifiedValue(price, recordOf(uniqueId_).level, count, 14);
}

std::int32_t UniqueItem::scaledRequirement(std::int32_t requirement) const {
    // The plain requirement holds until the properties are known, even if one of them would change
    // it.
    if (!identifiedNow()) return requirement;
    return itemprop::scaledRequirement({properties_.begin(), properties_.end()}, requirement);
}

std::int32_t UniqueItem::strengthRequirement() const {
    return scaledRequirement(ITM_BASE::strengthRequirement());
}

std::int32_t UniqueItem::dexterityRequirement() const {
    return scaledRequirement(ITM_BASE::dexterityRequirement());
}

std::int32_t UniqueItem::magicRequirement() const {
    return scaledRequirement(EquipmentItem::magicRequirement());
}

// Taken from the unique's row, not its base, and asked for whether or not the item is identified.
std::int32_t UniqueItem::levelRequirement() const {
    if (requirementsSuspended) return 0;
    return itemprop::recordLevelRequirement(recordOf(uniqueId_).level);
}

std::int32_t UniqueItem::relief(int attribute) const {
    // Relief needs the item both worn and identified, the same two conditions refresh() checks
    // before it touches the hero.
    if (!identifiedNow() || !(flags & kEquipped)) return 0;
    return itemprop::relief({properties_.begin(), properties_.end()}, attribute);
}

std::int32_t UniqueItem::strengthRelief() const {
    return relief(itemstat::kStrength);
}

std::int32_t UniqueItem::dexterityRelief() const {
    return relief(itemstat::kDexterity);
}

std::int32_t UniqueItem::magicRelief() const {
    return relief(itemstat::kMagic);
}

bool UniqueItem::name(std::string& out) const {
    if (!identifiedNow()) return EquipmentItem::name(out);
    out = recordOf(uniqueId_).name;
    return true;
}

bool UniqueItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(kUniqueCategoryText);
    return true;
}

std::int32_t UniqueItem::iconId() const {
    const std::int32_t graphic = itemdata::uniqueGraphic(uniqueId_);
    // A graphic of 0 or less means the unique has no picture of its own, so the base's icon shows,
    // as it does before identification.
    return graphic > 0 && identifiedNow() ? graphic : ITM_BASE::iconId();
}

std::int32_t UniqueItem::tooltipNameColour() const {
    return plainTooltipColours ? 0 : 4;
}

bool UniqueItem::appendClassLines(ItemInfoLines& lines) const {
    if (!identifiedNow()) {
        lines.push_back({itemTextOrEmpty(kNotIdentifiedLine), -1, 2});
        return true;
    }
    const std::int32_t colour = tooltipNameColour();
    lines.push_back({recordOf(uniqueId_).name, kUniqueNameLine, colour});
    const ItemUser* hero = ItemUser::active();
    itemprop::LineFacts facts;
    // Texts that depend on the character's level are worked out for level 1 when there is no
    // active hero.
    facts.level = hero ? hero->characterLevel() : 1;
    facts.armour = armour;
    facts.maxCharges = maxCharges;
    for (const ItemProperty& property : properties_) {
        // The charges show in the equipment's own charges line.
        if (property.code < 1 || property.code == kCodeCharges) continue;
        lines.push_back({itemprop::propertyText(property, false, facts), property.code, 3});
    }
    return true;
}

// Brings the hero's bonuses up to date after a level change; at an unchanged level there is
// nothing to do.
void UniqueItem::refresh(ItemUser& hero) {
    if (!(flags & kEquipped) || !identifiedNow()) return;
    if (hero.characterLevel() == appliedLevel_) return;
    // Removal must come first, because applyBonuses() overwrites appliedLevel_. Applied at level
    // 10 with the hero now at 11, the bonuses come off as for 10 and go on as for 11.
    removeBonuses(hero);
    applyBonuses(hero);
}

void UniqueItem::applyBonuses(ItemUser& hero) {
    // Remembered so that removeBonuses() can take off the same amounts later.
    appliedLevel_ = hero.characterLevel();
    for (ItemProperty& property : properties_)
        itemprop::applyProperty(hero, property, appliedLevel_, armour, 1);
}

// Uses the stored level, not the hero's present one; otherwise a level gained while wearing the
// item would leave a difference behind on the hero.
void UniqueItem::removeBonuses(ItemUser& hero) {
    for (ItemProperty& property : properties_)
        itemprop::applyProperty(hero, property, appliedLevel_, armour, -1);
}

// Shared by both ends of the damage range, which differ only in the base value passed in.
// Unidentified, that value is the whole answer.
void UniqueItem::damage(StatQuery& query, std::int32_t baseValue) const {
    if (!identifiedNow()) {
        query = {1, baseValue};
        return;
    }
    const ItemUser* hero = ItemUser::active();
    query = itemprop::damageQuery({properties_.begin(), properties_.end()},
                                  hero ? hero->characterLevel() : 1, baseValue);
}

void UniqueItem::damageMin(StatQuery& query) const {
    damage(query, itemdb::baseRecord(baseId).statMin);
}

void UniqueItem::damageMax(StatQuery& query) const {
    damage(query, itemdb::baseRecord(baseId).statMax);
}

void UniqueItem::armourValue(StatQuery& query) const {
    if (!identifiedNow()) {
        query = {1, armour};
        return;
    }
    const ItemUser* hero = ItemUser::active();
    // The armour passed in already includes the armour property, written there by applyToItem() or
    // upgrade().
    query = itemprop::armourQuery({properties_.begin(), properties_.end()},
                                  hero ? hero->characterLevel() : 1, armour);
}

void UniqueItem::blockOrSpeed(StatQuery& query) const {
    const std::int32_t base = itemdb::baseRecord(baseId).speedOrBlock;
    query = identifiedNow() ? itemprop::plusSumOf({properties_.begin(), properties_.end()},
                                                  kCodeBlockChance, base)
                            : StatQuery{1, base};
}

void UniqueItem::attackSpeedBonus(StatQuery& query) const {
    // The sum starts from 0, so this is the bonus alone, without the base's own speed.
    query = identifiedNow()
                ? itemprop::plusSumOf({properties_.begin(), properties_.end()}, kCodeAttackSpeed, 0)
                : StatQuery{1, 0};
}

bool UniqueItem::hasSpecial() const {
    // Asks the properties rather than the kHasCharges flag, which is set before the item is
    // identified.
    return identifiedNow() &&
           itemprop::carries({properties_.begin(), properties_.end()}, kCodeCharges);
}

void UniqueItem::maxDurabilityValue(StatQuery& query) const {
    // The base class fills in the answer and only its mode is changed here. If both codes are
    // present, the later property decides.
    EquipmentItem::maxDurabilityValue(query);
    if (!identifiedNow()) return;
    for (const ItemProperty& property : properties_) {
        if (property.code == kCodeHighDurability) query.mode = 2;
        if (property.code == kCodeAlteredDurability) query.mode = 0;
    }
}

// Counts the filled slots without asking whether the item is identified, so an unidentified unique
// is salvaged by the same rule.
void UniqueItem::salvageMaterials(affix::MaterialList& out) const {
    int count = 0;
    for (const ItemProperty& property : properties_) count += property.code != 0 ? 1 : 0;
    itemprop::rollPropertySalvage(out, recordOf(uniqueId_).level, count, kUniqueSalvage);
}
