// Decorations and looped animations as the level's population makes them: the look and the
// cells of each decoration, and an animation that plays its count and leaves the level.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "actors/DecorationObject.h"
#include "actors/LoopedAnimObject.h"
#include "actors/ObjectFixture.h"
#include "common/Random.h"

namespace {

using namespace testsupport;

// The cell for the object under test. Its neighbour at x - 1 is on the grid too, which the
// blocking checks need.
constexpr TilePoint kSceneryCell{5, 5};

class DecorationAnimTest : public ObjectFixture {
  protected:
    // Takes offsets from the scenery cell, so a test can ask about the decoration's own cell and
    // the one beside it.
    bool blocked(int dx, int dy) {
        return !grid().isCellFree(kSceneryCell.x + dx, kSceneryCell.y + dy, kCellSolid);
    }
};

// One row: type and look go to put(), draws is what population may draw, and the rest is the
// expected result. blocksBefore speaks of the cell at x - 1.
struct DecorationCase {
    int type, look;
    std::deque<int> draws;
    std::int32_t frame;
    bool blocksOwn, blocksBefore;
    std::int32_t layer, offsetX, offsetY;
};

TEST_F(DecorationAnimTest, EachDecorationTakesItsLookAndCoversItsCells) {
    // Some looks name a picture outright, others draw one: type 53 with look 5 and a draw of 7
    // shows frame 2, type 58 with look 4 and a draw of 6 also frame 2. For type 61 the offset
    // follows the frame shown, not the look asked for: look 6 drawing 11 ends on frame 5 with the
    // same -12, -12 as look 5. Only type 0 blocks the second cell.
    const DecorationCase cases[] = {
        {0, 1, {}, 1, true, true, 2, 0, 0},        {3, 2, {}, 2, true, false, 2, 0, 0},
        {3, 7, {4}, 1, true, false, 2, 0, 0},      {59, 9, {2}, 2, true, false, 2, 0, 0},
        {15, 3, {}, 8, true, false, 2, 0, 0},      {48, 2, {}, 2, true, false, 1, 0, 0},
        {52, 4, {}, 4, false, false, 2, 0, 0},     {53, 4, {}, 4, false, false, 2, 0, 0},
        {53, 5, {7}, 2, false, false, 2, 0, 0},    {58, 3, {}, 3, true, false, 2, 0, 0},
        {58, 4, {6}, 2, true, false, 2, 0, 0},     {61, 2, {}, 2, false, false, 2, 0, 12},
        {61, 5, {}, 5, false, false, 2, -12, -12}, {61, 6, {11}, 5, false, false, 2, -12, -12},
    };
    for (const DecorationCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " look " + std::to_string(c.look));
        TearDown();
        SetUp();
        // Must exist before put() and play(), as the look is drawn while the level is populated.
        crt::ScriptedDraws draws(c.draws);
        put(c.type, kSceneryCell, c.look);
        play();
        EXPECT_EQ(draws.remaining(), 0u);
        auto* d = objectAt<DecorationObject>(kSceneryCell);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->frame, c.frame);
        EXPECT_EQ(blocked(0, 0), c.blocksOwn);
        EXPECT_EQ(blocked(-1, 0), c.blocksBefore);
        EXPECT_EQ(d->layer, c.layer);
        EXPECT_EQ(d->offsetX, c.offsetX);
        EXPECT_EQ(d->offsetY, c.offsetY);
        EXPECT_EQ(d->entityRef().id, DungeonObject::kNoRefId);
        // A decoration refuses use without needing a hero, so null is enough here.
        EXPECT_FALSE(d->operate(nullptr));
        // Starts as "?" to prove that displayName() really writes the empty name.
        std::string name = "?";
        d->displayName(name);
        EXPECT_EQ(name, "");
    }
}

