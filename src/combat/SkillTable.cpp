// The skill rows of the ability table: the five skills of each class, the placeholders and the
// plain attack.
#include "combat/SkillTable.h"

#include <iterator>

#include "hero/HeroClassTables.h"

namespace {

// A skill never comes as an item: every requirement, item level, price and charge is -1 and the
// requirement attribute 0.
constexpr SpellInfo skillRow(const char* name, std::int32_t flags, std::int32_t modifiers,
                             std::int32_t icon) {
    return {name, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, flags, modifiers, 0, icon, 241};
}

// Placeholder rows carry no flags and no modifiers, so no class learns them.
constexpr SpellInfo placeholderRow(const char* name) {
    return skillRow(name, 0, 0, 26);
}

// clang-format off
// name, flags, power modifiers, icon
const SpellInfo kSkills[] = {
    skillRow("ITEM REPAIR", 0x9, 0x3, 25),
    skillRow("CLEAVE", 0xA8A0, 0xB, 61),
    skillRow("VALIANT STRIKE", 0xA8A0, 0xB, 59),
    skillRow("SHIELD WALL", 0x4001, 0xB, 48),
    skillRow("CHARGE", 0x28A0, 0x3, 69),
    skillRow("TRAP DISARM", 0x9, 0x21, 40),
    skillRow("MULTIPLE SHOT", 0xA920, 0x21, 67),
    skillRow("PIERCING SHOTS", 0x4001, 0x23, 66),
    skillRow("GUIDED ARROW", 0xA920, 0x3, 58),
    skillRow("SIGHTLESS EYE", 0xA920, 0x23, 65),
    skillRow("STAFF RECHARGE", 0x9, 0x3, 28),
    skillRow("ELEMENTAL DRAIN", 0x4002, 0x11, 63),
    skillRow("MANA SHIELD", 0x4009, 0x11, 12),
    skillRow("ETHERALIZE", 0x4001, 0x13, 19),
    skillRow("TEMPORAL SLOWDOWN", 0x4004, 0x13, 64),
    skillRow("RAGE", 0x4001, 0x3, 47),
    skillRow("CLEAVE", 0xA8A0, 0xB, 61),
    skillRow("FRENZY", 0xA8A0, 0xB, 62),
    skillRow("INNER FIRE", 0x4001, 0xB, 41),
    skillRow("MORTAL STRIKE", 0xA8A0, 0x3, 60),
    placeholderRow("SKILL 20"), placeholderRow("SKILL 21"), placeholderRow("SKILL 22"),
    placeholderRow("SKILL 23"), placeholderRow("SKILL 24"), placeholderRow("SKILL 25"),
    placeholderRow("SKILL 26"), placeholderRow("SKILL 27"), placeholderRow("SKILL 28"),
    placeholderRow("SKILL 29"),
    skillRow("ATTACK", 0x2800, 0x1, 57),
    skillRow("CHARGE HIT UNSELECTABLE", 0x28A0, 0x1, 26),
    placeholderRow("NOT IMPORTANT"),
    placeholderRow("NOT IMPORTANT"),
};
// clang-format on
static_assert(std::size(kSkills) == kSkillRowCount, "one row for every skill id");

}  // namespace

const SpellInfo* skillInfo(int skillId) {
    if (skillId < 0 || skillId >= kSkillRowCount) return nullptr;
    return &kSkills[skillId];
}

std::int32_t skillFlags(int skillId) {
    const SpellInfo* row = skillInfo(skillId);
    return row ? row->flags : 0;
}

int classSkill(int heroClass, int slot) {
    if (heroClass < 0 || heroClass >= heroclass::kClassCount || slot < 0 || slot >= kSkillsPerClass)
        return -1;
    return heroClass * kSkillsPerClass + slot;
}
