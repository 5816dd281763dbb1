// Set items: the draws of the properties, the record, the piece counted with the hero while worn,
// the properties that act by the pieces worn, and the popup with the set's own block.
#include "items/SetItem.h"

#include "common/ByteBuffer.h"
#include "itemdata/PropertyCodes.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/LootManager.h"
#include "items/TooltipColours.h"

namespace {

using itemprop::ItemProperty;

// "TANCRED'S CRUSHER" is always made on its own base, whatever its row says.
constexpr std::int32_t kTancredsCrusher = 54, kTancredsCrusherBase = 137;
constexpr int kSetCategoryText = 36, kNotIdentifiedSetLine = 38, kSetCountText = 39;
constexpr int kSetNameLine = -21;
// Codes in their unique meaning that act on the piece itself.
constexpr int kMeansArmour = 6, kMeansHighDurability = 33, kMeansAlteredDurability = 34,
              kMeansIndestructible = 35, kMeansCharges = 45, kMeansBlockChance = 54,
              kMeansAttackSpeed = 25;
// The charges code in the set numbering: its line is the equipment's own charges line.
constexpr int kSetChargesCode = 46;
constexpr int kSetBonusColour = 4, kPartialBonusColour = 8;
// Salvaging a set piece: somewhat fewer gems and tokens than a unique gives.
constexpr itemprop::PropertySalvageRule kSetSalvage = {70, {70, 55, 40}, 20, {40, 20}};

const itemdata::SetItemRecord& pieceOf(std::int32_t setItemId) {
    return itemdb::setItemRecord(setItemId);
}

// These three meanings hold their result in the property's value, which the constructor and
// upgrade copy into the durability.
bool meansDurability(int meaning) {
    return meaning == kMeansHighDurability || meaning == kMeansAlteredDurability ||
           meaning == kMeansIndestructible;
}

}  // namespace

// Builds the piece from its record: the base item first, then each property drawn once and kept,
// so later queries and saves use the drawn values and not the record's ranges.
SetItem::SetItem(std::int32_t placement, std::int32_t setItemId, bool identified, bool full)
    : EquipmentItem(pieceOf(setItemId).baseId, placement, full) {
    const itemdata::SetItemRecord& rec = pieceOf(setItemId);
    setItemId_ = setItemId;
    setId_ = rec.setId;
    // Comes before the property loop, so the armour and durability written there are not
    // overwritten by the change of base.
    if (setItemId == kTancredsCrusher) changeBase(kTancredsCrusherBase);
    for (int k = 0; k < kPropertyCount; ++k) {
        const itemdata::SetProperty& entry = rec.properties[k];
        ItemProperty& property = properties_[std::size_t(k)];
        piecesNeeded_[std::size_t(k)] = entry.piecesNeeded;
        property = {entry.code, entry.value, entry.value2, -1};
        // The stored code stays in the set numbering, which the save and the popup use, while
        // drawing and effects go by the unique numbering. Charges, for example, are 46 in the
        // first and 45 in the second.
        const int meaning = itemprop::uniqueMeaningOfSetCode(property.code);
        itemprop::drawProperty(property, meaning);
        // Only properties that need no other pieces are built into the item's own armour,
        // durability and charges. The others come and go with the number of pieces worn.
        if (entry.piecesNeeded != 0 || property.code == 0) continue;
        if (meaning == kMeansArmour && property.value != 0) armour = property.value;
        if (meansDurability(meaning)) maxDurability = durability = property.value;
        if (meaning == kMeansCharges) {
            spellOrAmount = property.value;
            flags |= kHasCharges;
            maxCharges = charges = property.value2;
        }
    }
    wornPieces_ = 0;
    // Clearing the identified bit first leaves the decision to the constructor's argument alone,
    // whatever the equipment part set; the charges bit from the loop survives.
    flags = (flags & ~kIdentified) | kSet;
    if (identified) flags |= kIdentified;
}

// Reads in the order that save writes: two 16-bit ids, then six bytes per property. The class code
// that save puts in front has been taken by the caller. Drawn values come from the stream, so
// nothing is rolled again.
SetItem::SetItem(ByteBuffer& buffer) : EquipmentItem(buffer) {
    setItemId_ = buffer.readInt16();
    setId_ = buffer.readInt16();
    for (int k = 0; k < kPropertyCount; ++k) {
        ItemProperty& property = properties_[std::size_t(k)];
        property.code = buffer.readByte();
        property.value = buffer.readInt16();
        property.value2 = buffer.readInt16();
        // A serial belongs to an effect applied to a hero, and a loaded piece has applied none
        // yet.
        property.serial = -1;
        piecesNeeded_[std::size_t(k)] = buffer.readByte();
    }
    wornPieces_ = 0;
    // Records the piece as dropped, so the loot manager also knows of pieces that came from a
    // save.
    LootManager::instance().droppedSetItems.insert(setItemId_);
}

void SetItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    buffer.writeInt16(static_cast<std::int16_t>(setItemId_));
    buffer.writeInt16(static_cast<std::int16_t>(setId_));
    for (int k = 0; k < kPropertyCount; ++k) {
        const ItemProperty& property = properties_[std::size_t(k)];
        buffer.writeByte(static_cast<std::uint8_t>(property.code));
        buffer.writeInt16(static_cast<std::int16_t>(property.value));
        buffer.writeInt16(static_cast<std::int16_t>(property.value2));
        buffer.writeByte(static_cast<std::uint8_t>(piecesNeeded_[std::size_t(k)]));
    }
}

std::int32_t SetItem::colourVariantId() const {
    return identifiedNow() ? pieceOf(setItemId_).appearanceVariant : kUnidentifiedLook;
}

// True only when this call changed something; a piece already identified gives false.
bool SetItem::identify() {
    const bool was = identifiedNow();
    flags |= kIdentified;
    return !was;
}

bool SetItem::upgrade(std::int32_t newBaseId) {
    baseId = newBaseId;
    // Rerolls the stats for the new base, passing on the spell; any negative spell becomes -1. The
    // reroll replaces the durability, so the loop below puts the piece's own properties back,
    // using the values drawn when it was made.
    rollStats(true, spellOrAmount >= 0 ? spellOrAmount : -1);
    for (int k = 0; k < kPropertyCount; ++k) {
        if (piecesNeeded_[std::size_t(k)] != 0) continue;
        const ItemProperty& property = properties_[std::size_t(k)];
        const int meaning = itemprop::uniqueMeaningOfSetCode(property.code);
        if (meaning == kMeansArmour && property.value != 0) armour += property.value;
        if (meansDurability(meaning)) maxDurability = durability = property.value;
    }
    return true;
}

int SetItem::propertyCount() const {
    int count = 0;
    for (const ItemProperty& property : properties_) count += property.code != 0 ? 1 : 0;
    return count;
}

// Unidentified, the piece is worth only its base price, which keeps the properties from showing in
// it. Identified, the record's level and the number of filled properties count, whether or not
// they act at present.
std::int32_t SetItem::value() const {
    const std::int32_t price = itemdb::baseRecord(baseId).price;
    if (!identifiedNow()) return price;
    return itemprop::identifiedValue(price, pieceOf(setItemId_).level, propertyCount(), 12);
}

// Returns copies translated to the unique numbering, leaving the stored codes alone. Entries
// without a unique meaning drop out, so a position in the list no longer matches piecesNeeded_;
// that is why the test for active pieces is made here, by k.
itemprop::PropertyList SetItem::meanings(bool activeOnly) const {
    itemprop::PropertyList list;
    for (int k = 0; k < kPropertyCount; ++k) {
        if (activeOnly && !activeByPieces(k)) continue;
        ItemProperty meant = properties_[std::size_t(k)];
        meant.code = itemprop::uniqueMeaningOfSetCode(meant.code);
        if (meant.code > 0) list.push_back(meant);
    }
    return list;
}

// Takes in all properties, even those waiting for more pieces, so the requirement does not shift
// as other pieces are put on or taken off.
std::int32_t SetItem::scaledRequirement(std::int32_t requirement) const {
    if (!identifiedNow()) return requirement;
    return itemprop::scaledRequirement(meanings(false), requirement);
}

std::int32_t SetItem::strengthRequirement() const {
    return scaledRequirement(ITM_BASE::strengthRequirement());
}

std::int32_t SetItem::dexterityRequirement() const {
    return scaledRequirement(ITM_BASE::dexterityRequirement());
}

std::int32_t SetItem::magicRequirement() const {
    return scaledRequirement(EquipmentItem::magicRequirement());
}

std::int32_t SetItem::levelRequirement() const {
    if (requirementsSuspended) return 0;
    return itemprop::recordLevelRequirement(pieceOf(setItemId_).level);
}

