// What other code spawns while the game runs: looped animations, floor and animated effects,
// random, chosen and summoned monsters.
#include "common/Random.h"
#include "world/EntityFactory.h"
#include "world/HitRecord.h"
#include "world/LevelPopulation.h"
#include "world/MapEffect.h"
#include "world/MapMonster.h"
#include "world/MapObject.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"

bool World::spawnObject(std::int32_t objectType, TilePoint cell) {
    // Only these five types may be spawned in play; any other is refused before a record or an
    // object is made.
    if (objectType != 25 && objectType != 26 && objectType != 27 && objectType != 31 &&
        objectType != 62) {
        return false;
    }
    const SpawnRecord record = SpawnRecord::make(kObjectKind, cell.x, cell.y, objectType);
    MapObject* object = factory_->createObject(record, cell);
    if (!object) return false;
    add(kBind, object);
    return true;
}

// Chooses between a floor effect and an animated one. The floor effect needs an unforced call, a
// load below 50, a cell without this kind's bit and the game option; if one of these fails, the
// animated effect is made instead. Kinds without a bit keep 0 and are never held back by the cell.
// For kind 22 the bit is 4, so a cell whose effectBits are 6 gets the animated effect.
void World::spawnEffect(std::int32_t graphicKind, bool forceAnimated, TilePoint cell) {
    std::int32_t kindBit = 0;
    switch (graphicKind) {
        case 3:
            kindBit = 1;
            break;
        case 5:
            kindBit = 2;
            break;
        case 22:
            kindBit = 4;
            break;
        case 30:
            kindBit = 8;
            break;
        default:
            break;
    }
    const TileCell* c = grid_.cellAt(cell);
    const bool floorWanted = !forceAnimated && floodLoad(effects_.count()) < 50 &&
                             !(c && (c->effectBits & static_cast<std::uint32_t>(kindBit))) &&
                             services_->monsterOnHitEffects();
    MapEffect* effect = nullptr;
    if (floorWanted) {
        // A blocked cell ends the call with no effect at all; it does not fall back to the
        // animated one.
        if (!grid_.isSolClear(cell)) return;
        effect = factory_->createFloorEffect(graphicKind, kindBit, cell, level_);
    } else {
        // An animated effect with an empty hit record deals no damage.
        effect = factory_->createAnimatedEffect(graphicKind, kindBit, cell, HitRecord{}, level_);
    }
    // Waiting in the pending list keeps effects_ unchanged if the spawn comes from inside an
    // update; mergePending lets the effect join later.
    if (effect) add(kPending, effect);
}

void World::buildMonsterTypeList() {
    // A filled pool is kept, so repeated calls cost nothing. If no type up to 17 was collected,
    // the pool stays empty and the next call tries again.
    if (!monsterTypePool_.empty()) return;
    std::vector<std::int32_t> types;
    collectMonsterTypes(types);
    for (std::int32_t t : types) {
        if (t <= 17) monsterTypePool_.push_back(t);
    }
}

namespace {

SpawnRecord monsterRecord(std::int32_t type, TilePoint cell, std::int32_t p0 = 0,
                          std::int32_t p1 = 0, std::int32_t p2 = 0, std::int32_t p3 = 0) {
    return SpawnRecord::make(7, cell.x, cell.y, type, p0, p1, p2, p3);
}

}  // namespace

bool World::spawnRandomMonster(TilePoint cell) {
    // Besides meaning that there is nothing to choose from, an empty pool would make the modulo
    // below divide by zero. The pool is filled by buildMonsterTypeList, which has to run first.
    if (monsterTypePool_.empty()) return false;
    const std::int32_t pick = crt::rand() % static_cast<std::int32_t>(monsterTypePool_.size());
    createMonster(nullptr, *this, monsterRecord(monsterTypePool_[pick], cell), 0, 0, kBind);
    return true;
}

bool World::spawnMonster(std::int32_t p0, std::int32_t p1, std::int32_t p2, std::int32_t p3,
                         std::int32_t type, TilePoint cell) {
    MapMonster* monster =
        createMonster(nullptr, *this, monsterRecord(type, cell, p0, p1, p2, p3), 0, 0, kBind);
    if (!monster) return false;
    // Only monsters spawned through this method get the mark; random and summoned ones do not.
    monster->markSpawnedInPlay();
    return true;
}

bool World::spawnSummon(HitTarget* owner, TilePoint cell) {
    // The owner is handed to createMonster, where the other two spawners pass null, and the type
    // is fixed at 114.
    return createMonster(owner, *this, monsterRecord(114, cell), 0, 0, kBind) != nullptr;
}
