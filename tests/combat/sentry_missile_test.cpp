// The sentry: rising, the scan's candidate rule, its shots, its owner, its cell mark and the
// sentinel's following.
#include <gtest/gtest.h>

#include <vector>

#include "SpellFixture.h"
#include "combat/BoltMissiles.h"
#include "combat/SentryMissile.h"
#include "common/Geometry.h"
#include "world/TileGrid.h"

namespace {

using testsupport::SpellFixture;

// The tests raise a sentry on one fixed cell, set targets and walls round it, step the world by
// hand and read back the sentry's state, the flags of its cell and the bolts still pending. The
// sentry finds its owner by the hero's reference, so a test steers it by changing or unregistering
// the one shared owner object. The first frame ends the rise and the second is the first in which
// the sentry thinks, so a test must step twice before it can expect a shot or a move.
constexpr TilePoint kPost{4, 4};
constexpr std::int32_t kFrame = 60;  // past one frame time of 50 ms: one animation step

// Tests write to its two public fields to move or kill the owner. By default it stands one cell
// from kPost, so a sentinel has no reason to follow it.
class Owner : public HitTarget {
  public:
    bool takeHit(const HitRecord&) override { return false; }
    std::uint32_t targetCategory() const override { return 0x20; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return dead; }
    TilePoint at{3, 4};
    bool dead = false;
};

class SentryMissileTest : public SpellFixture {
  protected:
    // The base runs first because the next line uses the world. The key is the same hero.ref that
    // raise hands to the sentry, which is what links the two.
    void SetUp() override {
        SpellFixture::SetUp();
        world->registerTarget(hero.ref, &owner);
    }
    // The world takes over the sentry and deletes it when it is finished, so the returned
    // reference may be read only up to that frame. The default lifetime of 100000 lasts more than
    // 1600 frames of 60 ms and cannot run out during a test.
    SentryMissile& raise(std::int32_t kind, std::int32_t lifetime = 100000,
                         std::int32_t interval = 1000) {
        HitRecord hit;
        hit.attackerKind = hero.ref.kind;
        hit.attackerId = hero.ref.id;
        hit.toHit = 70;
        hit.attackerLevel = 9;
        auto* s = new SentryMissile(kPost, *level, hero.ref, kind, hit, 0.2, lifetime, interval);
        world->add(0, s);
        return *s;
    }
    // Rising ends after one step; the next frame thinks.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->updateMissiles(kFrame);
    }
    // Only missiles not yet taken out of the pending list are seen. One that is no BoltMissile
    // gives a null entry but still counts in the size.
    std::vector<BoltMissile*> shots() const {
        std::vector<BoltMissile*> out;
        for (MapMissile* m : pendingMissiles()) out.push_back(dynamic_cast<BoltMissile*>(m));
        return out;
    }

    Owner owner;
};

TEST_F(SentryMissileTest, RisesMarksItsCellThenShootsAtTheNearestTarget) {
    SentryMissile& s = raise(SentryMissile::kGuardian, 1000);
    EXPECT_EQ(s.sentryState, SentryMissile::kRising);
    EXPECT_TRUE(level->grid().cellAt(kPost)->flags & SentryMissile::kStandFlag);
    EXPECT_EQ(s.hitsEnabled, Missile::kOwnHits);
    place(TilePoint{7, 4});
    frames(1);
    EXPECT_EQ(s.sentryState, SentryMissile::kIdle);
    // Rising does not count against the lifetime.
    EXPECT_EQ(s.lifetime, 1000);
    frames(1);
    const auto made = shots();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->kind, 9);
    EXPECT_EQ(made[0]->angle, ActionManager::angleBetweenCells(TilePoint{7, 4}, kPost));
    EXPECT_DOUBLE_EQ(made[0]->speed, s.speed * Missile::kSpeedFactor);
    EXPECT_EQ(made[0]->hit.attackerId, hero.ref.id);
    // The blast record keeps its empty values although raise gave the sentry to-hit 70 and level
    // 9: those belong to the direct hit only.
    EXPECT_EQ(made[0]->blastHit.attackerId, -1);
    EXPECT_EQ(made[0]->blastHit.toHit, 0);
    EXPECT_EQ(made[0]->blastHit.attackerLevel, 0);
    ASSERT_EQ(sounds.played.size(), 1u);
    // Either sound is right, so the test does not depend on which one is picked.
    EXPECT_TRUE(sounds.played[0].id == 32 || sounds.played[0].id == 33);
}

struct ScanCase {
    const char* name;
    std::int32_t kind;
    std::vector<TilePoint> targets;  // nearest first
    std::vector<TilePoint> walls;
    std::size_t shots;
};

