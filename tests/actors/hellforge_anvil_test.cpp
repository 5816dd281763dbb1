// The hellforge anvil as the level's population makes it: the quest's blade laid on it, the
// hammer's blow that forges the reward, and what it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/HellforgeAnvilObject.h"
#include "actors/ObjectFixture.h"
#include "hero/Player.h"
#include "hero/QuestLogEffects.h"
#include "items/CarriedGear.h"
#include "world/HitRecord.h"
#include "world/LevelEvents.h"
#include "world/MapPiece.h"

namespace {

using namespace testsupport;

// Anvil, reward and flash are all checked against this one cell, so a reward row begins with 5, 5.
constexpr TilePoint kHellforgeCell{5, 5};
constexpr std::int32_t kForgeBladeBase = 142;
constexpr std::int32_t kForgeHammerBase = 143;
// A known start value for the event's counter, which forgeEvents() subtracts from to learn how
// often the event went off.
constexpr std::int32_t kForgeEventCounter = 100;

// The quest log's reward drops, as the game's effects would place them.
struct ForgeRewardRecorder : QuestLogEffects {
    // Does nothing, so this recorder says something about reward drops alone.
    void playStep(const QuestStepSound&, std::int32_t) override {}
    // One call becomes one row of x, y, code and variant. Comparing the whole list therefore also
    // checks that the reward dropped once, and true reports it as placed.
    bool dropReward(TilePoint at, std::int32_t code, std::int32_t variant) override {
        rewards.push_back({at.x, at.y, code, variant});
        return true;
    }
    std::vector<std::vector<std::int32_t>> rewards;
};

// Sets up one anvil, a forge event with a known count, a hero on the neighbouring cell (6, 5) with
// nothing carried, and a fresh quest log.
class HellforgeAnvilTest : public ObjectFixture {
  protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        previousEffects = QuestLogEffects::installed();
        // The installed effects are shared through static functions and the recorder lives only as
        // long as this fixture, so the former ones are remembered for TearDown.
        QuestLogEffects::install(&rewards);
        hero().quests = QuestLog{};
        hero().inventory.discardAll();
        auto piece = eventPiece(0, HellforgeAnvilObject::kForgeEvent, true);
        piece->counter = kForgeEventCounter;
        map->addPiece(std::move(piece));
        put(84, kHellforgeCell);
        play(3, {6, 5});
        // The level's population makes the anvil, not the test, so it can be looked up only after
        // put() and play().
        anvil = objectAt<HellforgeAnvilObject>(kHellforgeCell);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without checking it again.
        ASSERT_NE(anvil, nullptr);
    }
    void TearDown() override {
        hero().inventory.discardAll();
        // Must happen before the fixture is destroyed, or the installed pointer would outlive the
        // recorder it points to.
        QuestLogEffects::install(previousEffects);
        ObjectFixture::TearDown();
    }
    // The anvil's step is read from the quest's stage, and the quest must also be started: with a
    // fresh log the anvil does nothing.
    void questAt(std::int32_t variant) {
        QuestLog& quests = hero().quests;
        quests.setState(HellforgeAnvilObject::kQuest, QuestLog::kStarted);
        quests.setStage(HellforgeAnvilObject::kQuest, variant);
    }
    std::int32_t variant() { return hero().quests.stage(HellforgeAnvilObject::kQuest); }
    // The blade in the pack, its id held by the quest.
    void carryBlade() {
        PlayerInventory& carried = hero().inventory;
        ASSERT_TRUE(carried.backpack.place(itemtest::gear(kForgeBladeBase), 0, 0));
        // Read back from the placed item, so the quest names this very blade and not just its
        // base.
        hero().quests.setExtra(HellforgeAnvilObject::kQuest,
                               carried.backpack.itemAt(0, 0)->entityId);
    }
    void wield(std::int32_t base) {
        PlayerInventory& carried = hero().inventory;
        // A null result alone would not show that the item reached the hand, so the hand is
        // checked as well.
        ASSERT_EQ(carried.equip(PlayerInventory::kMainHand, itemtest::gear(base)), nullptr);
        ASSERT_NE(carried.equipped(PlayerInventory::kMainHand), nullptr);
    }
    // The counter runs down as the event is triggered: from 100 to 99 gives 1.
    std::int32_t forgeEvents() {
        return kForgeEventCounter - events().find(HellforgeAnvilObject::kForgeEvent)->counter;
    }

    HellforgeAnvilObject* anvil = nullptr;
    ForgeRewardRecorder rewards;
    QuestLogEffects* previousEffects = nullptr;
};

TEST_F(HellforgeAnvilTest, ItStandsUsableOnItsBlockedCellAsATarget) {
    std::string name;
    anvil->displayName(name);
    EXPECT_EQ(name, "HELLFORGE ANVIL");
    EXPECT_EQ(anvil->state, 1);
    EXPECT_FALSE(grid().isCellFree(kHellforgeCell.x, kHellforgeCell.y, kCellSolid));
    ASSERT_EQ(world().targets().count(EntityKey(anvil->ownRef())), 1u);
    EXPECT_EQ(world().targets().at(EntityKey(anvil->ownRef())), anvil);
    EXPECT_FALSE(anvil->entityRef().has(EntityRef::kAttacked)) << "clicked to be operated at first";
    EXPECT_FALSE(anvil->operate(&hero().presence)) << "nothing while the quest is not on";
}

