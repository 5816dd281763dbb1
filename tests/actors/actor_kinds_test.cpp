// The actors' registration table: every monster behaviour and dungeon object class the
// population may ask for is made on its cell with its type, the town people and the cow as
// their records say, and the behaviour kinds are the monster tables' own.
#include <gtest/gtest.h>

#include <memory>

#include "actors/ActorKinds.h"
#include "actors/DungeonObject.h"
#include "actors/Monster.h"
#include "actors/MonsterTables.h"
#include "actors/Towner.h"
#include "world/EntityFactory.h"

namespace {

class ActorKindsTest : public ::testing::Test {
  protected:
    void SetUp() override { actors::registerKinds(factory); }

    EntityFactory factory;
};

TEST_F(ActorKindsTest, EveryMonsterAndObjectClassIsMadeOnItsCellWithItsType) {
    for (int c = 0; c <= static_cast<int>(MonsterClass::SkeletonKing); ++c) {
        SCOPED_TRACE(c);
        std::unique_ptr<MapMonster> monster(
            factory.createMonster(static_cast<MonsterClass>(c), 42, {3, 4}, nullptr));
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->monsterType(), 42);
        EXPECT_EQ(monster->cell(), (TilePoint{3, 4}));
    }
    for (int c = 0; c <= static_cast<int>(ObjectClass::Layout); ++c) {
        SCOPED_TRACE(c);
        ObjectSpec spec;
        spec.objectClass = static_cast<ObjectClass>(c);
        spec.cell = {5, 6};
        spec.type = 41;
        std::unique_ptr<MapObject> object(factory.createObject(spec));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->objectType(), 41);
        EXPECT_EQ(object->cell(), (TilePoint{5, 6}));
    }
}

TEST_F(ActorKindsTest, TheCowKeepsItsParameterUnderItsOwnType) {
    std::unique_ptr<MapTowner> cow(factory.createTowner(true, {2, 2}, 17, 5));
    ASSERT_NE(cow, nullptr);
    EXPECT_EQ(cow->townerType(), 2);
    EXPECT_EQ(static_cast<Towner*>(cow.get())->params[0], 5);
    std::unique_ptr<MapTowner> smith(factory.createTowner(false, {3, 3}, 1, 5));
    EXPECT_EQ(smith->townerType(), 1);
    EXPECT_EQ(static_cast<Towner*>(smith.get())->params[0], 0);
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

}  // namespace
