// The talking Fallen: untargetable and marked while it talks, its lines by its talk state, the
// sign's quest handed out and taken back, and its turn to a targetable foe.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/MonsterFixture.h"
#include "actors/SnotspilMonster.h"
#include "common/Geometry.h"
#include "hero/Player.h"
#include "items/QuestItem.h"

namespace {

using testsupport::MonsterFixture;

// Walks a talking monster through its states by calling interact and then ending the dialog by
// hand. The host installs itself for its own lifetime, notes each line's number and remembers the
// speaker, so that close can report the end of the talk to it. What the monster says depends on
// quest 6 in the hero's log and on the sign in his backpack; both outlive a test and are therefore
// wiped before and after each one.
struct RecordingSpeechHost : MonsterSpeechHost {
    RecordingSpeechHost() { install(this); }
    ~RecordingSpeechHost() override { install(nullptr); }
    void speak(SpeechSource& source) override {
        lines.push_back(source.textNumber());
        EXPECT_EQ(source.category(), 1);
        last = &source;
    }
    // The dialog closes.
    void close() {
        // Nothing happens if no line was spoken. Otherwise the last speaker is told, which is when
        // its talk state may move on.
        if (last) last->onTalkEnded();
    }
    std::vector<std::int32_t> lines;
    SpeechSource* last = nullptr;
};

constexpr std::int32_t kDarkOne = 32;

class TalkingMonsterTest : public MonsterFixture {
  protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        // The hero lives as long as the process: whatever an earlier test left in his bag goes.
        Player::instance().quests = QuestLog{};
        Player::instance().inventory.discardAll();
    }
    void TearDown() override {
        Player::instance().quests = QuestLog{};
        Player::instance().inventory.discardAll();
        MonsterFixture::TearDown();
    }
    QuestLog& quests() { return Player::instance().quests; }
    // Sets by hand what noticing the hero would leave behind: the target, the alert flag and the
    // goal, which is the hero's cell.
    void aimAtHero(Monster& m) {
        m.takeTarget(world->hero());
        m.flags |= Monster::kAlerted;
        m.goalCell = {10, 10};
    }
    // The targets by cell are rebuilt first, so that a change of talk state since the last look
    // counts in the answer.
    bool targetable(SnotspilMonster& m) {
        world->refreshCellTargets(false);
        return world->targetAtCell(m.cell()) == &m;
    }
    // The sign in the hero's backpack, its id on quest 6: the quest advanced.
    void carrySign() {
        // The quest's extra value holds the id of the very item to look for. It is read before the
        // sign is moved into the backpack, because the pointer is empty afterwards.
        auto sign = std::make_unique<QuestItem>(QuestItem::kTavernSign, ITM_BASE::kPlacedCarried);
        quests().setExtra(6, sign->entityId);
        quests().setState(6, QuestLog::kAdvanced);
        ASSERT_TRUE(Player::instance().inventory.backpack.place(std::move(sign), 0, 0));
    }

    RecordingSpeechHost host;
};

TEST_F(TalkingMonsterTest, ItTalksUntargetableHandsOutTheQuestAndWaitsForTheSign) {
    // The quest must be available before the monster is placed, as placement already looks at its
    // state.
    quests().setState(6, QuestLog::kAvailable);
    auto* m = place<SnotspilMonster>(kDarkOne, {10, 13});
    EXPECT_FALSE(targetable(*m));
    EXPECT_TRUE((m->kindFlags & actors::kindflag::Talking));
    EXPECT_EQ(m->entityRef().flags, EntityRef::kTalkedTo) << "a click talks";
    EXPECT_EQ(m->showsMarker(), 1);

    m->interact(Player::instance().presence);
    host.close();
    EXPECT_EQ(quests().quest(6).state, QuestLog::kStarted);
    EXPECT_EQ(quests().quest(6).place, 13);
    EXPECT_EQ(quests().quest(6).level, 12);
    EXPECT_EQ(quests().quest(6).placeKind, 1);
    EXPECT_EQ(m->talkState, SnotspilMonster::kAsked);
    m->interact(Player::instance().presence);
    host.close();
    EXPECT_EQ(host.lines, (std::vector<std::int32_t>{13, 14}));
    EXPECT_FALSE(targetable(*m)) << "still talking";

    // Advanced while the sign is gone: the same line, the same state.
    quests().setState(6, QuestLog::kAdvanced);
    // No item in the emptied bag has this id, so an advanced quest alone is not enough: the sign
    // itself has to be found.
    quests().setExtra(6, 999999);
    m->interact(Player::instance().presence);
    host.close();
    EXPECT_EQ(host.lines.back(), 14);
    EXPECT_EQ(quests().quest(6).state, QuestLog::kAdvanced);
}

