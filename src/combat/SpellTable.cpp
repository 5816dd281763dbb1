// The spell rows of the ability table: books, staves and scrolls, behaviour and icons.
#include "combat/SpellTable.h"

#include <iterator>

#include "combat/SkillTable.h"

namespace {

// Rows without a spell ("EMPTY", "SPELL_NODEF_45".."SPELL_NODEF_62", "SPELL_END_63"): -1 in every
// number, the requirement attribute among them, so no book, staff or scroll ever carries them;
// flags 0, so they are never usable, listed or trigger anything; the blank icon 26.
constexpr SpellInfo emptyRow(const char* name) {
    // The braces fill SpellInfo by position, and every field after the name has the same type, so
    // a field added or moved in the struct shifts these values without a compile error. The -1
    // requirement and price also keep such rows out of the random pickers: raisedRequirement(-1,
    // 1) stays at -1 and a staff price of -1 is not above 0.
    return {name, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, -1, 26, 241};
}

// clang-format off
// name, requirements (book, staff, scroll), item levels (book, staff, scroll),
// prices (book, staff, scroll), charges min, max, flags, power modifiers, attribute, icon, tint
const SpellInfo kSpells[] = {
    {"FROST SHARD", 18, 18, -1, 2, 1, -1, 1250, 10, -1, 40, 80, 0x8861, 0x14, 1, 70, 241},
    {"FIRE BOLT", 15, 15, -1, 1, 1, -1, 1000, 10, -1, 40, 80, 0x8862, 0x14, 1, 0, 241},
    {"CHARGED BOLT", 25, 25, -1, 1, 1, -1, 1000, 10, -1, 40, 80, 0x8824, 0x14, 1, 42, 241},
    {"HEALING", 17, 17, 0, 1, 1, 1, 1000, 10, 50, 20, 40, 0x9, 0x6, 1, 1, 241},
    {"HEAL OTHER", 17, 17, -1, 1, 1, -1, 1000, 10, -1, 20, 40, 0x29, 0x6, 1, 9, 241},
    {"HOLY BOLT", 20, 20, -1, 1, 1, -1, 1000, 10, -1, 40, 80, 0x8861, 0x6, 1, 45, 241},
    {"INFERNO", 20, 20, 19, 3, 1, 1, 2000, 20, 190, 20, 40, 0x8832, 0x4, 1, 14, 241},
    {"WARP", 25, 25, 0, 6, 5, 6, 3000, 40, 200, 8, 12, 0x29, 0x4, 1, 46, 241},
    {"FIREWALL", 27, 27, 17, 4, 3, 4, 6000, 80, 400, 8, 16, 0x832, 0x6, 1, 5, 241},
    {"TELEKINESIS", 33, 33, -1, 2, 2, -1, 2500, 40, -1, 20, 40, 0x29, 0, 1, 43, 241},
    {"LIGHTNING", 20, 20, 0, 4, 3, 4, 3000, 30, 150, 20, 60, 0x8824, 0x4, 1, 2, 241},
    {"TOWN PORTAL", 20, 20, 0, 3, 3, 4, 3000, 40, 200, 8, 12, 0x21, 0, 1, 6, 241},
    {"FLASH", 33, 33, 21, 5, 4, 6, 7500, 100, 500, 20, 40, 0x14, 0x6, 1, 3, 241},
    {"CIRCLE OF ICE", 28, 28, 18, 4, 4, 5, 5000, 50, 300, 16, 32, 0x11, 0x6, 1, 73, 241},
    {"PHASING", 39, 39, 25, 7, 6, 6, 3500, 40, 200, 40, 80, 0x1, 0, 1, 27, 241},
    {"LIGHTNING WALL", 45, 45, 33, 8, 7, 8, 6500, 50, 250, 8, 16, 0x834, 0x6, 1, 49, 241},
    {"STONE CURSE", 51, 51, 33, 6, 5, 6, 12000, 160, 800, 8, 16, 0x31, 0x4, 1, 7, 241},
    {"FIREBALL", 48, 48, 31, 8, 7, 8, 8000, 60, 300, 40, 80, 0x8862, 0x6, 1, 11, 241},
    {"FLAME WAVE", 54, 54, 29, 9, 8, 10, 10000, 130, 650, 20, 40, 0x8822, 0x4, 1, 13, 241},
    {"CHAIN LIGHTNING", 54, 54, 35, 8, 7, 10, 11000, 150, 750, 20, 60, 0x8824, 0x4, 1, 15, 241},
    {"ICE BLAST", 54, 54, 35, 9, 8, 10, 12000, 170, 800, 40, 80, 0x8861, 0x6, 1, 74, 241},
    emptyRow("EMPTY"),
    {"MIND MACE", 72, 72, 49, 9, 8, 12, 13500, 250, 1000, 16, 32, 0x8821, 0x14, 1, 56, 241},
    {"ELEMENTAL", 68, 68, -1, 8, 6, -1, 10500, 140, -1, 20, 60, 0x8862, 0x6, 1, 41, 241},
    {"GOLEM", 81, 81, 51, 11, 9, 10, 18000, 220, 1100, 16, 32, 0x41, 0x6, 1, 20, 241},
    {"FROZEN ORB", 87, 87, 57, 16, 14, 15, 21000, 260, 1300, 16, 32, 0x8861, 0x14, 1, 76, 241},
    {"METEOR CLUSTER", 76, 76, 53, 18, 16, 17, 18000, 240, 1200, 16, 32, 0x8822, 0x14, 1, 55, 241},
    {"GUARDIAN", 61, 61, 47, 9, 8, 12, 14000, 190, 950, 16, 32, 0x62, 0x14, 1, 17, 241},
    {"NOVA", 87, 87, 57, 22, 16, 20, 21000, 260, 1300, 16, 32, 0x4, 0x6, 1, 10, 241},
    {"SENTINEL", 69, 69, 51, 22, 16, 20, 16000, 250, 1150, 16, 32, 0x24, 0x6, 1, 16, 241},
    {"TELEPORT", 105, 105, 81, 14, 12, 14, 20000, 250, 3000, 16, 32, 0x21, 0, 1, 23, 241},
    {"APOCALYPSE", 149, 149, 117, 34, 25, 32, 30000, 400, 2000, 8, 12, 0x2, 0x6, 1, 24, 241},
    emptyRow("EMPTY"),
    {"VIVAVADU", 105, 105, 82, 28, 20, 26, 28000, 370, 1800, 8, 12, 0x8821, 0x6, 1, 77, 241},
    {"IMMOLATION", 87, 87, 57, 24, 18, 22, 21000, 260, 1300, 16, 32, 0x2, 0x6, 1, 50, 241},
    {"DARK PACT", 25, -1, -1, 1, -1, -1, 2000, -1, -1, -1, -1, 0x20A, 0x6, 1, 37, 138},
    emptyRow("EMPTY"),
    {"INSANITY", 35, -1, -1, 6, -1, -1, 10000, -1, -1, -1, -1, 0x402, 0x6, 4, 30, 138},
    emptyRow("EMPTY"),
    {"BONE SPIRIT", 34, -1, -1, 9, -1, -1, 11500, -1, -1, -1, -1, 0x8A61, 0, 1, 29, 138},
    {"BLOOD STAR", 70, -1, -1, 14, -1, -1, 27500, -1, -1, -1, -1, 0x8A21, 0x14, 1, 39, 138},
    {"SACRIFICE", 40, 40, 40, 10, 8, 9, 12500, 135, 800, 16, 32, 0x402, 0x16, 1, 33, 138},
    {"IDENTIFY", -1, -1, 0, -1, -1, 1, -1, -1, 100, -1, -1, 0x19, 0, 1, 4, 241},
    {"INFRAVISION", -1, -1, 23, -1, -1, 8, -1, -1, 600, -1, -1, 0x11, 0, 1, 8, 241},
    {"RESSURECT", 30, 30, 0, -1, 5, 1, -1, 50, 250, 4, 10, 0x29, 0, 1, 44, 241},
    emptyRow("SPELL_NODEF_45"), emptyRow("SPELL_NODEF_46"), emptyRow("SPELL_NODEF_47"),
    emptyRow("SPELL_NODEF_48"), emptyRow("SPELL_NODEF_49"), emptyRow("SPELL_NODEF_50"),
    emptyRow("SPELL_NODEF_51"), emptyRow("SPELL_NODEF_52"), emptyRow("SPELL_NODEF_53"),
    emptyRow("SPELL_NODEF_54"), emptyRow("SPELL_NODEF_55"), emptyRow("SPELL_NODEF_56"),
    emptyRow("SPELL_NODEF_57"), emptyRow("SPELL_NODEF_58"), emptyRow("SPELL_NODEF_59"),
    emptyRow("SPELL_NODEF_60"), emptyRow("SPELL_NODEF_61"), emptyRow("SPELL_NODEF_62"),
    emptyRow("SPELL_END_63"),
};
// clang-format on
static_assert(std::size(kSpells) == kSpellRowCount, "one row for every spell id");

}  // namespace

