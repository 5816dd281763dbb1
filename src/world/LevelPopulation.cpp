// The population's dispatch by record kind, and the item a record makes.
#include "world/LevelPopulation.h"

#include "common/Random.h"
#include "gfx/NamedColors.h"
#include "world/GroundItem.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/MapMonster.h"
#include "world/MapObject.h"
#include "world/MapTowner.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

// Turns spawn records into monsters, objects, items and towners in a level's world. populateLevel
// checks that the block fits, then runs spawnFromRecords, placeLayoutObjects and, on dungeon type
// 3, addCaveLights. spawnFromRecords hands each record to the creator for its kind, which gets its
// half cell from cellOf, asks the world's factory for the entity and gives that to the world. A
// creator that gets nothing from the factory reports failure and the loop goes on with the next
// record. The count covers entities made from records, not layout objects or lights.
TilePoint cellOf(const SpawnRecord& record, std::int32_t offsetX, std::int32_t offsetY) {
    return {static_cast<std::uint16_t>(record.x + offsetX),
            static_cast<std::uint16_t>(record.y + offsetY)};
}

bool isOneOf(std::int32_t value, std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values) {
        if (v == value) return true;
    }
    return false;
}

}  // namespace

// The behaviour kind comes from p0 when only p0 is set, from p2 when p0 is zero and p2 is 1 to
// 127, and otherwise from the monster type. So p0 = 0 with p2 = 5 looks up unique 5, while p0 = 3
// with p2 = 5 falls back to the type. Returns null, with nothing added, when the factory makes no
// monster.
MapMonster* createMonster(HitTarget* owner, World& world, const SpawnRecord& record,
                          std::int32_t offsetX, std::int32_t offsetY, std::uint8_t flags) {
    EntityFactory& factory = world.factory();
    const std::int32_t unique = record.p0;
    const std::int32_t special = record.p2;
    std::int32_t aiKind;
    if (unique != 0 && special == 0) {
        aiKind = factory.uniqueAiKind(unique);
    } else if (unique == 0 && special >= 1 && special <= 127) {
        aiKind = factory.uniqueAiKind(special);
    } else {
        aiKind = factory.monsterAiKind(record.type);
    }
    MapMonster* monster =
        factory.createMonster(aiKind, record.type, cellOf(record, offsetX, offsetY), owner);
    if (!monster) return nullptr;
    // The record's parameters are set before the monster joins the world, so the world receives it
    // already configured.
    monster->setSpawnParams(record);
    world.add(flags ? World::kBind : 0, monster);
    return monster;
}

bool createObjectFromRecord(World& world, const SpawnRecord& record, std::int32_t offsetX,
                            std::int32_t offsetY, std::uint8_t flags) {
    MapObject* object = world.factory().createObject(record, cellOf(record, offsetX, offsetY));
    if (!object) return false;
    object->setSpawnParams(record);
    world.add(flags ? World::kBind : 0, object);
    return true;
}

// Fills the spec from the record type by running through every rule in turn. The spec is reset
// first, so nothing from an earlier use remains, and a type no rule claims becomes plain
// equipment. The result is true on every path.
bool itemSpecOf(const SpawnRecord& r, std::int32_t v, const EntityFactory& factory,
                ItemSpec& spec) {
    // The last rule that matches decides; the item is built once, after the choice.
    const std::int32_t t = r.type;
    bool matched = false;
    spec = ItemSpec{};
    spec.base = t;
    if (t < 15) {
        spec.itemClass = ItemClass::Potion;
        matched = true;
    }
    if (t >= 25 && t <= 27) {
        // A non-zero p1 is a fixed amount and draws no random number; only the pile branch below
        // can use up a draw.
        if (r.p1 != 0) {
            spec.itemClass = ItemClass::Gold;
            spec.amount = r.p1;
        } else {
            std::int32_t random = 0;
            // The guard keeps the modulo from dividing by zero on a level value of 0. With v = 10
            // the draw is 0 to 89, so 30 to 119 goes into the gold scaling.
            if (v > 0) random = crt::rand() % (9 * v);
            spec.itemClass = ItemClass::GoldPile;
            spec.amount = factory.goldFindScaled(3 * v + random);
            spec.flags = 8;
        }
        matched = true;
    }
    if (t >= 34 && t <= 36) {
        spec.itemClass = ItemClass::SpellBook;
        spec.spell = r.p0;
        matched = true;
    }
    if (t >= 15 && t <= 17) {
        spec.itemClass = ItemClass::Scroll;
        spec.spell = r.p0;
        matched = true;
    }
    // Type 12 also passes the potion test above; since this rule runs later, it ends up as a quest
    // item.
    if (isOneOf(t, {12, 23, 24, 28, 29, 30, 31, 32, 33, 37, 144})) {
        spec.itemClass = ItemClass::Quest;
        matched = true;
    }
    if (t == 126) {
        spec.itemClass = ItemClass::Unique;
        spec.uniqueId = 44;
        matched = true;
    }
    if (t >= 247 && t <= 250) {
        static const ItemClass kRandom[] = {ItemClass::RandomPotion, ItemClass::RandomEquipment,
                                            ItemClass::RandomMagic, ItemClass::RandomRare};
        // The array order must follow the type numbers: 249 gives index 2, RandomMagic.
        spec.itemClass = kRandom[t - 247];
        spec.flags = 8;
        spec.levelValue = v;
        matched = true;
    }
    if (!matched) {
        spec.itemClass = ItemClass::Equipment;
        // p1 holds the spell plus one so that 0 can mean none: 0 gives -1, 1 gives spell 0 and 5
        // gives spell 4.
        spec.spell = r.p1 == 0 ? -1 : r.p1 - 1;
    }
    return true;
}

