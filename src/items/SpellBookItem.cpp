// Reading spell books: the requirement that grows with the spell's level, the refusals, the new
// level and the mana it gives back.
#include "items/SpellBookItem.h"

#include <algorithm>

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/RequirementLines.h"
#include "items/RestoreShare.h"
#include "items/SpellItemFacts.h"

// Turns a spell id into a readable book. The item keeps just that id, in spellOrAmount, and the
// base chosen from it; price, requirements and texts are looked up in the spell table when asked
// for. use() checks the reader against requirementFor() at the spell level already known, then
// raises that level. The stat getters put the same question for the active hero, so the figures
// shown follow what that hero knows.
SpellBookItem::SpellBookItem(std::int32_t placement, std::int32_t spellId)
    : ITM_BASE(kThirdSchoolBase, placement) {
    spellOrAmount = spellId;
    // ITM_BASE needs a base before the spell's school has been looked up, so the third school's
    // serves until this line.
    baseId = spellitem::baseBySchool(spellitem::lookUp(spellId).facts.flags, kFirstSchoolBase,
                                     kSecondSchoolBase, kThirdSchoolBase);
    stampNow();
}

void SpellBookItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
}

std::int32_t SpellBookItem::requirementFor(int statId, std::int32_t knownLevel) const {
    const spellitem::CarriedSpell spell = spellitem::lookUp(spellOrAmount);
    // A spell asks for one stat alone; the other stats, and an unknown spell, answer 0.
    if (!spell.found || statId != spellitem::requirementStat(spell.facts.requirementAttribute)) {
        return 0;
    }
    // Knowing level 15 asks the same as level 14, and a negative level counts as 0.
    const int steps = std::clamp<std::int32_t>(knownLevel, 0, kMostRequirementSteps);
    return ItemServices::installed().bookRequirement(spellOrAmount, steps);
}

std::int32_t SpellBookItem::activeRequirement(int statId) const {
    const ItemUser* reader = ItemUser::active();
    // With no active hero the book answers as for a reader new to the spell.
    return requirementFor(statId, reader ? reader->spellLevel(spellOrAmount) : 0);
}

bool SpellBookItem::use(ItemUser& hero) {
    const spellitem::CarriedSpell spell = spellitem::lookUp(spellOrAmount);
    if (!spell.found) return false;
    const std::int32_t known = hero.spellLevel(spellOrAmount);
    const int stat = spellitem::requirementStat(spell.facts.requirementAttribute);
    // This comes before the highest level check, so a hero at level 15 who also falls short hears
    // the requirement speech.
    if (requirementFor(stat, known) > requirementValue(hero, stat) ||
        levelRequirement() > requirementValue(hero, itemstat::kLevel)) {
        hero.speak(spellitem::kSpeechNotMet);
        return false;
    }
    if (known >= kHighestSpellLevel) {
        hero.speak(spellitem::kSpeechHighestLevel);
        return false;
    }
    // Nothing on the hero changes before this point, so a refused book costs nothing.
    hero.raiseSpellLevel(spellOrAmount);
    ItemServices::installed().playInterfaceSound(kReadSound);
    hero.addMana(restoreShare(hero.maxMana(), hero.heroClass(), restoreclass::kSorceror, true));
    return true;
}

std::int32_t SpellBookItem::value() const {
    return spellitem::lookUp(spellOrAmount).facts.bookPrice;
}

std::int32_t SpellBookItem::strengthRequirement() const {
    return activeRequirement(itemstat::kStrength);
}

std::int32_t SpellBookItem::dexterityRequirement() const {
    return activeRequirement(itemstat::kDexterity);
}

std::int32_t SpellBookItem::magicRequirement() const {
    return activeRequirement(itemstat::kMagic);
}

std::int32_t SpellBookItem::vitalityRequirement() const {
    return activeRequirement(itemstat::kVitality);
}

std::int32_t SpellBookItem::levelRequirement() const {
    return spellitem::levelRequirement(spellitem::lookUp(spellOrAmount).facts.bookLevel);
}

bool SpellBookItem::name(std::string& out) const {
    out = formatItemText(itemdb::baseName(baseId),
                         spellitem::lookUp(spellOrAmount).facts.name.c_str());
    return true;
}

bool SpellBookItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(31);
    return true;
}

bool SpellBookItem::describe(ItemInfoLines& lines) const {
    spellitem::describe(*this, 44, lines);
    return true;
}
