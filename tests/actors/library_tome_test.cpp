// The library's lecterns and tomes as the level's population makes them: opening and closing,
// the tome's loot once, and the level's reset.
#include <gtest/gtest.h>

#include <vector>

#include "actors/LibraryTomeObject.h"
#include "actors/ObjectFixture.h"
#include "actors/QuestFindObject.h"
#include "hero/Player.h"
#include "hero/QuestLogEffects.h"

namespace {

using namespace testsupport;

constexpr TilePoint kStandCell{5, 5};

class LibraryTomeTest : public ObjectFixture {
  protected:
    // Takes the type and two parameters of the object to place. The level value is 3, which comes
    // back in the library drops below.
    LibraryTomeObject& stand(int type, int p1 = 0, int p2 = 0) {
        put(type, kStandCell, p1, p2);
        play(3, {8, 8});
        LibraryTomeObject* t = objectAt<LibraryTomeObject>(kStandCell);
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

TEST_F(LibraryTomeTest, ALecternOpensAndClosesAndATomeGivesItsLootOnce) {
    LibraryTomeObject& lectern = stand(10, 1);
    std::string name;
    lectern.displayName(name);
    EXPECT_EQ(name, "LIBRARY TOME");
    // A lectern has two frames and no loot: operating it switches between 3 and 4 as often as
    // wanted.
    EXPECT_EQ(lectern.frame, 3) << "starts open";
    EXPECT_FALSE(grid().isCellFree(kStandCell.x, kStandCell.y, kCellSolid));
    ASSERT_TRUE(lectern.operate(&hero().presence));
    EXPECT_EQ(lectern.frame, 4);
    ASSERT_TRUE(lectern.operate(&hero().presence));
    EXPECT_EQ(lectern.frame, 3);
    EXPECT_TRUE(recorded.drops.empty());

    // Rebuilds the level by hand, so that the tome can stand on the same cell. The lectern belongs
    // to the level taken down and must not be touched from here on.
    TearDown();
    SetUp();
    LibraryTomeObject& tome = stand(11);
    // With a drop that places nothing the tome must stay closed, or its loot would be lost.
    recorded.dropAnswer = 0;
    EXPECT_FALSE(tome.operate(&hero().presence)) << "nothing placed: tried again later";
    EXPECT_EQ(tome.state, LibraryTomeObject::kClosed);
    recorded.dropAnswer = 1;
    ASSERT_TRUE(tome.operate(&hero().presence));
    EXPECT_FALSE(tome.operate(&hero().presence));
    // Two rows from three operations: the failed try and the good one. The third was refused
    // before asking for a drop.
    EXPECT_EQ(recorded.drops,
              (std::vector<DropCall>{{ObjectDrop::Library, 3, 1}, {ObjectDrop::Library, 3, 1}}));
    EXPECT_EQ(tome.frame, 2);
    // A used tome gives up its reference id; reset() closes it so that it can be operated again.
    EXPECT_EQ(tome.entityRef().id, DungeonObject::kNoRefId);
    tome.reset();
    EXPECT_EQ(tome.state, LibraryTomeObject::kClosed);
    EXPECT_TRUE(tome.operate(&hero().presence));
}

TEST_F(LibraryTomeTest, ATomeWithASecondParameterStartsUsedUp) {
    LibraryTomeObject& tome = stand(11, 1, 2);
    EXPECT_EQ(tome.state, LibraryTomeObject::kUsedUp);
    // Starting used up shows frame 5, not the 2 of a tome emptied during play.
    EXPECT_EQ(tome.frame, 5);
    EXPECT_FALSE(tome.operate(&hero().presence));
    EXPECT_TRUE(recorded.drops.empty());
}

}  // namespace

namespace {

// The quest log's reward drops, as the game's effects would place them.
struct SlainHeroRewards : QuestLogEffects {
    void playStep(const QuestStepSound&, std::int32_t) override {}
    bool dropReward(TilePoint at, std::int32_t code, std::int32_t variant) override {
        // Recorded before the answer is given, so a refused drop leaves a row as well.
        rewards.push_back({at.x, at.y, code, variant});
        return answer;
    }
    std::vector<std::vector<std::int32_t>> rewards;
    // Set to false to act out a reward that finds no place.
    bool answer = true;
};

TEST_F(LibraryTomeTest, TheSlainHeroGivesTheQuestRewardFirstAndLootOnceTheQuestIsDone) {
    SlainHeroRewards quests;
    QuestLogEffects* previous = QuestLogEffects::installed();
    QuestLogEffects::install(&quests);
    hero().quests = QuestLog{};
    // The second parameter, 17, is the quest: it is the one marked done below and the code in the
    // reward rows.
    put(24, kStandCell, 0, 17);
    play(10, {8, 8});
    auto* slain = objectAt<SlainHeroObject>(kStandCell);
    ASSERT_NE(slain, nullptr);
    std::string name;
    slain->displayName(name);
    EXPECT_EQ(name, "SLAIN HERO");
    // The quest may be marked done only once the reward is placed, or a failed drop would cost the
    // hero the reward.
    quests.answer = false;
    EXPECT_FALSE(slain->operate(&hero().presence)) << "no reward placed: tried again later";
    EXPECT_FALSE(hero().quests.isDone(17));
    quests.answer = true;
    ASSERT_TRUE(slain->operate(&hero().presence));
    EXPECT_TRUE(hero().quests.isDone(17));
    // The reward a third above the level's value of 10, cut to a whole level.
    EXPECT_EQ(quests.rewards,
              (std::vector<std::vector<std::int32_t>>{{5, 5, 17, 13}, {5, 5, 17, 13}}));
    EXPECT_FALSE(slain->operate(&hero().presence));
    // The quest stays done through the reset, so this time the body gives plain loot at the
    // level's value of 10 and the reward list stays at two rows.
    slain->reset();
    ASSERT_TRUE(slain->operate(&hero().presence));
    EXPECT_EQ(recorded.drops, (std::vector<DropCall>{{ObjectDrop::ItemOrGold, 10, 1}}));
    EXPECT_EQ(quests.rewards.size(), 2u);
    hero().quests = QuestLog{};
    // The recorder is a local of this test, so the former effects must be back before it goes out
    // of scope.
    QuestLogEffects::install(previous);
}

TEST_F(LibraryTomeTest, TheMushroomPatchGivesItsItemOnlyToTheQuestsSecondVariant) {
    hero().quests = QuestLog{};
    put(43, kStandCell);
    play(3, {8, 8});
    auto* patch = objectAt<MushroomPatchObject>(kStandCell);
    ASSERT_NE(patch, nullptr);
    // The patch reports a cell one less on both axes than the one it was placed on, though it is
    // still found by its placed cell.
    EXPECT_EQ(patch->cell(), (TilePoint{4, 4}));
    EXPECT_FALSE(patch->operate(&hero().presence));
    EXPECT_EQ(recorded.ids("speech"), (std::vector<std::int32_t>{13}));
    hero().quests.setState(16, 4);
    // The log is kept per difficulty, so the stage is written to the entry of the current one.
    // Before this, operating the patch gave speech and no item.
    hero().quests.quests[hero().quests.currentDifficulty][16].stage = 2;
    ASSERT_TRUE(patch->operate(&hero().presence));
    EXPECT_EQ(patch->frame, 1);
    EXPECT_EQ(recorded.drops, (std::vector<DropCall>{{ObjectDrop::QuestItem, 30, 0}}));
    EXPECT_FALSE(patch->operate(&hero().presence));
    hero().quests = QuestLog{};
}

}  // namespace