// The pointer leads into a constant table that lives as long as the program, so callers may keep
// it. The rows lie in one array, which lets randomSpellInBand take spellInfo(0) and index onward
// by id. A non-null answer does not mean a spell exists: ids 45..63 and the EMPTY ids give a row
// too.
const SpellInfo* spellInfo(int spellId) {
    // Negative ids do arrive here: randomStaffSpell answers -1 when no spell qualifies.
    if (spellId < 0 || spellId >= kSpellRowCount) return nullptr;
    return &kSpells[spellId];
}

// An id outside the table reads like an empty row, so a caller can test a flag bit without
// checking the id first.
std::int32_t spellFlags(int spellId) {
    const SpellInfo* row = spellInfo(spellId);
    return row ? row->flags : 0;
}

// Each step works on the value already raised and drops the fraction each time, so the result can
// fall below one multiplication by 1.2 to the power of steps. From 18, three steps give 21, 25 and
// 30, while 18 * 1.728 would give 31. With steps at 0 or below the requirement comes back
// unchanged.
std::int32_t raisedRequirement(std::int32_t requirement, int steps) {
    for (int step = 0; step < steps; ++step) {
        // The cast cuts toward zero, so a requirement below 5 never grows: 4 * 0.2 is 0.8, which
        // adds 0. The same cut turns the -0.2 of a missing book into 0 and keeps the -1 marker
        // intact.
        requirement += static_cast<std::int32_t>(requirement * 0.2);
    }
    return requirement;
}

