// The folder's registration table: one row per monster behaviour and dungeon object class. A
// kind without a class of its own is built as the base class; a new class takes over its row.
#include "actors/ActorKinds.h"

#include "actors/DungeonObject.h"
#include "actors/Monster.h"
#include "actors/MonsterTables.h"
#include "actors/Towner.h"
#include "world/EntityFactory.h"

namespace actors {

namespace {

template <class T>
MapMonster* makeMonster(std::int32_t type, TilePoint cell, HitTarget*) {
    return new T(type, cell);
}

template <class T>
MapObject* makeObject(const ObjectSpec& spec) {
    return new T(spec.cell, spec.type);
}

struct MonsterRow {
    MonsterClass monsterClass;
    MapMonster* (*make)(std::int32_t type, TilePoint cell, HitTarget* owner);
};

const MonsterRow kMonsterRows[] = {
    {MonsterClass::Base, makeMonster<Monster>},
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
    {MonsterClass::Golem, makeMonster<Monster>},
    {MonsterClass::AiKind24, makeMonster<Monster>},
    {MonsterClass::Butcher, makeMonster<Monster>},
    {MonsterClass::Snotspil, makeMonster<Monster>},
    {MonsterClass::Gharbad, makeMonster<Monster>},
    {MonsterClass::Warmaggot, makeMonster<Monster>},
    {MonsterClass::SkeletonKing, makeMonster<Monster>},
};

struct ObjectRow {
    ObjectClass objectClass;
    MapObject* (*make)(const ObjectSpec& spec);
};

const ObjectRow kObjectRows[] = {
    {ObjectClass::Decoration, makeObject<DungeonObject>},
    {ObjectClass::CorruptedFlame, makeObject<DungeonObject>},
    {ObjectClass::Chest, makeObject<DungeonObject>},
    {ObjectClass::BarrelShrine, makeObject<DungeonObject>},
    {ObjectClass::QuestBook, makeObject<DungeonObject>},
    {ObjectClass::Fountain, makeObject<DungeonObject>},
    {ObjectClass::LibraryTome, makeObject<DungeonObject>},
    {ObjectClass::TomeFirst, makeObject<DungeonObject>},
    {ObjectClass::TomeSecond, makeObject<DungeonObject>},
    {ObjectClass::Book, makeObject<DungeonObject>},
    {ObjectClass::Lever, makeObject<DungeonObject>},
    {ObjectClass::SlainHero, makeObject<DungeonObject>},
    {ObjectClass::LoopedAnim, makeObject<DungeonObject>},
    {ObjectClass::Light, makeObject<DungeonObject>},
    {ObjectClass::Door, makeObject<DungeonObject>},
    {ObjectClass::Waypoint, makeObject<DungeonObject>},
    {ObjectClass::WaypointVariant, makeObject<DungeonObject>},
    {ObjectClass::MushroomPatch, makeObject<DungeonObject>},
    {ObjectClass::Type47, makeObject<DungeonObject>},
    {ObjectClass::Stash, makeObject<DungeonObject>},
    {ObjectClass::VileTome, makeObject<DungeonObject>},
    {ObjectClass::ManaOrb, makeObject<DungeonObject>},
    {ObjectClass::HellforgeAnvil, makeObject<DungeonObject>},
    {ObjectClass::Anvil, makeObject<DungeonObject>},
    {ObjectClass::Layout, makeObject<DungeonObject>},
};

// Town people are one class so far; the cow keeps its record parameter.
MapTowner* makeTowner(const TownerSpec& spec) {
    auto* towner = new Towner(spec.cell, spec.cow ? 2 : spec.type);
    if (spec.cow) towner->params[0] = spec.p0;
    return towner;
}

}  // namespace

void registerKinds(EntityFactory& factory) {
    for (const MonsterRow& row : kMonsterRows) factory.addMonsterClass(row.monsterClass, row.make);
    for (const ObjectRow& row : kObjectRows) factory.addObjectClass(row.objectClass, row.make);
    factory.setTownerMaker(makeTowner);
    factory.setMonsterAiKinds(
        [](std::int32_t type) { return static_cast<std::int32_t>(monsterType(type).aiKind); },
        [](std::int32_t row) { return static_cast<std::int32_t>(uniqueMonster(row).aiKind); });
}

}  // namespace actors
