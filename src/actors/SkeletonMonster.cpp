// The skeletons' rising and the cold blow of the "COLD DEATH".
#include "actors/SkeletonMonster.h"

#include "actors/MonsterTables.h"

namespace {

constexpr std::int32_t kColdDeathType = 12;

}  // namespace

void SkeletonMonster::onPlaced() {
    if (graphicsId == 23 || graphicsId == 25) {
        startSpecial();
    } else {
        standIdle();
    }
}

void SkeletonMonster::onMeleeHit(const HitRecord& hit) {
    Monster::onMeleeHit(hit);
    if (type == kColdDeathType && roll(100) < 15) {
        spawnElementEffect(hit, actors::monsterType(type).specialDamageKinds,
                           (difficulty() + 1) * 500);
    }
}
