// Equipment's name, popup lines and weapon speed line.
#include "itemdata/ItemTexts.h"
#include "items/EquipmentItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"
#include "items/RequirementLines.h"

namespace {

// The colour markup character of a queried value.
char colourOf(const StatQuery& query) {
    // A mode other than 2 or 0 falls through to '0', so a query left at its default mode 1 shows
    // in the plain colour.
    return query.mode == 2 ? '3' : query.mode == 0 ? '2' : '0';
}

// Decides whether the popup gets the damage and speed lines; shields carry damage too but have
// their own branch in describe.
bool isWeaponLocation(int location) {
    return location == itemdata::equip::kOneHanded || location == itemdata::equip::kTwoHanded ||
           location == itemdata::equip::kOffHand;
}

// The item text of a weapon kind's class word; -1 for the other kinds.
int weaponClassText(int itemKind) {
    // For a kind not listed here the -1 makes attackSpeedLine answer false without touching its
    // text.
    switch (itemKind) {
        case 4:
            return 18;
        case 16:
            return 19;
        case 27:
            return 15;
        case 35:
            return 16;
        case 36:
            return 14;
        case 37:
            return 17;
        default:
            return -1;
    }
}

int speedWordsText(int attackTime) {
    // Tested from slowest to fastest, so each later test can rely on the earlier ones having
    // failed: 650 gives text 20, 649 gives 21, 450 gives 22, 449 gives 23 and 349 gives 24.
    if (attackTime > 649) return 20;
    if (attackTime >= 550) return 21;
    if (attackTime >= 450) return 22;
    if (attackTime >= 350) return 23;
    return 24;
}

std::string spellName(std::int32_t spellId) {
    ItemSpellFacts spell;
    ItemServices::installed().spell(spellId, spell);
    return spell.name;
}

}  // namespace

bool EquipmentItem::name(std::string& out) const {
    const char* baseName = itemdb::baseName(baseId);
    // Spell id 0 counts as a spell; only a negative value means none.
    if (carriesSpell()) {
        // The string from spellName is a temporary that lives to the end of this statement, long
        // enough for its c_str pointer to be formatted.
        out = formatItemText(itemTextOrEmpty(26), baseName, spellName(spellOrAmount).c_str());
    } else {
        out = baseName;
    }
    return true;
}

bool EquipmentItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(32);
    return true;
}

// Builds the line from the weapon class word, a colour and a speed word, where the speed word
// comes from the attack time the active hero's look works out for this weapon. Kinds without a
// class word answer false.
bool EquipmentItem::attackSpeedLine(std::string& out) const {
    const int kind = itemKind();
    const int classText = weaponClassText(kind);
    if (classText < 0) return false;
    StatQuery bonusQuery;
    // A virtual call, so a derived class's own speed bonus reaches this line without overriding
    // it.
    attackSpeedBonus(bonusQuery);
    const double bonus = bonusQuery.value / 100.0;
    // Dividing by 100.0 keeps the fraction: a speedOrBlock of 7 gives 105 / 100.0 = 1.05.
    const double step = itemdb::baseRecord(baseId).speedOrBlock * 15 / 100.0;
    // Without a hero to ask the popup calls the speed normal.
    ItemUser* hero = ItemUser::active();
    const int time = hero ? hero->look().attackTime(kind, step, bonus) : 450;
    // The colour follows the sign of the bonus and not the query's mode, so a bonus of 0 is plain
    // whatever mode came back.
    const char colour = bonus < 0 ? '2' : bonus > 0 ? '3' : '0';
    out = formatItemText(itemTextOrEmpty(13), itemTextOrEmpty(classText), colour,
                         itemTextOrEmpty(speedWordsText(time)));
    return true;
}

bool EquipmentItem::describe(ItemInfoLines& lines) const {
    // Lines are pushed with rising ids, from -18 for the name to -2 for the speed, which is the
    // order the popup shows them in. A line added here needs an id that fits its place.
    lines.clear();
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(baseId);
    const int location = base.equipLocation;
    lines.push_back({base.name, -18, tooltipNameColour()});
    if (isWeaponLocation(location)) {
        // Item texts 0, 1 and 2 are the damage lines for one-handed, two-handed and off-hand
        // weapons.
        const int text = location == itemdata::equip::kOneHanded   ? 0
                         : location == itemdata::equip::kTwoHanded ? 1
                                                                   : 2;
        StatQuery low;
        StatQuery high;
        damageMin(low);
        damageMax(high);
        lines.push_back({formatItemText(itemTextOrEmpty(text), colourOf(low), low.value,
                                        colourOf(high), high.value),
                         -14, 0});
    }
    if (carriesSpell()) {
        const char colour = hasSpecial() ? '3' : '0';
        // An item with a spell but without the charges flag passes -1 for both numbers in place of
        // its stored charges.
        const bool charged = flags & kHasCharges;
        lines.push_back(
            {formatItemText(itemTextOrEmpty(4), spellName(spellOrAmount).c_str(), colour,
                            charged ? charges : -1, colour, charged ? maxCharges : -1),
             -13, 0});
    }
    if (location == itemdata::equip::kHelm || location == itemdata::equip::kBodyArmour ||
        location == itemdata::equip::kShield || location == itemdata::equip::kBelt) {
        StatQuery query;
        armourValue(query);
        lines.push_back({formatItemText(itemTextOrEmpty(3), colourOf(query), query.value), -12, 0});
    }
    if (location == itemdata::equip::kShield) {
        StatQuery block;
        blockOrSpeed(block);
        lines.push_back({formatItemText(itemTextOrEmpty(6), colourOf(block), block.value), -11, 0});
        StatQuery low;
        StatQuery high;
        shieldDamageMin(low);
        shieldDamageMax(high);
        lines.push_back({formatItemText(itemTextOrEmpty(7), low.value, high.value), -10, 0});
    }
    // A maximum of 0 or less, or of 255 and above, gives no durability line even with the flag
    // set.
    if ((flags & kHasDurability) && maxDurability >= 1 && maxDurability <= 254) {
        StatQuery query;
        // Only the mode of this query is used, to colour the line; the numbers shown are the
        // item's own fields.
        maxDurabilityValue(query);
        lines.push_back({formatItemText(itemTextOrEmpty(5), colourOf(query), durability,
                                        colourOf(query), maxDurability),
                         -9, 0});
    }
    if (isWeaponLocation(location)) {
        std::string speed;
        attackSpeedLine(speed);
        lines.push_back({speed, -2, 0});
    }
    // Requirements and class lines come last and are added through the item itself, so a derived
    // class can extend the popup by overriding appendClassLines alone. Its answer becomes the
    // answer of describe.
    appendRequirementLines(*this, lines);
    return appendClassLines(lines);
}
