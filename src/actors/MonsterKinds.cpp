// The monster rows: one per behaviour kind with a class of its own. A kind's new class takes
// over its row; a kind without a row is made as the base monster.
#include "actors/MonsterKinds.h"

#include "actors/Monster.h"
#include "world/EntityFactory.h"

namespace actors {

namespace {

template <class T>
MapMonster* makeMonster(std::int32_t type, TilePoint cell, HitTarget*) {
    return new T(type, cell);
}

struct MonsterRow {
    MonsterClass kind;
    MapMonster* (*make)(std::int32_t type, TilePoint cell, HitTarget* owner);
};

const MonsterRow kMonsterRows[] = {
    {MonsterClass::Zombie, makeMonster<Monster>},
    {MonsterClass::Fallen, makeMonster<Monster>},
    {MonsterClass::Skeleton, makeMonster<Monster>},
    {MonsterClass::SkeletonArcher, makeMonster<Monster>},
    {MonsterClass::Scavenger, makeMonster<Monster>},
    {MonsterClass::Fiend, makeMonster<Monster>},
    {MonsterClass::Hidden, makeMonster<Monster>},
    {MonsterClass::FleshClan, makeMonster<Monster>},
    {MonsterClass::FleshClanArcher, makeMonster<Monster>},
    {MonsterClass::Overlord, makeMonster<Monster>},
    {MonsterClass::Wyrm, makeMonster<Monster>},
    {MonsterClass::AiKind15, makeMonster<Monster>},
    // The summoner's golem; the base monster has no place for its owner yet.
    {MonsterClass::Golem, makeMonster<Monster>},
    {MonsterClass::AiKind24, makeMonster<Monster>},
    {MonsterClass::Butcher, makeMonster<Monster>},
    {MonsterClass::Snotspil, makeMonster<Monster>},
    {MonsterClass::Gharbad, makeMonster<Monster>},
    {MonsterClass::Warmaggot, makeMonster<Monster>},
    {MonsterClass::SkeletonKing, makeMonster<Monster>},
};

}  // namespace

std::vector<MonsterClass> monsterClasses() {
    std::vector<MonsterClass> kinds;
    for (const MonsterRow& row : kMonsterRows) kinds.push_back(row.kind);
    return kinds;
}

void registerMonsterKinds(EntityFactory& factory) {
    for (const MonsterRow& row : kMonsterRows) {
        factory.addMonsterKind(static_cast<std::int32_t>(row.kind), row.make);
    }
    factory.setDefaultMonsterMaker(makeMonster<Monster>);
}

}  // namespace actors