TEST_F(TalkingMonsterTest, TheSignIsTakenTheLastLineSaidAndThenItFights) {
    auto* m = place<SnotspilMonster>(kDarkOne, {10, 13});
    carrySign();
    // A failed ASSERT inside carrySign leaves only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    m->interact(Player::instance().presence);
    EXPECT_EQ(host.lines, std::vector<std::int32_t>{15});
    EXPECT_EQ(quests().quest(6).state, QuestLog::kDone);
    EXPECT_EQ(Player::instance().inventory.backpack.itemAt(0, 0), nullptr) << "the sign is gone";
    EXPECT_FALSE(targetable(*m)) << "not before the dialog closes";
    host.close();
    EXPECT_EQ(m->talkState, SnotspilMonster::kHostile);
    EXPECT_TRUE(targetable(*m));
    EXPECT_FALSE((m->kindFlags & actors::kindflag::Talking));
    EXPECT_EQ(m->entityRef().flags, 0);
    EXPECT_EQ(m->showsMarker(), 0);
}

TEST_F(TalkingMonsterTest, AQuestAlreadyDoneMakesItHostileWithoutAWord) {
    // The finished quest is met in two ways: here before placement, which makes the monster
    // hostile from the start, and below after placement, where the next click does it and no line
    // is spoken.
    quests().setState(6, QuestLog::kDone);
    auto* placedDone = place<SnotspilMonster>(kDarkOne, {10, 13});
    EXPECT_EQ(placedDone->talkState, SnotspilMonster::kHostile);
    EXPECT_TRUE(targetable(*placedDone));

    quests().setState(6, QuestLog::kStarted);
    // The first monster still holds {10, 13}, so the second gets a cell of its own.
    auto* m = place<SnotspilMonster>(kDarkOne, {13, 10});
    quests().setState(6, QuestLog::kDone);
    m->interact(Player::instance().presence);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(m->talkState, SnotspilMonster::kHostile);
}

TEST_F(TalkingMonsterTest, WhileItTalksItOnlyTurnsToItsTarget) {
    auto* m = place<SnotspilMonster>(kDarkOne, {10, 12});
    aimAtHero(*m);
    m->facing = 0;
    const std::int32_t mode = m->mode;
    std::int32_t standMs = 0;
    // All three attempts report true although nothing but the facing changes; mode and cell are
    // compared with their values from before.
    EXPECT_TRUE(m->tryMelee(standMs));
    EXPECT_TRUE(m->tryApproach(standMs));
    EXPECT_TRUE(m->tryThirdAction(standMs));
    EXPECT_EQ(m->facing, directionBetween(TilePoint{10, 10}, m->location));
    EXPECT_EQ(m->mode, mode) << "no attack, no step";
    EXPECT_EQ(m->location.x, 10);
    EXPECT_EQ(m->location.y, 12);
}

TEST_F(TalkingMonsterTest, ItsFirstAlertFiresItsEventOnce) {
    auto* m = place<SnotspilMonster>(kDarkOne, {10, 12});
    EXPECT_EQ(m->eventPending, 1);
    // The first alert uses up the pending event, yet queues no area event that would wake other
    // monsters.
    m->alertNeighbours();
    EXPECT_EQ(m->eventPending, 0);
    EXPECT_EQ(world->pendingAreaEvents(), 0u) << "it never alerts others";
}

}  // namespace
