// The object base as the level's population makes it: the class each record's type chooses, the
// picture and pick, the label, breaking by a hit, and what binding again keeps.
#include <gtest/gtest.h>

#include "actors/DoorObject.h"
#include "actors/LayoutObject.h"
#include "actors/LeverObject.h"
#include "actors/ObjectFixture.h"
#include "actors/ObjectKinds.h"
#include "actors/ObjectType47.h"
#include "encoders/ArchiveWriter.h"
#include "support/ArchiveFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/HitRecord.h"
#include "world/assets/ObjectGraphics.h"

namespace {

using namespace testsupport;

// Adds nothing to the shared fixture except a suite name of its own.
class DungeonObjectTest : public ObjectFixture {};

TEST_F(DungeonObjectTest, TheLevelsPopulationBuildsEachRecordsClassAndLeavesUnknownTypesOut) {
    put(34, {4, 4}, 2);
    put(37, {5, 4});
    put(47, {6, 4}, 1);
    put(4, {7, 4});
    put(28, {8, 4});  // no class serves type 28
    map->addExtraRecord({9, 4, 7, 1, 0});
    map->addExtraRecord({9, 5, 8, 0, 1});  // skipped by its flag
    play();
    // Of the seven records two are dropped, type 28 for want of a class and the extra record whose
    // last value is 1, which leaves five.
    EXPECT_EQ(world().objects().count(), 5);
    auto* door = objectAt<DoorObject>({4, 4});
    ASSERT_NE(door, nullptr);
    // A door reads its first parameter as its orientation and still keeps the raw value in params.
    EXPECT_EQ(door->orientation, 2);
    EXPECT_EQ(door->params[0], 2);
    EXPECT_NE(objectAt<LeverObject>({5, 4}), nullptr);
    EXPECT_NE(objectAt<ObjectType47>({6, 4}), nullptr);
    auto* barrel = objectAt({7, 4});
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->type, 4);
    auto* trap = objectAt<LayoutObject>({9, 4});
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->trapId, 7);
    EXPECT_EQ(trap->axis, 0) << "an axis value of 1 shoots along +x";
    EXPECT_EQ(objectAt({9, 5}), nullptr);
    // Every object is bound: active, placed on its cell's anchor, with its graphics.
    for (MapObject* o : world().objects()) {
        // The cast is sound because all the records placed here produce classes derived from
        // DungeonObject.
        auto* object = static_cast<DungeonObject*>(o);
        EXPECT_TRUE(object->active);
        EXPECT_TRUE(object->bound);
        EXPECT_NE(object->graphics, nullptr);
        EXPECT_EQ(object->pixelX, TileGrid::centreX(object->location));
        EXPECT_EQ(object->pixelY, TileGrid::centreY(object->location));
        EXPECT_EQ(object->targetCategory(), 512u);
        EXPECT_EQ(object->drawLayer(), 2);
    }
}

