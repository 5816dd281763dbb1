// One row of the ability table: what a spell or skill is called, how it comes as a book, staff or
// scroll, how it behaves, which stats raise it and which icon shows it.
#pragma once
#include <cstdint>

#include "hero/AbilityFlags.h"

struct SpellInfo {
    const char* name;                // upper case, as the game shows it
    std::int32_t bookRequirement;    // base attribute needed to learn it from a book; -1: no book
    std::int32_t staffRequirement;   // the same for a staff; -1: no staff
    std::int32_t scrollRequirement;  // attribute needed to read the scroll; -1: no scroll
    std::int32_t bookLevel;          // item levels; -1: none
    std::int32_t staffLevel;
    std::int32_t scrollLevel;
    std::int32_t bookPrice;
    std::int32_t staffPrice;  // a staff carries the spell only when this is above 0
    std::int32_t scrollPrice;
    std::int32_t chargesMin;  // a staff's charges
    std::int32_t chargesMax;
    std::int32_t flags;                 // spellflag bits
    std::int32_t powerModifiers;        // powermod bits
    std::int32_t requirementAttribute;  // reqattr value the requirements are measured in
    std::int32_t icon;                  // cell of the ability icon sheet
    std::int32_t tint;                  // palette index of the icon's tint; outside 0..255 none
};

namespace spellflag {
// The school picks the book and scroll item bases: the first kind, the second, else the third.
constexpr std::int32_t kSchoolFirst = 0x1;
constexpr std::int32_t kSchoolSecond = 0x2;
constexpr std::int32_t kSchoolThird = 0x4;
constexpr std::int32_t kUsableInTown = abilityflag::kUsableInTown;
constexpr std::int32_t kInstantCast = abilityflag::kInstantCast;
// A plain click casts it only over a monster, a hero or a suitable object.
constexpr std::int32_t kAimedAtTarget = abilityflag::kAimedAtTarget;
constexpr std::int32_t kBlockable = 0x40;
constexpr std::int32_t kMeleeOnly = abilityflag::kMeleeOnly;  // skills: refused with a bow
constexpr std::int32_t kNeedsBow = abilityflag::kNeedsBow;  // skills
constexpr std::int32_t kCostsLife = abilityflag::kCostsLife;
constexpr std::int32_t kLifeOffering = 0x400;  // carried by two spells; nothing reads it
constexpr std::int32_t kInAbilityPopup = 0x800;
constexpr std::int32_t kCombatAbility = abilityflag::kCombatAbility;  // skills
constexpr std::int32_t kTimedBenefit = 0x4000;   // skills; with neither bit a utility skill
constexpr std::int32_t kTriggersChanceToCast = 0x8000;
}  // namespace spellflag

namespace powermod {
// A skill row that exists; a class learns its basic skill only when the word is not 0.
constexpr std::int32_t kSkillExists = 0x1;
constexpr std::int32_t kCharacterLevel = 0x2;
constexpr std::int32_t kAbilityLevel = 0x4;
constexpr std::int32_t kStrength = 0x8;
constexpr std::int32_t kMagic = 0x10;
constexpr std::int32_t kDexterity = 0x20;
constexpr std::int32_t kVitality = 0x40;
}  // namespace powermod

namespace reqattr {
constexpr std::int32_t kMagic = 1;
constexpr std::int32_t kStrength = 2;
constexpr std::int32_t kDexterity = 3;
constexpr std::int32_t kVitality = 4;
// "STRENGTH", "DEXTERITY" or "VITALITY"; any other value reads "MAGIC".
const char* name(std::int32_t attribute);
}  // namespace reqattr

// The ability icon sheet: 18 icons a row in 56-pixel cells, each drawn as the 54 by 54 pixels
// one pixel in from its cell's corner.
namespace abilityicon {
constexpr int kPerRow = 18;
constexpr int kCell = 56;
constexpr int kSize = 54;
constexpr int sourceX(int icon) {
    return icon % kPerRow * kCell + 1;
}
constexpr int sourceY(int icon) {
    return icon / kPerRow * kCell + 1;
}
constexpr bool isTinted(const SpellInfo& row) {
    return row.tint >= 0 && row.tint <= 255;
}
}  // namespace abilityicon
