// The monster behaviour kinds that have a class of their own, and the rows that give their makers
// to the world's entity factory.
#pragma once
#include <cstdint>
#include <vector>

class EntityFactory;

// A behaviour kind named by its number in the monster tables. Base stands for every kind
// without a row of its own, which is made as the base monster.
enum class MonsterClass : std::int32_t {
    Base = 0,
    Zombie = 1,
    Fallen = 2,
    Skeleton = 3,
    SkeletonArcher = 4,
    Scavenger = 5,
    Fiend = 6,
    Hidden = 7,
    FleshClan = 8,
    FleshClanArcher = 9,
    Overlord = 10,
    Wyrm = 14,
    AiKind15 = 15,
    Golem = 22,
    AiKind24 = 24,
    Butcher = 25,
    Snotspil = 26,
    Gharbad = 27,
    Warmaggot = 28,
    SkeletonKing = 39,
};

namespace actors {

// The kinds that have a row of their own, in the table's order.
std::vector<MonsterClass> monsterClasses();

// One maker per row, keyed by its behaviour kind, and the base monster for every other kind.
void registerMonsterKinds(EntityFactory& factory);

}  // namespace actors
