// How the world makes entities of classes it does not know: the factory builds them from makers
// the entity folders give it at start-up, keyed by the data's own numbers (monsters by their
// behaviour kind, objects by their spawn record, items by the class the population chose, town
// people by one maker for every type). The map effects are the world's own and made from the
// start; the monster code's tables and the loot's gold find answer plainly until they are given.
#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "common/TilePoint.h"

class GroundItem;
class HitTarget;
class Level;
class MapEffect;
class MapMonster;
class MapObject;
class MapTowner;
struct HitRecord;
struct LayoutObjectRecord;
struct SpawnRecord;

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

// What a town person is built with: a cow (type 2, its parameter kept) or a person of the type.
struct TownerSpec {
    bool cow = false;
    TilePoint cell;
    std::int32_t type = 0;
    std::int32_t p0 = 0;
};

class EntityFactory {
  public:
    // The object a spawn record builds on the cell; null for records that build nothing.
    using ObjectMaker = std::function<MapObject*(const SpawnRecord& record, TilePoint cell)>;
    using LayoutObjectMaker = std::function<MapObject*(const LayoutObjectRecord& record)>;
    // The owner is the summoner (null for monsters nobody called up); the maker of the kind
    // that serves a summoner keeps it.
    using MonsterMaker =
        std::function<MapMonster*(std::int32_t type, TilePoint cell, HitTarget* owner)>;
    using ItemMaker = std::function<GroundItem*(const ItemSpec& spec)>;
    using TownerMaker = std::function<MapTowner*(const TownerSpec& spec)>;
    // A decal of the graphic kind (kindBit: the cell's effect bit of that kind, 0 for kinds
    // without one).
    using FloorEffectMaker = std::function<MapEffect*(
        std::int32_t graphicKind, std::int32_t kindBit, TilePoint cell, Level& level)>;
    // An animated effect delivering the hit record.
    using AnimatedEffectMaker =
        std::function<MapEffect*(std::int32_t graphicKind, std::int32_t kindBit, TilePoint cell,
                                 const HitRecord& hit, Level& level)>;
    using Table = std::function<std::int32_t(std::int32_t key)>;

    // The world's own effect classes; no entity class yet.
    EntityFactory();

    // Filling the table; a later maker of a key replaces the earlier one.
    void setObjectMakers(ObjectMaker ofRecord, LayoutObjectMaker ofLayout);
    // A behaviour kind's own maker; the default one makes the kinds without a maker of their own.
    void addMonsterKind(std::int32_t aiKind, MonsterMaker maker);
    void setDefaultMonsterMaker(MonsterMaker maker);
    void addItemClass(ItemClass itemClass, ItemMaker maker);
    void setTownerMaker(TownerMaker maker);
    void setEffectMakers(FloorEffectMaker floor, AnimatedEffectMaker animated);
    // The behaviour kinds of the monster table's types and of the unique rows.
    void setMonsterAiKinds(Table ofType, Table ofUnique);
    void setGoldFind(Table scaled);

    // Null when the key has no maker, or its maker made nothing.
    MapObject* createObject(const SpawnRecord& record, TilePoint cell) const;
    MapObject* createLayoutObject(const LayoutObjectRecord& record) const;
    MapMonster* createMonster(std::int32_t aiKind, std::int32_t type, TilePoint cell,
                              HitTarget* owner) const;
    GroundItem* createItem(const ItemSpec& spec) const;
    MapTowner* createTowner(bool cow, TilePoint cell, std::int32_t type, std::int32_t p0) const;
    // The map effects the world spawns on a cell of its level.
    MapEffect* createFloorEffect(std::int32_t graphicKind, std::int32_t kindBit, TilePoint cell,
                                 Level& level) const;
    MapEffect* createAnimatedEffect(std::int32_t graphicKind, std::int32_t kindBit, TilePoint cell,
                                    const HitRecord& hit, Level& level) const;

    // The tables of the monster code: kind 0 until they are given.
    std::int32_t monsterAiKind(std::int32_t type) const;
    std::int32_t uniqueAiKind(std::int32_t row) const;
    // The loot manager's gold-find bonus: the amount itself until it is given.
    std::int32_t goldFindScaled(std::int32_t amount) const;

  private:
    ObjectMaker objects_;
    LayoutObjectMaker layoutObjects_;
    std::map<std::int32_t, MonsterMaker> monsters_;
    MonsterMaker defaultMonster_;
    std::map<ItemClass, ItemMaker> items_;
    TownerMaker towners_;
    FloorEffectMaker floorEffects_;
    AnimatedEffectMaker animatedEffects_;
    Table monsterAiKinds_;
    Table uniqueAiKinds_;
    Table goldFind_;
};