// Builds the spec with the level's own value, makes the item and drops it at the record's half
// cell. It counts as made only if the drop succeeds.
bool createItemFromRecord(Level& level, World& world, const SpawnRecord& record,
                          std::int32_t offsetX, std::int32_t offsetY) {
    ItemSpec spec;
    itemSpecOf(record, static_cast<std::int32_t>(level.levelValue), world.factory(), spec);
    GroundItem* item = world.factory().createItem(spec);
    if (!item) return false;
    item->setRecordParameter(record.p0);
    // Unique items are the one class dropped with the silent flag off.
    const bool silent = spec.itemClass != ItemClass::Unique;
    if (!world.dropItem(item, cellOf(record, offsetX, offsetY), true, silent)) {
        // After a refused drop the item still belongs to this function, so it has to be deleted
        // here or it would leak.
        delete item;
        return false;
    }
    return true;
}

// Takes no flags: a towner is added with kBind whatever the caller of the population asked for.
// Type 2 is passed to the factory as a cow.
bool createTownerFromRecord(World& world, const PopulationSource& source, const SpawnRecord& record,
                            std::int32_t offsetX, std::int32_t offsetY) {
    const bool cow = record.type == 2;
    MapTowner* towner =
        world.factory().createTowner(cow, cellOf(record, offsetX, offsetY), record.type, record.p0);
    if (!towner) return false;
    world.add(World::kBind, towner);
    std::vector<RouteStep> steps;
    // The route callback may be unset, and calling an empty std::function throws, so it is tested
    // first. A route is set only when the callback reports one for this type.
    if (source.route && source.route(record.type, steps)) towner->setRoute(steps);
    return true;
}

// Returns false only when there is no list or it is empty; true says the list was walked, even if
// each record was skipped or made nothing.
bool placeLayoutObjects(const PopulationSource& source, World& world, std::uint8_t flags) {
    if (!source.layoutRecords || source.layoutRecords->empty()) return false;
    for (const LayoutObjectRecord& r : *source.layoutRecords) {
        // Only records whose fourth value is zero become objects.
        if (r.fourth != 0) continue;
        if (MapObject* object = world.factory().createLayoutObject(r)) {
            world.add(flags ? World::kBind : 0, object);
        }
    }
    return true;
}

// Adds to the caller's count without resetting it and returns that running total, so several calls
// can share one counter.
std::int32_t spawnFromRecords(Level& level, World& world, const PopulationSource& source,
                              std::int32_t offsetX, std::int32_t offsetY, std::uint8_t flags,
                              std::int32_t& count) {
    // Offsets arrive in tiles but records are placed in half cells, two to a tile: an offset of 3
    // tiles becomes 6.
    const std::int32_t dx = 2 * offsetX;
    const std::int32_t dy = 2 * offsetY;
    for (const SpawnRecord& record : source.spawns) {
        bool made = false;
        switch (record.kind) {
            case kObjectKind:
                made = createObjectFromRecord(world, record, dx, dy, flags);
                break;
            case kItemKind:
                made = createItemFromRecord(level, world, record, dx, dy);
                break;
            case kTownerKind:
                made = createTownerFromRecord(world, source, record, dx, dy);
                break;
            case kMonsterKind:
                made = createMonster(nullptr, world, record, dx, dy, flags);
                break;
            default:
                break;
        }
        if (made) ++count;
    }
    // Built after the loop so that the list can take in the monsters just added.
    world.buildMonsterTypeList();
    return count;
}

namespace {

// Scans the block's tiles and adds a fixed light to the level for each one numbered 15 to 22 or 25
// to 41; 23 and 24 get none. Without a tile callback it does nothing.
void addCaveLights(const PopulationSource& source, Level& level, std::int32_t offsetX,
                   std::int32_t offsetY) {
    const Color& c = level.number == 26 || level.number == 27 ? colorPaleCyan
                     : level.number == 28                     ? colorOrange
                                                              : colorDefault;
    if (!source.tileAt) return;
    for (std::int32_t a = 0; a < source.width; ++a) {
        for (std::int32_t b = 0; b < source.height; ++b) {
            // Tiles are stored column by column: with a height of 40, a = 2 and b = 5 read entry
            // 85.
            const std::int32_t tile = source.tileAt(source.height * a + b);
            if (!((tile >= 15 && tile <= 22) || (tile >= 25 && tile <= 41))) continue;
            const std::int32_t i = offsetX + a;
            const std::int32_t j = offsetY + b;
            LightSource light;
            light.init({c.red, c.green, c.blue}, 9, 1);
            // Tile to half cell again: tile 7 lights half cell 14, the first of its two on that
            // axis.
            light.cellX = static_cast<std::uint16_t>(2 * i);
            light.cellY = static_cast<std::uint16_t>(2 * j);
            const TilePoint cell{light.cellX, light.cellY};
            light.pixelX = TileGrid::centreX(cell);
            light.pixelY = TileGrid::centreY(cell);
            level.addFixedLight(light);
        }
    }
}

}  // namespace

std::int32_t populateLevel(const PopulationSource& source, Level& level, World& world,
                           std::int32_t offsetX, std::int32_t offsetY, std::uint8_t flags) {
    const TileGrid& grid = level.grid();
    // The far edge may touch the grid's edge: a block 8 wide on a grid of 40 fits at offset 32 but
    // not at 33. Returning here, before any creation, leaves the world unchanged.
    if (source.width + offsetX > grid.widthTiles() ||
        source.height + offsetY > grid.heightTiles() || offsetX < 0 || offsetY < 0) {
        return -1;
    }
    std::int32_t count = 0;
    spawnFromRecords(level, world, source, 0, 0, flags, count);
    placeLayoutObjects(source, world, flags);
    if (level.dungeonType == 3) addCaveLights(source, level, offsetX, offsetY);
    return count;
}
