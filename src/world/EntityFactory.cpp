// The factory's table and its lookups; the world's own effect classes from the start.
#include "world/EntityFactory.h"

#include <utility>

#include "world/MapEffects.h"

// Keeps one replaceable function per sort of entity and forwards each create call to it. The
// setters fill the slots, monsters and items being looked up by key, and a slot that is still
// empty yields null, or for the number tables a neutral value. Only the two effect slots are
// filled here, so effects can be made before any setter has run. Created entities are handed out
// as raw pointers and the factory keeps no record of them.
EntityFactory::EntityFactory()
    : floorEffects_([](std::int32_t graphicKind, std::int32_t, TilePoint cell, Level& level) {
          // This maker is given no hit record, so the effect gets a default one; the effect bit is
          // not used by either built-in maker.
          return new FloorEffect(graphicKind, cell, level, HitRecord{});
      }),
      animatedEffects_(
          [](std::int32_t graphicKind, std::int32_t, TilePoint cell, const HitRecord& hit,
             Level& level) { return new AnimatedEffect(graphicKind, cell, level, hit); }) {}

void EntityFactory::setObjectMakers(ObjectMaker ofRecord, LayoutObjectMaker ofLayout) {
    objects_ = std::move(ofRecord);
    layoutObjects_ = std::move(ofLayout);
}

void EntityFactory::addMonsterKind(std::int32_t aiKind, MonsterMaker maker) {
    monsters_[aiKind] = std::move(maker);
}

void EntityFactory::setDefaultMonsterMaker(MonsterMaker maker) {
    defaultMonster_ = std::move(maker);
}

// The maker must be callable: createItem tests only that the class has an entry, and calling an
// empty function throws.
void EntityFactory::addItemClass(ItemClass itemClass, ItemMaker maker) {
    items_[itemClass] = std::move(maker);
}

void EntityFactory::setTownerMaker(TownerMaker maker) {
    towners_ = std::move(maker);
}

// Both built-in makers are replaced together; passing an empty function for one makes its create
// call return null.
void EntityFactory::setEffectMakers(FloorEffectMaker floor, AnimatedEffectMaker animated) {
    floorEffects_ = std::move(floor);
    animatedEffects_ = std::move(animated);
}

void EntityFactory::setMonsterAiKinds(Table ofType, Table ofUnique) {
    monsterAiKinds_ = std::move(ofType);
    uniqueAiKinds_ = std::move(ofUnique);
}

void EntityFactory::setGoldFind(Table scaled) {
    goldFind_ = std::move(scaled);
}

MapObject* EntityFactory::createObject(const SpawnRecord& record, TilePoint cell) const {
    return objects_ ? objects_(record, cell) : nullptr;
}

MapObject* EntityFactory::createLayoutObject(const LayoutObjectRecord& record) const {
    return layoutObjects_ ? layoutObjects_(record) : nullptr;
}

MapMonster* EntityFactory::createMonster(std::int32_t aiKind, std::int32_t type, TilePoint cell,
                                         HitTarget* owner) const {
    auto it = monsters_.find(aiKind);
    // The default steps in only for a kind without an entry, so a kind registered with an empty
    // maker gives null instead. The maker is not told aiKind, so a default maker cannot see which
    // kind was asked for.
    const MonsterMaker& maker = it != monsters_.end() ? it->second : defaultMonster_;
    return maker ? maker(type, cell, owner) : nullptr;
}

GroundItem* EntityFactory::createItem(const ItemSpec& spec) const {
    auto it = items_.find(spec.itemClass);
    return it != items_.end() ? it->second(spec) : nullptr;
}

MapTowner* EntityFactory::createTowner(bool cow, TilePoint cell, std::int32_t type,
                                       std::int32_t p0) const {
    // The braces fill TownerSpec in the order its fields are declared; swapping type and p0 there
    // would still compile but exchange their values.
    return towners_ ? towners_(TownerSpec{cow, cell, type, p0}) : nullptr;
}

MapEffect* EntityFactory::createFloorEffect(std::int32_t graphicKind, std::int32_t kindBit,
                                            TilePoint cell, Level& level) const {
    return floorEffects_ ? floorEffects_(graphicKind, kindBit, cell, level) : nullptr;
}

MapEffect* EntityFactory::createAnimatedEffect(std::int32_t graphicKind, std::int32_t kindBit,
                                               TilePoint cell, const HitRecord& hit,
                                               Level& level) const {
    return animatedEffects_ ? animatedEffects_(graphicKind, kindBit, cell, hit, level) : nullptr;
}

std::int32_t EntityFactory::monsterAiKind(std::int32_t type) const {
    return monsterAiKinds_ ? monsterAiKinds_(type) : 0;
}

std::int32_t EntityFactory::uniqueAiKind(std::int32_t row) const {
    return uniqueAiKinds_ ? uniqueAiKinds_(row) : 0;
}

std::int32_t EntityFactory::goldFindScaled(std::int32_t amount) const {
    // Without a table an amount of 50 comes back as 50, so gold can be made before the bonus is
    // set.
    return goldFind_ ? goldFind_(amount) : amount;
}