// Of n candidates in reach the nearer half is examined, rounded up: 2 give 1, 4 give 2 and 5 give
// 3. A blocked candidate uses up its place, so in the second case nobody is shot. The target at
// row 16 is 12 cells from the post and is no candidate.
TEST_F(SentryMissileTest, AScanExaminesTheNearerHalfOfItsCandidatesWithinElevenCells) {
    const std::vector<ScanCase> cases = {
        {"guardian: one shot of two in reach", SentryMissile::kGuardian, {{6, 4}, {4, 8}}, {}, 1},
        {"guardian: the first is blocked, the second never looked at",
         SentryMissile::kGuardian,
         {{6, 4}, {4, 8}},
         {{5, 4}},
         0},
        {"sentinel: two of four",
         SentryMissile::kSentinel,
         {{5, 4}, {4, 6}, {7, 4}, {4, 8}},
         {},
         2},
        {"sentinel: three of five",
         SentryMissile::kSentinel,
         {{5, 4}, {4, 6}, {7, 4}, {4, 8}, {9, 9}},
         {},
         3},
        {"beyond eleven cells", SentryMissile::kSentinel, {{4, 16}}, {}, 0},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (TilePoint t : c.targets) place(t);
        for (TilePoint w : c.walls) block(w);
        raise(c.kind);
        frames(2);
        EXPECT_EQ(shots().size(), c.shots);
        for (BoltMissile* b : shots())
            EXPECT_EQ(b->kind, c.kind == SentryMissile::kGuardian ? 9 : 44);
        // The cases share one world, so each has to undo its own changes. A stand flag left behind
        // would keep the next sentry from holding the cell, and the cells let go of their targets
        // before the stubs are cleared.
        clearMissiles();
        for (TilePoint t : c.targets) level->grid().cellAt(t)->target = nullptr;
        for (TilePoint w : c.walls) level->grid().cellAt(w)->flags &= ~kCellBlocksMissiles;
        level->grid().cellAt(kPost)->flags &= ~SentryMissile::kStandFlag;
        stubs.clear();
    }
}

TEST_F(SentryMissileTest, ADeadOwnerSendsItDownAndItsCellMarkGoesWithIt) {
    SentryMissile& s = raise(SentryMissile::kGuardian);
    frames(1);
    owner.dead = true;
    frames(1);
    EXPECT_EQ(s.sentryState, SentryMissile::kSinking);
    // The lifetime was far from spent, so the -1 comes from the owner's death and not from the
    // clock.
    EXPECT_EQ(s.lifetime, -1);
    EXPECT_FALSE(level->grid().cellAt(kPost)->flags & SentryMissile::kStandFlag);
    frames(2);
    EXPECT_EQ(world->missiles().count(), 0);
}

TEST_F(SentryMissileTest, AnOwnerWhoLeftTheWorldCountsAsDead) {
    SentryMissile& s = raise(SentryMissile::kSentinel);
    frames(1);
    // owner.dead stays false here, so the failed lookup alone must send the sentry down.
    world->unregisterTarget(hero.ref);
    frames(1);
    EXPECT_EQ(s.sentryState, SentryMissile::kSinking);
    frames(2);
    EXPECT_EQ(world->missiles().count(), 0);
}

TEST_F(SentryMissileTest, ItSinksAwayWhenItsLifetimeIsSpent) {
    SentryMissile& s = raise(SentryMissile::kGuardian, 100);
    frames(2);
    // 100 less one frame of 60, as the rising frame is free; the next frame brings it to -20 and
    // starts the sinking.
    EXPECT_EQ(s.lifetime, 40);
    EXPECT_EQ(s.sentryState, SentryMissile::kIdle);
    // Without graphics the sinking takes one step: the world deletes it at its next pass.
    frames(1);
    EXPECT_LT(s.lifetime, 0);
    EXPECT_EQ(s.sentryState, SentryMissile::kSinking);
    EXPECT_EQ(s.state, Missile::kFinished);
    frames(1);
    EXPECT_EQ(world->missiles().count(), 0);
}

TEST_F(SentryMissileTest, ItLeavesAMarkItDidNotMakeInPlace) {
    level->grid().cellAt(kPost)->flags |= SentryMissile::kStandFlag;
    // With a lifetime of 50 the second frame already ends it, so five frames see it sink and go
    // while the older mark stays.
    SentryMissile& s = raise(SentryMissile::kGuardian, 50);
    EXPECT_FALSE(s.holdsCell);
    frames(5);
    EXPECT_TRUE(level->grid().cellAt(kPost)->flags & SentryMissile::kStandFlag);
}

TEST_F(SentryMissileTest, ASentinelFollowsAnOwnerSevenCellsAwayUnlessATargetWasHidden) {
    owner.at = TilePoint{11, 4};
    SentryMissile& s = raise(SentryMissile::kSentinel);
    // Without graphics it sinks and rises again at its destination in the frame it leaves.
    frames(2);
    EXPECT_EQ(s.sentryState, SentryMissile::kRising);
    EXPECT_LE(tileDistance(s.destinationCell, owner.at), 1);
    EXPECT_EQ(s.cell(), s.destinationCell);
    EXPECT_TRUE(level->grid().cellAt(s.cell())->flags & SentryMissile::kStandFlag);
    EXPECT_FALSE(level->grid().cellAt(kPost)->flags & SentryMissile::kStandFlag);

    // A target hidden behind a wall counts the owner as 5 cells away: it stays.
    place(TilePoint{6, 4});
    block(TilePoint{5, 4});
    // The owner is still 7 cells off, so only the hidden target can keep this one at its post.
    SentryMissile& second = raise(SentryMissile::kSentinel);
    frames(2);
    EXPECT_NE(second.sentryState, SentryMissile::kSinking);
}

}  // namespace
