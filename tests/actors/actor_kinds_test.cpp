// The actors' registration table: every monster behaviour and dungeon object class the
// population may ask for is made on its cell with its type, objects take the class their record
// chooses, the town people and the cow are made as their records say, the behaviour kinds are the
// monster tables' own, and a kind added from outside the world is built by the population.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>

#include "actors/ActorKinds.h"
#include "actors/CowTowner.h"
#include "actors/DungeonObject.h"
#include "actors/FallenMonster.h"
#include "actors/FiendMonster.h"
#include "actors/FleshClanArcherMonster.h"
#include "actors/FleshClanMonster.h"
#include "actors/GharbadMonster.h"
#include "actors/GolemMonster.h"
#include "actors/HiddenMonster.h"
#include "actors/Monster.h"
#include "actors/MonsterKinds.h"
#include "actors/MonsterTables.h"
#include "actors/ObjectKinds.h"
#include "actors/OverlordMonster.h"
#include "actors/QuestMonsters.h"
#include "actors/ScavengerMonster.h"
#include "actors/SkeletonArcherMonster.h"
#include "actors/SkeletonKingMonster.h"
#include "actors/SkeletonMonster.h"
#include "actors/SnotspilMonster.h"
#include "actors/TalkingTowner.h"
#include "actors/WyrmMonster.h"
#include "actors/ZombieMonster.h"
#include "support/DynamicType.h"
#include "world/EntityFactory.h"
#include "world/LevelPopulation.h"
#include "world/WorldFixture.h"

namespace {

using actors::objectSpecOf;

SpawnRecord spawn(int kind, int type, int x, int y, int p0 = 0, int p1 = 0, int p2 = 0,
                  int p3 = 0) {
    return SpawnRecord::make(kind, x, y, type, p0, p1, p2, p3);
}

class ActorKindsTest : public ::testing::Test {
  protected:
    void SetUp() override { actors::registerKinds(factory); }

    EntityFactory factory;
};

TEST_F(ActorKindsTest, EveryMonsterAndObjectClassIsMadeOnItsCellWithItsType) {
    // Every kind up to the last with a row, the kinds without a row of their own among them.
    for (int kind = 0; kind <= static_cast<int>(MonsterClass::SkeletonKing); ++kind) {
        SCOPED_TRACE(kind);
        // The golem is made only for a summoner, as the golem's own row.
        const bool golem = kind == static_cast<int>(MonsterClass::Golem);
        HitTarget* owner = golem ? &Player::instance().presence : nullptr;
        std::unique_ptr<MapMonster> monster(factory.createMonster(kind, 42, {3, 4}, owner));
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->monsterType(), golem ? 114 : 42);
        EXPECT_EQ(monster->cell(), (TilePoint{3, 4}));
    }
    EXPECT_EQ(factory.createMonster(static_cast<int>(MonsterClass::Golem), 114, {3, 4}, nullptr),
              nullptr);
    for (int c = 0; c <= static_cast<int>(ObjectClass::Layout); ++c) {
        SCOPED_TRACE(c);
        ObjectSpec spec;
        spec.objectClass = static_cast<ObjectClass>(c);
        spec.cell = {5, 6};
        spec.type = 41;
        std::unique_ptr<MapObject> object(actors::createObject(spec));
        ASSERT_NE(object, nullptr);
        // The wall trap is always of the trap hole's type; the stash takes the small chest's
        // picture (the large one's for the private stash).
        const std::int32_t expected = spec.objectClass == ObjectClass::Layout  ? 60
                                      : spec.objectClass == ObjectClass::Stash ? 18
                                                                               : 41;
        EXPECT_EQ(object->objectType(), expected);
        // The mushroom patch is sorted with the cell before its own.
        const bool patch = spec.objectClass == ObjectClass::MushroomPatch;
        EXPECT_EQ(object->cell(), patch ? (TilePoint{4, 5}) : (TilePoint{5, 6}));
    }
}