TEST_F(DungeonObjectTest, ThePictureStandsOnItsAnchorAndIsPickedByItsPixels) {
    put(37, {5, 5});
    play();
    auto* lever = objectAt<LeverObject>({5, 5});
    ASSERT_NE(lever, nullptr);
    const ObjectGraphics& g = *lever->graphics;
    // The object's pixel position is its anchor on the floor; the picture's corner lies up and to
    // the left of it by the anchor offsets in the graphics.
    EXPECT_EQ(lever->screenX(), lever->pixelX - g.anchorX());
    EXPECT_EQ(lever->screenY(), lever->pixelY - g.anchorY());
    EXPECT_EQ(lever->labelHeight(), kFrameSide - kFrameSide / 4);
    EXPECT_EQ(lever->textureKind(), objectgfx::objectRow(37).textureKind);
    EXPECT_NE(lever->frameImage(), nullptr);

    const std::int32_t sx = lever->screenX();
    const std::int32_t sy = lever->screenY();
    struct PickCase {
        std::int32_t x, y, width;
        bool picked;
    };
    // A pick succeeds on an opaque pixel, or inside a band around the anchor as wide as the width
    // given. Width 32 reaches 16 to each side, so 17 to the left misses, and width 0 leaves only
    // the pixels.
    const PickCase cases[] = {
        {sx + 2, sy + 2, 0, true},                           // an opaque pixel
        {lever->pixelX, lever->pixelY - 1, 0, false},        // transparent, no band
        {lever->pixelX, lever->pixelY - 1, 32, true},        // in the band of the width
        {lever->pixelX - 17, lever->pixelY - 1, 32, false},  // left of the band
        {lever->pixelX, lever->pixelY - 33, 32, false},      // above the band (h/2 up)
        {sx - 1, sy + 2, 32, false},                         // off the picture
        {sx + 2, sy + kFrameSide, 0, false},                 // below the picture
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x - sx << "," << c.y - sy << " w " << c.width);
        EXPECT_EQ(lever->pickTest(c.x, c.y, c.width, true), c.picked);
    }
    // The distance runs to the centre of the picture.
    EXPECT_EQ(lever->distanceTo(sx + 32, sy + 32), 0);
    // An offset of 3 and 4 from the centre gives the straight distance 5, not the 7 of the two
    // added up.
    EXPECT_EQ(lever->distanceTo(sx + 32 + 3, sy + 32 + 4), 5);
}

TEST_F(DungeonObjectTest, OfTwoObjectsUnderThePointerTheWorldPicksTheOneWhoseCentreIsNearer) {
    // Two cave doors side by side, whose wide pick bands overlap.
    put(36, {5, 5});
    put(36, {5, 6});
    play();
    auto* left = objectAt<DoorObject>({5, 5});
    auto* right = objectAt<DoorObject>({5, 6});
    // The update fills the list of visible objects that the picking goes through; the count of 2
    // makes sure both doors are in it.
    world().update(1);
    ASSERT_EQ(world().objects().visible().count(), 2);
    const Camera& camera = grid().camera();
    struct PointCase {
        std::int32_t dx, dy;
        DoorObject* expected;
    };
    const PointCase cases[] = {{10, -10, left}, {22, 2, right}};
    for (const PointCase& c : cases) {
        const std::int32_t x = left->pixelX + c.dx;
        const std::int32_t y = left->pixelY + c.dy;
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Both doors must be hit at the point, otherwise the result would follow from the hit test
        // alone and say nothing about the nearer centre.
        ASSERT_TRUE(left->hitTest(x, y));
        ASSERT_TRUE(right->hitTest(x, y));
        EntityRef picked;
        // Picking takes screen coordinates while hitTest() takes those of the level, so the
        // camera's position is subtracted here only.
        ASSERT_GT(world().pickEntitiesAt(picked, x - camera.x, y - camera.y), 0);
        EXPECT_EQ(picked.id, c.expected->refId);
    }
}

