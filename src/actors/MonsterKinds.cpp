// The monster rows: one per behaviour kind with a class of its own. A kind's new class takes
// over its row; a kind without a row is made as the base monster.
#include "actors/MonsterKinds.h"

#include "actors/FallenMonster.h"
#include "actors/FiendMonster.h"
#include "actors/FleshClanArcherMonster.h"
#include "actors/FleshClanMonster.h"
#include "actors/GharbadMonster.h"
#include "actors/GolemMonster.h"
#include "actors/HiddenMonster.h"
#include "actors/Monster.h"
#include "actors/OverlordMonster.h"
#include "actors/QuestMonsters.h"
#include "actors/ScavengerMonster.h"
#include "actors/SkeletonArcherMonster.h"
#include "actors/SkeletonKingMonster.h"
#include "actors/SkeletonMonster.h"
#include "actors/SnotspilMonster.h"
#include "actors/WyrmMonster.h"
#include "actors/ZombieMonster.h"
#include "world/EntityFactory.h"

namespace actors {

namespace {

// Gives the entity factory a maker for each behaviour kind listed in one table. The template below
// builds any class that takes a type and a cell and ignores the owner, while the golem has its own
// maker because it needs a summoner. registerMonsterKinds() walks the table and then sets the
// fallback maker, and monsterClasses() reads the same table, so the two cannot disagree.
template <class T>
MapMonster* makeMonster(std::int32_t type, TilePoint cell, HitTarget*) {
    return new T(type, cell);
}

// A golem serves a summoner; without one nothing is made.
MapMonster* makeGolem(std::int32_t, TilePoint cell, HitTarget* owner) {
    // A null result here is a normal outcome, so whoever calls a maker has to be ready for no
    // monster.
    ObservableActor* summoner = summonerOf(owner);
    return summoner ? new GolemMonster(cell, summoner) : nullptr;
}

// The maker is a plain function pointer, so the template instances and makeGolem share one
// signature, even though each leaves some arguments unused.
struct MonsterRow {
    MonsterClass kind;
    MapMonster* (*make)(std::int32_t type, TilePoint cell, HitTarget* owner);
};

// A new class needs its row here to be used; until then its kind falls to the default maker. Keep
// one row per kind, since registration is keyed by the kind's number.
const MonsterRow kMonsterRows[] = {
    {MonsterClass::Zombie, makeMonster<ZombieMonster>},
    {MonsterClass::Fallen, makeMonster<FallenMonster>},
    {MonsterClass::Skeleton, makeMonster<SkeletonMonster>},
    {MonsterClass::SkeletonArcher, makeMonster<SkeletonArcherMonster>},
    {MonsterClass::Scavenger, makeMonster<ScavengerMonster>},
    {MonsterClass::Fiend, makeMonster<FiendMonster>},
    {MonsterClass::Hidden, makeMonster<HiddenMonster>},
    {MonsterClass::FleshClan, makeMonster<FleshClanMonster>},
    {MonsterClass::FleshClanArcher, makeMonster<FleshClanArcherMonster>},
    {MonsterClass::Overlord, makeMonster<OverlordMonster>},
    {MonsterClass::Wyrm, makeMonster<WyrmMonster>},
    {MonsterClass::AiKind15, makeMonster<AiKind15Monster>},
    {MonsterClass::Golem, makeGolem},
    {MonsterClass::AiKind24, makeMonster<AiKind24Monster>},
    {MonsterClass::Butcher, makeMonster<ButcherMonster>},
    {MonsterClass::Snotspil, makeMonster<SnotspilMonster>},
    {MonsterClass::Gharbad, makeMonster<GharbadMonster>},
    {MonsterClass::Warmaggot, makeMonster<WarmaggotMonster>},
    {MonsterClass::SkeletonKing, makeMonster<SkeletonKingMonster>},
};

}  // namespace

std::vector<MonsterClass> monsterClasses() {
    std::vector<MonsterClass> kinds;
    for (const MonsterRow& row : kMonsterRows) kinds.push_back(row.kind);
    return kinds;
}

// Both kinds of maker are handed over here, so the factory must have been through this call before
// it can build monsters by these rows.
void registerMonsterKinds(EntityFactory& factory) {
    for (const MonsterRow& row : kMonsterRows) {
        factory.addMonsterKind(static_cast<std::int32_t>(row.kind), row.make);
    }
    factory.setDefaultMonsterMaker(makeMonster<Monster>);
}

}  // namespace actors
