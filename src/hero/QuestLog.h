// The hero's quests: 30 records for each of the four difficulties, the operations the dialogs,
// monsters, objects, level events, items and the console move them on with, and section 5 of
// the character file.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "common/TilePoint.h"

class ByteBuffer;

// One quest in one difficulty. Its journal line is {place: the text number, level: the
// speaker, placeKind: the speech category}, the line the dialogs and the quest log panel say.
struct QuestState {
    std::int32_t place = -1;
    std::int32_t level = 0;
    std::int32_t placeKind = 0;
    const char* name = "NA";  // from the quest-name table, not owned
    std::int32_t questId = 0;
    std::int32_t state = 0;   // 0, 2 available, 4 started, 8 advanced, 16 done
    std::int32_t stage = 0;   // quest-specific progress
    std::int32_t extra = -1;  // quest-specific value: the entity id of the quest's item
};
// The old name of the record, kept for the code that still says it.
using QuestRecord = QuestState;

// A quest's line as the quest table places it.
struct QuestPlace {
    std::int32_t place = -1;
    std::int32_t level = 0;
    std::int32_t placeKind = 0;
};

// A town person's line on a quest: the line number (-1 none) and the person's kind.
struct NpcLine {
    std::int32_t line = -1;
    std::int32_t npcKind = 0;
};

// One row of the compiled-in quest table.
struct QuestTableRow {
    std::int32_t level, place, targetLevel, targetPlace;
    // The line of each town-person column: kinds 0, 1, 4, 5, 6, 7, 8, 9, then every other kind.
    std::array<std::int32_t, 9> npcLines;
};

class QuestLog {
  public:
    static constexpr int kDifficultyCount = 4;
    static constexpr int kQuestCount = 30;
    // The last quest; its state of 8 or more counts a difficulty as completed.
    static constexpr int kFinalQuest = 29;

    // State values; the queries test their bits.
    static constexpr std::int32_t kNotAvailable = 0;
    static constexpr std::int32_t kAvailable = 2;
    static constexpr std::int32_t kStarted = 4;
    static constexpr std::int32_t kAdvanced = 8;
    static constexpr std::int32_t kDone = 16;
    // Open: started or advanced.
    static constexpr std::int32_t kOpenBits = kStarted | kAdvanced;

    // The tables, by quest id.
    static const QuestTableRow& tableRow(std::int32_t id);
    static const char* questName(std::int32_t id);
    // The town-person column of a kind: 0 -> 0, 1 -> 1, 4 -> 2, ... 9 -> 7, any other -> 8.
    static int npcColumn(std::int32_t npcKind);
    // 1 for speaker 12 (a unique monster), 3 for 13 (the hero), else 0.
    static std::int32_t placeKindOf(std::int32_t level);

    // Built as init builds it, for a hero of class 0.
    QuestLog() { init(0); }
    virtual ~QuestLog() = default;
    QuestLog(const QuestLog&) = default;
    QuestLog& operator=(const QuestLog&) = default;

    std::array<std::array<QuestState, kQuestCount>, kDifficultyCount> quests{};
    std::int32_t heroClass = 0;
    std::int32_t currentDifficulty = 0;

    // Every record of every difficulty built afresh; the difficulty back to 0.
    void init(std::int32_t heroClassOfHero);

    // The quest in the current difficulty; an id outside 0..29 (or a difficulty outside 0..3)
    // reads as an empty record and is never written.
    QuestState quest(std::int32_t id) const;
    // Null outside the table.
    QuestState* record(std::int32_t id);
    void setState(std::int32_t id, std::int32_t state);
    void setStage(std::int32_t id, std::int32_t stage);
    void setExtra(std::int32_t id, std::int32_t extra);
    std::int32_t stage(std::int32_t id) const { return quest(id).stage; }
    std::int32_t extra(std::int32_t id) const { return quest(id).extra; }

    bool isAvailable(std::int32_t id) const { return (quest(id).state & kAvailable) != 0; }
    bool isStarted(std::int32_t id) const { return (quest(id).state & kStarted) != 0; }
    bool isAdvanced(std::int32_t id) const { return (quest(id).state & kAdvanced) != 0; }
    bool isDone(std::int32_t id) const { return (quest(id).state & kDone) != 0; }

    // Each untouched quest (state 0) whose least hero level and least dungeon level are
    // reached on dungeon level 0..16 becomes available (state 2); nothing else changes.
    void activate(std::int32_t dungeonLevel, std::int32_t characterLevel);
    // The state becomes 4 when it is below 4; starting quest 3 makes the hero speak.
    void start(std::int32_t id);
    // The state becomes 8, whatever it was, with the step's sound.
    void advance(std::int32_t id);
    // The state becomes 16, whatever it was, with the step's sound.
    void complete(std::int32_t id);

    NpcLine npcLine(std::int32_t npcKind, std::int32_t id) const;
    QuestPlace questPlace(std::int32_t id) const;
    QuestPlace questTargetPlace(std::int32_t id) const;
    // Stores the line {place, level} with placeKind 0.
    void setPlace(std::int32_t id, std::int32_t level, std::int32_t place);
    // Stores the line {place, speaker 12} with placeKind 1: a unique monster's words.
    void setPlaceKind1(std::int32_t id, std::int32_t place);

    // Appends copies of the open quests, in quest order, with a line for the person.
    void listForNpc(std::int32_t npcKind, std::vector<QuestState>& out) const;
    // Appends copies of the open quests, in quest order, whose line is 0 or more.
    void listActive(std::vector<QuestState>& out) const;

    // The loot manager drops the reward near the position; false when nothing dropped.
    bool giveRewardItem(TilePoint position, std::int32_t rewardCode, std::int32_t variant);
    bool giveQuestItem(TilePoint position, std::int32_t rewardCode) {
        return giveRewardItem(position, rewardCode, 0);
    }

    // Difficulties in which the final quest's state is 8 or more.
    std::int32_t difficultiesCompleted() const;

    virtual void save(ByteBuffer& buffer) const;
    // A record whose values no quest can hold is built afresh, with a line in the log.
    virtual void load(ByteBuffer& buffer);

  private:
    bool validDifficulty() const {
        return currentDifficulty >= 0 && currentDifficulty < kDifficultyCount;
    }
    QuestPlace placeFor(std::int32_t id, std::int32_t stage) const;
    void buildRecord(QuestState& q, std::int32_t id) const;
};
