// The folder's registration: the monster and object rows, the town people and the monster
// tables' behaviour kinds.
#include "actors/ActorKinds.h"

#include "actors/MonsterKinds.h"
#include "actors/MonsterTables.h"
#include "actors/ObjectKinds.h"
#include "actors/Towner.h"
#include "world/EntityFactory.h"

namespace actors {

namespace {

// Town people are one class so far; the cow keeps its record parameter.
MapTowner* makeTowner(const TownerSpec& spec) {
    auto* towner = new Towner(spec.cell, spec.cow ? 2 : spec.type);
    if (spec.cow) towner->params[0] = spec.p0;
    return towner;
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
