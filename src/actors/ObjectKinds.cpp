// The object rows: the types each class takes, the condition on the record's parameters where
// two classes share a type, and the class's maker. The first row that takes a record decides.
#include "actors/ObjectKinds.h"

#include <string>
#include <vector>

#include "actors/AnvilObject.h"
#include "actors/BarrelShrineObject.h"
#include "actors/BookObject.h"
#include "actors/ChestObject.h"
#include "actors/CorruptedFlameObject.h"
#include "actors/DecorationObject.h"
#include "actors/DoorObject.h"
#include "actors/DungeonObject.h"
#include "actors/FountainObject.h"
#include "actors/HellforgeAnvilObject.h"
#include "actors/LayoutObject.h"
#include "actors/LeverObject.h"
#include "actors/LibraryTomeObject.h"
#include "actors/LightObject.h"
#include "actors/LoopedAnimObject.h"
#include "actors/ManaOrbObject.h"
#include "actors/ObjectType47.h"
#include "actors/QuestBookObject.h"
#include "actors/QuestFindObject.h"
#include "actors/StashObject.h"
#include "actors/VileTomeObject.h"
#include "actors/WaypointObject.h"
#include "common/ArchiveSet.h"
#include "common/Log.h"
#include "world/EntityFactory.h"
#include "world/Level.h"
#include "world/MapBlock.h"
#include "world/assets/ObjectGraphicsTable.h"

