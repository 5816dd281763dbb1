// Quests become available as the hero reaches their hero and dungeon levels: only untouched
// quests, only in the difficulty in play, and nowhere below dungeon level 16.
#include <gtest/gtest.h>

#include <set>

#include "hero/QuestLog.h"

namespace {

std::set<int> available(const QuestLog& log) {
    std::set<int> ids;
    for (int id = 0; id < QuestLog::kQuestCount; ++id) {
        if (log.quest(id).state == 2) ids.insert(id);
    }
    return ids;
}

TEST(QuestLogActivationTest, EachDungeonLevelOpensItsQuestsForAHeroOfLevelOne) {
    struct Case {
        int dungeonLevel, characterLevel;
        std::set<int> opened;
    };
    const Case cases[] = {
        {0, 1, {0, 3}},
        {1, 1, {0, 1, 3}},
        {2, 1, {0, 1, 2, 3, 4}},
        {4, 1, {0, 1, 2, 3, 4, 5, 6, 14}},
        {16, 50, {0, 1, 2, 3, 4, 5, 6, 14}},
        {17, 1, {}},
        {4, 0, {}},
        {-1, 1, {}},
    };
    for (const Case& c : cases) {
        QuestLog log;
        log.activate(c.dungeonLevel, c.characterLevel);
        EXPECT_EQ(available(log), c.opened) << c.dungeonLevel << " " << c.characterLevel;
    }
}

TEST(QuestLogActivationTest, StartedAndDoneQuestsAndOtherDifficultiesStayAsTheyAre) {
    QuestLog log;
    log.currentDifficulty = 1;
    log.setState(3, 4);
    log.complete(5);
    log.activate(4, 1);
    EXPECT_EQ(log.quest(3).state, 4) << "started stays started";
    EXPECT_EQ(log.quest(5).state, QuestLog::kDone);
    EXPECT_EQ(log.quest(14).state, 2);
    for (int id = 0; id < QuestLog::kQuestCount; ++id) {
        EXPECT_EQ(log.quests[0][id].state, 0) << "normal untouched, quest " << id;
    }
    log.currentDifficulty = 7;  // no such difficulty: nothing to open
    log.activate(4, 1);
}

}  // namespace
