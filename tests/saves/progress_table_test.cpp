// The progress table: fractions, the walk that stops at an expired entry, and the one-hour
// countdown that advances quest 28 at every tick from its expiry until the quest is done.
#include <gtest/gtest.h>

#include <cmath>

#include "common/LogicTime.h"
#include "hero/QuestLog.h"
#include "panels/StarMapPanel.h"
#include "saves/ProgressTable.h"

namespace {

void advance(ProgressTable& table, QuestLog& quests, std::int32_t ms) {
    logictime::TickScope tick(ms);
    table.advance(quests);
}

TEST(ProgressTableTest, Fractions) {
    ProgressTable table;
    EXPECT_EQ(table.fraction(5), 0.0f) << "absent key";
    EXPECT_EQ(table.set({1, 0, 0}).maximum, 1) << "a maximum below 1 is stored as 1";
    EXPECT_EQ(table.fraction(1), 0.0f);
    table.set({2, 250, 1000});
    EXPECT_FLOAT_EQ(table.fraction(2), 0.25f);
    table.set({2, 1500, 1000});
    EXPECT_EQ(table.fraction(2), 1.0f) << "set replaces the entry of the key";
}

TEST(ProgressTableTest, ExpiredEntryStopsTheWalk) {
    ProgressTable table;
    QuestLog quests;
    table.set({7, 90, 100});
    table.set({8, 0, 1000});
    advance(table, quests, 10);
    EXPECT_EQ(table.fraction(7), 1.0f);
    EXPECT_EQ(table.fraction(8), 0.0f) << "entries after the expired one wait";
    advance(table, quests, 10);
    EXPECT_EQ(table.fraction(8), 0.0f);
}

TEST(ProgressTableTest, CountdownOfOneHourAdvancesQuest28EveryTickUntilItIsDone) {
    ProgressTable table;
    QuestLog quests;
    table.set({ProgressTable::kCountdownKey, 0, 3600000});
    EXPECT_EQ(starMapPicture(table), 0);
    std::int32_t counted = 0;
    while (counted + 75 < 3600000) {
        advance(table, quests, 75);
        counted += 75;
    }
    EXPECT_EQ(quests.quest(28).state, 0) << "not before the hour is full";
    EXPECT_LT(starMapPicture(table), 31);
    advance(table, quests, 75);
    EXPECT_EQ(quests.quest(28).state, QuestLog::kAdvanced);
    EXPECT_EQ(starMapPicture(table), 31);

    // Set back short of done, the quest is advanced again at the next tick, as often as that
    // happens; once done the countdown leaves it.
    for (std::int32_t state : {2, 4, 0}) {
        quests.setState(28, state);
        advance(table, quests, 75);
        EXPECT_EQ(quests.quest(28).state, QuestLog::kAdvanced) << "from " << state;
    }
    EXPECT_EQ(starMapPicture(table), 31) << "still expired";
    quests.setState(28, QuestLog::kDone);
    advance(table, quests, 75);
    EXPECT_EQ(quests.quest(28).state, QuestLog::kDone);
}

TEST(ProgressTableTest, CountdownLeavesAFinishedQuestAlone) {
    ProgressTable table;
    QuestLog quests;
    quests.complete(28);
    table.set({ProgressTable::kCountdownKey, 3599990, 3600000});
    advance(table, quests, 75);
    EXPECT_EQ(quests.quest(28).state, QuestLog::kDone);
}

TEST(ProgressTableTest, QuestsAreReadInTheCurrentDifficulty) {
    ProgressTable table;
    QuestLog quests;
    quests.currentDifficulty = 2;
    table.set({ProgressTable::kCountdownKey, 3599990, 3600000});
    advance(table, quests, 75);
    EXPECT_EQ(quests.quest(28).state, QuestLog::kAdvanced);
    quests.currentDifficulty = 0;
    EXPECT_EQ(quests.quest(28).state, 0);
}

}  // namespace
