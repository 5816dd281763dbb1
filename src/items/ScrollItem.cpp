// Reading scrolls: the refusals, then the cast queued at the hero or the targeting cursor.
#include "items/ScrollItem.h"

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/RequirementLines.h"
#include "items/SpellItemFacts.h"

namespace {
// One hero reads scrolls; a refused or cancelled cast leaves the note to the next read.
std::int32_t lastReadScrollId = -1;
}  // namespace

void noteScrollRead(std::int32_t entityId) {
    lastReadScrollId = entityId;
}

// Clearing the note as it is read lets one reading pay for one cast; a second call gets -1 until
// another scroll is read.
std::int32_t takeReadScrollId() {
    const std::int32_t id = lastReadScrollId;
    lastReadScrollId = -1;
    return id;
}

// The base class needs a base id before the spell has been looked up, so the third school's stands
// in until the body sets the one that the spell's flags select.
ScrollItem::ScrollItem(std::int32_t placement, std::int32_t spellId)
    : ITM_BASE(kThirdSchoolBase, placement) {
    spellOrAmount = spellId;
    baseId = spellitem::baseBySchool(spellitem::lookUp(spellId).facts.flags, kFirstSchoolBase,
                                     kSecondSchoolBase, kThirdSchoolBase);
    stampNow();
}

void ScrollItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
}

// A spell asks for a single attribute, so the four public attribute requirements come here and at
// most one of them is above 0. An unknown spell asks for nothing.
std::int32_t ScrollItem::requirementOf(int statId) const {
    const spellitem::CarriedSpell spell = spellitem::lookUp(spellOrAmount);
    if (!spell.found || statId != spellitem::requirementStat(spell.facts.requirementAttribute)) {
        return 0;
    }
    return spell.facts.scrollRequirement;
}

bool ScrollItem::use(ItemUser& hero) {
    const spellitem::CarriedSpell spell = spellitem::lookUp(spellOrAmount);
    if (!spell.found || hero.isDead()) return false;
    if (hero.spellCooldownLeft(spellOrAmount) > 0) {
        hero.speak(spellitem::kSpeechCoolingDown);
        return false;
    }
    const int stat = spellitem::requirementStat(spell.facts.requirementAttribute);
    // Both sides use the value with bonuses from requirementValue, the same measure the popup's
    // requirement lines use.
    if (requirementOf(stat) > requirementValue(hero, stat) ||
        levelRequirement() > requirementValue(hero, itemstat::kLevel)) {
        hero.speak(spellitem::kSpeechCoolingDown);
        return false;
    }
    if (!(spell.facts.flags & spellitem::kUsableInTown) && hero.inTown()) {
        hero.speak(spellitem::kSpeechNotInTown);
        return false;
    }
    playSound();
    // Whole division makes the cast level grow by one every four character levels: levels 1 to 3
    // cast at 1, level 4 at 2, level 20 at 6.
    const std::int32_t level = hero.characterLevel() / 4 + 1;
    // Noted before the cast is queued, so the id is in place by the time the hero asks which
    // scroll to take.
    noteScrollRead(entityId);
    hero.castScroll(spellOrAmount, level, (spell.facts.flags & spellitem::kAimed) != 0);
    return false;
}

std::int32_t ScrollItem::value() const {
    return spellitem::lookUp(spellOrAmount).facts.scrollPrice;
}

std::int32_t ScrollItem::strengthRequirement() const {
    return requirementOf(itemstat::kStrength);
}

std::int32_t ScrollItem::dexterityRequirement() const {
    return requirementOf(itemstat::kDexterity);
}

std::int32_t ScrollItem::magicRequirement() const {
    return requirementOf(itemstat::kMagic);
}

std::int32_t ScrollItem::vitalityRequirement() const {
    return requirementOf(itemstat::kVitality);
}

std::int32_t ScrollItem::levelRequirement() const {
    return spellitem::levelRequirement(spellitem::lookUp(spellOrAmount).facts.scrollLevel);
}

bool ScrollItem::name(std::string& out) const {
    // The base name is the format, "SCROLL OF %s", and the spell's name fills it. The text is
    // built within this one statement, so the name's pointer is not kept.
    out = formatItemText(itemdb::baseName(baseId),
                         spellitem::lookUp(spellOrAmount).facts.name.c_str());
    return true;
}

bool ScrollItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(29);
    return true;
}

bool ScrollItem::describe(ItemInfoLines& lines) const {
    spellitem::describe(*this, 43, lines);
    return true;
}

// The location is tested as well as the word, because other items use spellOrAmount too: a recipe
// sheet keeps its recipe id there.
bool isScrollOf(const ITM_BASE& item, std::int32_t spell) {
    return item.equipLocation() == itemdata::equip::kScroll && item.spellOrAmount == spell;
}
