// The town people's quest steps: each person's checks in order on scripted quest states, what
// each step changes, and a talk that speaks several due steps before the greeting.
#include <gtest/gtest.h>

#include <vector>

#include "TownerDialogFixture.h"
#include "common/Singletons.h"
#include "hero/CarriedItems.h"
#include "hero/Player.h"
#include "hero/QuestLog.h"
#include "panels/TownQuestEvents.h"

namespace {

// Stands in for the services a quest step calls. It writes down what the step asked for, in call
// order, and answers with flags the test sets, so a missing item or a refused drop can be played
// without a hero or a map.
struct RecordingTownQuests : TownQuestServices {
    bool takeItem(std::int32_t itemId) override {
        taken.push_back(itemId);
        // The id is noted before the answer, so an item the hero does not carry still shows up in
        // taken.
        return carries;
    }
    bool dropReward(TilePoint, std::int32_t reward, std::int32_t variant) override {
        // Reward and variant share one number: reward 22 with variant 1 is noted as 221, reward 9
        // with variant 0 as 90. A variant of 10 or more would run into the reward's digits. A
        // refused drop is noted too, which the rows without a reward rely on.
        rewards.push_back(reward * 10 + variant);
        return drops;
    }
    void fireEvent(std::int32_t id) override { events.push_back(id); }
    void addFreePoints(std::int32_t points) override { freePoints += points; }
    bool findTownerCell(std::int32_t, TilePoint& cell) override {
        // The cell is filled in on both answers; the returned flag alone tells whether the priest
        // was found.
        cell = {40, 42};
        return priestThere;
    }
    void spawnEffect(std::int32_t kind, bool, TilePoint) override { effects.push_back(kind); }

