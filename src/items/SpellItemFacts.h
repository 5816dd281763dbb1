// What spell books and scrolls share: the spell they carry looked up in the spell table, their
// base by the spell's school, the stat entry their requirement is measured in and their popup.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"
#include "items/ItemServices.h"

namespace spellitem {

// Spell flag bits the books and scrolls read.
constexpr std::int32_t kSchoolFirst = 0x1;
constexpr std::int32_t kSchoolSecond = 0x2;
constexpr std::int32_t kUsableInTown = 0x8;
constexpr std::int32_t kAimed = 0x20;

// Hero speeches of the refusals.
constexpr int kSpeechNotMet = 13;
constexpr int kSpeechNotInTown = 27;
constexpr int kSpeechCoolingDown = 28;
constexpr int kSpeechHighestLevel = 29;

// The spell's facts; found false (and the facts empty) for an id the spell table does not have.
struct CarriedSpell {
    bool found = false;
    ItemSpellFacts facts;
};
CarriedSpell lookUp(std::int32_t spellId);

// The base of the first, second or third school by the spell's flags.
std::int32_t baseBySchool(std::int32_t spellFlags, std::int32_t first, std::int32_t second,
                          std::int32_t third);
// The stat entry of a requirement attribute: 1 magic, 2 strength, 3 dexterity, else vitality.
int requirementStat(std::int32_t attribute);
// The character level an item level asks for: 90% of it, never below 0.
std::int32_t levelRequirement(std::int32_t itemLevel);
// The name, the line telling how to use it (item text useText) and the requirement lines.
void describe(const ITM_BASE& item, int useText, ItemInfoLines& lines);

}  // namespace spellitem
