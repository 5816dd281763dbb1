// The object rows: the types each class takes, the condition on the record's parameters where
// two classes share a type, and the class's maker. The first row that takes a record decides.
#include "actors/ObjectKinds.h"

#include <vector>

#include "actors/DungeonObject.h"
#include "world/EntityFactory.h"
#include "world/MapBlock.h"

namespace actors {

namespace {

template <class T>
MapObject* makeObject(const ObjectSpec& spec) {
    return new T(spec.cell, spec.type);
}

struct ObjectRow {
    ObjectClass objectClass;
    std::vector<std::int32_t> types;
    MapObject* (*make)(const ObjectSpec& spec);
    bool (*takes)(const SpawnRecord& record) = nullptr;                       // null: every record
    void (*complete)(const SpawnRecord& record, ObjectSpec& spec) = nullptr;  // null: nothing more
};

const std::vector<ObjectRow> kObjectRows = {
    {ObjectClass::Decoration, {0, 3, 15, 48, 52, 53, 58, 59, 61}, makeObject<DungeonObject>},
    {ObjectClass::CorruptedFlame,
     {1, 13, 14, 16, 33, 51, 66, 67, 68, 69},
     makeObject<DungeonObject>},
    // A slain hero lies on chests of type 24 whose second parameter is 17.
    {ObjectClass::SlainHero,
     {24},
     makeObject<DungeonObject>,
     [](const SpawnRecord& r) { return r.p1 == 17; }},
    {ObjectClass::Chest, {2, 6, 8, 12, 17, 18, 19, 20, 24, 39, 65}, makeObject<DungeonObject>},
    {ObjectClass::BarrelShrine, {4, 5, 38, 49, 50, 79}, makeObject<DungeonObject>},
    {ObjectClass::QuestBook, {7}, makeObject<DungeonObject>},
    {ObjectClass::Fountain, {9, 32, 41, 44, 46, 57}, makeObject<DungeonObject>},
    // Library stands: the tome without a third parameter, then the books the fourth names.
    {ObjectClass::LibraryTome,
     {10, 11},
     makeObject<DungeonObject>,
     [](const SpawnRecord& r) { return r.p2 == 0; }},
    {ObjectClass::TomeFirst,
     {10, 11},
     makeObject<DungeonObject>,
     [](const SpawnRecord& r) { return r.p3 == 10; }},
    {ObjectClass::TomeSecond,
     {10, 11},
     makeObject<DungeonObject>,
     [](const SpawnRecord& r) { return r.p3 == 13; }},
    {ObjectClass::Book, {10, 11}, makeObject<DungeonObject>},
    {ObjectClass::Lever, {21, 22, 23, 37, 45, 54, 55, 56}, makeObject<DungeonObject>},
    {ObjectClass::LoopedAnim, {25, 26, 27, 31, 62}, makeObject<DungeonObject>},
    {ObjectClass::Light, {29}, makeObject<DungeonObject>},
    {ObjectClass::Door,
     {34, 35, 36},
     makeObject<DungeonObject>,
     nullptr,
     [](const SpawnRecord& r, ObjectSpec& spec) { spec.doorVariant = r.p0 == 2 ? 2 : 1; }},
    {ObjectClass::Waypoint,
     {40},
     makeObject<DungeonObject>,
     [](const SpawnRecord& r) { return r.p0 == 0; }},
    {ObjectClass::WaypointVariant, {40}, makeObject<DungeonObject>},
    {ObjectClass::MushroomPatch, {43}, makeObject<DungeonObject>},
    {ObjectClass::Type47, {47}, makeObject<DungeonObject>},
    {ObjectClass::Stash, {80}, makeObject<DungeonObject>},
    {ObjectClass::VileTome, {82}, makeObject<DungeonObject>},
    {ObjectClass::ManaOrb, {83}, makeObject<DungeonObject>},
    {ObjectClass::HellforgeAnvil, {84}, makeObject<DungeonObject>},
    {ObjectClass::Anvil, {86}, makeObject<DungeonObject>},
    // Made from layout records only.
    {ObjectClass::Layout, {}, makeObject<DungeonObject>},
};

constexpr std::int32_t kLayoutObjectType = 60;

}  // namespace

bool objectSpecOf(const SpawnRecord& record, ObjectSpec& spec) {
    spec.type = record.type;
    spec.p0 = record.p0;
    spec.p1 = record.p1;
    for (const ObjectRow& row : kObjectRows) {
        for (std::int32_t type : row.types) {
            if (type != record.type || (row.takes && !row.takes(record))) continue;
            spec.objectClass = row.objectClass;
            if (row.complete) row.complete(record, spec);
            return true;
        }
    }
    return false;
}

ObjectSpec layoutObjectSpecOf(const LayoutObjectRecord& record) {
    ObjectSpec spec;
    spec.objectClass = ObjectClass::Layout;
    spec.type = kLayoutObjectType;
    spec.cell = {record.x, record.y};
    spec.value = record.value;
    spec.flag = record.third == 0;
    return spec;
}

MapObject* createObject(const ObjectSpec& spec) {
    for (const ObjectRow& row : kObjectRows) {
        if (row.objectClass == spec.objectClass) return row.make(spec);
    }
    return nullptr;
}

void registerObjectKinds(EntityFactory& factory) {
    factory.setObjectMakers(
        [](const SpawnRecord& record, TilePoint cell) -> MapObject* {
            ObjectSpec spec;
            if (!objectSpecOf(record, spec)) return nullptr;
            spec.cell = cell;
            return createObject(spec);
        },
        [](const LayoutObjectRecord& record) { return createObject(layoutObjectSpecOf(record)); });
}

}  // namespace actors