namespace actors {

namespace {

template <class T>
MapObject* makeObject(const ObjectSpec& spec) {
    return new T(spec.cell, spec.type);
}

// The first parameter is the decoration's look and the animation's number of plays.
MapObject* makeDecoration(const ObjectSpec& spec) {
    return new DecorationObject(spec.cell, spec.type, spec.p0);
}

// The fourth parameter of a library stand's book makes the ancient tome or a journal.
template <std::int32_t Variant>
MapObject* makeTome(const ObjectSpec& spec) {
    return new TomeObject(spec.cell, spec.type, Variant);
}

MapObject* makeLoopedAnim(const ObjectSpec& spec) {
    return new LoopedAnimObject(spec.cell, spec.type, spec.p0);
}

// The first parameter names the stash, the second chooses its panel.
MapObject* makeStash(const ObjectSpec& spec) {
    return new StashObject(spec.cell, spec.p0, spec.p1);
}

MapObject* makeDoor(const ObjectSpec& spec) {
    return new DoorObject(spec.cell, spec.type, spec.doorVariant);
}

// The trap list's axis value 0 shoots along +y.
MapObject* makeWallTrap(const ObjectSpec& spec) {
    return new LayoutObject(spec.cell, spec.flag ? 1 : 0, spec.value);
}

struct ObjectRow {
    ObjectClass objectClass;
    std::vector<std::int32_t> types;
    MapObject* (*make)(const ObjectSpec& spec);
    bool (*takes)(const SpawnRecord& record) = nullptr;                       // null: every record
    void (*complete)(const SpawnRecord& record, ObjectSpec& spec) = nullptr;  // null: nothing more
};

const std::vector<ObjectRow> kObjectRows = {
    {ObjectClass::Decoration, {0, 3, 15, 48, 52, 53, 58, 59, 61}, makeDecoration},
    {ObjectClass::CorruptedFlame,
     {1, 13, 14, 16, 33, 51, 66, 67, 68, 69},
     makeObject<CorruptedFlameObject>},
    // A slain hero lies on chests of type 24 whose second parameter is 17.
    {ObjectClass::SlainHero,
     {24},
     makeObject<SlainHeroObject>,
     [](const SpawnRecord& r) { return r.p1 == 17; }},
    {ObjectClass::Chest, {2, 6, 8, 12, 17, 18, 19, 20, 24, 39, 65}, makeObject<ChestObject>},
    {ObjectClass::BarrelShrine, {4, 5, 38, 49, 50, 79}, makeObject<BarrelShrineObject>},
    {ObjectClass::QuestBook, {7}, makeObject<QuestBookObject>},
    {ObjectClass::Fountain, {9, 32, 41, 44, 46, 57}, makeObject<FountainObject>},
    // Library stands: the tome without a third parameter, then the books the fourth names.
    {ObjectClass::LibraryTome,
     {10, 11},
     makeObject<LibraryTomeObject>,
     [](const SpawnRecord& r) { return r.p2 == 0; }},
    {ObjectClass::TomeFirst,
     {10, 11},
     makeTome<TomeObject::kAncientTome>,
     [](const SpawnRecord& r) { return r.p3 == TomeObject::kAncientTome; }},
    {ObjectClass::TomeSecond,
     {10, 11},
     makeTome<TomeObject::kJournal>,
     [](const SpawnRecord& r) { return r.p3 == TomeObject::kJournal; }},
    {ObjectClass::Book, {10, 11}, makeObject<BookObject>},
    {ObjectClass::Lever, {21, 22, 23, 37, 45, 54, 55, 56}, makeObject<LeverObject>},
    {ObjectClass::LoopedAnim, {25, 26, 27, 31, 62}, makeLoopedAnim},
    {ObjectClass::Light, {29}, makeObject<LightObject>},
    {ObjectClass::Door,
     {34, 35, 36},
     makeDoor,
     nullptr,
     [](const SpawnRecord& r, ObjectSpec& spec) { spec.doorVariant = r.p0 == 2 ? 2 : 1; }},
    {ObjectClass::Waypoint,
     {40},
     makeObject<WaypointObject>,
     [](const SpawnRecord& r) { return r.p0 == 0; }},
    {ObjectClass::WaypointVariant, {40}, makeObject<WaypointVariantObject>},
    {ObjectClass::MushroomPatch, {43}, makeObject<MushroomPatchObject>},
    {ObjectClass::Type47, {47}, makeObject<ObjectType47>},
    {ObjectClass::Stash, {80}, makeStash},
    {ObjectClass::VileTome, {82}, makeObject<VileTomeObject>},
    {ObjectClass::ManaOrb, {83}, makeObject<ManaOrbObject>},
    {ObjectClass::HellforgeAnvil, {84}, makeObject<HellforgeAnvilObject>},
    {ObjectClass::Anvil, {86}, makeObject<AnvilObject>},
    // Made from layout records only.
    {ObjectClass::Layout, {}, makeWallTrap},
};

constexpr std::int32_t kLayoutObjectType = 60;

std::string objectGraphicsPath(std::int32_t type) {
    return std::string("objects\\") + objectgfx::objectRow(type).name;
}

}  // namespace

bool objectGraphicsPresent(std::int32_t type) {
    ArchiveSet& archives = ArchiveSet::instance();
    // Without open archives the pictures come from another source (a test's): nothing to ask.
    if (!archives.ready()) return true;
    return !archives.readFile(objectGraphicsPath(type)).empty();
}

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

MapObject* createObjectWithGraphics(const ObjectSpec& spec) {
    // A missing picture would stop the level's load; the object stays out of the level instead.
    if (!objectGraphicsPresent(spec.type)) {
        Log::writeLine("OBJECTS: " + objectGraphicsPath(spec.type) +
                       " is missing; the object of type " + std::to_string(spec.type) + " at " +
                       std::to_string(spec.cell.x) + "," + std::to_string(spec.cell.y) +
                       " is left out.");
        return nullptr;
    }
    return createObject(spec);
}

void registerObjectKinds(EntityFactory& factory) {
    factory.setObjectMakers(
        [](const SpawnRecord& record, TilePoint cell) -> MapObject* {
            ObjectSpec spec;
            if (!objectSpecOf(record, spec)) return nullptr;
            spec.cell = cell;
            return createObjectWithGraphics(spec);
        },
        [](const LayoutObjectRecord& record) {
            return createObjectWithGraphics(layoutObjectSpecOf(record));
        });
}

}  // namespace actors