TEST_F(ActorKindsTest, EveryBehaviourKindOfTheMonsterTablesIsBuiltAsTheClassThatRunsIt) {
    struct Row {
        int kind;
        const std::type_info& made;
    };
    // Kind 0 (only the generated-name row) has no class of its own and is a plain monster.
    // Kinds 15 and 24 have classes that no row of the shipped tables uses.
    const Row rows[] = {
        {0, typeid(Monster)},
        {1, typeid(ZombieMonster)},
        {2, typeid(FallenMonster)},
        {3, typeid(SkeletonMonster)},
        {4, typeid(SkeletonArcherMonster)},
        {5, typeid(ScavengerMonster)},
        {6, typeid(FiendMonster)},
        {7, typeid(HiddenMonster)},
        {8, typeid(FleshClanMonster)},
        {9, typeid(FleshClanArcherMonster)},
        {10, typeid(OverlordMonster)},
        {14, typeid(WyrmMonster)},
        {15, typeid(AiKind15Monster)},
        {22, typeid(GolemMonster)},
        {24, typeid(AiKind24Monster)},
        {25, typeid(ButcherMonster)},
        {26, typeid(SnotspilMonster)},
        {27, typeid(GharbadMonster)},
        {28, typeid(WarmaggotMonster)},
        {39, typeid(SkeletonKingMonster)},
    };
    std::set<int> listed;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        listed.insert(row.kind);
        std::unique_ptr<MapMonster> m(
            factory.createMonster(row.kind, 42, {3, 4}, &Player::instance().presence));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(testsupport::dynamicType(*m), row.made) << testsupport::dynamicType(*m).name();
    }
    // Every kind with a class of its own is listed above, and so is every kind a row of either
    // table names.
    for (MonsterClass kind : actors::monsterClasses()) {
        EXPECT_EQ(listed.count(static_cast<int>(kind)), 1u) << static_cast<int>(kind);
    }
    for (int i = 0; i < actors::kMonsterTypeCount; ++i) {
        const actors::MonsterType& t = actors::monsterType(i);
        if (std::string(t.name) != "NA") {
            EXPECT_EQ(listed.count(t.aiKind), 1u) << t.name;
        }
    }
    for (int i = 0; i < actors::kUniqueMonsterCount; ++i) {
        const actors::UniqueMonster& u = actors::uniqueMonster(i);
        if (std::string(u.name) != "NA") {
            EXPECT_EQ(listed.count(u.aiKind), 1u) << u.name;
        }
    }
}

TEST_F(ActorKindsTest, ObjectRecordsChooseTheirClassByType) {
    struct Case {
        int type, p0, p1, p2, p3;
        bool made;
        ObjectClass expected;
        int doorVariant;
    } cases[] = {
        {0, 0, 0, 0, 0, true, ObjectClass::Decoration, 0},
        {13, 0, 0, 0, 0, true, ObjectClass::CorruptedFlame, 0},
        {65, 0, 0, 0, 0, true, ObjectClass::Chest, 0},
        {79, 0, 0, 0, 0, true, ObjectClass::BarrelShrine, 0},
        {7, 0, 0, 0, 0, true, ObjectClass::QuestBook, 0},
        {57, 0, 0, 0, 0, true, ObjectClass::Fountain, 0},
        {10, 0, 0, 0, 10, true, ObjectClass::LibraryTome, 0},
        {10, 0, 0, 1, 10, true, ObjectClass::TomeFirst, 0},
        {11, 0, 0, 1, 13, true, ObjectClass::TomeSecond, 0},
        {11, 0, 0, 1, 4, true, ObjectClass::Book, 0},
        {56, 0, 0, 0, 0, true, ObjectClass::Lever, 0},
        {24, 0, 17, 0, 0, true, ObjectClass::SlainHero, 0},
        {24, 0, 3, 0, 0, true, ObjectClass::Chest, 0},
        {62, 4, 0, 0, 0, true, ObjectClass::LoopedAnim, 0},
        {29, 0, 0, 0, 0, true, ObjectClass::Light, 0},
        {34, 2, 0, 0, 0, true, ObjectClass::Door, 2},
        {36, 5, 0, 0, 0, true, ObjectClass::Door, 1},
        {40, 0, 0, 0, 0, true, ObjectClass::Waypoint, 0},
        {40, 1, 0, 0, 0, true, ObjectClass::WaypointVariant, 0},
        {43, 0, 0, 0, 0, true, ObjectClass::MushroomPatch, 0},
        {47, 0, 0, 0, 0, true, ObjectClass::Type47, 0},
        {80, 3, 4, 0, 0, true, ObjectClass::Stash, 0},
        {82, 0, 0, 0, 0, true, ObjectClass::VileTome, 0},
        {83, 0, 0, 0, 0, true, ObjectClass::ManaOrb, 0},
        {84, 0, 0, 0, 0, true, ObjectClass::HellforgeAnvil, 0},
        {86, 0, 0, 0, 0, true, ObjectClass::Anvil, 0},
        {28, 0, 0, 0, 0, false, ObjectClass::Decoration, 0},
        {85, 0, 0, 0, 0, false, ObjectClass::Decoration, 0},
        {87, 0, 0, 0, 0, false, ObjectClass::Decoration, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " p0 " << c.p0 << " p3 " << c.p3);
        ObjectSpec spec;
        ASSERT_EQ(objectSpecOf(spawn(4, c.type, 1, 1, c.p0, c.p1, c.p2, c.p3), spec), c.made);
        if (!c.made) continue;
        EXPECT_EQ(spec.objectClass, c.expected);
        EXPECT_EQ(spec.doorVariant, c.doorVariant);
        EXPECT_EQ(spec.p0, c.p0);
    }
    // The factory builds the chosen class on the record's cell; layout records build type 60.
    std::unique_ptr<MapObject> hero(factory.createObject(spawn(4, 24, 1, 1, 0, 17), {7, 8}));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->objectType(), 24);
    EXPECT_EQ(hero->cell(), (TilePoint{7, 8}));
    EXPECT_EQ(factory.createObject(spawn(4, 28, 1, 1), {7, 8}), nullptr);
    std::unique_ptr<MapObject> layout(factory.createLayoutObject({4, 5, 7, 0, 0}));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->objectType(), 60);
    EXPECT_EQ(layout->cell(), (TilePoint{4, 5}));
}

