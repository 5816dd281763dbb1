// The dungeon object classes, the rule that chooses one from a spawn record, and the rows that
// give the world's entity factory its object makers.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

class EntityFactory;
class MapObject;
struct LayoutObjectRecord;
struct SpawnRecord;

enum class ObjectClass {
    Decoration,
    CorruptedFlame,
    Chest,
    BarrelShrine,
    QuestBook,
    Fountain,
    LibraryTome,
    TomeFirst,
    TomeSecond,
    Book,
    Lever,
    SlainHero,
    LoopedAnim,
    Light,
    Door,
    Waypoint,
    WaypointVariant,
    MushroomPatch,
    Type47,
    Stash,
    VileTome,
    ManaOrb,
    HellforgeAnvil,
    Anvil,
    Layout,
};

// What an object class is built with besides its cell.
struct ObjectSpec {
    ObjectClass objectClass = ObjectClass::Decoration;
    TilePoint cell;
    std::int32_t type = 0;
    std::int32_t p0 = 0;
    std::int32_t p1 = 0;
    std::int32_t doorVariant = 0;  // doors: 1 or 2
    std::int32_t value = 0;        // layout objects
    bool flag = false;             // layout objects
};

namespace actors {

// The class a spawn record builds, by its type and parameters; false for object types that build
// nothing.
bool objectSpecOf(const SpawnRecord& record, ObjectSpec& spec);
// A layout record builds a layout object of type 60.
ObjectSpec layoutObjectSpecOf(const LayoutObjectRecord& record);
// The object of the spec's class, from its row's maker.
MapObject* createObject(const ObjectSpec& spec);
// Whether the open archives hold the picture of the object type (true with none open).
bool objectGraphicsPresent(std::int32_t type);
// createObject, unless the type's picture is missing: then null and one log line.
MapObject* createObjectWithGraphics(const ObjectSpec& spec);

// The makers of spawn and layout records, each building the class its row chooses.
void registerObjectKinds(EntityFactory& factory);

}  // namespace actors