    // With these defaults each request succeeds, so a test changes just the flag whose failure it
    // plays.
    bool carries = true, drops = true, priestThere = true;
    std::vector<std::int32_t> taken, rewards, events, effects;
    std::int32_t freePoints = 0;
};

// Values written into a new log before the step; quests not listed stay as the log was made.
struct QuestSetup {
    std::int32_t quest, state, stage;
};
// After the step: the quest's state and stage, and its recorded line {place, level}; -9: any.
struct QuestWant {
    // The recorded line is the text spoken and the kind of the speaker: {9, 4, 0, 13, 1} wants
    // quest 9 in state 4 at stage 0, with text 13 from kind 1. State and stage are compared in
    // each entry, and -9 skips just the field it stands in.
    std::int32_t quest, state, stage, place, level;
};

// One scripted talk. The flags carries and drops are the services' answers, a text of -1 means
// that no step spoke, and an empty want leaves the quests unchecked while events and rewards must
// still match.
struct StepCase {
    const char* what;
    std::int32_t kind;
    std::vector<QuestSetup> setup;
    bool carries, drops;
    std::int32_t text;
    std::vector<QuestWant> want;
    std::vector<std::int32_t> events;
    std::vector<std::int32_t> rewards;  // reward * 10 + variant
};

// Order is tested by making two steps due at once: with quests 9 and 18 both in state 2 the smith
// speaks 13, the line of quest 9. A step that fails does not end the search: when the reward for 9
// is refused, 18 is tried as well, so the rewards read {90, 180} and both quests keep state 8. The
// first barmaid row also wants a line recorded for quest 26, although that quest stays in state 2.
TEST(TownQuestEventsTest, EachPersonTakesTheFirstDueStepInOrder) {
    const StepCase cases[] = {
        // The barmaid.
        {"barmaid 20",
         0,
         {{20, 2, 0}, {26, 2, 0}},
         true,
         true,
         31,
         {{20, 4, 0, 31, 0}, {26, 2, 0, 28, 0}},
         {6},
         {}},
        {"barmaid 26", 0, {{20, 4, 0}, {26, 2, 0}}, true, true, 28, {{26, 4, 0, 28, 0}}, {}, {}},
        {"barmaid done 20",
         0,
         {{20, 8, 0}, {26, 8, 0}},
         true,
         true,
         33,
         {{20, 16, 0, -9, -9}},
         {},
         {}},
        {"barmaid done 26", 0, {{26, 8, 0}}, true, true, 30, {{26, 16, 0, -9, -9}}, {}, {}},
        {"barmaid nothing", 0, {{20, 4, 0}}, true, true, -1, {}, {}, {}},
        // The blacksmith.
        {"smith 9", 1, {{9, 2, 0}, {18, 2, 0}}, true, true, 13, {{9, 4, 0, 13, 1}}, {}, {}},
        {"smith 18", 1, {{18, 2, 0}}, true, true, 8, {{18, 4, 0, 8, 1}}, {}, {}},
        {"smith rock", 1, {{9, 8, 0}}, true, true, 15, {{9, 16, 0, -9, -9}}, {11}, {90}},
        {"smith rock not carried", 1, {{9, 8, 0}}, false, true, -1, {{9, 8, 0, -9, -9}}, {}, {}},
        {"smith rock no reward, anvil next",
         1,
         {{9, 8, 0}, {18, 8, 0}},
         true,
         false,
         -1,
         {{9, 8, 0, -9, -9}, {18, 8, 0, -9, -9}},
         {},
         {90, 180}},
        {"smith anvil", 1, {{18, 8, 0}}, true, true, 10, {{18, 16, 0, -9, -9}}, {}, {180}},
        // The drunk.
        {"drunk 21", 4, {{21, 2, 0}}, true, true, 30, {{21, 4, 0, 30, 4}}, {}, {}},
        {"drunk nothing", 4, {{21, 8, 0}}, true, true, -1, {}, {}, {}},
        // The healer.
        {"healer 1", 5, {{1, 2, 0}, {14, 2, 0}}, true, true, 3, {{1, 4, 0, 3, 5}}, {}, {}},
        {"healer 14", 5, {{14, 2, 0}}, true, true, 29, {{14, 4, 0, 29, 5}}, {7}, {}},
        {"healer water", 5, {{1, 8, 0}}, true, true, 5, {{1, 16, 0, -9, -9}}, {}, {10}},
        {"healer water no reward", 5, {{1, 8, 0}}, true, false, -1, {{1, 8, 0, -9, -9}}, {}, {10}},
        {"healer worms", 5, {{14, 8, 0}}, true, true, 31, {{14, 16, 0, -9, -9}}, {8}, {}},
        {"healer mushroom 4", 5, {{16, 4, 4}}, true, true, 13, {{16, 4, 5, 13, 5}}, {}, {}},
        {"healer brain", 5, {{16, 4, 7}}, true, true, 14, {{16, 4, 9, 14, 5}}, {}, {160}},
        {"healer brain not carried",
         5,
         {{16, 4, 8}},
         false,
         true,
         -1,
         {{16, 4, 8, -9, -9}},
         {},
         {}},
        // The boy.
        {"boy 2", 6, {{2, 2, 0}, {19, 2, 0}}, true, true, 26, {{2, 4, 0, 26, 6}}, {}, {}},
        {"boy 19", 6, {{19, 2, 0}}, true, true, 28, {{19, 4, 1, 28, 6}}, {9}, {}},
        // The priest.
        {"priest 22", 7, {{22, 2, 0}}, true, true, 0, {{22, 4, 0, 0, 7}}, {}, {}},
        {"priest 22 stage 1", 7, {{22, 4, 1}}, true, true, 1, {{22, 4, 2, 1, 7}}, {}, {}},
        {"priest 22 stage 3", 7, {{22, 4, 3}}, true, true, 2, {{22, 4, 4, 2, 7}}, {}, {}},
        {"priest 22 stage 3 no hammer",
         7,
         {{22, 4, 3}},
         false,
         true,
         -1,
         {{22, 4, 3, -9, -9}},
         {},
         {}},
        // The elder.
        {"elder staff", 8, {{27, 4, 1}}, true, true, 36, {{27, 4, 2, 36, 8}}, {}, {}},
        {"elder 29", 8, {{27, 16, 2}, {29, 2, 0}}, true, true, 38, {{29, 4, 0, 38, 8}}, {}, {}},
        {"elder stars", 8, {{28, 4, 0}}, true, true, 38, {{28, 4, 1, 38, 8}}, {}, {}},
        {"elder stars done", 8, {{28, 8, 1}}, true, true, 14, {{28, 16, 1, -9, -9}}, {}, {}},
        // The tavern keeper.
        {"tavern 0", 9, {{0, 2, 0}, {4, 2, 0}}, true, true, 0, {{0, 4, 0, 0, 9}}, {}, {}},
        {"tavern 4", 9, {{4, 2, 0}}, true, true, 1, {{4, 4, 0, 1, 9}}, {}, {}},
        {"tavern 4 done", 9, {{4, 8, 0}}, true, true, 3, {{4, 16, 0, -9, -9}}, {}, {}},
        {"tavern sign", 9, {{6, 2, 0}}, true, true, 4, {{6, 4, 0, 4, 9}}, {}, {}},
        {"tavern sign done", 9, {{6, 8, 0}}, true, true, 5, {{6, 16, 0, -9, -9}}, {}, {60}},
        // The witch.
        {"witch tome", 10, {{16, 4, 1}}, true, true, 12, {{16, 4, 2, 12, 10}}, {}, {}},
        {"witch mushroom", 10, {{16, 4, 3}}, true, true, 14, {{16, 4, 4, 14, 10}}, {}, {}},
        {"witch 7", 10, {{16, 4, 7}}, true, true, 15, {{16, 4, 8, 15, 10}}, {}, {}},
        {"witch 9", 10, {{16, 4, 9}}, true, true, 16, {{16, 16, 10, -9, -9}}, {}, {}},
        // The trader checks nothing.
        {"trader", 11, {{0, 2, 0}}, true, true, -1, {{0, 2, 0, -9, -9}}, {}, {}},
    };
    for (const StepCase& c : cases) {
        // A new log, new services and a cleared sign flag for each row keep the rows independent,
        // so they can be added or moved freely.
        QuestLog log;
        for (const QuestSetup& s : c.setup) {
            log.setState(s.quest, s.state);
            log.setStage(s.quest, s.stage);
            // The extra is the id of the quest's item. Quest 16 gets 5016, a number that cannot be
            // mistaken for a quest, kind or stage in the table, which the check on taken ids uses.
            log.setExtra(s.quest, 5000 + s.quest);
        }
        RecordingTownQuests services;
        services.carries = c.carries;
        services.drops = c.drops;
        bool signSpoken = false;
        const TownQuestOutcome out = runTownQuestStep(c.kind, {10, 12}, log, services, signSpoken);
        EXPECT_EQ(out.text, c.text) << c.what;
        // The one step here that closes the dialog, quest 22 at stage 4, has a test of its own
        // below.
        EXPECT_FALSE(out.close) << c.what;
        for (const QuestWant& w : c.want) {
            const QuestState q = log.quest(w.quest);
            EXPECT_EQ(q.state, w.state) << c.what << " quest " << w.quest;
            EXPECT_EQ(q.stage, w.stage) << c.what << " quest " << w.quest;
            if (w.place != -9) {
                EXPECT_EQ(q.place, w.place) << c.what << " quest " << w.quest;
            }
            if (w.level != -9) {
                EXPECT_EQ(q.level, w.level) << c.what << " quest " << w.quest;
            }
        }
        // The whole vectors are compared, so an extra call fails a row just as a missing one does;
        // {} demands that there was none.
        EXPECT_EQ(services.events, c.events) << c.what;
        EXPECT_EQ(services.rewards, c.rewards) << c.what;
        // Proves that an id came from the quest's extra. A row in which nothing was taken passes
        // too, so this does not show that a step asked for its item.
        for (std::int32_t id : services.taken) EXPECT_GE(id, 5000) << c.what;
    }
}

// Runs the witch's step against the real services and a real backpack instead of the recorder, to
// show that her request reaches the hero's items.
TEST(TownQuestEventsTest, TheGamesServicesTakeTheQuestItemFromTheHeroOnlyWhileHeCarriesIt) {
    singletons::destroyAll();
    Player& hero = Player::instance();
    hero.setUp("HANDER", {1, 0});
    // The backpack becomes the owner of the block. The test has to stop if it does not fit,
    // because the next line reads the item from that cell.
    ASSERT_TRUE(hero.inventory.backpack.place(std::make_unique<carrytest::Block>(1, 1), 0, 0));
    const std::int32_t itemId = hero.inventory.backpack.itemAt(0, 0)->entityId;
    QuestLog log;
    log.setState(16, QuestLog::kStarted);
    log.setStage(16, 1);
    // Links the quest to the block in the backpack; the step finds the item by this id.
    log.setExtra(16, itemId);
    bool sign = false;
    TownQuestServices& game = TownQuestServices::current();
    // The witch takes the item the quest names: it leaves the backpack for good.
    EXPECT_NE(runTownQuestStep(10, {}, log, game, sign).text, -1);
    EXPECT_EQ(log.stage(16), 2);
    EXPECT_EQ(hero.inventory.backpack.itemAt(0, 0), nullptr);
    // Asked for it again, the hero no longer has it: the step waits.
    log.setStage(16, 3);
    EXPECT_EQ(runTownQuestStep(10, {}, log, game, sign).text, -1);
    EXPECT_EQ(log.stage(16), 3);
    // Asking the hero directly is refused as well, so the step waited because the item is gone and
    // not because of the quest's stage.
    EXPECT_FALSE(hero.handOverItem(itemId));
    singletons::destroyAll();
}

// The first call moves quest 14 from state 8 to 16, so the second finds nothing due. The recorder
// adds points up, and a repeated gift would show as 10.
TEST(TownQuestEventsTest, TheHealerGivesFivePointsForTheWormsOnce) {
    QuestLog log;
    log.setState(14, 8);
    RecordingTownQuests services;
    bool sign = false;
    runTownQuestStep(5, {}, log, services, sign);
    runTownQuestStep(5, {}, log, services, sign);
    EXPECT_EQ(services.freePoints, 5);
}

// The flag belongs to the caller and is passed by reference from talk to talk. The first call sets
// it and moves quest 6 from state 2 to 4; the second finds it set and stays silent.
TEST(TownQuestEventsTest, TheTavernKeeperSpeaksTheSignLineOnceWhileTheQuestStaysStarted) {
    QuestLog log;
    log.setState(6, 2);
    RecordingTownQuests services;
    bool sign = false;
    EXPECT_EQ(runTownQuestStep(9, {}, log, services, sign).text, 4);
    EXPECT_TRUE(sign);
    EXPECT_EQ(runTownQuestStep(9, {}, log, services, sign).text, -1);
    EXPECT_TRUE(sign) << "kept while quest 6 is started";
    // Jumps over state 8, in which the keeper would speak text 5 and drop a reward, so this call
    // has nothing to do but clear the flag.
    log.setState(6, 16);
    EXPECT_EQ(runTownQuestStep(9, {}, log, services, sign).text, -1);
    EXPECT_FALSE(sign) << "the quest left the started state";
}

// Quest 22 in state 4 at stage 4 is the priest's last step. It speaks nothing and closes the
// dialog; whether he is found decides if he is moved.
TEST(TownQuestEventsTest, ThePriestLeavesWithHisRewardAndTheDialogClosesEitherWay) {
    for (bool there : {true, false}) {
        QuestLog log;
        log.setState(22, 4);
        log.setStage(22, 4);
        RecordingTownQuests services;
        services.priestThere = there;
        bool sign = false;
        const TownQuestOutcome out = runTownQuestStep(7, {}, log, services, sign);
        EXPECT_TRUE(out.close);
        EXPECT_EQ(out.text, -1);
        EXPECT_EQ(out.moveAway, there);
        if (!there) continue;
        // He is sent to tile (1, 1), not to the cell (40, 42) where the recorder reported him.
        EXPECT_EQ(out.moveTo.x, 1);
        EXPECT_EQ(out.moveTo.y, 1);
        EXPECT_EQ(services.rewards, std::vector<std::int32_t>{221});
        // The order counts: effect 10 is asked for before effect 5.
        EXPECT_EQ(services.effects, (std::vector<std::int32_t>{10, 5}));
    }
}

using paneltest::TownerDialogTest;

TEST_F(TownerDialogTest, SeveralDueStepsAreSpokenOneAfterTheOtherBeforeTheGreeting) {
    RecordingTownQuests services;
    // The installed pointer leads to a local object, so it has to be taken out again before the
    // test returns. The checks in this body are EXPECTs for that reason: an ASSERT could return
    // early and leave the pointer dangling.
    TownQuestServices::install(&services);
    QuestLog& quests = Player::instance().quests;
    quests.setState(20, 2);
    quests.setState(26, 2);
    talkTo(0);
    EXPECT_EQ(mode(), kSpeechPage);
    EXPECT_EQ(TownerDialog::page().topicTexts, std::vector<std::int32_t>{31});
    // Searching backwards from position 0 can match at the start only, which makes this a test of
    // the prefix.
    EXPECT_EQ(voice.calls.back().rfind("play 0 ", 0), 0u) << "a town person's voice";
    // Plays the end of the recording, which the next update notices. The second speech is ended by
    // Enter instead, so both ways of going on are covered.
    voice.playing = false;
    panels->update(16);
    EXPECT_EQ(mode(), kSpeechPage) << "the talk starts over with the second step";
    EXPECT_EQ(TownerDialog::page().topicTexts, std::vector<std::int32_t>{28});
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(mode(), kMainPage) << "no step is left: the greeting and the main page";
    EXPECT_EQ(quests.quest(20).state, 4);
    EXPECT_EQ(quests.quest(26).state, 4);
    // The talk page lists both quests with the barmaid's lines.
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(mode(), kTalkPage);
    // Option 0 is the gossip, so label 1 belongs to the first quest topic, the one with text 27.
    // The topics' texts 27 and 2 are not the 31 and 28 that the steps spoke.
    EXPECT_EQ(TownerDialog::page().labels[1], "NA");
    EXPECT_EQ(TownerDialog::page().topicTexts, (std::vector<std::int32_t>{27, 2}));
    TownQuestServices::install(nullptr);
}

}  // namespace
