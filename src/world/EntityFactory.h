// How the world makes entities of classes it does not know: the population and the spawn
// helpers choose a class by type and parameters, and the factory builds it. The defaults
// build the base classes; the subsystems of items, monsters, objects and town people
// register factories of their own classes over them.
#pragma once
#include <cstdint>

#include "app/base/TilePoint.h"

class DungeonObject;
class Monster;
class ITM_BASE;
class Towner;
class MapEffect;
class Level;
class HitTarget;
struct HitRecord;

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

enum class MonsterClass {
    Base,
    Zombie,
    Fallen,
    Skeleton,
    SkeletonArcher,
    Scavenger,
    Fiend,
    Hidden,
    FleshClan,
    FleshClanArcher,
    Overlord,
    Wyrm,
    AiKind15,
    Golem,
    AiKind24,
    Butcher,
    Snotspil,
    Gharbad,
    Warmaggot,
    SkeletonKing,
};

enum class ItemClass {
    Potion,
    Gold,
    GoldPile,
    SpellBook,
    Scroll,
    Quest,
    Unique,
    RandomPotion,
    RandomEquipment,
    RandomMagic,
    RandomRare,
    Equipment,
};

// What an item is made from: its class, its base id and the value of its class.
struct ItemSpec {
    ItemClass itemClass = ItemClass::Equipment;
    std::int32_t base = 0;
    std::int32_t amount = 0;  // gold
    std::int32_t spell = -1;  // books, scrolls; equipment charges (-1: none)
    std::int32_t uniqueId = 0;
    std::int32_t levelValue = 0;  // random items
    std::uint8_t flags = 0;       // 8 for the loot manager's items
};

class EntityFactory {
  public:
    virtual ~EntityFactory() = default;

    virtual DungeonObject* createObject(const ObjectSpec& spec);
    virtual Monster* createMonster(MonsterClass monsterClass, std::int32_t type, TilePoint cell,
                                   HitTarget* owner);
    // Null when no item of that class can be made.
    virtual ITM_BASE* createItem(const ItemSpec& spec) { return nullptr; }
    virtual Towner* createTowner(bool cow, TilePoint cell, std::int32_t type, std::int32_t p0);
    // The map effects the world spawns on a cell of its level: a decal of the graphic kind
    // (kindBit: the cell's effect bit of that kind, 0 for kinds without one), or an animated
    // effect delivering the hit record.
    virtual MapEffect* createFloorEffect(std::int32_t graphicKind, std::int32_t kindBit,
                                         TilePoint cell, Level& level);
    virtual MapEffect* createAnimatedEffect(std::int32_t graphicKind, std::int32_t kindBit,
                                            TilePoint cell, const HitRecord& hit, Level& level);

    // The tables of the monster code.
    virtual std::int32_t monsterAiKind(std::int32_t type) const { return 0; }
    virtual std::int32_t uniqueAiKind(std::int32_t row) const { return 0; }
    // The first two bytes of the type's row in the towner animation table differ.
    virtual bool townerHasRepeatSegment(std::int32_t type) const { return false; }
    // The loot manager's gold-find bonus.
    virtual std::int32_t goldFindScaled(std::int32_t amount) const { return amount; }
};
