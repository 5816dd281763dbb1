// The "GOLEM" spell through the hero's ability handlers: the golem rises on a free seen cell
// near the target after the hero has told his old golem to go; a target out of sight or with
// no free cell near it costs nothing and leaves the old golem alone.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SpellFixture.h"
#include "combat/GolemSpell.h"
#include "common/Geometry.h"
#include "world/TileGrid.h"

namespace {

using testsupport::SpellFixture;

// What the hero told his observers, and how many monsters the world had made by then.
class GolemNoticeWatcher : public PlayerObserver {
  public:
    explicit GolemNoticeWatcher(const testsupport::RecordingFactory& factory) : factory_(factory) {}
    void onPlayerEvent(std::int32_t kind, std::int32_t value) override {
        events.push_back({kind, value});
        monstersMadeBefore = factory_.monsters.size();
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> events;
    std::size_t monstersMadeBefore = 0;

  private:
    const testsupport::RecordingFactory& factory_;
};

class GolemSpellTest : public SpellFixture {
  protected:
    void SetUp() override {
        SpellFixture::SetUp();
        hero.target = &Player::instance().presence;
        Player::instance().addObserver(&watcher);
    }
    void TearDown() override {
        Player::instance().removeObserver(&watcher);
        SpellFixture::TearDown();
    }

    GolemNoticeWatcher watcher{factory};
};

TEST_F(GolemSpellTest, TheGolemRisesNearTheSeenTargetAfterTheOldOneIsToldToGo) {
    ASSERT_TRUE(cast(kGolemSpellId, {3, 3}, {12, 12}, 80));
    ASSERT_EQ(watcher.events.size(), 1u);
    EXPECT_EQ(watcher.events[0], (std::pair<std::int32_t, std::int32_t>{5, 2}));
    EXPECT_EQ(watcher.monstersMadeBefore, 0u);
    ASSERT_EQ(factory.monsters.size(), 1u);
    EXPECT_EQ(factory.monsters[0].first, MonsterClass::Golem);
    EXPECT_EQ(factory.monsters[0].second, hero.target);  // the hero is its summoner
    const MapMonster* golem = world->monsters()[world->monsters().count() - 1];
    EXPECT_EQ(golem->monsterType(), 114);
    EXPECT_LE(tileDistance(golem->cell(), {12, 12}), 1);
    EXPECT_EQ(caster.manaSpent, 80);
    EXPECT_EQ(sounds.ids(), std::vector<std::int32_t>{40});
}

TEST_F(GolemSpellTest, ATargetOutOfSightOrWithoutAFreeCellNearItIsRefusedAndFree) {
    // Out of sight.
    level->sight()->setFlagsAt(12, 12, kSightVisited);
    EXPECT_FALSE(cast(kGolemSpellId, {3, 3}, {12, 12}, 80));
    // No cell free of creatures anywhere.
    seeCells(kSightInLine | kSightVisited);
    TileGrid& grid = level->grid();
    for (int x = 0; x < grid.widthCells(); ++x) {
        for (int y = 0; y < grid.heightCells(); ++y) grid.tryOccupyCell(x, y, 0x20);
    }
    EXPECT_FALSE(cast(kGolemSpellId, {3, 3}, {12, 12}, 80));
    EXPECT_TRUE(nothingPaid());
    EXPECT_TRUE(watcher.events.empty()) << "the old golem stays";
    EXPECT_TRUE(factory.monsters.empty());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(GolemSpellTest, AGolemTheWorldCannotMakeCostsNothingButTheOldOneIsGone) {
    factory.addMonsterKind(
        22, [](std::int32_t, TilePoint, HitTarget*) -> MapMonster* { return nullptr; });
    EXPECT_FALSE(cast(kGolemSpellId, {3, 3}, {12, 12}, 80));
    EXPECT_TRUE(nothingPaid());
    EXPECT_EQ(watcher.events.size(), 1u);
}

}  // namespace
