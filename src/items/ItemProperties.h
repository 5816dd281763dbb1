// The properties of unique and set items and of the bonuses of item sets: the draw that fixes an
// item's numbers when it is made, what each code does to the hero while the item is worn, the
// popup line of each, and which codes the tables may name at all.
#pragma once
#include <cstdint>
#include <string>

#include "itemdata/ItemSetTables.h"
#include "itemdata/UniqueItemTable.h"

class ItemUser;

namespace itemprop {

// One property of an item: a code with its two numbers; serial is the key under which a
// chance-to-cast property is registered with the hero while worn (-1 none).
struct ItemProperty {
    std::int32_t code = 0;  // 0: empty
    std::int32_t value = 0;
    std::int32_t value2 = 0;
    std::int32_t serial = -1;
};

// How a code of the unique numbering changes the hero's bonus stat entries.
enum class Effect : std::uint8_t {
    Nothing,          // acts on the item itself, or not at all
    Add,              // entry += value
    AddPair,          // entry += {value, value2}
    AddCounted,       // entry += value, its value2 counts the property
    ArmourPercent,    // armour += value percent of the item's armour, counted
    Count,            // entry += 1
    ResistancesLost,  // a set's bonus: every resistance 255 lower
    LightPercent,     // light radius += value percent of its base half
    PerLevel,         // entry += trunc(level / value2) x value
    PerLevelCounted,  // the same, counted
    PerLevelDamage,   // {half the per-level amount, at least 1; the amount}
    PerLevelSpark,    // {1; the per-level amount}
    ManaPercent,      // the percent of maximum mana
    LifePercent,      // the percent of maximum life
    SpellLevels,      // spell |value| gains value2 levels
    MonsterForm,      // form value drawn in colours value2
    StrikeSpell,      // spell value cast with value2 percent on striking
    StruckSpell,      // ... when struck
};

struct CodeEffect {
    Effect effect = Effect::Nothing;
    std::int32_t stat = -1;  // the hero's stat entry
};

// What a code of the unique numbering does on the hero while its item is worn; Nothing outside
// 0..103.
CodeEffect uniqueCodeEffect(int code);
// What a code of the set numbering does as a bonus of an item set; Nothing for the codes that act
// only on an item and outside 0..103.
CodeEffect setBonusEffect(int code);
// The code of the unique numbering that means what a set code means on a set item; -1 for the
// offhand weapon, which no unique has, and outside 0..103.
int uniqueMeaningOfSetCode(int setCode);

// Whether a table row's property of the code is understood: a unique's (in the unique
// numbering), a set item's, or a set's bonus (both in the set numbering). Code 0 (empty) is.
bool uniqueCodeKnown(int code);
bool setItemCodeKnown(int code);
bool setBonusCodeKnown(int code);

// A table row as the game loads it: a property whose code no rule reads is left out (made empty)
// with a line in the run log, rather than carried along doing nothing.
itemdata::UniqueItemRecord knownPropertiesOnly(const itemdata::UniqueItemRecord& row);
itemdata::SetItemRecord knownPropertiesOnly(const itemdata::SetItemRecord& row);
itemdata::ItemSetRecord knownPropertiesOnly(const itemdata::ItemSetRecord& row);

// The numbers an item keeps for good, drawn once as it is made: between value and value2 unless
// the code keeps both as they stand, a draw of 0 replaced by one of the two; the random spell
// codes 93..98 become a spell of their group. meaning is the property's code in the unique
// numbering (a set item's code translated; -1 for one no unique has).
void drawProperty(ItemProperty& property, int meaning);

// The amount of a per-level code at a character level: trunc(level / value2) x value; 0 when
// value2 is 0, which no table row has.
std::int32_t perLevelAmount(const ItemProperty& property, std::int32_t level);

// Puts on (sign 1) or takes off (sign -1) one property of the unique numbering; level is the
// character level the item applied its properties at, armour the item's armour word.
void applyProperty(ItemUser& hero, ItemProperty& property, std::int32_t level, std::int32_t armour,
                   int sign);

// The popup line of a property; a set item's (setNumbering) reads the set formats. level is the
// hero's current character level, armour and the charges line's numbers are the item's.
struct LineFacts {
    std::int32_t level = 1;
    std::int32_t armour = 0;
    std::int32_t maxCharges = 0;
};
std::string propertyText(const ItemProperty& property, bool setNumbering, const LineFacts& facts);

}  // namespace itemprop