// Every object type against the class it builds, with all parameters 0 (which pick the library
// tome, the chest, the first door variant and the plain waypoint where parameters matter).
TEST_F(ActorKindsTest, EveryObjectTypeBuildsItsClass) {
    using C = ObjectClass;
    const std::optional<ObjectClass> kNone;
    // By object type 0..90; kNone: the type builds nothing.
    const std::optional<ObjectClass> classOfType[] = {
        C::Decoration, C::CorruptedFlame, C::Chest, C::Decoration, C::BarrelShrine,
        C::BarrelShrine, C::Chest, C::QuestBook, C::Chest, C::Fountain, C::LibraryTome,
        C::LibraryTome, C::Chest, C::CorruptedFlame, C::CorruptedFlame, C::Decoration,
        C::CorruptedFlame, C::Chest, C::Chest, C::Chest, C::Chest, C::Lever, C::Lever, C::Lever,
        C::Chest, C::LoopedAnim, C::LoopedAnim, C::LoopedAnim, kNone, C::Light, kNone,
        C::LoopedAnim, C::Fountain, C::CorruptedFlame, C::Door, C::Door, C::Door, C::Lever,
        C::BarrelShrine, C::Chest, C::Waypoint, C::Fountain, kNone, C::MushroomPatch, C::Fountain,
        C::Lever, C::Fountain, C::Type47, C::Decoration, C::BarrelShrine, C::BarrelShrine,
        C::CorruptedFlame, C::Decoration, C::Decoration, C::Lever, C::Lever, C::Lever, C::Fountain,
        C::Decoration, C::Decoration, kNone, C::Decoration, C::LoopedAnim, kNone, kNone, C::Chest,
        C::CorruptedFlame, C::CorruptedFlame, C::CorruptedFlame, C::CorruptedFlame, kNone, kNone,
        kNone, kNone, kNone, kNone, kNone, kNone, kNone, C::BarrelShrine, C::Stash, kNone,
        C::VileTome, C::ManaOrb, C::HellforgeAnvil, kNone, C::Anvil, kNone, kNone, kNone, kNone,
    };
    ASSERT_EQ(std::size(classOfType), 91u);
    for (int type = 0; type < static_cast<int>(std::size(classOfType)); ++type) {
        SCOPED_TRACE("object type " + std::to_string(type));
        ObjectSpec spec;
        const bool made = objectSpecOf(spawn(4, type, 1, 1), spec);
        ASSERT_EQ(made, classOfType[type].has_value());
        if (made) {
            EXPECT_EQ(spec.objectClass, *classOfType[type]);
        }
    }
    for (int type : {-1, 91, 255, 1000}) {
        ObjectSpec spec;
        EXPECT_FALSE(objectSpecOf(spawn(4, type, 1, 1), spec)) << "object type " << type;
    }
}