// Only the book column counts: IDENTIFY answers -1 although it has a scroll. The number is
// measured in the row's requirementAttribute, which for INSANITY is vitality. For TELEPORT, two
// steps lead from 105 over 126 to 151.
std::int32_t spellMagicRequirement(int spellId, int steps) {
    const SpellInfo* row = spellInfo(spellId);
    // The -1 of a row without a book passes through raisedRequirement unchanged, so both cases
    // look the same to the caller.
    return row ? raisedRequirement(row->bookRequirement, steps) : -1;
}

// Joins two separate tables into one numbering: row 63 is still the last spell row, row 64 is
// skill id 0 and row 97 is skill id 33.
const SpellInfo* abilityRow(int row) {
    // Negative rows take this branch as well and come back null from spellInfo's range check.
    if (row < kSkillRowBase) return spellInfo(row);
    return skillInfo(row - kSkillRowBase);
}

namespace reqattr {

// The texts are string literals, so the caller neither frees nor copies them, and the result is
// never null.
const char* name(std::int32_t attribute) {
    switch (attribute) {
        case kStrength:
            return "STRENGTH";
        case kDexterity:
            return "DEXTERITY";
        case kVitality:
            return "VITALITY";
        // Takes kMagic and also the -1 that empty rows carry as their attribute.
        default:
            return "MAGIC";
    }
}

}  // namespace reqattr