TEST_F(DungeonObjectTest, AnyHitButAHarmlessOrSparingOneBreaksAHittableObjectAtOnce) {
    put(21, {5, 5}, 12);  // a crucified skeleton: attacked, not operated
    play(4);
    auto* skeleton = objectAt<LeverObject>({5, 5});
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->entityRef().flags, EntityRef::kAttacked) << "the click attacks it";
    EXPECT_EQ(skeleton->life, 5.0);
    EXPECT_EQ(world().targets().count(EntityKey(skeleton->ownRef())), 1u);
    struct HitCase {
        std::int32_t attackType;
        std::uint32_t flags;
    };
    // The first entry is spared for its attack type although its damage is physical; the others
    // have an ordinary type and are spared for their flag alone.
    const HitCase spared[] = {{attacktype::kHarmless, hitflag::kPhysical},
                              {attacktype::kMissile, hitflag::kUndeadOnly},
                              {attacktype::kMissile, hitflag::kPetrifies},
                              {attacktype::kMissile, hitflag::kHealing},
                              {attacktype::kMissile, hitflag::kLifePercent}};
    for (const HitCase& c : spared) {
        HitRecord hit;
        hit.attackType = c.attackType;
        hit.damageKind = c.flags;
        EXPECT_FALSE(skeleton->takeHit(hit)) << c.attackType << " " << c.flags;
    }
    EXPECT_EQ(skeleton->state, 0);
    HitRecord blow;  // no damage at all still breaks it
    blow.attackType = attacktype::kMissile;
    blow.damageKind = hitflag::kPhysical;
    EXPECT_TRUE(skeleton->takeHit(blow));
    // The blow carries no damage, yet life goes from 5 to 0: breaking does not depend on the
    // amount.
    EXPECT_EQ(skeleton->life, 0.0);
    EXPECT_EQ(skeleton->state, 1);
    EXPECT_FALSE(skeleton->hittable);
    // Once broken the object is no longer hittable, so the same blow is refused and the target
    // list has lost its entry.
    EXPECT_FALSE(skeleton->takeHit(blow));
    EXPECT_EQ(world().targets().count(EntityKey(skeleton->ownRef())), 0u);
}

TEST_F(DungeonObjectTest, BindingAgainKeepsStateFramesAndCellsWithoutASecondSetUp) {
    put(34, {5, 5});
    put(37, {7, 5});
    play();
    auto* door = objectAt<DoorObject>({5, 5});
    auto* lever = objectAt<LeverObject>({7, 5});
    // The door is opened first so that its state and frame differ from a fresh one; a second
    // set-up would then show as a closed door.
    ASSERT_TRUE(door->operate(nullptr));
    const std::int32_t doorFrame = door->frame;
    // A shift of 3 pixels serves as a mark: placing the object on its cell's anchor again would
    // wipe it out.
    door->pixelX += 3;  // the first binding's anchor is not placed again
    const std::uint32_t doorFlags = grid().cellAt(door->location)->flags;
    const std::uint32_t leverFlags = grid().cellAt(lever->location)->flags;
    world().unbindHero();
    world().bindObjects();
    EXPECT_EQ(door->state, DoorObject::kOpen);
    EXPECT_EQ(door->frame, doorFrame);
    EXPECT_EQ(door->pixelX, TileGrid::centreX(door->location) + 3);
    EXPECT_EQ(grid().cellAt(door->location)->flags, doorFlags);
    EXPECT_EQ(grid().cellAt(lever->location)->flags, leverFlags);
}

TEST_F(DungeonObjectTest, ARecordWhosePictureTheArchivesLackIsLeftOutWithALogLine) {
    TempDir dir;
    LogCapture log;
    // The archive holds the doors' picture and not the lever's. The content can be any text,
    // because only the presence of the file is asked for here.
    encoders::writeArchive(dir.file("objects.mpq"), {{"objects\\l1doors.cel", "any"}});
    OpenArchives archives({dir.file("objects.mpq")});
    ASSERT_TRUE(archives.allOpened());
    EXPECT_TRUE(actors::objectGraphicsPresent(34));
    EXPECT_FALSE(actors::objectGraphicsPresent(37));
    // The factory hands back a plain pointer that the caller must free, so the door is put into a
    // unique_ptr at once. For the lever the result is null and there is nothing to free.
    std::unique_ptr<MapObject> door(
        services.factory.createObject(SpawnRecord::make(4, 3, 3, 34), {3, 3}));
    EXPECT_NE(door, nullptr);
    EXPECT_EQ(services.factory.createObject(SpawnRecord::make(4, 4, 4, 37), {4, 4}), nullptr);
    EXPECT_TRUE(
        log.contains("OBJECTS: objects\\lever.cel is missing; the object of type 37 at 4,4 "
                     "is left out."));
}

}  // namespace
