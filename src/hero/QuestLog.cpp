// The quest log in the character file: difficulty by difficulty, six integers per quest.
#include "hero/QuestLog.h"

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

std::int32_t QuestLog::difficultiesCompleted() const {
    std::int32_t count = 0;
    for (const auto& difficulty : quests) {
        if (difficulty[kFinalQuest].state >= 8) ++count;
    }
    return count;
}

namespace {

bool inRange(std::int32_t value, std::int32_t count) {
    return value >= 0 && value < count;
}

}  // namespace

QuestRecord QuestLog::quest(std::int32_t id) const {
    if (!inRange(id, kQuestCount) || !inRange(currentDifficulty, kDifficultyCount)) return {};
    return quests[currentDifficulty][id];
}

void QuestLog::setState(std::int32_t id, std::int32_t state) {
    if (!inRange(id, kQuestCount) || !inRange(currentDifficulty, kDifficultyCount)) return;
    quests[currentDifficulty][id].state = state;
}

namespace {

struct QuestThreshold {
    std::int32_t characterLevel;
    std::int32_t dungeonLevel;
};

// The least hero and dungeon levels of each quest; {255, 255} for the quests only their own
// events open.
constexpr QuestThreshold kNever{255, 255};
constexpr std::array<QuestThreshold, QuestLog::kQuestCount> kActivation = {{
    {1, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 2}, {1, 4}, {1, 4}, kNever, kNever, kNever,
    kNever, kNever, kNever, kNever, {1, 4}, kNever, kNever, kNever, kNever, kNever,
    kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever,
}};
constexpr std::int32_t kDeepestActivatingLevel = 16;
constexpr std::int32_t kAvailable = 2;

}  // namespace

void QuestLog::activate(std::int32_t dungeonLevel, std::int32_t characterLevel) {
    if (!inRange(currentDifficulty, kDifficultyCount)) return;
    if (dungeonLevel > kDeepestActivatingLevel) return;
    for (std::int32_t id = 0; id < kQuestCount; ++id) {
        QuestRecord& q = quests[currentDifficulty][id];
        const QuestThreshold& at = kActivation[id];
        if (q.state == 0 && characterLevel >= at.characterLevel &&
            dungeonLevel >= at.dungeonLevel) {
            q.state = kAvailable;
        }
    }
}

void QuestLog::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuestSection));
    for (const auto& difficulty : quests) {
        for (const QuestRecord& q : difficulty) {
            buffer.writeInt32(q.state);
            buffer.writeInt32(q.variant);
            for (std::int32_t v : q.values) buffer.writeInt32(v);
        }
    }
}

void QuestLog::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuestSection));
    for (auto& difficulty : quests) {
        for (QuestRecord& q : difficulty) {
            q.state = buffer.readInt32();
            q.variant = buffer.readInt32();
            for (std::int32_t& v : q.values) v = buffer.readInt32();
        }
    }
}
