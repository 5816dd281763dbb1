// The attacker a missile's hit record names stays a live object for as long as the missile: a
// monster that dies keeps its place in the world, and the world deletes its missiles before its
// monsters.
#include <gtest/gtest.h>

#include "MissileFixture.h"
#include "combat/BoltMissiles.h"
#include "support/WorldDoubles.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;
using testsupport::RecordingMonster;

constexpr TilePoint kShooter{5, 10};
constexpr TilePoint kVictim{9, 10};

// Reads its attacker as it goes, as any impact or effect may.
class AttackerReadingBolt : public BoltMissile {
  public:
    // The one record serves as both direct hit and blast. The two flags are kept as pointers and
    // used again in the destructor, so they must outlive the bolt.
    AttackerReadingBolt(Level& level, TilePoint from, const HitRecord& hit, bool* monsterDeleted,
                        bool* sawLiveAttacker)
        : BoltMissile(level, 99, from, hit, hit, 0, 2000, 0.1),
          monsterDeleted_(monsterDeleted),
          sawLiveAttacker_(sawLiveAttacker) {}
    // Runs when the world deletes the bolt. The deleted flag is tested first, so the attacker is
    // read only while the monster still exists; a wrong order gives a false result instead of a
    // read of freed memory. The hit record is still whole here, because the base class is
    // destroyed after this body.
    ~AttackerReadingBolt() override {
        *sawLiveAttacker_ = !*monsterDeleted_ && hit.attacker->targetCategory() == 8;
    }

  private:
    bool* monsterDeleted_;
    bool* sawLiveAttacker_;
};

class MissileOwnerTest : public MissileFixture {
  protected:
    // The world owns the monster once it is added. It is also registered as a target under its
    // reference, which a test can undo separately to play its death. The watch sets monsterDeleted
    // when the object is destroyed.
    RecordingMonster& shooter() {
        auto* m = new RecordingMonster(1, kShooter);
        m->familyBits = 8;
        m->watch.deleted = &monsterDeleted;
        world->add(0, m);
        world->registerTarget(m->entityRef(), m);
        return *m;
    }
    // Names the attacker twice, by pointer and by kind and id. The pointer is what stays in use
    // after the monster has left the target registry.
    HitRecord hitFrom(RecordingMonster& m) {
        HitRecord hit;
        hit.attacker = &m;
        const EntityRef ref = m.entityRef();
        hit.attackerKind = ref.kind;
        hit.attackerId = ref.id;
        hit.attackType = attacktype::kMissile;
        return hit;
    }

    bool monsterDeleted = false;
};

TEST_F(MissileOwnerTest, ABoltStrikesInTheNameOfAMonsterThatDiedWhileItFlew) {
    RecordingMonster& m = shooter();
    auto& victim = place(kVictim);
    world->add(0, new BoltMissile(*level, 99, kShooter, hitFrom(m), HitRecord{},
                                  ActionManager::angleBetweenCells(kVictim, kShooter), 2000, 0.1));
    // One short step puts the bolt in flight before its shooter dies.
    world->updateMissiles(10);
    // Death here means the dead flag and removal from the target registry. The object itself stays
    // in the world's monster list.
    m.flags |= RecordingMonster::kDead;
    world->unregisterTarget(m.entityRef());

    flyAll();

    ASSERT_EQ(victim.hits.size(), 1u);
    EXPECT_EQ(victim.hits[0].attacker, &m);
    // Calling through the pointer shows that the object is still alive, beyond the address being
    // equal.
    EXPECT_EQ(victim.hits[0].attacker->targetCategory(), 8u);
    EXPECT_FALSE(monsterDeleted);
}

TEST_F(MissileOwnerTest, TheWorldDeletesItsFlyingAndPendingMissilesBeforeItsMonsters) {
    RecordingMonster& m = shooter();
    bool flyingSaw = false;
    bool pendingSaw = false;
    world->add(0,
               new AttackerReadingBolt(*level, kShooter, hitFrom(m), &monsterDeleted, &flyingSaw));
    // This bolt waits in the pending list while the one above is already flying, so both lists are
    // covered by the teardown.
    world->add(World::kPending,
               new AttackerReadingBolt(*level, kShooter, hitFrom(m), &monsterDeleted, &pendingSaw));
    m.flags |= RecordingMonster::kDead;

    // The level takes its world down with it, so the destructors of both bolts write their flags
    // during this line, while the two locals still exist.
    level.reset();

    EXPECT_TRUE(flyingSaw);
    EXPECT_TRUE(pendingSaw);
    // Shows that the monster really was deleted. Without this, a monster that was merely leaked
    // would also let both bolts see a live attacker.
    EXPECT_TRUE(monsterDeleted);
}

}  // namespace
