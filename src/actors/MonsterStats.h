// A monster's stats from its table rows, kind flags, abilities, monster power and the
// difficulty: what the monster code asks when it needs its level, armour, to-hit or damage.
#pragma once
#include <cstdint>

#include "actors/MonsterScaling.h"

namespace actors {

namespace kindflag {
constexpr std::uint32_t Talking = 1;
constexpr std::uint32_t Named = 2;  // a row of the unique table
constexpr std::uint32_t Champion = 4;
constexpr std::uint32_t GeneratedName = 8;
constexpr std::uint32_t EnchantedPack = 0x10;  // special kind 129
constexpr std::uint32_t BerserkPack = 0x40;    // special kind 131
constexpr std::uint32_t BrutePack = 0x20;      // special kind 132
constexpr std::uint32_t ColdPack = 0x80;       // special kind 130
}  // namespace kindflag

namespace ability {
constexpr std::uint32_t Bloodlust = 2;
constexpr std::uint32_t Haste = 4;
constexpr std::uint32_t Mastery = 8;
constexpr std::uint32_t ExtraStrong = 0x10;
constexpr std::uint32_t Behemoth = 0x20;
constexpr std::uint32_t FireEnchanted = 0x40;
constexpr std::uint32_t LightningEnchanted = 0x80;
constexpr std::uint32_t ArcaneEnchanted = 0x100;
constexpr std::uint32_t PoisonEnchanted = 0x200;
constexpr std::uint32_t ColdEnchanted = 0x400;
constexpr std::uint32_t Vampiric = 0x800;
}  // namespace ability

// What the stats of one monster are computed from.
struct MonsterStatSource {
    int typeRow = 0;
    int uniqueIndex = 0;  // 0 none, 1-127 a table unique, 128 a generated name
    std::uint32_t kindFlags = 0;
    std::uint32_t abilities = 0;
    int power = 0;  // the monster power applied to it, 0-32
    int difficulty = 0;
};

int monsterLevel(const MonsterStatSource& m);
int monsterTreasureLevel(const MonsterStatSource& m);
int monsterExperience(const MonsterStatSource& m);
// The grade it is placed with, the two more of difficulty 3 included.
int monsterGrade(const MonsterStatSource& m);
Resistances monsterResistances(const MonsterStatSource& m);
int monsterArmour(const MonsterStatSource& m);
int monsterToHit(const MonsterStatSource& m);
// targetLifePercent is the target's life in percent; BLOODLUST bites harder below 100.
int monsterMinDamage(const MonsterStatSource& m, int targetLifePercent);
int monsterMaxDamage(const MonsterStatSource& m, int targetLifePercent);
// One rand() draw for every monster but the named uniques and the other unique indices.
int rollMonsterHitPoints(const MonsterStatSource& m);
// The row's maximum hit points at the monster's power.
int monsterTypeMaxLife(const MonsterStatSource& m);
// Pixels per millisecond of a walk whose animation lasts walkMs: its whole steps per second
// x 64 / 1100. A walk longer than a second counts its part of a step, so that it still moves.
float walkSpeedOf(int walkMs);

}  // namespace actors
