/*
 * Checks what an Entity answers when its class supplies just the required operations, and how
 * pickable things number and report themselves. A bare subclass with fixed answers shows which
 * defaults are passed on from those answers and which are constants. The id tests draw on a
 * counter shared by the whole process, while portals and transition areas are switched between
 * states to see how their references change.
 */
#include "world/Entity.h"

#include <gtest/gtest.h>

#include "actors/DungeonObject.h"
#include "common/EntityId.h"
#include "support/WorldDoubles.h"
#include "world/Portal.h"
#include "world/TransitionArea.h"

namespace {

// An entity with only the operations every class must have.
class PlainEntity : public Entity {
  public:
    std::int32_t screenX() const override { return 12; }
    std::int32_t screenY() const override { return 34; }
    std::int32_t currentFrame() const override { return 0; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return {1, 2}; }
    ImageSheet* texture() const override { return nullptr; }
    std::int32_t textureKind() const override { return kSheetFrame; }
    void displayName(std::string& out) const override { out = "NAME"; }
};

// The line starts as "old" to show that labelLine replaces the text and does not append to it.
TEST(EntityTest, DefaultsFollowTheDrawnFrameAndTheName) {
    PlainEntity e;
    EXPECT_EQ(e.anchorX(), 12);
    EXPECT_EQ(e.anchorY(), 34);
    EXPECT_EQ(e.splitWidth(), 0);
    EXPECT_EQ(e.reserved(), 0);
    EXPECT_EQ(e.frameImage(), nullptr);
    EXPECT_EQ(e.partImage(1), nullptr);
    std::string line = "old";
    e.labelLine(0, line);
    EXPECT_EQ(line, "NAME");
    EXPECT_EQ(e.labelLineCount(), 1);
    EXPECT_EQ(e.labelKind(), 0);
    TargetBarInfo bar;
    EXPECT_FALSE(e.targetBarInfo(bar));
    EXPECT_EQ(e.colourMixId(), 109);
    EXPECT_EQ(e.colourVariantId(), 109);
    EXPECT_EQ(e.showsMarker(), 0);
}

TEST(EntityTest, IdsStartAt1000AndRiseByOneForEveryPickable) {
    // A counter of its own starts at 1000 whatever ran before, and taking ids from it does not
    // move the shared one.
    EntityId fresh;
    EXPECT_EQ(fresh.takeId(), 1000);
    EXPECT_EQ(fresh.takeId(), 1001);

    // The shared counter is read and not assumed to be 1000, since earlier tests in the same
    // process may have taken ids.
    const std::int32_t next = EntityId::instance().nextId;
    testsupport::RecordingObject first({1, 1}, 2);
    testsupport::RecordingObject second({1, 1}, 2);
    EXPECT_EQ(first.refId, next);
    EXPECT_EQ(second.refId, next + 1);
    EXPECT_EQ(first.entityRef(), (EntityRef{kObjectKind, next, false}));
}

TEST(EntityTest, InactivePickablesAnswerTheNothingReference) {
    Portal portal;
    portal.entityId = 1200;
    portal.state = Portal::kOpening;
    // The same point, one pixel above the portal's position, misses while it opens and hits once
    // it is open, so the state alone makes the difference.
    EXPECT_FALSE(portal.hitTest(portal.pixelX, portal.pixelY - 1));
    portal.state = Portal::kOpen;
    EXPECT_TRUE(portal.hitTest(portal.pixelX, portal.pixelY - 1));
    EXPECT_EQ(portal.entityRef(), (EntityRef{kPortalKind, 1200, false}));
    portal.state = Portal::kClosed;
    EXPECT_EQ(portal.entityRef(), kNoEntityRef);

    TransitionArea area;
    area.enabled = false;
    EXPECT_EQ(area.entityRef(), (EntityRef{2, -2, false}));
}

}  // namespace