TEST_F(DecorationAnimTest, ALoopedAnimationPlaysItsCountThenLeavesTheLevel) {
    put(25, kSceneryCell, 2);
    put(26, {7, 7}, 0);
    play();
    auto* dirt = objectAt<LoopedAnimObject>(kSceneryCell);
    auto* blast = objectAt<LoopedAnimObject>({7, 7});
    ASSERT_TRUE(dirt && blast);
    EXPECT_EQ(dirt->count, 2);
    EXPECT_EQ(blast->count, 1) << "no count plays once";
    EXPECT_EQ(dirt->layer, 2);
    EXPECT_EQ(blast->layer, 5);
    EXPECT_FALSE(dirt->hitTest(dirt->screenX() + 2, dirt->screenY() + 2));

    // One frame per update at most, however long the update.
    const std::int32_t step = 100000;
    blast->update(step);
    EXPECT_EQ(blast->frame, 1);
    // Together with the update above this makes kFrames - 1 updates, which reach the last frame;
    // the next one ends the play. A full play therefore takes kFrames updates.
    for (int i = 1; i < kFrames - 1; ++i) blast->update(step);
    EXPECT_EQ(blast->frame, kFrames - 1);
    EXPECT_TRUE(blast->active);
    blast->update(step);
    EXPECT_EQ(blast->frame, kFrames - 1) << "rests on its last frame";
    EXPECT_FALSE(blast->active);

    // The first kFrames updates use up one of the two plays and wrap to frame 0. The second loop
    // uses up the other and ends the animation.
    for (int i = 0; i < kFrames; ++i) dirt->update(step);
    EXPECT_TRUE(dirt->active) << "one play left";
    EXPECT_EQ(dirt->frame, 0);
    for (int i = 0; i < kFrames; ++i) dirt->update(step);
    EXPECT_FALSE(dirt->active) << "the world takes it out of the level";
}

TEST_F(DecorationAnimTest, TheWorldSpawnsAnExplosionThatPlaysOnce) {
    play();
    // No count is given, and the object can be found on its cell at once, without a world update
    // in between.
    ASSERT_TRUE(world().spawnObject(26, kSceneryCell));
    auto* blast = objectAt<LoopedAnimObject>(kSceneryCell);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->count, 1);
    EXPECT_TRUE(blast->active);
}

// The looped animation itself, telling when it is deleted.
struct WatchedLoopedAnim : LoopedAnimObject {
    WatchedLoopedAnim(TilePoint cell, bool& deletedFlag)
        : LoopedAnimObject(cell, 26, 1), deleted(deletedFlag) {}
    ~WatchedLoopedAnim() override { deleted = true; }
    // A reference, since the answer is read after the object is gone; the flag must outlive the
    // animation.
    bool& deleted;
};

TEST_F(DecorationAnimTest, APlayedOutAnimationLeavesTheWorldAndIsDeletedWithIt) {
    play();
    bool deleted = false;
    // The world takes over the new object, so the test must not delete it.
    world().add(World::kBind, new WatchedLoopedAnim(kSceneryCell, deleted));
    ASSERT_TRUE(world().spawnObject(26, {7, 7}));
    auto* spawned = objectAt<LoopedAnimObject>({7, 7});
    ASSERT_NE(spawned, nullptr);
    // Counted once both animations are listed, so the later difference of 2 stands for exactly
    // these two.
    const std::int32_t before = world().objects().count();

    // One frame per update; the last update ends the play.
    for (int i = 0; i < kFrames; ++i) world().update(100000);
    EXPECT_FALSE(spawned->active);
    EXPECT_FALSE(deleted) << "listed until the world's next pass";
    // The removal comes one pass after the play ends, and even the shortest update brings it. The
    // spawned pointer must not be used from here on; the checks below look the cells up again.
    world().update(1);
    EXPECT_TRUE(deleted) << "nothing else holds it: the world that drops it deletes it";
    EXPECT_EQ(world().objects().count(), before - 2);
    EXPECT_EQ(objectAt<LoopedAnimObject>(kSceneryCell), nullptr);
    EXPECT_EQ(objectAt<LoopedAnimObject>({7, 7}), nullptr);
}

}  // namespace
