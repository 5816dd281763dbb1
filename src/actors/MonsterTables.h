// The compiled-in monster tables: one row per kind of ordinary monster and one per named
// unique, read by the monster code for stats and by the dungeon generator for its plan.
#pragma once
#include <cstdint>

namespace actors {

struct MonsterType {
    const char* name;            // "NA" for an empty row
    std::uint32_t graphicsCost;  // weight in a level's budget of monster types
    std::uint8_t minDungeonLevel;
    std::uint8_t maxDungeonLevel;
    std::uint16_t minHitPoints;
    std::uint16_t maxHitPoints;
    std::uint16_t level;  // read as its low byte
    std::uint16_t experience;
    std::uint8_t resistances[4];  // magic, fire, lightning, cold, in percent
    std::uint16_t armour;
    std::uint16_t toHit;  // in percent
    std::uint16_t minDamage;
    std::uint16_t maxDamage;
    std::uint16_t meleeDamageKinds;
    std::uint16_t specialDamageKinds;
    std::uint16_t colourTranslation;  // 109 is the plain one
    // The graphics set and row of the family table; the generator allows one type per family.
    std::uint16_t graphicsId;
    std::uint16_t aiKind;
    std::uint16_t grade;  // 0-4, the rank within the family
    std::uint16_t abilityFlags;
    std::uint16_t reserved[2];
};

struct UniqueMonster {
    const char* name;  // "NA" for an empty row
    std::uint8_t level;
    std::uint8_t treasureLevel;
    std::uint16_t minDamage;
    std::uint16_t maxDamage;
    std::uint16_t colourTranslation;
    std::uint8_t resistances[4];  // magic, fire, lightning, cold
    std::uint16_t hitPoints;
    std::uint16_t typeRow;  // the MonsterType row it is spawned as
    std::uint16_t aiKind;
    std::uint16_t grade;
    std::uint16_t escort;  // non-zero: the generator gives it followers
    // Half its level for the dungeon uniques, 0 for the quest ones: the dungeon level the
    // generator places it on (see uniqueDungeonLevel).
    std::uint16_t halfLevel;
    std::uint32_t lootBonus;  // 1, or 2 for the great bosses
};

constexpr int kMonsterTypeCount = 128;
constexpr int kUniqueMonsterCount = 129;
// The rows the dungeon generator may choose as a level's types.
constexpr int kPlannedMonsterTypeCount = 114;
// The unique rows the generator searches for a level's table uniques.
constexpr int kFirstDungeonUnique = 1;
constexpr int kLastDungeonUnique = 86;
// The unique index of monsters whose names are made up when the level is built.
constexpr int kRandomUniqueIndex = 128;
constexpr int kPlainColourTranslation = 109;

enum Difficulty : int { Normal = 0, Nightmare = 1, Hell = 2, Doom = 3 };

// Rows outside a table answer an empty row, so a damaged record never reads past a table.
const MonsterType& monsterType(int row);
const UniqueMonster& uniqueMonster(int row);

// The dungeon level a table unique is placed on. The unique row has no field of that name;
// its half level is exactly that level for every dungeon unique (and lies within its type's
// dungeon levels), while the quest uniques hold 0 and are never placed by the generator.
int uniqueDungeonLevel(const UniqueMonster& u);

}  // namespace actors
