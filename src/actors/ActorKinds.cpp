// The folder's registration: the monster and object rows, the town people and the monster
// tables' behaviour kinds.
#include "actors/ActorKinds.h"

#include "actors/MonsterKinds.h"
#include "actors/MonsterTables.h"
#include "actors/ObjectKinds.h"
#include "actors/CowTowner.h"
#include "actors/TalkingTowner.h"
#include "world/EntityFactory.h"

namespace actors {

namespace {

// The cow faces the way its record's parameter says; every other type talks.
MapTowner* makeTowner(const TownerSpec& spec) {
    if (spec.cow) return new CowTowner(spec.cell, spec.p0);
    return new TalkingTowner(spec.cell, spec.type);
}

}  // namespace

void registerKinds(EntityFactory& factory) {
    registerMonsterKinds(factory);
    registerObjectKinds(factory);
    factory.setTownerMaker(makeTowner);
    factory.setMonsterAiKinds(
        [](std::int32_t type) { return static_cast<std::int32_t>(monsterType(type).aiKind); },
        [](std::int32_t row) { return static_cast<std::int32_t>(uniqueMonster(row).aiKind); });
}

}  // namespace actors
