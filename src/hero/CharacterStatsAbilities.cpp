// The hero's spells, skills, scrolls and charged item, the worn pieces of item sets and the
// spells items cast on striking or when struck.
#include <algorithm>
#include <bitset>

#include "hero/AbilityTables.h"
#include "hero/CharacterStats.h"
#include "hero/ItemCharges.h"
#include "hero/StatsOwner.h"

namespace {

// Spell levels were once kept in a signed byte; a sum above this wrapped to a negative level.
constexpr std::int32_t kHighestSpellLevel = 127;
constexpr std::int32_t kSetPieceBits = 0xFFFF;

}  // namespace

// An item's bonus to the spell itself is enough to cast it unlearned, but the bonus to all spell
// levels is not. Learned level 3 with spell bonus 2 and all levels 1 gives 6; unlearned, the same
// bonuses give 3; unlearned with spell bonus 0 gives 0.
std::int32_t CharacterStats::abilityValue(std::int32_t spell) const {
    if (spell < 0 || spell >= kSpellCount) return 0;
    const std::int32_t bonusLevels = spellBonus[spell] + total(AllSpellLevels);
    std::int32_t value = 0;
    if (spells[spell].level > 0) {
        value = spells[spell].level + bonusLevels;
    } else if (spellBonus[spell] > 0) {
        value = bonusLevels;
    }
    return std::min(value, kHighestSpellLevel);
}

void CharacterStats::listSpells(std::vector<HeroAbility*>& out, bool all) {
    const AbilityTables& tables = AbilityTables::current();
    for (int i = 0; i < kSpellCount; ++i) {
        // Tests the learned level plus the spell's own bonus, so a negative bonus can hide a
        // learned spell. The pointers lead into this object's array and stay good only as long as
        // it lives.
        if (spells[i].level + spellBonus[i] > 0 && (all || tables.spellListed(i))) {
            out.push_back(&spells[i]);
        }
    }
}

void CharacterStats::listSkills(std::vector<HeroAbility*>& out, bool all) {
    const AbilityTables& tables = AbilityTables::current();
    for (int i = 0; i < kSkillCount; ++i) {
        if (skills[i].level > 0 && (all || tables.skillListed(i))) out.push_back(&skills[i]);
    }
}

void CharacterStats::listScrolls(std::vector<HeroAbility*>& out, bool all) {
    const AbilityTables& tables = AbilityTables::current();
    const std::int32_t magic = attributeTotal(Magic);
    for (int i = 0; i < kScrollCount; ++i) {
        // The magic requirement holds even with all set, which lifts just the table's listing
        // filter. Magic bonuses count, so losing one can take scrolls off the list.
        if (scrolls[i].count > 0 && tables.spellMagicRequirement(i) <= magic &&
            (all || tables.spellListed(i))) {
            out.push_back(&scrolls[i]);
        }
    }
}

void CharacterStats::setChargedItem(ItemCharges* item) {
    // The pointer is kept for refreshChargedItem and useCharge, so it must be cleared with null
    // before the item goes away.
    chargedItem = item;
    chargedActive = item ? 1 : 0;
    chargedAbility = {};
    if (!item) return;
    chargedAbility.type = HeroAbility::kChargedItem;
    chargedAbility.id = item->spellId();
    chargedAbility.level = 1;
    chargedAbility.source = item->itemEntityId();
    refreshChargedItem();
}

void CharacterStats::refreshChargedItem() {
    if (!chargedActive || !chargedItem) return;
    const bool charged = chargedItem->hasCharges();
    // -1 marks an item without charges; useCharge then spends nothing and returns false.
    chargedAbility.count = charged ? chargedItem->charges() : -1;
    chargedAbility.value = charged ? chargedItem->maxCharges() : -1;
}

bool CharacterStats::useCharge() {
    if (chargedAbility.count > 0) {
        if (chargedItem && chargedItem->hasCharges()) chargedItem->spendCharge();
        chargedAbility.count -= 1;
    }
    return chargedAbility.count > 0;
}

std::int32_t CharacterStats::setPieceCount(std::int32_t setId) const {
    auto found = setPieces.find(setId);
    if (found == setPieces.end()) return 0;
    return static_cast<std::int32_t>(
        std::bitset<16>(static_cast<unsigned>(found->second & kSetPieceBits)).count());
}

bool CharacterStats::addSetPiece(std::int32_t pieceBit, std::int32_t setId) {
    // The count must be taken before the bit is set, because exchangeSetBonus needs it to take off
    // the bonus now in force.
    const std::int32_t before = setPieceCount(setId);
    auto found = setPieces.find(setId);
    if (found != setPieces.end() && (found->second & pieceBit) != 0) return false;
    setPieces[setId] |= pieceBit;
    exchangeSetBonus(setId, before);
    return true;
}

// Call after the mask has changed. Going from 2 pieces to 3 takes off the bonus for 2, then puts
// on that for 3, so partial bonuses are not added twice; an unchanged count leaves the entries
// alone.
void CharacterStats::exchangeSetBonus(std::int32_t setId, std::int32_t piecesBefore) {
    const std::int32_t pieces = setPieceCount(setId);
    if (pieces == piecesBefore) return;
    applySetBonus(setId, piecesBefore, false);
    applySetBonus(setId, pieces, true);
}

// The arguments stand in the opposite order to addSetPiece, and both are plain integers, so a swap
// compiles.
bool CharacterStats::removeSetPiece(std::int32_t setId, std::int32_t pieceBit) {
    auto found = setPieces.find(setId);
    if (found == setPieces.end()) return false;
    const std::int32_t before = setPieceCount(setId);
    found->second &= ~pieceBit;
    if (found->second == 0) setPieces.erase(found);
    exchangeSetBonus(setId, before);
    return true;
}

namespace {
bool listItemSpells(const std::map<std::int32_t, ItemSpell>& spells, std::vector<ItemSpell>& out) {
    for (const auto& entry : spells) out.push_back(entry.second);
    return !out.empty();
}
}  // namespace

void CharacterStats::applyFormProperty(std::int32_t p, std::int32_t q) {
    constexpr std::int32_t kNoForm = -1;
    constexpr std::int32_t kOwnAppearance = 109;
    constexpr std::int32_t kTwoHandedLook = 8;
    if (!owner) return;
    if (p < 1) {
        owner->wearMonsterForm(kNoForm, kOwnAppearance);
        return;
    }
    std::int32_t form = p;
    // The worn weapon decides, whichever of the pair came in: 14 with look 8 becomes 12.
    // weaponLook must be up to date before the call.
    if (p == 12 || p == 14) form = weaponLook == kTwoHandedLook ? 12 : 14;
    owner->wearMonsterForm(form, q);
}

bool CharacterStats::listStrikeSpells(std::vector<ItemSpell>& out) const {
    return listItemSpells(strikeSpells, out);
}

bool CharacterStats::listStruckSpells(std::vector<ItemSpell>& out) const {
    return listItemSpells(struckSpells, out);
}
