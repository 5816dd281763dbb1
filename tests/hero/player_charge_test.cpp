// The CHARGE: the run cell by cell at the target, following it and going round what stands in
// the way, at 2.75 times the walking speed, and the charge blow where the run ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerFightFixture.h"
#include "hero/AbilityTables.h"
#include "hero/HeroCommands.h"

namespace {

using testsupport::PlayerFightTest;
using testsupport::TargetDouble;

using herocommands::kChargeSkill;
constexpr std::int32_t kChargeSound = 92;
constexpr EntityRef kMonsterRef{7, 42, false};

class PlayerChargeTest : public PlayerFightTest {
  protected:
    void SetUp() override {
        PlayerFightTest::SetUp();
        place(TilePoint{14, 10});
    }
    // The monster stands on the cell: a combat target taking the cell's standing flag.
    void place(TilePoint at) {
        map.targets.clear();
        map.placed.clear();
        map.flags.erase(map.key(monster.at));
        monster.at = at;
        map.targets[map.key(at)] = &monster;
        map.placed.push_back({kMonsterRef, at, true});
        map.flags[map.key(at)] |= Player::kStandFlag;
    }
    PlayerCommand chargeAt(TilePoint at) const {
        PlayerCommand charge = PathFinder::walkCommand(at);
        charge.kind = PlayerCommand::kMelee;
        charge.abilityId = kChargeSkill;
        charge.targetKind = kMonsterRef.kind;
        charge.targetId = kMonsterRef.id;
        return charge;
    }
    // Frames until the charge and its blow are over; the frame count.
    int runOut() {
        int frames = 0;
        do {
            frame(10);
            ++frames;
        } while ((hero.busy || hero.inSpecialAction || !hero.commands.empty()) && frames < 2000);
        return frames;
    }

    TargetDouble monster{TilePoint{14, 10}};
};

TEST_F(PlayerChargeTest, TheHeroRunsAtTheTargetAndStrikesItWithTheChargeBlow) {
    hero.queueCommand(chargeAt(monster.at));
    frame(1);
    EXPECT_TRUE(hero.charging());
    EXPECT_EQ(hero.animationMode, heroanim::kWalk);
    EXPECT_EQ(hero.cell, (TilePoint{11, 10}));  // the first cell is taken at once
    EXPECT_EQ(std::count(map.sounds.begin(), map.sounds.end(), kChargeSound), 1);
    EXPECT_EQ(map.flagsAt(start) & Player::kStandFlag, 0u);

    runOut();
    EXPECT_EQ(hero.cell, (TilePoint{13, 10}));
    EXPECT_EQ(hero.chargeSteps, 3);
    EXPECT_FALSE(hero.charging());
    ASSERT_EQ(monster.hits.size(), 1u);
    // The charge blow cannot be blocked and knocks back.
    EXPECT_FALSE(monster.hits[0].has(hitflag::kBlockable));
    EXPECT_TRUE(monster.hits[0].has(hitflag::kKnockBack));
    EXPECT_EQ(hero.animationMode, heroanim::kStand);
}

TEST_F(PlayerChargeTest, AChargeStepRunsAtTwoAndThreeQuarterTimesTheWalk) {
    hero.queueCommand(chargeAt(monster.at));
    frame(1);
    ASSERT_TRUE(hero.charging());
    int ms = 0;
    while (hero.cell == TilePoint{11, 10} && ms < 1000) {
        frame(1);
        ++ms;
    }
    EXPECT_EQ(hero.cell, (TilePoint{12, 10}));
    // This step's direction is odd: 32 units at 0.714 of 2.75 times the walking rate per ms.
    ASSERT_EQ(hero.direction & 1, 1);
    EXPECT_NEAR(ms, 32 / (hero.walkSpeed * 2.75 * 0.714), 2);
}

TEST_F(PlayerChargeTest, TheChargeFollowsTheTargetAndGoesRoundAWall) {
    map.wall(TilePoint{12, 10});
    hero.queueCommand(chargeAt(monster.at));
    frame(1);
    EXPECT_TRUE(hero.charging());
    place(TilePoint{16, 14});
    runOut();
    EXPECT_TRUE(isAdjacent(hero.cell, monster.at)) << hero.cell.x << "," << hero.cell.y;
    EXPECT_EQ(monster.hits.size(), 1u);
}

TEST_F(PlayerChargeTest, AChargeIntoSomethingThatIsNoFoeEndsWithoutABlow) {
    map.targets.clear();
    map.placed.clear();
    map.wall(TilePoint{12, 10});
    map.wall(TilePoint{12, 9});
    map.wall(TilePoint{12, 11});
    map.wall(TilePoint{11, 9});
    map.wall(TilePoint{11, 11});
    map.wall(TilePoint{10, 9});
    map.wall(TilePoint{10, 11});
    map.wall(TilePoint{9, 9});
    map.wall(TilePoint{9, 10});
    map.wall(TilePoint{9, 11});
    hero.queueCommand(chargeAt(TilePoint{14, 10}));
    frame(1);
    runOut();
    EXPECT_EQ(hero.cell, (TilePoint{11, 10}));
    EXPECT_FALSE(hero.charging());
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_TRUE(monster.hits.empty());
}

TEST_F(PlayerChargeTest, AChargeAtAnAdjacentTargetIsAPlainAttackInPlace) {
    place(TilePoint{11, 10});
    hero.queueCommand(chargeAt(monster.at));
    frame(1);
    EXPECT_FALSE(hero.charging());
    EXPECT_EQ(hero.pendingAbility, CharacterStats::kAttackSkill);
    EXPECT_EQ(hero.animationMode, heroanim::kAttack);
    EXPECT_EQ(std::count(map.sounds.begin(), map.sounds.end(), kChargeSound), 0);
    runOut();
    EXPECT_EQ(hero.cell, start);
    EXPECT_EQ(monster.hits.size(), 1u);
}

// The skill costs 5 mana: with no more mana than that a CHARGE is queued as a plain ATTACK.
struct CostlyCharge : AbilityTables {
    double skillCost(std::int32_t skill, const CharacterStats&) const override {
        return skill == kChargeSkill ? 5 : 0;
    }
};

TEST_F(PlayerChargeTest, WithoutTheManaForItsCostAChargeIsQueuedAsAnAttack) {
    const CostlyCharge tables;
    AbilityTables::install(&tables);
    struct Case {
        double mana;
        std::int32_t queued;
    };
    for (const Case& c : {Case{5, CharacterStats::kAttackSkill}, Case{6, kChargeSkill}}) {
        hero.commands.clear();
        hero.stats.mana = c.mana;
        hero.queueCommand(chargeAt(monster.at));
        ASSERT_EQ(hero.commands.size(), 1u);
        EXPECT_EQ(hero.commands.back().abilityId, c.queued) << c.mana;
    }
    AbilityTables::install(nullptr);
}

}  // namespace