TEST_F(ActorKindsTest, TheCowFacesItsParameterUnderItsOwnTypeAndTheOthersTalk) {
    std::unique_ptr<MapTowner> cow(factory.createTowner(true, {2, 2}, 17, 5));
    ASSERT_NE(dynamic_cast<CowTowner*>(cow.get()), nullptr);
    EXPECT_EQ(cow->townerType(), 2);
    EXPECT_EQ(static_cast<Towner*>(cow.get())->direction, 5);
    std::unique_ptr<MapTowner> smith(factory.createTowner(false, {3, 3}, 1, 5));
    ASSERT_NE(dynamic_cast<TalkingTowner*>(smith.get()), nullptr);
    EXPECT_EQ(smith->townerType(), 1);
    EXPECT_EQ(static_cast<Towner*>(smith.get())->direction, 0);
}

TEST_F(ActorKindsTest, BehaviourKindsComeFromTheMonsterTables) {
    for (int row = 0; row < actors::kMonsterTypeCount; ++row) {
        EXPECT_EQ(factory.monsterAiKind(row), actors::monsterType(row).aiKind) << row;
    }
    for (int row = 0; row < actors::kUniqueMonsterCount; ++row) {
        EXPECT_EQ(factory.uniqueAiKind(row), actors::uniqueMonster(row).aiKind) << row;
    }
    EXPECT_EQ(factory.monsterAiKind(119), 25) << "the butcher";
}

// A behaviour kind no row of the actors knows, with a class of its own: the kind's maker is
// given to the factory from here, and the world builds it from a spawn record all the same.
class Wraith : public Monster {
  public:
    Wraith(std::int32_t type, TilePoint cell, HitTarget* owner)
        : Monster(type, cell), owner(owner) {}
    HitTarget* owner;
};

class NewBehaviourKindTest : public testsupport::WorldFixture {
  protected:
    static constexpr std::int32_t kWraithKind = 33;

    void SetUp() override {
        WorldFixture::SetUp();
        actors::registerKinds(kinds);
        kinds.addMonsterKind(kWraithKind, [](std::int32_t type, TilePoint cell, HitTarget* owner) {
            return new Wraith(type, cell, owner);
        });
        // Type 7 and the summoned type 114 behave as wraiths; every other type as a zombie.
        kinds.setMonsterAiKinds(
            [](std::int32_t type) { return type == 7 || type == 114 ? kWraithKind : 1; },
            [](std::int32_t) { return 0; });
        world = std::make_unique<World>(*level, &services, &kinds);
    }

    EntityFactory kinds;
};

TEST_F(NewBehaviourKindTest, ThePopulationBuildsAKindAddedOutsideTheWorld) {
    PopulationSource source;
    source.width = 2;
    source.height = 2;
    source.spawns = {spawn(7, 7, 3, 4, 0, 8), spawn(7, 2, 5, 5)};
    EXPECT_EQ(populateLevel(source, *level, *world, 0, 0, 0), 2);
    ASSERT_EQ(world->monsters().count(), 2);
    const auto* wraith = dynamic_cast<const Wraith*>(world->monsters()[0]);
    ASSERT_NE(wraith, nullptr);
    EXPECT_EQ(wraith->monsterType(), 7);
    EXPECT_EQ(wraith->cell(), (TilePoint{3, 4}));
    EXPECT_EQ(wraith->params[1], 8);
    EXPECT_EQ(wraith->owner, nullptr);
    EXPECT_EQ(dynamic_cast<const Wraith*>(world->monsters()[1]), nullptr);

    // A summoner's call reaches the kind's maker with the summoner.
    ASSERT_TRUE(world->spawnSummon(&Player::instance().presence, {6, 6}));
    const auto* summoned = dynamic_cast<const Wraith*>(world->monsters()[2]);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->owner, &Player::instance().presence);
}

}  // namespace