TEST_F(HellforgeAnvilTest, TheBladeIsLaidOnItThenTheHammersBlowForgesTheReward) {
    // The forging has two steps with different inputs: operate() takes the blade from the pack,
    // then takeHit() takes the hammer from the hand. Each moves the quest's stage on by itself.
    questAt(HellforgeAnvilObject::kBladeVariant);
    carryBlade();
    ASSERT_TRUE(anvil->operate(&hero().presence));
    EXPECT_EQ(hero().inventory.backpack.itemAt(0, 0), nullptr) << "the blade is taken";
    EXPECT_EQ(variant(), HellforgeAnvilObject::kHammerVariant);
    EXPECT_EQ(recorded.ids("itemtype"), (std::vector<std::int32_t>{36}));
    EXPECT_TRUE(anvil->entityRef().has(EntityRef::kAttacked)) << "now struck when clicked";
    // The frame shows the step: 1 while the blade waits for the hammer, 0 again after the blow.
    EXPECT_EQ(anvil->frame, 1);

    wield(kForgeHammerBase);
    // Drops the sound of laying the blade, so the checks below see the blow's sounds alone.
    recorded.clear();
    // A blow of the hammer from the next cell.
    HitRecord blow;
    blow.attackType = 1;
    blow.damageKind = hitflag::kPhysical;
    blow.attacker = &hero().presence;
    ASSERT_TRUE(anvil->takeHit(blow));
    EXPECT_EQ(hero().inventory.equipped(PlayerInventory::kMainHand), nullptr)
        << "the hammer is spent";
    EXPECT_EQ(variant(), HellforgeAnvilObject::kForgedVariant);
    EXPECT_TRUE(hero().quests.isDone(HellforgeAnvilObject::kQuest));
    EXPECT_EQ(rewards.rewards, (std::vector<std::vector<std::int32_t>>{{5, 5, 22, 6}}));
    EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{64}));
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(recorded.ids("speech"), (std::vector<std::int32_t>{75}));
    for (const ObjectSound& s : recorded.played) EXPECT_TRUE(s.flat) << s.kind << " " << s.id;
    EXPECT_EQ(forgeEvents(), 1);
    EXPECT_FALSE(anvil->entityRef().has(EntityRef::kAttacked));
    EXPECT_EQ(anvil->frame, 0);
    bool forged = false;
    // Other effects may be waiting too, so one match on the anvil's cell is enough.
    for (MapEffect* e : pendingEffects()) forged |= e->cell() == kHellforgeCell;
    EXPECT_TRUE(forged) << "the forge's flash on the anvil";
    EXPECT_FALSE(anvil->operate(&hero().presence)) << "the quest is done";
}

TEST_F(HellforgeAnvilTest, ItRefusesTheWrongToolAnEmptyHandAndAMissingBlade) {
    questAt(HellforgeAnvilObject::kBladeVariant);
    // SetUp emptied the pack, so no carried item has this id. The refusal must leave the stage as
    // it was and make no sound.
    hero().quests.setExtra(HellforgeAnvilObject::kQuest, 424242);
    EXPECT_FALSE(anvil->operate(&hero().presence)) << "no blade carried: nothing to lay on it";
    EXPECT_EQ(variant(), HellforgeAnvilObject::kBladeVariant);
    EXPECT_TRUE(recorded.played.empty());

    // Moves straight to the hammer's step without laying a blade, while the main hand is still
    // empty.
    questAt(HellforgeAnvilObject::kHammerVariant);
    EXPECT_FALSE(anvil->operate(&hero().presence)) << "an empty hand does nothing";
    EXPECT_TRUE(recorded.played.empty());

    // Now something is held, but base 142 instead of 143. Unlike the empty hand this gets a spoken
    // line, and the item stays in the hand.
    wield(kForgeBladeBase);
    EXPECT_FALSE(anvil->operate(&hero().presence));
    EXPECT_EQ(recorded.ids("speech"), (std::vector<std::int32_t>{29}));
    EXPECT_EQ(variant(), HellforgeAnvilObject::kHammerVariant) << "keeps its state";
    EXPECT_NE(hero().inventory.equipped(PlayerInventory::kMainHand), nullptr);
    EXPECT_TRUE(rewards.rewards.empty());
}

TEST_F(HellforgeAnvilTest, OnlyADirectWeaponBlowFromTheNextCellWorksIt) {
    questAt(HellforgeAnvilObject::kHammerVariant);
    wield(kForgeHammerBase);
    // The working row has to stay last, because it spends the hammer and moves the stage on, while
    // all rows share one anvil. The distance must be exactly 1: (7, 5) is 2 away and (5, 5) is 0,
    // while the diagonal (4, 4) counts as next to it.
    const struct {
        std::int32_t attackType;
        std::uint32_t kind;
        TilePoint from;
        bool works;
    } cases[] = {
        {2, hitflag::kPhysical, {6, 5}, false}, {1, hitflag::kFire, {6, 5}, false},
        {1, hitflag::kPhysical, {7, 5}, false}, {1, hitflag::kPhysical, {5, 5}, false},
        {1, hitflag::kPhysical, {4, 4}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.attackType) + " from " + std::to_string(c.from.x) + "," +
                     std::to_string(c.from.y));
        // The record carries no position here, so the hero's own cell decides how far away the
        // blow comes from.
        hero().cell = c.from;
        HitRecord blow;
        blow.attackType = c.attackType;
        blow.damageKind = c.kind;
        blow.attacker = &hero().presence;
        EXPECT_EQ(anvil->takeHit(blow), c.works);
        EXPECT_EQ(variant(), c.works ? HellforgeAnvilObject::kForgedVariant
                                     : HellforgeAnvilObject::kHammerVariant);
    }
}

}  // namespace
