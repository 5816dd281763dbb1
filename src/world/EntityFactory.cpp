// The base classes the world builds until a subsystem registers its own.
#include "world/EntityFactory.h"

#include "actors/DungeonObject.h"
#include "actors/Monster.h"
#include "actors/Towner.h"
#include "world/MapEffects.h"

DungeonObject* EntityFactory::createObject(const ObjectSpec& spec) {
    return new DungeonObject(spec.cell, spec.objectClass == ObjectClass::Layout ? 60 : spec.type);
}

Monster* EntityFactory::createMonster(MonsterClass, std::int32_t type, TilePoint cell, HitTarget*) {
    return new Monster(type, cell);
}

Towner* EntityFactory::createTowner(bool cow, TilePoint cell, std::int32_t type, std::int32_t p0) {
    Towner* towner = new Towner(cell, cow ? 2 : type);
    if (cow) towner->params[0] = p0;
    return towner;
}

MapEffect* EntityFactory::createFloorEffect(std::int32_t graphicKind, std::int32_t, TilePoint cell,
                                            Level& level) {
    return new FloorEffect(graphicKind, cell, level, HitRecord{});
}

MapEffect* EntityFactory::createAnimatedEffect(std::int32_t graphicKind, std::int32_t,
                                               TilePoint cell, const HitRecord& hit, Level& level) {
    return new AnimatedEffect(graphicKind, cell, level, hit);
}