// Applies only while the piece is worn and identified, when its own bonuses can be part of the
// hero's values. The requirement check adds this amount to what the hero must reach.
std::int32_t SetItem::relief(int attribute) const {
    if (!identifiedNow() || !(flags & kEquipped)) return 0;
    return itemprop::relief(meanings(false), attribute);
}

std::int32_t SetItem::strengthRelief() const {
    return relief(itemstat::kStrength);
}

std::int32_t SetItem::dexterityRelief() const {
    return relief(itemstat::kDexterity);
}

std::int32_t SetItem::magicRelief() const {
    return relief(itemstat::kMagic);
}

bool SetItem::name(std::string& out) const {
    if (!identifiedNow()) return EquipmentItem::name(out);
    out = pieceOf(setItemId_).name;
    return true;
}

bool SetItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(kSetCategoryText);
    return true;
}

// A record without a graphic of its own, or an unidentified piece, shows the base item's icon.
std::int32_t SetItem::iconId() const {
    const std::int32_t graphic = pieceOf(setItemId_).graphic;
    return graphic > 0 && identifiedNow() ? graphic : ITM_BASE::iconId();
}

std::int32_t SetItem::tooltipNameColour() const {
    return plainTooltipColours ? 0 : 8;
}

// Lists the piece's acting properties, then the set's block with its name, the count worn and its
// bonuses. Unidentified, a single line stands for all of this.
bool SetItem::appendClassLines(ItemInfoLines& lines) const {
    if (!identifiedNow()) {
        lines.push_back({itemTextOrEmpty(kNotIdentifiedSetLine), -1, 2});
        return true;
    }
    const std::int32_t nameColour = tooltipNameColour();
    lines.push_back({pieceOf(setItemId_).name, kSetNameLine, nameColour});
    const ItemUser* hero = ItemUser::active();
    itemprop::LineFacts facts;
    facts.level = hero ? hero->characterLevel() : 1;
    facts.armour = armour;
    facts.maxCharges = maxCharges;
    int lineId = 0;
    for (int k = 0; k < kPropertyCount; ++k) {
        const ItemProperty& property = properties_[std::size_t(k)];
        // Codes here are in the set numbering, hence the set's charges code. A property that waits
        // for more pieces is left out until enough are worn.
        if (property.code < 1 || property.code == kSetChargesCode || !activeByPieces(k)) continue;
        const std::int32_t colour = piecesNeeded_[std::size_t(k)] == 0 ? 3 : 8;
        lines.push_back({itemprop::propertyText(property, true, facts), k, colour});
        // The set's block continues after the last property shown: with properties 0 and 2 listed,
        // the next id is 3.
        lineId = k + 1;
    }
    // A piece that is not worn stops here; a worn one goes on to the set's block even when its
    // count is 0, as for a duplicate.
    if (wornPieces_ <= 1 && !(flags & kEquipped)) return true;
    const itemdata::ItemSetRecord& set = itemdb::itemSetRecord(setId_);
    lines.push_back({"", lineId++, nameColour});
    lines.push_back(
        {formatItemText(itemTextOrEmpty(kSetCountText), set.name, wornPieces_, set.pieceCount),
         lineId++, kSetBonusColour});
    // The full set shows its full bonuses in place of the partial ones, not in addition to them.
    const bool complete = wornPieces_ == set.pieceCount;
    const std::int32_t colour = complete ? kSetBonusColour : kPartialBonusColour;
    for (const itemdata::SetProperty& bonus : complete ? set.fullBonuses : set.partialBonuses) {
        // Code 0 ends the list, whereas a bonus needing more pieces is merely passed over, so the
        // rows need not be sorted by count. With three pieces of five worn, rows asking for two or
        // three are shown and one asking for four is not.
        if (bonus.code == 0) break;
        if (bonus.piecesNeeded > wornPieces_) continue;
        const ItemProperty shown{bonus.code, bonus.value, bonus.value2, -1};
        lines.push_back({itemprop::propertyText(shown, true, facts), lineId++, colour});
    }
    return true;
}

// Brings a worn piece up to date when the set's count or the hero's level has changed. The old
// effects are taken off before the new ones go on, since both the choice of properties and their
// strength may differ.
void SetItem::refresh(ItemUser& hero) {
    if (!(flags & kEquipped) || !identifiedNow()) return;
    if (hero.setPieceCount(setId_) == wornPieces_ && hero.characterLevel() == appliedLevel_) return;
    removeBonuses(hero);
    applyBonuses(hero);
}

