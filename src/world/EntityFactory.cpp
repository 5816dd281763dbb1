// The factory's table and its lookups; the world's own effect classes from the start.
#include "world/EntityFactory.h"

#include <utility>

#include "world/MapEffects.h"

namespace {

template <class Key, class Maker, class... Args>
auto make(const std::map<Key, Maker>& makers, Key key, Args&&... args)
    -> decltype(makers.begin()->second(std::forward<Args>(args)...)) {
    auto it = makers.find(key);
    return it != makers.end() ? it->second(std::forward<Args>(args)...) : nullptr;
}

}  // namespace

EntityFactory::EntityFactory()
    : floorEffects_([](std::int32_t graphicKind, std::int32_t, TilePoint cell, Level& level) {
          return new FloorEffect(graphicKind, cell, level, HitRecord{});
      }),
      animatedEffects_(
          [](std::int32_t graphicKind, std::int32_t, TilePoint cell, const HitRecord& hit,
             Level& level) { return new AnimatedEffect(graphicKind, cell, level, hit); }) {}

void EntityFactory::addObjectClass(ObjectClass objectClass, ObjectMaker maker) {
    objects_[objectClass] = std::move(maker);
}

void EntityFactory::addMonsterClass(MonsterClass monsterClass, MonsterMaker maker) {
    monsters_[monsterClass] = std::move(maker);
}

void EntityFactory::addItemClass(ItemClass itemClass, ItemMaker maker) {
    items_[itemClass] = std::move(maker);
}

void EntityFactory::setTownerMaker(TownerMaker maker) {
    towners_ = std::move(maker);
}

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

MapObject* EntityFactory::createObject(const ObjectSpec& spec) const {
    return make(objects_, spec.objectClass, spec);
}

MapMonster* EntityFactory::createMonster(MonsterClass monsterClass, std::int32_t type,
                                         TilePoint cell, HitTarget* owner) const {
    return make(monsters_, monsterClass, type, cell, owner);
}

GroundItem* EntityFactory::createItem(const ItemSpec& spec) const {
    return make(items_, spec.itemClass, spec);
}

MapTowner* EntityFactory::createTowner(bool cow, TilePoint cell, std::int32_t type,
                                       std::int32_t p0) const {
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
    return goldFind_ ? goldFind_(amount) : amount;
}
