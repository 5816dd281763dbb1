// Burning decorations as the level's population makes them: the light of each type, the
// cleansing of a corrupted flame and the burning cross's burn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/CorruptedFlameObject.h"
#include "actors/LightObject.h"
#include "actors/LoopedAnimObject.h"
#include "actors/ObjectFixture.h"
#include "hero/Player.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"
#include "world/LevelEvents.h"
#include "world/LightMap.h"
#include "world/MapPiece.h"

namespace {

using namespace testsupport;

constexpr TilePoint kFlameCell{5, 5};

class FlameTest : public ObjectFixture {
  protected:
    // The flame is put into the map first and then made by playing the level, so it is looked up
    // by its cell. EXPECT_NE is used because the ASSERT macros cannot stand in a method that
    // returns a reference.
    CorruptedFlameObject& flame(int type, int p3 = 0, int p4 = 0, TilePoint heroAt = {8, 8}) {
        put(type, kFlameCell, 0, 0, p3, p4);
        play(2, heroAt);
        CorruptedFlameObject* f = objectAt<CorruptedFlameObject>(kFlameCell);
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST_F(FlameTest, EachFlameLightsTheMapInItsColourAndRadius) {
    struct Case {
        int type, p4;
        LightColour colour;
        std::int32_t radius;
        bool blocks;
    };
    // A p4 of 0 leaves the type its own radius, while another value replaces it: type 33 has
    // radius 7 with p4 0 and 11 with p4 11.
    const Case cases[] = {
        {1, 0, {0, 0, 1}, 14, true},  {13, 0, {1, 0, 0}, 8, true},  {14, 0, {1, 1, 1}, 6, true},
        {16, 0, {1, 1, 1}, 6, true},  {33, 0, {1, 1, 1}, 7, false}, {51, 0, {1, 0, 0}, 5, false},
        {66, 0, {1, 1, 1}, 6, false}, {69, 0, {1, 1, 1}, 6, false}, {33, 11, {1, 1, 1}, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // All rows use the same cell, so the fixture is rebuilt by hand to give the next row a
        // fresh level. gtest's own TearDown then ends the last one.
        TearDown();
        SetUp();
        CorruptedFlameObject& f = flame(c.type, 0, c.p4);
        ASSERT_TRUE(f.lightAdded());
        EXPECT_EQ(level->lights()->staticLight(f.lightSlot), f.light.get());
        EXPECT_EQ(f.light->colour, c.colour);
        EXPECT_EQ(f.light->radius(), c.radius);
        EXPECT_EQ(!grid().isCellFree(kFlameCell.x, kFlameCell.y, kCellSolid), c.blocks);
        // Type 51 is in the table too: with a p3 of 0 it has no reference id and refuses to be
        // operated, unlike the corrupted one in the next test.
        EXPECT_EQ(f.entityRef().id, DungeonObject::kNoRefId);
        EXPECT_FALSE(f.operate(&hero().presence));
    }
}

TEST_F(FlameTest, ACorruptedFlameIsCleansedOnceAndBurnsWhiteAfterwards) {
    auto piece = eventPiece(0, 9, true);
    // The flame gets 9, the number of this event, as its p3. One cleansing takes the counter from
    // 100 to 99, and the refused second use must not take it to 98.
    piece->counter = 100;
    map->addPiece(std::move(piece));
    CorruptedFlameObject& f = flame(51, 9);
    std::string name;
    f.displayName(name);
    EXPECT_EQ(name, "CORRUPTED FLAME");
    EXPECT_NE(f.entityRef().id, DungeonObject::kNoRefId);
    ASSERT_TRUE(f.operate(&hero().presence));
    EXPECT_FALSE(f.operate(&hero().presence));
    EXPECT_EQ(f.corrupted, 0);
    f.displayName(name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(f.light->colour, (LightColour{1, 1, 1}));
    EXPECT_EQ(f.light->radius(), 5);
    EXPECT_TRUE(f.lightAdded());
    EXPECT_EQ(100 - events().find(9)->counter, 1);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{70}));
    EXPECT_TRUE(recorded.played.back().flat);
    EXPECT_NE(objectAt<LoopedAnimObject>(kFlameCell), nullptr) << "the cleansing's blast";
}

// What the cross hands to whoever stands around it.
class BurnRecordingTarget : public HitTarget {
  public:
    bool takeHit(const HitRecord& hit) override {
        hits.push_back(hit);
        return true;
    }
    std::uint32_t targetCategory() const override { return 32; }  // the hero
    TilePoint cell() const override { return {}; }
    bool isDead() const override { return false; }
    std::vector<HitRecord> hits;
};

TEST_F(FlameTest, TheBurningCrossBurnsItsNeighboursForAShareOfTheirLifeEverySecond) {
    CorruptedFlameObject& cross = flame(13);
    BurnRecordingTarget near, far;
    // The cross stands on (5, 5), so (6, 4) touches it at a corner, which counts as a neighbour,
    // and (7, 5) lies two columns off.
    grid().cellAt(TilePoint{6, 4})->target = &near;
    grid().cellAt(TilePoint{7, 5})->target = &far;
    cross.update(999);
    EXPECT_TRUE(near.hits.empty()) << "not yet a second";
    // 999 ms and then 1 ms make exactly one second, so the cross has to carry the time over from
    // one update to the next.
    cross.update(1);
    ASSERT_EQ(near.hits.size(), 1u);
    EXPECT_TRUE(far.hits.empty()) << "two cells away";
    const HitRecord& burn = near.hits[0];
    EXPECT_EQ(burn.attackType, 8);
    EXPECT_EQ(burn.flags(), 0x9000u);
    EXPECT_EQ(burn.damageArg0, 5);
    EXPECT_EQ(burn.attackerLevel, 2);
    // One long update must deal out a burn for both seconds in it: 1 + 2 = 3 hits.
    cross.update(2000);
    EXPECT_EQ(near.hits.size(), 3u);
    // The cells hold plain pointers to targets that live in this test, so they are cleared before
    // those go out of scope.
    grid().cellAt(TilePoint{6, 4})->target = nullptr;
    grid().cellAt(TilePoint{7, 5})->target = nullptr;
}

}  // namespace

namespace {

TEST_F(FlameTest, TheVentEruptsUnderTheHeroBurnsHimAndFallsBackToRest) {
    put(29, kFlameCell);
    play(2, {8, 8});
    auto* vent = objectAt<LightObject>(kFlameCell);
    ASSERT_NE(vent, nullptr);
    EXPECT_FALSE(vent->hitTest(vent->screenX() + 2, vent->screenY() + 2));
    BurnRecordingTarget standing;
    const std::int32_t step = 50;
    vent->update(step * 5);
    EXPECT_EQ(vent->phase, LightObject::kIdle) << "nobody on it";
    grid().cellAt(kFlameCell)->target = &standing;
    // Wait for the frame time the graphic table gives the vent.
    for (int i = 0; i < 200 && vent->phase == LightObject::kIdle; ++i) vent->update(step);
    ASSERT_EQ(vent->phase, LightObject::kRising);
    EXPECT_TRUE(vent->lightSlot >= 0);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{69}));
    int highest = 0;
    // Idle by itself does not end the wait: the vent must also be back on frame 0. The step limit
    // keeps the test from hanging.
    for (int i = 0; i < 2000 && !(vent->phase == LightObject::kIdle && vent->frame == 0); ++i) {
        vent->update(step);
        highest = std::max(highest, vent->frame);
    }
    // Frames count from 0, so the top one is kFrames - 1. It is reached and left within a single
    // update, and the frame read after an update gets no higher than kFrames - 2.
    EXPECT_EQ(highest, kFrames - 2) << "the top frame turns it down at once";
    EXPECT_EQ(vent->phase, LightObject::kIdle);
    EXPECT_LT(vent->lightSlot, 0) << "the light goes out";
    ASSERT_FALSE(standing.hits.empty());
    const HitRecord& fire = standing.hits[0];
    EXPECT_EQ(fire.attackType, 2);
    EXPECT_EQ(fire.flags(), 0x2002u);
    EXPECT_EQ(fire.damageArg0, 4);
    EXPECT_EQ(fire.damageArg1, 5);
    EXPECT_EQ(fire.damageArg2, 30);
    grid().cellAt(kFlameCell)->target = nullptr;
}

}  // namespace
