// The monster rows: one per behaviour kind with a class of its own. A kind's new class takes
// over its row; a kind without a row is made as the base monster.
#include "actors/MonsterKinds.h"

#include "actors/FallenMonster.h"
#include "actors/FiendMonster.h"
#include "actors/HiddenMonster.h"
#include "actors/Monster.h"
#include "actors/OverlordMonster.h"
#include "actors/QuestMonsters.h"
#include "actors/ScavengerMonster.h"
#include "actors/SkeletonArcherMonster.h"
#include "actors/SkeletonKingMonster.h"
#include "actors/SkeletonMonster.h"
#include "actors/SnotspilMonster.h"
#include "actors/ZombieMonster.h"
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
    {MonsterClass::Zombie, makeMonster<ZombieMonster>},
    {MonsterClass::Fallen, makeMonster<FallenMonster>},
    {MonsterClass::Skeleton, makeMonster<SkeletonMonster>},
    {MonsterClass::SkeletonArcher, makeMonster<SkeletonArcherMonster>},
    {MonsterClass::Scavenger, makeMonster<ScavengerMonster>},
    {MonsterClass::Fiend, makeMonster<FiendMonster>},
    {MonsterClass::Hidden, makeMonster<HiddenMonster>},
    {MonsterClass::FleshClan, makeMonster<Monster>},
    {MonsterClass::FleshClanArcher, makeMonster<Monster>},
    {MonsterClass::Overlord, makeMonster<OverlordMonster>},
    {MonsterClass::Wyrm, makeMonster<Monster>},
    {MonsterClass::AiKind15, makeMonster<Monster>},
    // The summoner's golem; the base monster has no place for its owner yet.
    {MonsterClass::Golem, makeMonster<Monster>},
    {MonsterClass::AiKind24, makeMonster<AiKind24Monster>},
    {MonsterClass::Butcher, makeMonster<ButcherMonster>},
    {MonsterClass::Snotspil, makeMonster<SnotspilMonster>},
    {MonsterClass::Gharbad, makeMonster<Monster>},
    {MonsterClass::Warmaggot, makeMonster<Monster>},
    {MonsterClass::SkeletonKing, makeMonster<SkeletonKingMonster>},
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