// Puts the acting properties on or takes them off, by sign. It works from wornPieces_ and
// appliedLevel_, so both must be the same at removal as at application, or different amounts would
// come off.
void SetItem::applyActive(ItemUser& hero, int sign) {
    for (int k = 0; k < kPropertyCount; ++k) {
        if (!activeByPieces(k)) continue;
        ItemProperty& property = properties_[std::size_t(k)];
        ItemProperty meant = property;
        meant.code = itemprop::uniqueMeaningOfSetCode(property.code);
        if (meant.code <= 0) continue;
        itemprop::applyProperty(hero, meant, appliedLevel_, armour, sign);
        // The effect was applied through a translated copy, so its serial is carried back; the
        // later removal starts from the stored property and needs it.
        property.serial = meant.serial;
    }
}

// The level is fixed first, because applyActive scales by it, and the piece is counted before its
// properties are applied, so it counts towards its own thresholds.
void SetItem::applyBonuses(ItemUser& hero) {
    appliedLevel_ = hero.characterLevel();
    const std::int32_t pieceBit = pieceOf(setItemId_).pieceBit;
    // A second item of a piece already worn counts for nothing: only its own always-acting
    // properties work.
    wornPieces_ = hero.addSetPiece(pieceBit, setId_) ? hero.setPieceCount(setId_) : 0;
    applyActive(hero, 1);
}

// A duplicate was never counted with the hero, and its count of 0 keeps it from removing the piece
// that was. The effects come off while wornPieces_ still holds the count they were applied with;
// clearing it earlier would leave some behind.
void SetItem::removeBonuses(ItemUser& hero) {
    if (wornPieces_ > 0) hero.removeSetPiece(setId_, pieceOf(setItemId_).pieceBit);
    applyActive(hero, -1);
    // Taken off, the piece counts no pieces: its popup and queries are those of a piece not
    // worn until it is put on again.
    wornPieces_ = 0;
}

// Answers both ends of the damage range. An unidentified piece gives the bare base value, so the
// popup does not betray its properties; otherwise the acting ones are worked in at the active
// hero's level, or at level 1 without a hero.
void SetItem::damage(StatQuery& query, std::int32_t baseValue) const {
    if (!identifiedNow()) {
        query = {1, baseValue};
        return;
    }
    const ItemUser* hero = ItemUser::active();
    query = itemprop::damageQuery(meanings(true), hero ? hero->characterLevel() : 1, baseValue);
}

void SetItem::damageMin(StatQuery& query) const {
    damage(query, itemdb::baseRecord(baseId).statMin);
}

void SetItem::damageMax(StatQuery& query) const {
    damage(query, itemdb::baseRecord(baseId).statMax);
}

void SetItem::armourValue(StatQuery& query) const {
    if (!identifiedNow()) {
        query = {1, armour};
        return;
    }
    const ItemUser* hero = ItemUser::active();
    query = itemprop::armourQuery(meanings(true), hero ? hero->characterLevel() : 1, armour);
}

// The base record has one field for both speed and block, and the acting block chance properties
// are added to it.
void SetItem::blockOrSpeed(StatQuery& query) const {
    const std::int32_t base = itemdb::baseRecord(baseId).speedOrBlock;
    query = identifiedNow() ? itemprop::plusSumOf(meanings(true), kMeansBlockChance, base)
                            : StatQuery{1, base};
}

void SetItem::attackSpeedBonus(StatQuery& query) const {
    query = identifiedNow() ? itemprop::plusSumOf(meanings(true), kMeansAttackSpeed, 0)
                            : StatQuery{1, 0};
}

// Charges that wait for more pieces do not count until those are worn.
bool SetItem::hasSpecial() const {
    return identifiedNow() && itemprop::carries(meanings(true), kMeansCharges);
}

void SetItem::maxDurabilityValue(StatQuery& query) const {
    EquipmentItem::maxDurabilityValue(query);
    if (!identifiedNow()) return;
    // Only the query's mode changes here, as the value already went into maxDurability when the
    // piece was made. If both codes act, the later one in the list decides.
    for (const ItemProperty& meant : meanings(true)) {
        if (meant.code == kMeansHighDurability) query.mode = 2;
        if (meant.code == kMeansAlteredDurability) query.mode = 0;
    }
}

// Yields go by the record's level and the number of filled properties, so neither identification
// nor the pieces worn changes them.
void SetItem::salvageMaterials(affix::MaterialList& out) const {
    itemprop::rollPropertySalvage(out, pieceOf(setItemId_).level, propertyCount(), kSetSalvage);
}
