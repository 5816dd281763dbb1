// The hero's quests: 30 records for each of the four difficulties.
#pragma once
#include <array>
#include <cstdint>

class ByteBuffer;

struct QuestRecord {
    std::int32_t state = 0;  // bit set: 0x02, 0x04, 0x08 advanced, 0x10 done
    std::int32_t variant = 0;
    std::array<std::int32_t, 4> values{};  // the counter and further quest values
};

class QuestLog {
public:
    static constexpr int kDifficultyCount = 4;
    static constexpr int kQuestCount = 30;
    // The last quest; its state of 8 or more counts a difficulty as completed.
    static constexpr int kFinalQuest = 29;

    virtual ~QuestLog() = default;

    std::array<std::array<QuestRecord, kQuestCount>, kDifficultyCount> quests{};
    std::int32_t currentDifficulty = 0;

    // Difficulties in which the final quest's state is 8 or more.
    std::int32_t difficultiesCompleted() const;

    // State bits: 8 advanced, 16 done.
    static constexpr std::int32_t kAdvanced = 8;
    static constexpr std::int32_t kDone = 16;
    // The quest in the current difficulty; an id outside 0..29 (or a difficulty outside
    // 0..3) reads as an empty record and is never written.
    QuestRecord quest(std::int32_t id) const;
    void setState(std::int32_t id, std::int32_t state);
    bool isDone(std::int32_t id) const { return (quest(id).state & kDone) != 0; }
    // The quest's state becomes 8 (the speech of the step joins with the hero's speech).
    void advance(std::int32_t id) { setState(id, kAdvanced); }
    // The quest's state becomes 16.
    void complete(std::int32_t id) { setState(id, kDone); }
    // Each untouched quest (state 0) whose least hero level and least dungeon level are
    // reached on dungeon level 0..16 becomes available (state 2); nothing else changes.
    void activate(std::int32_t dungeonLevel, std::int32_t characterLevel);

    virtual void save(ByteBuffer& buffer) const;
    virtual void load(ByteBuffer& buffer);
};
